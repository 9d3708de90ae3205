/*
 * Drives the real window through its steps as a user would, with the StartedForm fixture typing
 * into fields, clicking buttons and reading back the display, the focus and the set of visible
 * step controls. Each slot builds its own form, so no state carries from one test to the next, and
 * each data-driven test pairs a _data table of rows with a body that replays them. The checks
 * cover the prompt and result texts, which step controls each click sequence leaves visible and
 * where the focus lands, how Go clamps the network number and Get LC raises Q, and how the RS
 * rules reach the user, either recorded by the fixture or in a real message box. The last tests
 * follow Start Over, Exit and the close box to the end of a session.
 */
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>

#include "calc/num_text.h"
#include "closing_instructions.h"
#include "form_fixture.h"

namespace {

// The closing instructions follow every computed result; after Get LC on a fractional network
// number they are the display's whole text.
const QString kClosing = kClosingInstructions;

using Steps = std::set<QString>;

}  // namespace

class TestWorkflow : public QObject {
  Q_OBJECT

 private slots:
  // Main path for network 1 with RS 50, RL 200 and F0 1000: Continue reports a minimum Q of 1.73,
  // and Get LC with Q 3 shows three element values and a corrected Q of 4.22 in front of the
  // closing instructions.
  void typicalDesign() {
    StartedForm f;
    f.go("1");
    QCOMPARE(f.text(Control::txt_Values),
             QString("Enter RS, RL and F0 values\r\n\r\nThen click Continue"));
    QCOMPARE(f.focusName(), QString("txt_RS"));
    f.enter("50", "200", "1000");
    QVERIFY(f.click(Control::cmd_Continue));
    QCOMPARE(f.text(Control::txt_Values),
             QString("For item 1 Minimum Q = 1.73\r\n\r\nEnter Q value greater than Minimum Q"
                     "\r\n\r\nClick Continue or Get LC"));
    QCOMPARE(f.focusName(), QString("txt_Q"));
    f.type(Control::txt_Q, "3");
    QVERIFY(f.click(Control::cmd_GetLC));
    QCOMPARE(f.text(Control::txt_Values),
             "C1=3.898E-09\r\nL2=1.345E-05\r\nC3=2.387E-09\r\nTotal Corrected Q=4.22" + kClosing);
    // Q 3 is above the minimum of 1.73, so Get LC keeps it as typed instead of raising it.
    QCOMPARE(f.text(Control::txt_Q), QString("3"));
    // After a result the focus returns to RS for new values, and the result state S5 shows Change
    // Vals and Start Over beside Q.
    QCOMPARE(f.focusName(), QString("txt_RS"));
    QCOMPARE(f.visibleSteps(), Steps({"cmd_NewLC", "cmd_StartOver", "txt_Q"}));
    // No rule was broken, so the fixture recorded no message.
    QVERIFY(f.messages.empty());
  }

