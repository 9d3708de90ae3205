#pragma once

class QString;
class QWidget;

namespace tarvex {

// The program's one message box: the text, the title and a single OK button, no icon. It is a
// dialog of `owner`, modal to it and centred over it, that offers neither minimise nor
// maximise, and it is wide enough for a window manager to show the whole title. Returns once
// the user has closed it with OK, Enter, Space, Esc or the close box.
void ShowModalMessage(QWidget* owner, const QString& text, const QString& title);

}  // namespace tarvex
