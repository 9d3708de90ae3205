#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QAccessible>
#include <QDialogButtonBox>
#include <QTimer>
#include <map>

#include "analysis/comparison.h"
#include "calc/networks.h"
#include "card_fixture.h"
#include "extras/card_content.h"
#include "window/message_box.h"

namespace {

// What an assistive technology is told, as the window tells it: the controls that receive the
// focus, with the description each has as it receives it (what a reader then speaks with it),
// and the descriptions that the controls take.
struct Heard {
  QStringList focus;
  QStringList arrivals;                                   // "control: description"
  std::vector<std::pair<QString, QString>> descriptions;  // control, description
};
Heard* heard = nullptr;

void Record(QAccessibleEvent* event) {
  if (heard == nullptr || event->object() == nullptr) return;
  const QString name = event->object()->objectName();
  if (event->type() == QAccessible::Focus) {
    heard->focus << name;
    heard->arrivals << name + ": " + event->accessibleInterface()->text(QAccessible::Description);
  }
  if (event->type() == QAccessible::DescriptionChanged) {
    heard->descriptions.emplace_back(name,
                                     event->accessibleInterface()->text(QAccessible::Description));
  }
}

// Tells the window whether an assistive technology is connected. On the offscreen platform no
// bridge ever connects one; the toolkit's own accessibility tests switch it on this way.
bool ConnectReader(bool connected) {
  QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
  if (platform == nullptr) return false;
  platform->setActive(connected);
  return QAccessible::isActive() == connected;
}

// Records from its making until its end, with an assistive technology connected throughout.
struct Listener {
  Heard events;
  Listener() {
    QVERIFY(ConnectReader(true));
    QAccessible::installUpdateHandler(&Record);
    heard = &events;
  }
  ~Listener() {
    heard = nullptr;
    QAccessible::installUpdateHandler(nullptr);
  }
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;

  // The descriptions that fields took with a non-empty text: the display's own description,
  // which says what it shows, is left out, and so is the Q field's own, how the design moves
  // with Q, which follows the prompt (qFieldHearsThePromptThenTheTradeOff).
  QStringList Announced() const {
    QStringList said;
    for (const auto& [control, text] : events.descriptions) {
      // Nor is the network-number field's own, which gains the comparison of the networks when
      // the focus first comes to it with a result shown.
      if (control == "txt_Num" && text.startsWith(tarvex::ChartDescription())) continue;
      if (control == "txt_Values" || text.isEmpty() || IsQTradeOff(text)) continue;
      said << control + ": " + WithoutQTradeOff(text);
    }
    return said;
  }

  static bool IsQTradeOff(const QString& text) {
    return text.startsWith("How the design changes with Q") || text.startsWith("For network ");
  }
  static QString WithoutQTradeOff(const QString& text) {
    const qsizetype own =
        text.indexOf(QRegularExpression("\n(How the design changes with "
                                        "Q|For network )"));
    return own < 0 ? text : text.left(own);
  }
};

Control Named(const QString& name) {
  static const std::map<QString, Control> buttons{{"Go", Control::cmd_Go},
                                                  {"Continue", Control::cmd_Continue},
                                                  {"Get LC", Control::cmd_GetLC},
                                                  {"Change Vals ?", Control::cmd_NewLC},
                                                  {"New Number?", Control::cmd_StartOver},
                                                  {"Exit", Control::Command1}};
  return buttons.at(name);
}

// A started window with a network chosen and the values typed, then the clicks before the one
// under test.
std::unique_ptr<StartedForm> Prepared(const QString& num, const QString& rs,
                                      const QStringList& before) {
  auto f = std::make_unique<StartedForm>();
  f->type(Control::txt_Num, num);
  f->form->widget(Control::txt_Num)->setFocus(Qt::TabFocusReason);
  for (const QString& button : before) {
    if (!f->click(Named(button))) return nullptr;
    if (button == "Go") f->enter(rs, "200", "1000");
    if (button == "Continue" && tarvex::NetworkArrangement(num.toInt()).hasTotalQ()) {
      f->type(Control::txt_Q, "3");
    }
  }
  return f;
}

// Presses the button as the user chose to: by the mouse, or by Enter once it holds the focus.
bool Press(StartedForm& f, Control button, bool byMouse) {
  if (byMouse) return f.click(button);
  QWidget* w = f.w(button);
  if (!w->isVisible()) return false;
  w->setFocus(Qt::TabFocusReason);
  QTest::keyClick(w, Qt::Key_Return);
  return true;
}

const QString kEntry = "Enter RS, RL and F0 values. Then click Continue.";
const QString kMinimumQ =
    "For item 1 Minimum Q = 1.73. Enter Q value greater than Minimum Q. Click Continue or Get LC.";
const QString kResult = "C1 3.898 nF, L2 13.45 µH, C3 2.387 nF, Total corrected Q 4.22.";

}  // namespace

