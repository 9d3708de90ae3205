#include "window/message_box.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QShowEvent>
#include <QSpacerItem>
#include <QTimer>
#include <cmath>

namespace tarvex {
namespace {

// Title bars draw the title in a bold face, often larger than the box's own, between the
// window's icon and its close box. Reserve room for the title at a quarter larger than the
// box's bold face and for buttons, margins and borders worth eight lines of the box's text.
int TitleBarWidth(const QWidget& box, const QString& title) {
  QFont bold = box.font();
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  return static_cast<int>(std::ceil(1.25 * metrics.horizontalAdvance(title))) +
         8 * metrics.height();
}

class MessageBox : public QMessageBox {
 public:
  MessageBox(const QString& text, const QString& title, QWidget* owner)
      : QMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::Ok, owner) {
    // Made window-modal, a message box turns itself into a sheet with the toolkit's own title
    // bar hints, so the flags come after: a dialog with a title and a close box, and no
    // minimise or maximise of its own.
    setWindowModality(Qt::WindowModal);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The box sizes itself to its contents each time it is shown; a strut across its whole
    // grid is the one minimum width it keeps.
    if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
      grid->addItem(new QSpacerItem(TitleBarWidth(*this, title), 0, QSizePolicy::Fixed),
                    grid->rowCount(), 0, 1, grid->columnCount());
    }
    // A screen reader that learns of the box only from the focus on OK speaks the button
    // alone. That happens when it handles the click that opened the box after the box has
    // taken the focus: it takes the box for the window clicked in, and the box's own
    // activation then tells it nothing new. With the text labelling the row of buttons, the
    // reader speaks it on the way to OK whichever way it came; where it speaks the box as it
    // opens, the text, labelling something, is no longer read a second time as the box's own.
    // The text holds no mnemonic, so the label's buddy changes no key.
    auto* message = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* buttons = findChild<QDialogButtonBox*>();
    if (message != nullptr && buttons != nullptr) message->setBuddy(buttons);
  }

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);  // takes the size of its contents
    if (event->spontaneous() || parentWidget() == nullptr) return;
    // Centred over the window's frame, before the box is mapped. The box's own borders are not
    // known yet: the window manager draws them like the window's. Placed by its inside, which
    // every platform takes as given, unlike a frame whose size it has yet to learn.
    const QWidget* window = parentWidget()->window();
    const QRect over = window->frameGeometry();
    const QPoint border = window->geometry().topLeft() - over.topLeft();
    const QSize frame = size() + over.size() - window->size();
    const QPoint corner(over.x() + (over.width() - frame.width()) / 2,
                        over.y() + (over.height() - frame.height()) / 2);
    setGeometry(QRect(corner + border, size()));
  }

  // Some window managers, openbox among them, offer to minimise any dialog whatever its hints
  // say, and take its window down with it: the program would wait behind a box the user can
  // no longer see. The box undoes such a minimise at once.
  void changeEvent(QEvent* event) override {
    QMessageBox::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized()) {
      QTimer::singleShot(0, this, [this] {
        setWindowState(windowState() & ~Qt::WindowMinimized);
        activateWindow();
      });
    }
  }
};

}  // namespace

void ShowModalMessage(QWidget* owner, const QString& text, const QString& title) {
  MessageBox box(text, title, owner);
  box.exec();
  // The focus goes back to the window once the box has closed: most window managers hand it
  // back of their own accord, and asked, any does. Only then does a screen reader hear the
  // control that the click focuses, with what the display newly shows.
  if (owner != nullptr) owner->window()->activateWindow();
}

}  // namespace tarvex
