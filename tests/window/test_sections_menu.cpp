// Sections as a user chooses them: the "Sections" submenu of the display's and the Q field's
// context menus, through the real window, and what follows the choice. The display keeps the one
// section that "Get LC" designs; the card, the description, the chart's comparison and the
// copies are of the ladder of every section.
#include <QAccessible>
#include <QClipboard>
#include <QtTest>

#include "card_fixture.h"

using tarvex::Control;

namespace {

const QStringList kAtStart{"[One Section]", "Two Sections", "Three Sections"};

void MenuKeyOnQField(StartedForm& f) {
  QWidget* field = f.w(Control::txt_Q);
  field->setFocus();
  QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(), QCursor::pos());
  QApplication::sendEvent(field, &menu);
}

QString Shown(StartedForm& f) { return f.text(Control::txt_Values); }

// What the display's description says, as a screen reader gets it.
QString Description(StartedForm& f) { return f.w(Control::txt_Values)->accessibleDescription(); }

QString CopyFromDisplay(StartedForm& f, const QString& item) {
  QGuiApplication::clipboard()->clear();
  UseMenu([&] { RightClickDisplay(f); }, item);
  return QGuiApplication::clipboard()->text();
}

}  // namespace

class TestSectionsMenu : public QObject {
  Q_OBJECT

 private slots:
  // Right after "Requirement" in both menus, one choice for both, One Section at start.
  void oneChoiceInBothMenus() {
    StartedForm f;
    f.go("1");
    QCOMPARE(SubmenuChoices([&] { RightClickDisplay(f); }, "Sections"), kAtStart);
    const QStringList captions = UseMenu([&] { RightClickDisplay(f); });
    QCOMPARE(captions.value(captions.indexOf("Requirement") + 1), QStringLiteral("Sections"));
    f.enter("50", "200", "1000");
    QVERIFY(f.click(Control::cmd_Continue));
    QCOMPARE(SubmenuChoices([&] { MenuKeyOnQField(f); }, "Sections", "Two Sections"), kAtStart);
    QCOMPARE(SubmenuChoices([&] { RightClickDisplay(f); }, "Sections", "Three Sections"),
             (QStringList{"One Section", "[Two Sections]", "Three Sections"}));
    QCOMPARE(SubmenuChoices([&] { MenuKeyOnQField(f); }, "Sections"),
             (QStringList{"One Section", "Two Sections", "[Three Sections]"}));
  }