class TestScreenReader : public QObject {
  Q_OBJECT

 private slots:
  // The box's text labels its row of buttons: a reader that meets the box only at the focus on
  // OK (it took the box for the window it was clicked in) speaks the text on the way there.
  // First, before the row that presses Exit: that ends the event loop, and a box then never
  // stays up.
  void boxTextLabelsItsButtons() {
    const Listener listener;
    QWidget owner;
    owner.show();
    QStringList labels;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
      auto* box = owner.findChild<QMessageBox*>();
      if (box == nullptr || !box->isVisible()) return;
      answer.stop();
      auto* buttons = box->findChild<QDialogButtonBox*>();
      QAccessibleInterface* row = QAccessible::queryAccessibleInterface(buttons);
      for (const auto& [label, relation] : row->relations(QAccessible::Label)) {
        labels << label->text(QAccessible::Name);
      }
      QTest::mouseClick(buttons->buttons().value(0), Qt::LeftButton);
    });
    answer.start(10);
    tarvex::ShowModalMessage(&owner, "RS must be < RL", "RS TOO LARGE");
    QCOMPARE(labels, QStringList{"RS must be < RL"});
  }

  // Each click moves the focus once, from the pressed button straight to the field it focuses.
  // A mouse press gives the button the focus first, as it does everywhere; by Enter the button
  // holds it already.
  void oneFocusMovePerClick_data() {
    QTest::addColumn<QString>("num");
    QTest::addColumn<QString>("rs");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("focus");
    const QStringList toResult{"Go", "Continue", "Get LC"};
    struct Row {
      const char* name;
      const char* num;
      const char* rs;
      QStringList before;
      const char* button;
      const char* focus;
    };
    const Row rows[] = {
        {"Go", "1", "50", {}, "Go", "txt_RS"},
        {"Go on a result", "1", "50", toResult, "Go", "txt_RS"},
        {"Continue", "1", "50", {"Go"}, "Continue", "txt_Q"},
        // No handler moves the focus: the toolkit hands it on from the hidden button.
        {"Continue, network 13", "13", "50", {"Go"}, "Continue", "txt_RS"},
        {"Continue, RS too large", "1", "300", {"Go"}, "Continue", "txt_Q"},
        {"Get LC", "1", "50", {"Go", "Continue"}, "Get LC", "txt_RS"},
        {"Get LC, network 13", "13", "50", {"Go", "Continue"}, "Get LC", "txt_RS"},
        {"Change Vals ?", "1", "50", toResult, "Change Vals ?", "txt_Q"},
        {"Change Vals ?, network 13", "13", "50", toResult, "Change Vals ?", "txt_RS"},
        {"New Number?", "1", "50", toResult, "New Number?", "txt_Num"},
        // Ends the program: the focus goes nowhere in the window.
        {"Exit", "1", "50", toResult, "Exit", ""},
    };
    for (const Row& r : rows) {
      QTest::newRow(r.name) << r.num << r.rs << r.before << r.button << r.focus;
    }
  }
  void oneFocusMovePerClick() {
    QFETCH(QString, num);
    QFETCH(QString, rs);
    QFETCH(QStringList, before);
    QFETCH(QString, button);
    QFETCH(QString, focus);
    for (const bool byMouse : {true, false}) {
      const auto f = Prepared(num, rs, before);
      QVERIFY(f != nullptr);
      const QString pressed = Form1::ControlName(Named(button));
      if (!byMouse) f->w(Named(button))->setFocus(Qt::TabFocusReason);
      const Listener listener;
      QVERIFY(Press(*f, Named(button), byMouse));
      QStringList expected = byMouse ? QStringList{pressed} : QStringList{};
      if (!focus.isEmpty()) expected << focus;
      QCOMPARE(listener.events.focus, expected);
      if (!focus.isEmpty()) QCOMPARE(f->focusName(), focus);
    }
  }

  // Before a message box the window shows what the click has done so far, the focus included;
  // once the box is answered the focus goes on to the click's field.
  void changeValsWithTheRsMessage() {
    const auto f = Prepared("1", "50", {"Go", "Continue", "Get LC"});
    f->type(Control::txt_RS, "300");
    const Listener listener;
    QVERIFY(f->click(Control::cmd_NewLC));
    QCOMPARE(f->messages.size(), std::size_t{1});
    QCOMPARE(listener.events.focus, QStringList({"cmd_NewLC", "txt_RS", "txt_Q"}));
  }

  // What a click newly shows in the display becomes the description of the field that the
  // click's focus reaches, before the focus gets there, so that a reader speaks it with the
  // field; a click that leaves the display as it was gives no field a text.
  void clickAnnouncesWhatTheDisplayNewlyShows_data() {
    QTest::addColumn<QString>("num");
    QTest::addColumn<QString>("rs");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("announced");
    const QStringList toResult{"Go", "Continue", "Get LC"};
    QTest::newRow("Go: the entry prompt")
        << "1"
        << "50" << QStringList{} << "Go" << QStringList{"txt_RS: " + kEntry};
    QTest::newRow("Go again: nothing new") << "1"
                                           << "50" << QStringList{"Go"} << "Go" << QStringList{};
    QTest::newRow("Continue: the minimum Q")
        << "1"
        << "50" << QStringList{"Go"} << "Continue" << QStringList{"txt_Q: " + kMinimumQ};
    QTest::newRow("Continue, network 13: the singly-loaded Q, with the focus handed on")
        << "13"
        << "50" << QStringList{"Go"} << "Continue"
        << QStringList{
               "txt_RS: For Numbers 13 and 14. Singly-loaded Q = 1.732 fixed value. "
               "Click Continue or Get LC."};
    QTest::newRow("Continue, RS too large: the prompt once the box is answered")
        << "1"
        << "300" << QStringList{"Go"} << "Continue"
        << QStringList{
               "txt_Q: For item 1 Minimum Q = .00. Enter Q value greater than Minimum Q. "
               "Click Continue or Get LC."};
    QTest::newRow("Get LC: the elements and the total corrected Q")
        << "1"
        << "50" << QStringList{"Go", "Continue"} << "Get LC" << QStringList{"txt_RS: " + kResult};
    QTest::newRow("Get LC, network 13: the elements, no total Q")
        << "13"
        << "50" << QStringList{"Go", "Continue"} << "Get LC"
        << QStringList{"txt_RS: L1 13.78 µH, C2 1.378 nF."};
    QTest::newRow("Change Vals ? after a result: the minimum Q")
        << "1"
        << "50" << toResult << "Change Vals ?" << QStringList{"txt_Q: " + kMinimumQ};
    QTest::newRow("Continue after Change Vals ? with the same values: nothing new")
        << "1"
        << "50" << toResult + QStringList{"Change Vals ?"} << "Continue" << QStringList{};
    QTest::newRow("New Number? keeps the result: nothing new")
        << "1"
        << "50" << toResult << "New Number?" << QStringList{};
  }
  void clickAnnouncesWhatTheDisplayNewlyShows() {
    QFETCH(QString, num);
    QFETCH(QString, rs);
    QFETCH(QStringList, before);
    QFETCH(QString, button);
    QFETCH(QStringList, announced);
    for (const bool byMouse : {true, false}) {
      const auto f = Prepared(num, rs, before);
      QVERIFY(f != nullptr);
      const Listener listener;
      QVERIFY(Press(*f, Named(button), byMouse));
      QCOMPARE(listener.Announced(), announced);
      // What the reader gets as the focus arrives: the text, given before the focus moved; or,
      // where the click shows nothing new, the field's own description, and no earlier text.
      // The network-number field's own description: its fourteen lines, and with a result shown
      // the comparison, in place by the time the reader hears of the focus.
      const std::optional<tarvex::Design> design = f->form->ShownDesign();
      const QString chart = design ? tarvex::ChartDescription(tarvex::CompareNetworks(
                                         *design, tarvex::kDefaultPartSeries))
                                   : tarvex::ChartDescription();
      QString own = f->focusName() == "txt_Num" ? chart : QString();
      if (f->focusName() == "txt_Q") own = f->w(Control::txt_Q)->accessibleDescription();
      const QString arrival = announced.isEmpty() ? f->focusName() + ": " + own : announced.first();
      QCOMPARE(Listener::WithoutQTradeOff(listener.events.arrivals.last()), arrival);
    }
  }

  // With a reader listening, the network-number field has the comparison of the networks as
  // soon as the click that shows a result is over, before anything asks for it; "Go" takes it
  // away with the result.
  void numberFieldComparesOnceTheClickIsOver() {
    const auto f = Prepared("1", "50", {"Go", "Continue"});
    QVERIFY(f != nullptr);
    const Listener listener;
    QVERIFY(f->click(Control::cmd_GetLC));
    QCOMPARE(f->focusName(), QString("txt_RS"));
    QTRY_COMPARE(f->w(Control::txt_Num)->accessibleDescription().split('\n').size(), 14 + 16);
    f->go("1");
    QCOMPARE(f->w(Control::txt_Num)->accessibleDescription(), tarvex::ChartDescription());
  }

  // Where "Get LC" computes no values, the reader hears why before the closing instructions.
  void getLcWithoutValuesSaysWhy() {
    const auto f = Prepared("9", "50", {"Go", "Continue"});
    QVERIFY(f != nullptr);
    f->type(Control::txt_Q, "1E+17");
    const Listener listener;
    QVERIFY(f->click(Control::cmd_GetLC));
    QCOMPARE(
        listener.Announced(),
        QStringList{
            "txt_RS: No values: at Q 1E+17, X1 + X2 cancels: C3 would be wrong in its four digits. "
            "Enter new RS, RL, F0, Q. or New Number. then click Change Vals."});
  }

  // The text stays with the field only while the field keeps the focus: once the focus has
  // moved on, the field's own description is back, and the reader is told of it only then.
  void fieldGetsItsOwnDescriptionBack() {
    const auto f = Prepared("1", "50", {});
    const Listener listener;
    QVERIFY(f->click(Control::cmd_Go));
    QCOMPARE(f->w(Control::txt_RS)->accessibleDescription(), kEntry);
    QTest::keyClick(f->w(Control::txt_RS), Qt::Key_Tab);
    QCOMPARE(f->focusName(), QString("txt_RL"));
    QTRY_COMPARE(f->w(Control::txt_RS)->accessibleDescription(), QString());
    const auto& last = listener.events.descriptions.back();
    QCOMPARE(last, std::make_pair(QString("txt_RS"), QString()));
    QCOMPARE(listener.events.focus.last(), QString("txt_RL"));
    // The next click puts its text on its own field, and none on the field left before.
    QVERIFY(f->click(Control::cmd_Continue));
    QCOMPARE(listener.Announced(),
             QStringList({"txt_RS: " + kEntry,
                          "txt_Q: For item 1 Minimum Q = 1.00. Enter Q value greater than "
                          "Minimum Q. Click Continue or Get LC."}));
  }

  // The Q field, reached by "Continue", is heard with the prompt first and then its own
  // description, how the design moves with Q; once the focus leaves, only its own is left.
  void qFieldHearsThePromptThenTheTradeOff() {
    const QString tradeOff =
        "How the design changes with Q, for network 1 at RS 50 Ω, RL 200 Ω, F0 1.000 MHz:\n"
        "Q 1.76: -3 dB band DC to 1.512 MHz; VSWR 1.5 or less within ±12.5 % of F0; 2F0 -8.23 dB, 3F0 -16.68 dB; loss 0.09 dB with coil "
        "Q 100\n"
        "Q 2: -3 dB band DC to 1.404 MHz; VSWR 1.5 or less within ±10.4 % of F0; 2F0 -11.78 dB, 3F0 -22.58 dB; loss 0.12 dB with coil Q "
        "100\n"
        "Q 5: -3 dB bands DC to 221.4 kHz and 798.1 kHz to 1.124 MHz; between them the gain falls "
        "to -4.61 dB at 547.0 kHz; VSWR 1.5 or less within ±2.88 % of F0; 2F0 -26.03 dB, 3F0 -38.03 dB; loss 0.34 dB with coil Q 100\n"
        "Q 10: -3 dB bands DC to 92.18 kHz and 923.3 kHz to 1.0623 MHz; between them the gain "
        "falls to -9.59 dB at 571.2 kHz; VSWR 1.5 or less within ±1.36 % of F0; 2F0 -32.82 dB, 3F0 -44.85 dB; loss 0.69 dB with coil Q "
        "100\n"
        "Q 20: -3 dB bands DC to 44.39 kHz and 964.7 kHz to 1.032 MHz; between them the gain "
        "falls to -15.33 dB at 575.9 kHz; VSWR 1.5 or less within ±0.677 % of F0; 2F0 -39.02 dB, 3F0 -51.06 dB; loss 1.33 dB with coil "
        "Q 100";
    const auto f = Prepared("1", "50", {"Go"});
    QVERIFY(f != nullptr);
    const Listener listener;
    QVERIFY(f->click(Control::cmd_Continue));
    QCOMPARE(listener.events.arrivals.last(), "txt_Q: " + kMinimumQ + "\n" + tradeOff);
    QTest::keyClick(f->w(Control::txt_Q), Qt::Key_Tab);
    QTRY_COMPARE(f->w(Control::txt_Q)->accessibleDescription(), tradeOff);
  }

  // The box takes the focus from the window, and the window manager hands it back some time
  // after the box has closed: the prompt waits for that, however late, and goes with the focus
  // as it comes back. Another program taking the focus from the window after that moves nothing
  // within it: coming back, the field is heard with the prompt again; only a move of the focus
  // within the window gives the field its own description back.
  void promptWaitsForTheWindowsFocus() {
    const auto f = Prepared("1", "300", {"Go"});
    QVERIFY(f != nullptr);
    QWidget elsewhere;  // the box, then another program: whatever holds the focus meanwhile
    elsewhere.setGeometry(0, 0, 100, 100);
    const auto takeTheFocus = [&] {
      elsewhere.show();
      elsewhere.activateWindow();
      return QTest::qWaitForWindowActive(&elsewhere);
    };
    bool boxHadTheFocus = false;
    f->form->messageBoxSeam = [&](std::string_view, std::string_view) {
      boxHadTheFocus = takeTheFocus();
    };
    const Listener listener;
    QVERIFY(f->click(Control::cmd_Continue));
    QVERIFY(boxHadTheFocus);
    const QString prompt =
        "txt_Q: For item 1 Minimum Q = .00. Enter Q value greater than Minimum Q. Click Continue "
        "or Get LC.";
    QVERIFY(!listener.events.arrivals.join('\n').contains("Minimum Q = .00"));
    for (int comeBack = 0; comeBack < 2; ++comeBack) {
      f->form->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(f->form.get()));
      QTRY_COMPARE(Listener::WithoutQTradeOff(listener.events.arrivals.last()), prompt);
      QVERIFY(takeTheFocus());
    }
    f->form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f->form.get()));
    QTest::keyClick(f->w(Control::txt_Q), Qt::Key_Tab);
    QTRY_VERIFY(!f->w(Control::txt_Q)->accessibleDescription().contains("Minimum Q"));
  }

  // The card a hover shows is a tool tip named by its heading, with the description of what it
  // shows; no window of the program is left unnamed for a reader to take for a message box.
  void cardIsAToolTipNamedByItsHeading_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("heading");
    const QStringList toResult{"Go", "Continue", "Get LC"};
    const QString network1 = "Network 1: shunt C1, series L2, shunt C3";
    QTest::newRow("chart") << QStringList{} << "cmd_Go" << "The fourteen networks";
    QTest::newRow("chart with the comparison")
        << toResult << "txt_Num" << "Compared at RS 50 Ω, RL 200 Ω, F0 1.000 MHz, Q 3 with E24 parts";
    QTest::newRow("display, the network chosen") << QStringList{"Go"} << "txt_Values" << network1;
    QTest::newRow("display, the design") << toResult << "txt_Values" << network1;
    QTest::newRow("Q field")
        << QStringList{"Go", "Continue"} << "txt_Q"
        << "Choosing Q for network 1 at RS 50 Ω, RL 200 Ω, F0 1.000 MHz";
  }
  void cardIsAToolTipNamedByItsHeading() {
    QFETCH(QStringList, before);
    QFETCH(QString, control);
    QFETCH(QString, heading);
    const Listener listener;
    const auto f = Prepared("1", "50", before);
    QVERIFY(f != nullptr);
    QWidget* w = f->form->findChild<QWidget*>(control);
    if (auto* display = qobject_cast<QPlainTextEdit*>(w)) w = display->viewport();
    // Named already while it waits, readied, for the pointer's rest.
    const QPoint at = w->rect().center();
    QEnterEvent enter(at, at, w->mapToGlobal(at));
    QApplication::sendEvent(w, &enter);
    QTRY_COMPARE(ReadiedCard() != nullptr ? ReadiedCard()->accessibleName() : QString(), heading);
    const tarvex::HoverCard* card = Hover(w);
    QVERIFY(card != nullptr);
    QAccessibleInterface* read =
        QAccessible::queryAccessibleInterface(const_cast<tarvex::HoverCard*>(card));
    QVERIFY(read != nullptr);
    QCOMPARE(read->role(), QAccessible::ToolTip);
    QCOMPARE(read->text(QAccessible::Name), heading);
    QVERIFY(!read->text(QAccessible::Description).isEmpty());
    QCOMPARE(read->text(QAccessible::Description), card->accessibleDescription());
    QAccessibleInterface* program = QAccessible::queryAccessibleInterface(qApp);
    bool listed = false;
    for (int i = 0; i < program->childCount(); ++i) {
      QAccessibleInterface* window = program->child(i);
      if (window->state().invisible) continue;
      QVERIFY2(!window->text(QAccessible::Name).isEmpty(), qPrintable(window->object()->objectName()));
      listed = listed || window->object() == card;
    }
    QVERIFY(listed);
  }

  // Without an assistive technology nothing is made or given.
  void silentWithoutAReader() {
    const auto f = Prepared("1", "50", {});
    QVERIFY(ConnectReader(false));
    QVERIFY(f->click(Control::cmd_Go));
    QCOMPARE(f->w(Control::txt_RS)->accessibleDescription(), QString());
  }
};

QTEST_MAIN(TestScreenReader)
#include "test_screen_reader.moc"
