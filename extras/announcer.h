#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace tarvex {

// Has a screen reader speak a text that the window has just shown elsewhere (the display's new
// prompt or result) together with the focus move of the same click, without an extra focus move.
//
// Qt 6.4 sends no announcement over AT-SPI, and a reader ignores text changes of a control that
// lacks the focus. A change of the focused control's description is no way either: this Qt
// sends the object, not the new description, with that notification, and the reader then has
// nothing to speak. What a reader always speaks is the description of the control that the focus
// reaches. So the text, followed by the control's own description, becomes the description of
// the control that the click's focus move reaches, for as long as that control keeps the focus
// within the window; its own description comes back as soon as the focus moves on to another
// control, so it never lingers where a reader would find it later. A message box or another
// program taking the focus from the window moves nothing within it: the text stays, and a reader
// hears it with the control as the focus comes back.
class Announcer : public QObject {
 public:
  explicit Announcer(QWidget& window);
  ~Announcer() override;

  // Whether anything would hear a text: an assistive technology is connected. Lets the caller
  // skip making the text.
  static bool Listening();

  // The text goes with the next focus move within the window.
  void SayWithNextFocus(const QString& text);
  // Called once the window has applied its focus. Where the window holds the focus, a text
  // that no focus move took is dropped. Where it does not (a message box has just closed and
  // the window manager has yet to hand the window back), the text waits for the focus that
  // comes back with the window, never for a time.
  void Settle();

 private:
  void Carry(QWidget* control);
  void GiveBack();

  QWidget& window_;
  QString waiting_;            // the text for the next focus move
  QPointer<QWidget> carrier_;  // the focused control whose description holds a text
  QString carried_;            // that text
  QString carrierOwn_;         // and the control's own description
  int carries_ = 0;            // counts the texts carried, so a late give-back spares a newer
  bool leaving_ = false;       // the focus has moved on from the carrier: its give-back is due
};

}  // namespace tarvex