  // The display shows what "Get LC" designs whatever is chosen; the description, the copies
  // and the comparison follow the count, and One Section brings back today's texts.
  void everythingButTheDisplayFollows() {
    StartedForm f;
    TypicalDesign(f);
    const QString shown = Shown(f);
    // The menu completes the description, as it does for a user.
    UseMenu([&] { RightClickDisplay(f); });
    const QString one = Description(f);
    QVERIFY(one.startsWith("Network 1: shunt C1 3.898 nF, series L2 13.45 µH, shunt C3 2.387 nF"));

    SubmenuChoices([&] { RightClickDisplay(f); }, "Sections", "Two Sections");
    QTRY_VERIFY(Description(f).startsWith(
        "Network 1 in two sections through 100 Ω, each at Q 3: shunt C1 6.366 nF, series L2 "
        "7.958 µH, shunt C3 7.958 nF, series L4 15.92 µH, shunt C5 2.387 nF"));
    QCOMPARE(Shown(f), shown);
    QVERIFY2(Description(f).contains("2F0 -43.72 dB, 3F0 -63.60 dB"), qPrintable(Description(f)));
    QCOMPARE(
        CopyFromDisplay(f, "Copy Values with Units"),
        QString::fromUtf8("C1 6.366 nF\nL2 7.958 µH\nC3 7.958 nF\nL4 15.92 µH\nC5 2.387 nF\n"));
    QCOMPARE(CopyFromDisplay(f, "Copy Touchstone").section('\n', 0, 0),
             QStringLiteral("! Tarvex Design network 1 in two sections through 100 ohm: shunt C1, "
                            "series L2, shunt C3, series L4, shunt C5"));
    QVERIFY(CopyFromDisplay(f, "Copy SPICE Netlist").contains(".subckt TARVEX_N1_S2 in out\n"));
    const QString deck = CopyFromDisplay(f, "Copy SPICE Test Deck");
    QVERIFY2(deck.startsWith("* Tarvex Design test deck: the network in two sections through 100 "
                             "ohm as designed"),
             qPrintable(deck.section('\n', 0, 0)));
    // A pair of columns for each part of the longest ladder, six where two sections share no
    // part (networks 9 to 12); network 1's row fills five of them.
    const QStringList table = CopyFromDisplay(f, "Copy Comparison of the 14 Networks").split('\n');
    QVERIFY(table.value(0).startsWith(QString::fromUtf8(
        "Compared at RS 50 Ω, RL 200 Ω, F0 1.000 MHz, Q 3 in two sections with E24 parts")));
    QVERIFY2(table.value(1).contains("\tElement 6\tValue 6\tCharacter\t"),
             qPrintable(table.value(1)));
    QVERIFY2(table.value(2).startsWith("1\t3\tC1\t6.366E-09\tL2\t7.958E-06\tC3\t7.958E-09\tL4\t"
                                       "1.592E-05\tC5\t2.387E-09\t\t\tlow-pass\t"),
             qPrintable(table.value(2)));
    // The chart's card, resting on the network-number field, compares the fourteen in two
    // sections, and the field's description with it.
    f.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    const tarvex::HoverCard* chart = Hover(f.w(Control::txt_Num));
    QVERIFY(chart != nullptr);
    const QString compared = QString::fromUtf8("Q 3 in two sections with E24 parts:");
    QVERIFY2(chart->accessibleDescription().contains(compared),
             qPrintable(chart->accessibleDescription()));
    QVERIFY(f.w(Control::txt_Num)->accessibleDescription().contains(compared));
    // Network 1's row: the VSWR width of the whole ladder, and its loss with coils of Q 200.
    QVERIFY2(chart->accessibleDescription().contains(
                 QString::fromUtf8("Network 1 at Q 3: C1 6.366 nF, L2 7.958 µH, C3 7.958 nF, "
                                   "L4 15.92 µH, C5 2.387 nF; low-pass; VSWR 1.5 or less within "
                                   "±2.81 % of F0")),
             qPrintable(chart->accessibleDescription()));
    const QStringList loss = Description(f).split('\n').filter("loss at F0 with coil Q");
    QCOMPARE(loss.value(0).section(": ", 1, 1).section(", ", 2, 2), QStringLiteral("0.26 dB"));

    SubmenuChoices([&] { RightClickDisplay(f); }, "Sections", "Three Sections");
    QTRY_VERIFY(Description(f).startsWith("Network 1 in three sections through 79.37 Ω and 126 Ω"));
    QVERIFY(Description(f).contains("2F0 -66.11 dB, 3F0 -93.84 dB"));
    // The card on the display, named for a screen reader by the ladder it draws.
    f.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    QWidget* viewport = qobject_cast<QPlainTextEdit*>(f.w(Control::txt_Values))->viewport();
    const tarvex::HoverCard* card = Hover(viewport);
    QVERIFY(card != nullptr);
    QAccessibleInterface* named = QAccessible::queryAccessibleInterface(card->window());
    QVERIFY(named != nullptr);
    QCOMPARE(named->text(QAccessible::Name),
             QString::fromUtf8("Network 1 in three sections through 79.37 Ω and 126 Ω: shunt C1, "
                               "series L2, shunt C3, series L4, shunt C5, series L6, shunt C7"));
    QVERIFY(card->accessibleDescription().startsWith("Network 1 in three sections"));
    QCOMPARE(CopyFromDisplay(f, "Copy Values with Units").count('\n'), 7);

    SubmenuChoices([&] { MenuKeyOnQField(f); }, "Sections", "One Section");
    QTRY_COMPARE(Description(f), one);
    QCOMPARE(Shown(f), shown);
  }
};

QTEST_MAIN(TestSectionsMenu)
#include "test_sections_menu.moc"
