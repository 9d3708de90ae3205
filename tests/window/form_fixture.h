#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "answer_popup.h"
#include "window/form1.h"

using tarvex::Control;
using tarvex::Form1;

// The step buttons by the captions a user reads on them.
inline Control ButtonCaptioned(const QString& caption) {
  static const std::map<QString, Control> buttons{{"Go", Control::cmd_Go},
                                                  {"Continue", Control::cmd_Continue},
                                                  {"Get LC", Control::cmd_GetLC},
                                                  {"Change Vals ?", Control::cmd_NewLC},
                                                  {"New Number?", Control::cmd_StartOver}};
  return buttons.at(caption);
}

// A started window as a user meets it, with the modal box answered by a recorder.
struct StartedForm {
  std::unique_ptr<Form1> form = std::make_unique<Form1>();
  std::vector<std::pair<std::string, std::string>> messages;

  explicit StartedForm(bool recordMessages = true) {
    if (recordMessages) {
      form->messageBoxSeam = [this](std::string_view text, std::string_view title) {
        messages.emplace_back(std::string(text), std::string(title));
      };
    }
    form->Form_Load();
    form->activateWindow();
    [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(form.get());
  }

  QWidget* w(Control c) const { return form->widget(c); }
  QString text(Control c) const { return QString::fromStdString(form->GetText(c)); }

  // Clicks the control where a user would: at a point of it that no sibling covers.
  bool click(Control c) {
    QWidget* target = w(c);
    if (!target->isVisible()) return false;
    const QPoint candidates[] = {target->rect().center(),
                                 QPoint(target->width() - 3, target->height() / 2)};
    for (const QPoint& p : candidates) {
      const QPoint inForm = target->mapTo(form.get(), p);
      if (form->childAt(inForm) == target) {
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, p);
        return true;
      }
    }
    return false;
  }

  // Replaces the field's text by typing, as a user would after selecting all of it.
  void type(Control c, const QString& text) {
    auto* edit = qobject_cast<QLineEdit*>(w(c));
    QVERIFY(edit != nullptr && edit->isVisible());
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
  }

  // Chooses a network as a user does: its number typed, then "Go".
  void go(const QString& number) {
    type(Control::txt_Num, number);
    QVERIFY(click(Control::cmd_Go));
  }

  // Types the three entries of the values step; an empty text leaves the field empty.
  void enter(const QString& rs, const QString& rl, const QString& f0) {
    type(Control::txt_RS, rs);
    type(Control::txt_RL, rl);
    type(Control::txt_F0, f0);
  }

  // The five controls whose visibility tells the step the user has reached.
  std::set<QString> visibleSteps() const {
    std::set<QString> names;
    for (Control c : {Control::cmd_Continue, Control::cmd_GetLC, Control::cmd_NewLC,
                      Control::cmd_StartOver, Control::txt_Q}) {
      if (w(c)->isVisible()) names.insert(Form1::ControlName(c));
    }
    return names;
  }

  QString focusName() const {
    QWidget* f = QApplication::focusWidget();
    return f != nullptr ? f->objectName() : QString();
  }
};

// Clicks `button` of a form that shows the real modal box, and answers the box as a user would
// with `answer`, which also records what the test wants to know of it. Checks belong after the
// click, never in `answer`: a check failing there would leave the box open. A box that `answer`
// leaves open is closed. Gives whether the click raised a box.
inline bool ClickAndAnswerBox(StartedForm& f, Control button,
                              const std::function<void(QMessageBox& box)>& answer) {
  bool clicked = false;
  const bool sawBox = AnswerPopup<QMessageBox>([&] { clicked = f.click(button); }, answer);
  return clicked && sawBox;
}

// Runs the application's event loop, as the running program does, with `end` called from
// inside it; gives whether the loop then ended by itself (within five seconds) and cleanly.
// The bound is a timer of this call's own, so that it cannot end a later test's loop.
inline bool EndsTheEventLoop(const std::function<void()>& end) {
  bool timedOut = false;
  QTimer bound;
  bound.setSingleShot(true);
  QObject::connect(&bound, &QTimer::timeout, [&] {
    timedOut = true;
    QCoreApplication::exit(1);
  });
  bound.start(5000);
  QTimer::singleShot(0, end);
  return QApplication::exec() == 0 && !timedOut;
}