  // Click sequences from a fresh start: the visible step controls and the focus afterwards.
  void stateTable_data() {
    // Each row names a state from S1 to S9 and the captions clicked to reach it from a fresh form;
    // the body types network 3 first so that Go has a valid number.
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<Steps>("visible");
    QTest::addColumn<QString>("focus");
    // Go, Continue and Get LC reach the result state S5, which starts every longer sequence below.
    const QStringList toS5{"Go", "Continue", "Get LC"};
    QTest::newRow("S1 after load") << QStringList{} << Steps{} << "txt_Num";
    QTest::newRow("S2 after Go") << QStringList{"Go"} << Steps{"cmd_Continue"} << "txt_RS";
    QTest::newRow("S2 after Go twice")
        << QStringList{"Go", "Go"} << Steps{"cmd_Continue"} << "txt_RS";
    QTest::newRow("S4 after Continue")
        << QStringList{"Go", "Continue"} << Steps{"cmd_GetLC", "txt_Q"} << "txt_Q";
    // Go at the Q step goes back to the values prompt but leaves txt_Q showing, which is what
    // tells S3 apart from S2.
    QTest::newRow("S3 after Go in S4")
        << QStringList{"Go", "Continue", "Go"} << Steps{"cmd_Continue", "txt_Q"} << "txt_RS";
    QTest::newRow("S4 from S3") << QStringList{"Go", "Continue", "Go", "Continue"}
                                << Steps{"cmd_GetLC", "txt_Q"} << "txt_Q";
    QTest::newRow("S5 result") << toS5 << Steps{"cmd_NewLC", "cmd_StartOver", "txt_Q"} << "txt_RS";
    QTest::newRow("S6 after Change Vals")
        << toS5 + QStringList{"Change Vals ?"} << Steps{"cmd_Continue", "cmd_StartOver", "txt_Q"}
        << "txt_Q";
    QTest::newRow("S7 from S6") << toS5 + QStringList{"Change Vals ?", "Continue"}
                                << Steps{"cmd_GetLC", "cmd_StartOver", "txt_Q"} << "txt_Q";
    QTest::newRow("S5 from S7") << toS5 + QStringList{"Change Vals ?", "Continue", "Get LC"}
                                << Steps{"cmd_NewLC", "cmd_StartOver", "txt_Q"} << "txt_RS";
    QTest::newRow("S8 after Go on a result")
        << toS5 + QStringList{"Go"} << Steps{"cmd_Continue", "cmd_NewLC", "cmd_StartOver", "txt_Q"}
        << "txt_RS";
    QTest::newRow("S9 from S8, Continue lies on top")
        << toS5 + QStringList{"Go", "Continue"}
        << Steps{"cmd_GetLC", "cmd_NewLC", "cmd_StartOver", "txt_Q"} << "txt_Q";
    QTest::newRow("S5 from S9, Get LC lies on top")
        << toS5 + QStringList{"Go", "Continue", "Get LC"}
        << Steps{"cmd_NewLC", "cmd_StartOver", "txt_Q"} << "txt_RS";
    // Change Vals ? also works from S8 and S9 and leads to S6, just as it does from the result
    // state.
    QTest::newRow("S6 from S8 by the edge of Change Vals")
        << toS5 + QStringList{"Go", "Change Vals ?"}
        << Steps{"cmd_Continue", "cmd_StartOver", "txt_Q"} << "txt_Q";
    QTest::newRow("S6 from S9 by the edge of Change Vals")
        << toS5 + QStringList{"Go", "Continue", "Change Vals ?"}
        << Steps{"cmd_Continue", "cmd_StartOver", "txt_Q"} << "txt_Q";
    // New Number? returns to S1 from the result or from S7, with no step control visible and the
    // focus in txt_Num.
    QTest::newRow("S1 after New Number")
        << toS5 + QStringList{"New Number?"} << Steps{} << "txt_Num";
    QTest::newRow("S1 from S7") << toS5 + QStringList{"Change Vals ?", "Continue", "New Number?"}
                                << Steps{} << "txt_Num";
    QTest::newRow("S2 after New Number and Go")
        << toS5 + QStringList{"New Number?", "Go"} << Steps{"cmd_Continue"} << "txt_RS";
  }
  void stateTable() {
    QFETCH(QStringList, clicks);
    QFETCH(Steps, visible);
    QFETCH(QString, focus);
    StartedForm f;
    f.type(Control::txt_Num, "3");
    for (const QString& button : clicks) {
      // ButtonCaptioned finds the control by its caption; click returns false when the button
      // cannot be clicked, and the row then fails naming that caption.
      QVERIFY2(f.click(ButtonCaptioned(button)), qPrintable(button + " cannot be clicked"));
    }
    QCOMPARE(f.visibleSteps(), visible);
    QCOMPARE(f.focusName(), focus);
    // Go and Command1 are not step controls: in every state reached by these rows both stay
    // visible.
    QVERIFY(f.w(Control::cmd_Go)->isVisible() && f.w(Control::Command1)->isVisible());
  }

