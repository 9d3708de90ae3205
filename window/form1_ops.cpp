#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "extras/announcer.h"
#include "extras/spoken_display.h"
#include "extras/window_extras.h"
#include "window/form1.h"
#include "window/message_box.h"

namespace tarvex {
namespace {

constexpr double kTwipsPerInch = 1440;

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

int Pixels(double value) { return static_cast<int>(std::lround(value)); }

}  // namespace

double Form1::TwipsPerPixelX() const {
  const QScreen* s = screen();
  return kTwipsPerInch / (s != nullptr ? s->logicalDotsPerInchX() : 96.0);
}

double Form1::TwipsPerPixelY() const {
  const QScreen* s = screen();
  return kTwipsPerInch / (s != nullptr ? s->logicalDotsPerInchY() : 96.0);
}

std::string Form1::GetText(Control field) const {
  if (field == Control::txt_Values) {
    if (valuesPending_) return valuesText_;
    const QString shown = values_->toPlainText();
    if (shown == valuesShown_) return valuesText_;
    return shown.toUtf8()
        .replace("\n", QByteArray(kLineBreak.data(), std::ssize(kLineBreak)))
        .toStdString();
  }
  if (const QLineEdit* e = lineEdit(field)) return e->text().toStdString();
  return {};
}

void Form1::SetText(Control field, std::string_view text) {
  if (field == Control::txt_Values) {
    valuesText_ = std::string(text);
    valuesPending_ = true;
    if (updatesHeld_ == 0) ShowPending();
    return;
  }
  if (QLineEdit* e = lineEdit(field)) {
    const QString newText = FromUtf8(text);
    // Writing back the text a field already holds (the checks rewrite RS at every step)
    // leaves the field, its caret and its selection as the user left them.
    if (e->text() == newText) return;
    e->setText(newText);
    // Long texts show from their beginning, as typed ones do after Home.
    e->setCursorPosition(0);
  }
}

void Form1::ShowPending() {
  // Once the click is over, what the display newly shows goes to a screen reader with the
  // click's focus move, so it is made before the focus moves; a click that leaves the display
  // as it was says nothing new.
  if (updatesHeld_ == 0 && valuesText_ != valuesSpoken_) {
    valuesSpoken_ = valuesText_;
    if (announcer_ != nullptr && Announcer::Listening()) {
      announcer_->SayWithNextFocus(SpokenDisplay(*this, valuesText_));
    }
  }
  if (focusPending_) {
    widget(*focusPending_)->setFocus(Qt::OtherFocusReason);
    selectPending_ = focusPending_;
    focusPending_.reset();
  }
  if (hidePending_) {
    widget(*hidePending_)->setVisible(false);
    hidePending_.reset();
  }
  // A field that a click puts the focus in shows its whole text selected, as after Tab, so
  // that what the user types replaces it. Selected when the click ends: a check within the
  // click may still rewrite the field, and a new text drops the selection.
  if (selectPending_ && updatesHeld_ == 0) {
    if (QLineEdit* e = lineEdit(*selectPending_)) e->selectAll();
    selectPending_.reset();
  }
  if (valuesPending_) {
    valuesPending_ = false;
    QString paragraphs = FromUtf8(valuesText_);
    paragraphs.replace(QString::fromLatin1(kLineBreak.data(), std::ssize(kLineBreak)),
                       QStringLiteral("\n"));
    values_->setPlainText(paragraphs);
    valuesShown_ = values_->toPlainText();
  }
  if (extras_ != nullptr) extras_->Refresh();
  if (announcer_ != nullptr) announcer_->Settle();
}

void Form1::SetVisible(Control control, bool visible) {
  QWidget* w = widget(control);
  if (!visible && updatesHeld_ > 0 && w->hasFocus()) {
    hidePending_ = control;
    return;
  }
  if (hidePending_ == control) hidePending_.reset();
  w->setVisible(visible);
}

void Form1::SetFocus(Control field) {
  focusPending_ = field;
  if (updatesHeld_ == 0) ShowPending();
}

void Form1::ShowMessage(std::string_view text, std::string_view title) {
  ShowPending();  // the window behind the box shows what the program has done so far
  if (messageBoxSeam) {
    messageBoxSeam(text, title);
    return;
  }
  ShowModalMessage(this, FromUtf8(text), FromUtf8(title));
}

void Form1::SetLocked(Control field, bool locked) {
  if (field == Control::txt_Values) {
    values_->setReadOnly(locked);
    // Locked, the field still takes the focus and lets the user move the caret, select and
    // copy; it only refuses edits.
    values_->setTextInteractionFlags(locked
                                         ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                         : Qt::TextEditorInteraction);
    values_->setFocusPolicy(Qt::StrongFocus);
    return;
  }
  if (QLineEdit* e = lineEdit(field)) e->setReadOnly(locked);
}

void Form1::SetBounds(Control control, float left, float top, float width, float height) {
  QWidget* w = widget(control);
  // Each edge goes to the pixel nearest its place on the scale, so that controls which meet
  // on the grid (the network-number label and its field) meet on the screen too, and never
  // cover each other by a pixel of rounding.
  const int x = Pixels((left - scaleOriginX_) * pixelsPerUnitX_);
  const int y = Pixels((top - scaleOriginY_) * pixelsPerUnitY_);
  const int pixelWidth =
      Pixels((static_cast<double>(left) + width - scaleOriginX_) * pixelsPerUnitX_) - x;
  int pixelHeight =
      Pixels((static_cast<double>(top) + height - scaleOriginY_) * pixelsPerUnitY_) - y;
  // The two self-sizing labels keep their width and take the height of the wrapped caption.
  // Measuring a caption loads its font; before the window is first shown that waits until it
  // is shown, so that the window appears without that delay.
  if (const QLabel* l = label(control); l != nullptr && l->wordWrap() && shownOnce_) {
    pixelHeight = l->heightForWidth(pixelWidth);
  }
  w->setGeometry(x, y, pixelWidth, pixelHeight);
}

void Form1::FitSizingLabels() {
  for (Control c : {Control::lbl_Num, Control::lbl_Instruct}) {
    QWidget* l = widget(c);
    l->resize(l->width(), l->heightForWidth(l->width()));
  }
}

void Form1::SetAlignment(Control control, Alignment alignment) {
  QLabel* l = label(control);
  if (l == nullptr) return;
  Qt::Alignment horizontal = Qt::AlignLeft;
  if (alignment == Alignment::Right) horizontal = Qt::AlignRight;
  if (alignment == Alignment::Centre) horizontal = Qt::AlignHCenter;
  l->setAlignment(horizontal | Qt::AlignTop);
}

void Form1::ShowWindow() {
  if (isVisible()) return;
  if (!shownOnce_) {
    // Fixed from the start: a window manager that draws a resize handle only on resizable
    // windows then gives the window the frame it keeps.
    setFixedSize(size());
    // The window is first painted once the load sequence has sized it and laid out its
    // controls, rather than at its design size to be painted over straight away.
    setUpdatesEnabled(false);
  }
  show();
  if (!shownOnce_) {
    shownOnce_ = true;
    activateWindow();
    // A window manager adds the title bar and borders only once the window is mapped. Wait
    // for that (briefly, and taking no user input meanwhile) so that the frame which the load
    // sequence sets next includes them.
    if (GetWindowState() == WindowState::Normal) {
      QElapsedTimer waited;
      waited.start();
      while (!windowHandle()->isExposed() && waited.elapsed() < 500) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
      }
    }
    FitSizingLabels();
    QMetaObject::invokeMethod(
        this, [this] { setUpdatesEnabled(true); }, Qt::QueuedConnection);
  }
}

