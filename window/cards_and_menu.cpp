#include "window/cards_and_menu.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>

#include "calc/design_text.h"
#include "window/card_content.h"
#include "window/form1.h"
#include "window/hover_card.h"
#include "window/shown_design.h"

namespace tarvex {
namespace {

// A pointer that strays further than this from where the card appeared has moved on.
constexpr int kRestRadius = 8;

QPlainTextEdit* Display(Form1& form) {
  return static_cast<QPlainTextEdit*>(form.widget(Control::txt_Values));
}

qreal DensityAt(const QPoint& point, const QWidget& fallback) {
  if (const QScreen* s = QGuiApplication::screenAt(point)) return s->devicePixelRatio();
  return fallback.devicePixelRatioF();
}

// Cached pictures are keyed by what they show and by how they are drawn.
QString DrawingKey(qreal dpr) {
  return QStringLiteral("|%1|%2").arg(dpr).arg(QGuiApplication::palette().cacheKey());
}

// What the display shows: the design of its result, or the network chosen before a result,
// and the description of that in brief (without the response).
struct Shown {
  std::optional<Design> design;
  int network = 0;
  QString brief;
};

Shown WhatTheDisplayShows(const Form1& form) {
  Shown shown;
  shown.design = ShownDesign(form);
  shown.network = shown.design ? shown.design->network : ChosenNetwork(form);
  if (shown.design) {
    shown.brief = DesignDescription(*shown.design, false);
  } else if (shown.network != 0) {
    shown.brief = ArrangementDescription(shown.network);
  }
  return shown;
}

bool IsKey(QEvent* event, int key, Qt::KeyboardModifiers modifiers) {
  const auto* k = static_cast<QKeyEvent*>(event);
  return k->key() == key && (k->modifiers() & ~Qt::KeypadModifier) == modifiers;
}

}  // namespace

CardsAndMenu::CardsAndMenu(Form1& form)
    : form_(form), display_(form.widget(Control::txt_Values)), completeSoon_(new QTimer(this)) {
  for (Control c : {Control::txt_Num, Control::lbl_Num, Control::cmd_Go, Control::txt_Values}) {
    form.widget(c)->installEventFilter(this);
  }
  // Mouse events over the display reach its viewport, not the display itself.
  Display(form)->viewport()->installEventFilter(this);
  form.widget(Control::txt_Num)->setAccessibleDescription(ChartDescription());
  completeSoon_->setSingleShot(true);
  completeSoon_->setInterval(0);
  connect(completeSoon_, &QTimer::timeout, this, [this] { CompleteDescription(); });
}

CardsAndMenu::~CardsAndMenu() = default;

const HoverCard* CardsAndMenu::VisibleCard() const {
  return card_ != nullptr && card_->isVisible() ? card_.get() : nullptr;
}

void CardsAndMenu::Refresh() {
  const Shown shown = WhatTheDisplayShows(form_);
  if (shown.brief == describedKey_) return;
  describedKey_ = shown.brief;
  descriptionComplete_ = false;
  display_->setAccessibleDescription(shown.brief);
  // The band and the E24 line need the response. It is worked out when a card, the menu or
  // the focus first asks for it; a screen reader gets it as soon as the click is over.
  if (shown.design && QAccessible::isActive()) completeSoon_->start();
}

void CardsAndMenu::CompleteDescription() {
  if (descriptionComplete_) return;
  if (const auto design = ShownDesign(form_)) {
    display_->setAccessibleDescription(DesignDescription(*design, true));
    descriptionComplete_ = true;
  }
}

CardsAndMenu::Source CardsAndMenu::SourceOf(QObject* watched) const {
  if (watched == display_ || watched == Display(form_)->viewport()) return Source::Display;
  if (watched == form_.widget(Control::txt_Num) || watched == form_.widget(Control::lbl_Num) ||
      watched == form_.widget(Control::cmd_Go)) {
    return Source::Chart;
  }
  return Source::None;
}

bool CardsAndMenu::eventFilter(QObject* watched, QEvent* event) {
  // While a card is up this object also filters every event of the application.
  if (VisibleCard() != nullptr) HandleAppEvent(event);
  const Source source = SourceOf(watched);
  if (source == Source::None) return false;
  // The card of the display lies clear of the whole field, not only of its viewport.
  QWidget* widget = source == Source::Display ? display_ : static_cast<QWidget*>(watched);
  switch (event->type()) {
    case QEvent::ToolTip:
      ShowCard(source, widget, static_cast<QHelpEvent*>(event)->globalPos(), false);
      return true;
    case QEvent::QueryWhatsThis:
      event->setAccepted(source == Source::Chart || ChosenNetwork(form_) != 0);
      return true;
    case QEvent::WhatsThis:
      ShowCard(source, widget, static_cast<QHelpEvent*>(event)->globalPos(), true);
      return true;
    case QEvent::KeyPress:
      if (IsKey(event, Qt::Key_F1, Qt::ShiftModifier)) {
        ShowCard(source, widget, widget->mapToGlobal(widget->rect().center()), true);
        return true;
      }
      if (source == Source::Display && IsKey(event, Qt::Key_F10, Qt::ShiftModifier)) {
        ShowMenu(display_->mapToGlobal(Display(form_)->cursorRect().bottomLeft()));
        return true;
      }
      return false;
    case QEvent::ContextMenu:
      if (source != Source::Display) return false;
      ShowMenu(static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard
                   ? display_->mapToGlobal(Display(form_)->cursorRect().bottomLeft())
                   : static_cast<QContextMenuEvent*>(event)->globalPos());
      return true;
    case QEvent::FocusIn:
      if (source == Source::Display) CompleteDescription();
      return false;
    case QEvent::Enter:
      // The card's own window is made (not drawn, not shown) as soon as the pointer comes
      // over a control with a card: making a window costs several milliseconds once, which
      // the rest before the card is due hides, so that the card then shows without delay.
      if (card_ == nullptr) {
        card_ = std::make_unique<HoverCard>();
        card_->winId();
      }
      return false;
    case QEvent::Leave:
    case QEvent::Hide:
      if (!untilNextInput_) HideCard();
      return false;
    default:
      return false;
  }
}

// While a card is up, every input event of the application passes here first: a click, a key
// or the wheel puts it away at once, and so does the pointer moving on from a hover card.
void CardsAndMenu::HandleAppEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Wheel:
    case QEvent::ApplicationDeactivate:
      HideCard();
      break;
    case QEvent::MouseMove:
      if (!untilNextInput_ &&
          (static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - shownAt_)
                  .manhattanLength() > kRestRadius) {
        HideCard();
      }
      break;
    default:
      break;
  }
}

