#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "draw/qt_text.h"
#include "extras/announcer.h"
#include "extras/spoken_display.h"
#include "extras/window_extras.h"
#include "window/form1.h"
#include "window/message_box.h"

namespace tarvex {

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
    const QString newText = ToQString(text);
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
    QString paragraphs = ToQString(valuesText_);
    paragraphs.replace(ToQString(kLineBreak), QStringLiteral("\n"));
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
  ShowModalMessage(this, ToQString(text), ToQString(title));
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

void Form1::SetAlignment(Control control, Alignment alignment) {
  QLabel* l = label(control);
  if (l == nullptr) return;
  Qt::Alignment horizontal = Qt::AlignLeft;
  if (alignment == Alignment::Right) horizontal = Qt::AlignRight;
  if (alignment == Alignment::Centre) horizontal = Qt::AlignHCenter;
  l->setAlignment(horizontal | Qt::AlignTop);
}

void Form1::EndProgram() {
  close();
  QCoreApplication::exit(0);
}

}  // namespace tarvex