ScreenSize Form1::GetScreenSize() const {
  if (screenSizeSeam) return screenSizeSeam();
  const QScreen* s = QGuiApplication::primaryScreen();
  if (s == nullptr) return {};
  const QSize pixels = s->geometry().size();
  return {pixels.width() * kTwipsPerInch / s->logicalDotsPerInchX(),
          pixels.height() * kTwipsPerInch / s->logicalDotsPerInchY()};
}

void Form1::SetWindowBounds(FrameEdge edge, float twips) {
  const QRect frame = frameGeometry();
  const int extraWidth = frame.width() - width();
  const int extraHeight = frame.height() - height();
  switch (edge) {
    case FrameEdge::Left:
      move(Pixels(twips / TwipsPerPixelX()), frame.y());
      break;
    case FrameEdge::Top:
      move(frame.x(), Pixels(twips / TwipsPerPixelY()));
      break;
    // The size is fixed: the user cannot drag the window smaller than its controls, which
    // keep their places until the next load sequence sets a new size.
    case FrameEdge::Width:
      setFixedSize(std::max(1, Pixels(twips / TwipsPerPixelX()) - extraWidth), height());
      break;
    case FrameEdge::Height:
      setFixedSize(width(), std::max(1, Pixels(twips / TwipsPerPixelY()) - extraHeight));
      break;
  }
}

void Form1::SetScale(float left, float top, float right, float bottom) {
  scaleOriginX_ = left;
  scaleOriginY_ = top;
  pixelsPerUnitX_ = width() / static_cast<double>(right - left);
  pixelsPerUnitY_ = height() / static_cast<double>(bottom - top);
}

WindowState Form1::GetWindowState() const {
  if (isMinimized()) return WindowState::Minimised;
  if (isMaximized()) return WindowState::Maximised;
  return WindowState::Normal;
}

void Form1::EndProgram() {
  close();
  QCoreApplication::exit(0);
}

}  // namespace tarvex