bool CardsAndMenu::ShowCard(Source source, QWidget* anchor, const QPoint& point,
                            bool untilNextInput) {
  const qreal dpr = DensityAt(point, form_);
  const auto [drawing, text] = source == Source::Chart ? ChartCard(dpr) : DisplayCard(dpr);
  if (drawing.isNull()) {
    HideCard();
    return false;
  }
  if (card_ == nullptr) card_ = std::make_unique<HoverCard>();
  card_->ShowBeside(drawing, text, QRect(anchor->mapToGlobal(QPoint(0, 0)), anchor->size()), point);
  shownAt_ = point;
  untilNextInput_ = untilNextInput;
  qApp->installEventFilter(this);
  return true;
}

void CardsAndMenu::HideCard() {
  qApp->removeEventFilter(this);
  untilNextInput_ = false;
  if (card_ != nullptr) card_->hide();
}

std::pair<draw::Drawing, QString> CardsAndMenu::ChartCard(qreal dpr) {
  const QString key = DrawingKey(dpr);
  if (key != chartKey_) {
    chart_ = draw::DrawChart(form_.font(), QGuiApplication::palette(), dpr);
    chartKey_ = key;
  }
  return {chart_, form_.widget(Control::txt_Num)->accessibleDescription()};
}

std::pair<draw::Drawing, QString> CardsAndMenu::DisplayCard(qreal dpr) {
  const Shown shown = WhatTheDisplayShows(form_);
  if (shown.network == 0) return {draw::Drawing(), QString()};
  const QString key = shown.brief + DrawingKey(dpr);
  if (key != designKey_) {
    design_ = draw::DrawCard(
        shown.design ? DesignContent(*shown.design) : ArrangementContent(shown.network),
        form_.font(), QGuiApplication::palette(), dpr);
    designText_ = shown.design ? DesignDescription(*shown.design, true) : shown.brief;
    designKey_ = key;
  }
  // The card's text is the complete description: the screen reader hears what the card shows.
  if (shown.design && !descriptionComplete_) {
    display_->setAccessibleDescription(designText_);
    descriptionComplete_ = true;
  }
  return {design_, designText_};
}

void CardsAndMenu::ShowMenu(const QPoint& point) {
  HideCard();
  QPlainTextEdit* display = Display(form_);
  const std::unique_ptr<QMenu> menu(
      display->createStandardContextMenu(display->viewport()->mapFromGlobal(point)));
  menu->setObjectName(QStringLiteral("tarvex_display_menu"));
  if (const auto design = ShownDesign(form_)) {
    CompleteDescription();
    menu->addSeparator();
    // Each text is made when its action is chosen, from the design as it stood when the menu
    // opened: the same design gives the same text however often it is copied.
    const auto add = [&](const char* caption, std::string (*text)(const Design&)) {
      connect(menu->addAction(QString::fromUtf8(caption)), &QAction::triggered, this,
              [d = *design, text] {
                QGuiApplication::clipboard()->setText(QString::fromStdString(text(d)));
              });
    };
    add("Copy Values with Units", &ValuesWithUnits);
    add("Copy SPICE Netlist", &SpiceNetlist);
    add("Copy E24 Values", &E24Values);
  }
  menu->exec(point);
}

}  // namespace tarvex
