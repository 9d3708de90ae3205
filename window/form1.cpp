#include "window/form1.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <limits>

#include "extras/announcer.h"
#include "extras/window_extras.h"
#include "window/design_colours.h"

namespace tarvex {
namespace {

enum class Kind { Button, Field, Display, Label, SizingLabel };

struct ControlDesign {
  Control control;
  const char* name;
  Kind kind;
  const char* caption;
  const char* accessibleName;  // what a screen reader calls a field; captions name the rest
  bool white;                  // back colour white instead of the toolkit's default (buttons only)
  float left, top, width, height;  // twips
};

// The controls in tab order, with their places in the window's design, in twips.
constexpr std::array<ControlDesign, kControlCount> kDesign{{
    {Control::Command1, "Command1", Kind::Button, "Exit", nullptr, true, 2280, 3240, 732, 252},
    {Control::cmd_Continue, "cmd_Continue", Kind::Button, "Continue", nullptr, true, 3480, 3240,
     972, 252},
    {Control::txt_RS, "txt_RS", Kind::Field, "", "RS (ohms)", false, 240, 840, 612, 288},
    {Control::txt_RL, "txt_RL", Kind::Field, "", "RL (ohms)", false, 240, 1320, 612, 288},
    {Control::txt_F0, "txt_F0", Kind::Field, "", "F0 (kHz)", false, 240, 1800, 612, 288},
    {Control::txt_Q, "txt_Q", Kind::Field, "", "Q", false, 240, 2280, 612, 288},
    {Control::lbl_RS, "lbl_RS", Kind::Label, "RS (ohms)", nullptr, false, 1080, 840, 372, 252},
    {Control::lbl_RL, "lbl_RL", Kind::Label, "RL (ohms)", nullptr, false, 1080, 1320, 372, 252},
    {Control::lbl_F0, "lbl_F0", Kind::Label, "F0 (kHz)", nullptr, false, 1080, 1800, 252, 252},
    {Control::lbl_Instruct, "lbl_Instruct", Kind::SizingLabel,
     "Enter RS, RL, F0 and Q before calculating", nullptr, false, 240, 2760, 3900, 192},
    {Control::lbl_Q, "lbl_Q", Kind::Label, "Q", nullptr, false, 1080, 2280, 252, 252},
    {Control::txt_Values, "txt_Values", Kind::Display, "", "Prompts and results", false, 2040, 600,
     2052, 1212},
    {Control::cmd_GetLC, "cmd_GetLC", Kind::Button, "Get LC", nullptr, false, 3480, 2640, 972, 372},
    {Control::cmd_NewLC, "cmd_NewLC", Kind::Button, "Change Vals ?", nullptr, false, 4320, 2040,
     732, 372},
    {Control::lbl_Num, "lbl_Num", Kind::SizingLabel, "Select network number and click \"Go\"",
     nullptr, false, 360, 120, 2688, 480},
    {Control::txt_Num, "txt_Num", Kind::Field, "", "Network number", false, 3360, 120, 492, 372},
    {Control::cmd_StartOver, "cmd_StartOver", Kind::Button, "New Number?", nullptr, false, 4320,
     840, 852, 372},
    {Control::cmd_Go, "cmd_Go", Kind::Button, "Go", nullptr, false, 4200, 120, 492, 372},
}};

constexpr double kDesignClientWidth = 5364;  // twips
constexpr double kDesignClientHeight = 3888;

// The face the window was designed with where it is installed, else the toolkit's default
// sans-serif face. Looking the name up in the installed families is cheap; asking the font
// system to substitute a missing face is not, and it would delay the window's first showing.
QString ControlFamily() {
  const QString designed = QStringLiteral("MS Sans Serif");
  if (QFontDatabase::families().contains(designed)) return designed;
  return QGuiApplication::font().family();
}

// The family is always an installed one, so the font needs no style hint. Without one it also
// shares the fallback fonts that the font system has already listed for the toolkit's default
// font, rather than searching them afresh for each of the window's two fonts at start-up.
QFont ControlFont(const QString& family, bool regularLarger) {
  QFont font(family);
  font.setPointSizeF(regularLarger ? 9.6 : 7.8);
  font.setBold(!regularLarger);
  // Latin captions and numbers need no complex shaping; skipping it makes laying out the
  // texts of a click several times faster.
  font.setStyleStrategy(QFont::PreferNoShaping);
  return font;
}

}  // namespace

Form1::Form1() : QWidget(nullptr), calc_(*this) {
  setWindowTitle(QStringLiteral("Tarvex Design"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  ColourWindow(*this);
  // Every control inherits the window's font; only the network-number label has its own.
  const QString family = ControlFamily();
  setFont(ControlFont(family, false));
  CreateControls();
  widget(Control::lbl_Num)->setFont(ControlFont(family, true));
  ConnectHandlers();
  extras_ = std::make_unique<WindowExtras>(
      *this, WindowExtras::Controls{widget(Control::txt_Num), widget(Control::lbl_Num),
                                    widget(Control::cmd_Go), values_, widget(Control::txt_Q),
                                    widget(Control::lbl_Q)});
  announcer_ = std::make_unique<Announcer>(*this);
  resize(static_cast<int>(kDesignClientWidth / TwipsPerPixelX() + 0.5),
         static_cast<int>(kDesignClientHeight / TwipsPerPixelY() + 0.5));
  // Until the first layout the scale is the design's: twips from the client's top left.
  pixelsPerUnitX_ = 1 / TwipsPerPixelX();
  pixelsPerUnitY_ = 1 / TwipsPerPixelY();
  for (const ControlDesign& d : kDesign) SetBounds(d.control, d.left, d.top, d.width, d.height);
}

Form1::~Form1() = default;

const char* Form1::ControlName(Control control) { return kDesign[static_cast<int>(control)].name; }

void Form1::CreateControls() {
  QWidget* previousFocusable = nullptr;
  for (const ControlDesign& d : kDesign) {
    const QString caption = QString::fromUtf8(d.caption);
    QWidget* w = nullptr;
    switch (d.kind) {
      case Kind::Button: {
        auto* b = new QPushButton(caption, this);
        // No button reacts to Enter or Esc typed into a field.
        b->setAutoDefault(false);
        b->setDefault(false);
        if (d.white) {
          ColourWhiteButton(*b);
        }
        w = b;
        break;
      }
      case Kind::Field: {
        auto* e = new QLineEdit(this);
        e->setMaxLength(std::numeric_limits<int>::max());
        w = e;
        break;
      }
      case Kind::Display: {
        values_ = new QPlainTextEdit(this);
        values_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        values_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        values_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        values_->setTabChangesFocus(true);
        w = values_;
        break;
      }
      case Kind::Label:
      case Kind::SizingLabel: {
        auto* l = new QLabel(caption, this);
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->setWordWrap(d.kind == Kind::SizingLabel);
        l->setAutoFillBackground(true);
        w = l;
        break;
      }
    }
    w->setObjectName(QString::fromUtf8(d.name));
    if (d.accessibleName != nullptr) w->setAccessibleName(QString::fromUtf8(d.accessibleName));
    widgets_[static_cast<int>(d.control)] = w;
    if (w->focusPolicy() != Qt::NoFocus) {
      if (previousFocusable != nullptr) QWidget::setTabOrder(previousFocusable, w);
      previousFocusable = w;
    }
  }
  SetLocked(Control::txt_Values, true);
  // Of the three step buttons that share one place, "Continue" and "Get LC" lie above
  // "Change Vals ?": where two are visible, the click reaches the step just reached.
  widget(Control::cmd_Continue)->raise();
  widget(Control::cmd_GetLC)->raise();
}

QLineEdit* Form1::lineEdit(Control field) const { return qobject_cast<QLineEdit*>(widget(field)); }

QPushButton* Form1::button(Control control) const {
  return qobject_cast<QPushButton*>(widget(control));
}

QLabel* Form1::label(Control control) const { return qobject_cast<QLabel*>(widget(control)); }

}  // namespace tarvex