  // Go clamps the network number into 1 to 14. Text that is not a number, zero and negatives
  // become 1, and anything above 14 becomes 14. The integer column says whether vNum then holds a
  // std::int16_t rather than a double.
  void goClampsTheNumber_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("integer");
    QTest::newRow("letters") << "abc"
                             << "1" << true;
    QTest::newRow("empty") << ""
                           << "1" << true;
    QTest::newRow("zero") << "0"
                          << "1" << true;
    QTest::newRow("negative") << "-3"
                              << "1" << true;
    QTest::newRow("above 14") << "20"
                              << "14" << true;
    QTest::newRow("fraction above 14") << "14.5"
                                       << "14" << true;
    // An in-range fraction is kept as typed and stored as a double.
    QTest::newRow("fraction kept") << "3.5"
                                   << "3.5" << false;
    // Leading and trailing zeros drop out of the shown text, yet the value is still stored as a
    // double, not an integer.
    QTest::newRow("leading zero") << "03"
                                  << "3" << false;
    QTest::newRow("trailing zero") << "2.50"
                                   << "2.5" << false;
    // 1e999 lies beyond a double's range and becomes 1, while the finite 1e300 is clamped to 14.
    QTest::newRow("beyond a double") << "1e999"
                                     << "1" << true;
    QTest::newRow("huge but finite") << "1e300"
                                     << "14" << true;
  }
  // The first Go clamps the typed text; a second Go on the shown text must leave it unchanged.
  void goClampsTheNumber() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, integer);
    StartedForm f;
    f.go(typed);
    QCOMPARE(f.text(Control::txt_Num), shown);
    QCOMPARE(std::holds_alternative<std::int16_t>(f.form->vNum.value()), integer);
    // A second Go reads back what the first one wrote; a clamped number becomes a double.
    QVERIFY(f.click(Control::cmd_Go));
    QCOMPARE(f.text(Control::txt_Num), shown);
    QVERIFY(std::holds_alternative<double>(f.form->vNum.value()));
  }

  // Continue works from the number of the last Go, 13 here, not from the text left in txt_Num, so
  // it shows the singly-loaded prompt of networks 13 and 14.
  void editingTheNumberWithoutGoChangesNothing() {
    StartedForm f;
    f.go("13");
    f.type(Control::txt_Num, "1");
    QVERIFY(f.click(Control::cmd_Continue));
    QVERIFY(f.text(Control::txt_Values).startsWith("For Numbers 13 and 14"));
  }

  // Each row types a Q before Get LC, then checks the Q field and the fifth line from the end of
  // the display, the last line before the closing instructions; an empty expected line skips that
  // check.
  void qRaising_data() {
    QTest::addColumn<QString>("num");
    QTest::addColumn<QString>("rs");
    QTest::addColumn<QString>("rl");
    QTest::addColumn<QString>("typedQ");
    QTest::addColumn<QString>("usedQ");
    QTest::addColumn<QString>("lastResultLine");
    // Empty RS and RL still give network 9 a result, the same one that 50 and 100 give in the next
    // row.
    QTest::newRow("empty Q") << "9"
                             << ""
                             << ""
                             << ""
                             << "1.02"
                             << "Total Corrected Q=2.02";
    QTest::newRow("letters") << "9"
                             << "50"
                             << "100"
                             << "abc"
                             << "1.02"
                             << "Total Corrected Q=2.02";
    // For network 3 with RS 50 and RL 100 the minimum Q is 1: a Q equal to it is raised to 1.02,
    // while 1.01 lies above it and is kept.
    QTest::newRow("equal to the minimum") << "3"
                                          << "50"
                                          << "100"
                                          << "1"
                                          << "1.02"
                                          << "Total Corrected Q=1.02";
    QTest::newRow("just above the minimum") << "3"
                                            << "50"
                                            << "100"
                                            << "1.01"
                                            << "1.01"
                                            << "Total Corrected Q=1.01";
    // For network 1 with RS 50 and RL 200 the minimum is 1.73, so a typed 1 becomes 1.76; no
    // result line is checked.
    QTest::newRow("raised to two decimals") << "1"
                                            << "50"
                                            << "200"
                                            << "1"
                                            << "1.76"
                                            << "";
    // When the raised Q is a whole number the field shows it with a trailing point, "2.", while
    // the result line prints 2.00.
    QTest::newRow("raised to a whole number keeps the point") << "3"
                                                              << "50"
                                                              << "244.05"
                                                              << ""
                                                              << "2."
                                                              << "Total Corrected Q=2.00";
    // Equal RS and RL give a minimum of zero, and an empty Q is raised to 0.01.
    QTest::newRow("minimum of zero") << "1"
                                     << "50"
                                     << "50"
                                     << ""
                                     << "0.01"
                                     << "";
    // A Q of 1e150 ends like the empty and letters rows, raised to 1.02.
    QTest::newRow("Q too large for the formulas") << "3"
                                                  << "50"
                                                  << "100"
                                                  << "1e150"
                                                  << "1.02"
                                                  << "Total Corrected Q=1.02";
    // Networks 13 and 14 ignore the typed Q and write their own value into the field with three
    // decimals, 1.000 and 1.732 here; their last result line is an element value.
    QTest::newRow("network 13 overwrites Q") << "13"
                                             << "50"
                                             << "100"
                                             << "7"
                                             << "1.000"
                                             << "C2= 1.592E-09";
    QTest::newRow("network 14 overwrites Q") << "14"
                                             << "50"
                                             << "200"
                                             << "0.5"
                                             << "1.732"
                                             << "L2= 1.838E-05";
  }
  void qRaising() {
    QFETCH(QString, num);
    QFETCH(QString, rs);
    QFETCH(QString, rl);
    QFETCH(QString, typedQ);
    QFETCH(QString, usedQ);
    QFETCH(QString, lastResultLine);
    StartedForm f;
    f.go(num);
    f.type(Control::txt_RS, rs);
    f.type(Control::txt_RL, rl);
    QVERIFY(f.click(Control::cmd_Continue));
    f.type(Control::txt_Q, typedQ);
    QVERIFY(f.click(Control::cmd_GetLC));
    QCOMPARE(f.text(Control::txt_Q), usedQ);
    const QStringList lines = f.text(Control::txt_Values).split("\r\n");
    // Reading lines[lines.size() - 5] below needs more than five lines.
    QVERIFY(lines.size() > 5);
    QVERIFY(!lines[0].isEmpty());  // a result was computed
    if (!lastResultLine.isEmpty()) QCOMPARE(lines[lines.size() - 5], lastResultLine);
  }

  // A fractional network number still gets a prompt and a Q check, but Get LC computes nothing and
  // the display shows only the closing instructions.
  void fractionalNumbers_data() {
    QTest::addColumn<QString>("num");
    QTest::addColumn<QString>("promptStart");
    QTest::addColumn<QString>("qAfter");
    // 3.5 shows the minimum-Q prompt with a minimum of 1.00, and Get LC raises Q to 1.02.
    QTest::newRow("3.5: minimum-Q prompt, Q raised, nothing computed")
        << "3.5"
        << "For item 3.5 Minimum Q = 1.00"
        << "1.02";
    // 12.5 already shows the singly-loaded prompt of 13 and 14, yet its Q is still raised as a
    // lower number's would be.
    QTest::newRow("12.5: singly-loaded prompt, Q still raised, nothing computed")
        << "12.5"
        << "For Numbers 13 and 14"
        << "1.02";
    // 13.5 writes 1.000 into Q as networks 13 and 14 do, with no raising.
    QTest::newRow("13.5: singly-loaded prompt, no raising, nothing computed")
        << "13.5"
        << "For Numbers 13 and 14"
        << "1.000";
  }
  void fractionalNumbers() {
    QFETCH(QString, num);
    QFETCH(QString, promptStart);
    QFETCH(QString, qAfter);
    StartedForm f;
    f.go(num);
    // Go keeps an in-range fraction exactly as typed.
    QCOMPARE(f.text(Control::txt_Num), num);
    QVERIFY(f.click(Control::cmd_Continue));
    QVERIFY(f.text(Control::txt_Values).startsWith(promptStart));
    QVERIFY(f.click(Control::cmd_GetLC));
    QCOMPARE(f.text(Control::txt_Q), qAfter);
    QCOMPARE(f.text(Control::txt_Values), kClosing);
  }

  // After RL changes to 200, Change Vals ? recomputes network 1's minimum Q at once, 1.73, and
  // returns to the Q step with Get LC hidden.
  void changeValsShowsTheNewMinimumAtOnce() {
    StartedForm f;
    f.go("1");
    QVERIFY(f.click(Control::cmd_Continue));
    QVERIFY(f.click(Control::cmd_GetLC));
    f.type(Control::txt_RL, "200");
    QVERIFY(f.click(Control::cmd_NewLC));
    QVERIFY(f.text(Control::txt_Values).startsWith("For item 1 Minimum Q = 1.73\r\n"));
    QVERIFY(!f.w(Control::cmd_GetLC)->isVisible());
    QCOMPARE(f.focusName(), QString("txt_Q"));
  }

  // For network 13, Change Vals ? puts the focus on RS rather than on Q as for network 1 above.
  void changeValsOnNetwork13FocusesRS() {
    StartedForm f;
    f.go("13");
    QVERIFY(f.click(Control::cmd_Continue));
    // "Continue" hid itself while it held the focus: the focus went to a visible control.
    QVERIFY(QApplication::focusWidget() == nullptr || QApplication::focusWidget()->isVisible());
    QVERIFY(f.click(Control::cmd_GetLC));
    QVERIFY(f.click(Control::cmd_NewLC));
    QCOMPARE(f.focusName(), QString("txt_RS"));
  }

  // The fixture records each message as a pair whose first member is its text, so the rule checks
  // can be followed without a blocking box.
  void rsRuleMessageThroughTheSeam() {
    StartedForm f;
    f.go("3");
    // Equal RS and RL break network 3's rule that RS must be below RL.
    f.type(Control::txt_RS, "5");
    f.type(Control::txt_RL, "5");
    QVERIFY(f.click(Control::cmd_Continue));
    QCOMPARE(f.messages.size(), std::size_t{1});
    QCOMPARE(f.messages[0].first, std::string("RS must be < RL"));
    // Continue reports the rule but leaves RS as typed.
    QCOMPARE(f.text(Control::txt_RS), QString("5"));
    // The two-decimal form is not below RL, so Get LC corrects and reports it again and
    // computes with RS 4.9975.
    QVERIFY(f.click(Control::cmd_GetLC));
    QCOMPARE(f.messages.size(), std::size_t{2});
    // The stored RS, 4.9975, lies below RL 5, and network 3's result starts with an L1 line.
    QCOMPARE(f.form->vRS.Number(), 4.9975);
    QVERIFY(f.text(Control::txt_Values).startsWith("L1= "));
  }

  // With the fixture built with false, Continue raises a real QMessageBox, which ClickAndAnswerBox
  // hands to the lambda while it is open, so its title, text, buttons and icon are read from the
  // live box.
  void realMessageBoxBlocksUntilOk() {
    StartedForm f(false);
    f.go("2");
    // RS 150 above RL 100 breaks network 2's rule, RS must be =< RL, which unlike network 3's rule
    // allows equality.
    f.type(Control::txt_RS, "150");
    f.type(Control::txt_RL, "100");
    QString title, text, promptWhileOpen;
    qsizetype buttons = 0;
    QMessageBox::Icon icon = QMessageBox::Information;
    QVERIFY(ClickAndAnswerBox(f, Control::cmd_Continue, [&](QMessageBox& box) {
      title = box.windowTitle();
      text = box.text();
      promptWhileOpen = f.text(Control::txt_Values);
      buttons = box.buttons().size();
      icon = box.icon();
      // Clicks the only button; if the box had none, buttons stays 0 and the comparison below
      // fails.
      if (buttons > 0) QTest::mouseClick(box.buttons().first(), Qt::LeftButton);
    }));
    QCOMPARE(buttons, qsizetype{1});
    QCOMPARE(icon, QMessageBox::NoIcon);
    QCOMPARE(title, QString("RS TOO LARGE"));
    QCOMPARE(text, QString("RS must be =< RL"));
    QVERIFY(promptWhileOpen.startsWith("Enter RS"));  // the handler waited for OK
    // After OK, RS is cut to RL, 100, so the two are equal and the minimum Q shows as .00, without
    // a leading zero.
    QVERIFY(f.text(Control::txt_Values).startsWith("For item 2 Minimum Q = .00"));
    QCOMPARE(f.text(Control::txt_RS), QString("100"));
  }

  // The box is a dialog of the window: modal to it, centred over it, without a minimise or
  // maximise button of its own, and closed by each of the keys users expect.
  void messageBoxClosesByKey_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Qt::NoModifier);
  }
  void messageBoxClosesByKey() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    StartedForm f(false);
    f.go("2");
    f.type(Control::txt_RS, "150");
    f.type(Control::txt_RL, "100");
    bool boxHasTheFocus = false, closedByKey = false;
    Qt::WindowFlags flags;
    Qt::WindowModality modality = Qt::NonModal;
    QPoint offCentre;
    QVERIFY(ClickAndAnswerBox(f, Control::cmd_Continue, [&](QMessageBox& box) {
      flags = box.windowFlags();
      modality = box.windowModality();
      // The offset between the centres of the box's frame and the window's frame; at most 2 pixels
      // in total passes below.
      offCentre = box.frameGeometry().center() - f.form->frameGeometry().center();
      // The keys go where the user's keys go: to the box's focused button.
      boxHasTheFocus = QTest::qWaitFor([&] { return box.isAncestorOf(qApp->focusWidget()); });
      // Without the focus the key would reach something other than the box, so the lambda stops
      // and the check on boxHasTheFocus fails the test.
      if (!boxHasTheFocus) return;
      QTest::keyClick(qApp->focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
      // The box must already be hidden right after the key, before the lambda returns.
      closedByKey = !box.isVisible();
    }));
    QVERIFY(boxHasTheFocus);
    QVERIFY(closedByKey);
    QVERIFY(f.text(Control::txt_Values).startsWith("For item 2 Minimum Q"));
    // Only the window type bits are compared, so other hints set on the box do not matter here.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(modality, Qt::WindowModal);
    QVERIFY2(offCentre.manhattanLength() <= 2,
             qPrintable(QString("%1, %2").arg(offCentre.x()).arg(offCentre.y())));
  }

  // Start Over after a result clears the network number and Q but keeps RS, RL, F0 and the shown
  // result, returns to S1, and puts the window back where it was, and at the size it had, when the
  // result was computed, even after the user moved and shrank it.
  void newNumberAfterAResult() {
    StartedForm f;
    f.go("1");
    f.enter("50", "200", "1000");
    QVERIFY(f.click(Control::cmd_Continue));
    f.type(Control::txt_Q, "3");
    QVERIFY(f.click(Control::cmd_GetLC));
    const QString result = f.text(Control::txt_Values);
    const QRect computed = f.form->frameGeometry();
    f.form->move(computed.topLeft() + QPoint(40, 30));
    f.form->resize(300, 200);
    QVERIFY(f.click(Control::cmd_StartOver));
    QCOMPARE(f.text(Control::txt_Num), QString());
    QCOMPARE(f.text(Control::txt_Q), QString());
    QCOMPARE(f.text(Control::txt_RS), QString("50"));
    QCOMPARE(f.text(Control::txt_RL), QString("200"));
    QCOMPARE(f.text(Control::txt_F0), QString("1000"));
    QCOMPARE(f.text(Control::txt_Values), result);
    QCOMPARE(f.visibleSteps(), Steps{});
    QCOMPARE(f.focusName(), QString("txt_Num"));
    QCOMPARE(f.form->frameGeometry(), computed);
    // The controls are laid out afresh on the restored client area.
    QCOMPARE(f.w(Control::cmd_Go)->x(), qRound(75 * f.form->width() / 100.0));
  }

  // After each of these clicks the focus lands in a field that already holds a value; what the
  // user types next replaces it, wherever the caret was before.
  void typingReplacesTheFocusedField_data() {
    QTest::addColumn<QString>("num");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("rsBeforeLastClick");  // typed into RS before the last click
    QTest::addColumn<QString>("field");
    QTest::newRow("RS after Get LC") << "1" << QStringList{"Get LC"} << ""
                                     << "txt_RS";
    QTest::newRow("Q after Change Vals ?") << "1" << QStringList{"Get LC", "Change Vals ?"} << ""
                                           << "txt_Q";
    QTest::newRow("RS after New Number? and Go")
        << "1" << QStringList{"Get LC", "New Number?", "Go"} << ""
        << "txt_RS";
    // For network 13 with RL 100, an RS of 150 typed just before Change Vals ? is rewritten by the
    // RS check within that click; typing must still replace the rewritten text.
    QTest::newRow("RS rewritten by the RS check within the click")
        << "13" << QStringList{"Get LC", "Change Vals ?"} << "150"
        << "txt_RS";
  }
  void typingReplacesTheFocusedField() {
    QFETCH(QString, num);
    QFETCH(QStringList, clicks);
    QFETCH(QString, rsBeforeLastClick);
    QFETCH(QString, field);
    StartedForm f;
    f.go(num);
    // RL is 100 here, so the last row's RS of 150 is too large.
    f.enter("50", "100", "1000");
    QVERIFY(f.click(Control::cmd_Continue));
    f.type(Control::txt_Q, "3");
    for (const QString& button : clicks) {
      // The RS text goes in just before the last click, after the Q step has been reached.
      if (button == clicks.last() && !rsBeforeLastClick.isEmpty()) {
        f.type(Control::txt_RS, rsBeforeLastClick);
      }
      QVERIFY2(f.click(ButtonCaptioned(button)), qPrintable(button + " cannot be clicked"));
    }
    QCOMPARE(f.focusName(), field);
    auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    // The field must hold text, or replacing it would prove nothing.
    QVERIFY(!edit->text().isEmpty());
    QTest::keyClicks(edit, "75");
    QCOMPARE(edit->text(), QString("75"));
  }

  // Replacing on focus must not stop deliberate caret moves: End then 5 appends to RS 50, and a
  // click near RL's right end puts the caret after 200.
  void arrowKeysAndTheMouseStillPlaceTheCaret() {
    StartedForm f;
    f.go("1");
    f.enter("50", "200", "1000");
    QVERIFY(f.click(Control::cmd_Continue));
    QVERIFY(f.click(Control::cmd_GetLC));
    QCOMPARE(f.focusName(), QString("txt_RS"));
    QTest::keyClick(f.w(Control::txt_RS), Qt::Key_End);
    QTest::keyClicks(f.w(Control::txt_RS), "5");
    QCOMPARE(f.text(Control::txt_RS), QString("505"));
    // A click into a field puts the caret where the user clicked and selects nothing.
    auto* rl = qobject_cast<QLineEdit*>(f.w(Control::txt_RL));
    QTest::mouseClick(rl, Qt::LeftButton, Qt::NoModifier,
                      QPoint(rl->width() - 3, rl->height() / 2));
    QCOMPARE(f.focusName(), QString("txt_RL"));
    QVERIFY(!rl->hasSelectedText());
    QTest::keyClicks(rl, "5");
    QCOMPARE(f.text(Control::txt_RL), QString("2005"));
  }

  // At the Q step ("Get LC" shown): Enter and Return on a focused button press it; in a text
  // field they press nothing.
  void enterPressesTheFocusedButton_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("valuesStart");
    QTest::addColumn<Steps>("visible");
    const Steps result{"cmd_NewLC", "cmd_StartOver", "txt_Q"};
    const Steps qStep{"cmd_GetLC", "txt_Q"};
    QTest::newRow("Return on Get LC computes")
        << "cmd_GetLC" << int(Qt::Key_Return) << int(Qt::NoModifier) << "C1=3.898E-09" << result;
    QTest::newRow("keypad Enter on Get LC computes")
        << "cmd_GetLC" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "C1=3.898E-09" << result;
    // Return on the focused Go acts as a click on Go, going back from the Q step to the values
    // prompt with Q still shown, state S3.
    QTest::newRow("Return on Go asks for the values again")
        << "cmd_Go" << int(Qt::Key_Return) << int(Qt::NoModifier) << "Enter RS, RL and F0 values"
        << Steps{"cmd_Continue", "txt_Q"};
    QTest::newRow("Return in txt_RS presses nothing")
        << "txt_RS" << int(Qt::Key_Return) << int(Qt::NoModifier) << "For item 1 Minimum Q"
        << qStep;
    QTest::newRow("keypad Enter in txt_Q presses nothing")
        << "txt_Q" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "For item 1 Minimum Q"
        << qStep;
    // The Control modifier stops Return from pressing the focused button.
    QTest::newRow("Ctrl+Return on Get LC presses nothing")
        << "cmd_GetLC" << int(Qt::Key_Return) << int(Qt::ControlModifier) << "For item 1 Minimum Q"
        << qStep;
  }
  void enterPressesTheFocusedButton() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, valuesStart);
    QFETCH(Steps, visible);
    StartedForm f;
    f.go("1");
    f.enter("50", "200", "1000");
    QVERIFY(f.click(Control::cmd_Continue));
    f.type(Control::txt_Q, "3");
    // The focus is set by object name with the reason Tab would give, so the key goes straight to
    // that control.
    QWidget* target = f.form->findChild<QWidget*>(focus);
    target->setFocus(Qt::TabFocusReason);
    QCOMPARE(f.focusName(), focus);
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY2(f.text(Control::txt_Values).startsWith(valuesStart),
             qPrintable(f.text(Control::txt_Values)));
    QCOMPARE(f.visibleSteps(), visible);
  }

  void exitEndsTheProgramInEveryState_data() {
    QTest::addColumn<QStringList>("clicks");
    // States S1, S4 and S5 cover the start, the Q step and a result.
    QTest::newRow("S1") << QStringList{};
    QTest::newRow("S4") << QStringList{"Go", "Continue"};
    QTest::newRow("S5") << QStringList{"Go", "Continue", "Get LC"};
  }
  void exitEndsTheProgramInEveryState() {
    QFETCH(QStringList, clicks);
    StartedForm f;
    for (const QString& button : clicks) QVERIFY(f.click(ButtonCaptioned(button)));
    // Clicked inside the running event loop, "Exit" must end it at once.
    bool clicked = false;
    // EndsTheEventLoop reports whether the loop it runs ended; clicked shows that the click itself
    // went through.
    QVERIFY(EndsTheEventLoop([&] { clicked = f.click(Control::Command1); }));
    QVERIFY(clicked);
    QVERIFY(!f.form->isVisible());
  }

  // The close box closes the one window, and with its last window the program's event loop
  // ends, as it would in the running program.
  void closeBoxEndsTheProgram() {
    StartedForm f;
    f.go("1");
    // Closing the native window, as the close box does, must hide the form and end the loop.
    QVERIFY(EndsTheEventLoop([&] { f.form->windowHandle()->close(); }));
    QVERIFY(!f.form->isVisible());
  }
};

// Creates the application for the test run and runs every private slot of TestWorkflow; the moc
// file below supplies the code that Q_OBJECT needs.
QTEST_MAIN(TestWorkflow)
#include "test_workflow.moc"
