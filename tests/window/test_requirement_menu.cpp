// The requirement as a user chooses it: the "Requirement" submenu of the display's and the Q
// field's context menus, through the real window, and what follows the choice: the Q field's
// description, the display's result line, and the coil Q in the losses that name one.
#include <QClipboard>
#include <QtTest>

#include "card_fixture.h"

using tarvex::Control;

namespace {

const QStringList kGroups{
    "Any Harmonics|Harmonics 20 dB Down|Harmonics 30 dB Down|Harmonics 40 dB Down|"
    "Harmonics 50 dB Down|Harmonics 60 dB Down",
    QString::fromUtf8("Any Match Width|VSWR 1.5 within ±0.5 %|VSWR 1.5 within ±1 %|"
                      "VSWR 1.5 within ±2 %|VSWR 1.5 within ±5 %|VSWR 1.5 within ±10 %"),
    "Any Loss|Loss up to 0.1 dB|Loss up to 0.2 dB|Loss up to 0.5 dB|Loss up to 1 dB",
    "Coil Q 50|Coil Q 100|Coil Q 200|Coil Q 400"};

// What the "Requirement" submenu holds and which of its items are checked.
struct Submenu {
  QStringList groups;   // the captions of each group, joined by "|"
  QStringList checked;  // the checked items, in order
  QString lastOfMenu;   // the caption of the menu's last item
  QString around;       // the captions before and after the submenu: "Parts Series|Copy Parts List"
};

// Opens a context menu with `open`, reads its "Requirement" submenu and chooses, one after the
// other as a user reopening the menu would, the items captioned in `choose`.
Submenu Requirement(const std::function<void()>& open, const QString& choose = {}) {
  Submenu read{{"(no submenu)"}, {}, {}, {}};
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    read.lastOfMenu = PlainCaption(menu->actions().last());
    QStringList captions;
    for (QAction* a : menu->actions()) {
      if (!a->isSeparator()) captions << PlainCaption(a);
    }
    const qsizetype at = captions.indexOf("Requirement");
    if (at >= 0) read.around = captions.value(at - 1) + "|" + captions.value(at + 1);
    for (QAction* a : menu->actions()) {
      if (PlainCaption(a) != "Requirement" || a->menu() == nullptr) continue;
      read.groups = QStringList{QString()};
      QAction* chosen = nullptr;
      for (QAction* c : a->menu()->actions()) {
        if (c->isSeparator()) {
          read.groups << QString();
          continue;
        }
        QString& group = read.groups.last();
        group += (group.isEmpty() ? "" : "|") + PlainCaption(c);
        if (c->isChecked()) read.checked << PlainCaption(c);
        if (PlainCaption(c) == choose) chosen = c;
      }
      if (chosen != nullptr) chosen->trigger();
    }
    menu->close();
  });
  open();
  return read;
}

void ChooseAll(const std::function<void()>& open, const QStringList& items) {
  for (const QString& item : items) Requirement(open, item);
}

// The menu key on the Q field, as the window system delivers it.
void MenuKeyOnQField(StartedForm& f) {
  QWidget* field = f.w(Control::txt_Q);
  field->setFocus();
  QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(), QCursor::pos());
  QApplication::sendEvent(field, &menu);
}

QWidget* Viewport(StartedForm& f) {
  return qobject_cast<QPlainTextEdit*>(f.w(Control::txt_Values))->viewport();
}

QString QDescription(StartedForm& f) { return f.w(Control::txt_Q)->accessibleDescription(); }

}  // namespace

class TestRequirementMenu : public QObject {
  Q_OBJECT

 private slots:
  // The submenu comes just before "Sections", last in the Q field's menu; in the display's it
  // follows the design's copies and choices, where there are any: four groups in order, the
  // three "Any" items and coil Q 100 checked at start.
  void groupsInEveryMenu() {
    StartedForm f;
    f.go("1");
    const QStringList atStart{"Any Harmonics", "Any Match Width", "Any Loss", "Coil Q 100"};
    Submenu before = Requirement([&] { RightClickDisplay(f); });
    QCOMPARE(before.groups, kGroups);
    QCOMPARE(before.checked, atStart);
    QCOMPARE(before.around, QStringLiteral("Select All|Sections"));

    f.enter("50", "200", "1000");
    QVERIFY(f.click(Control::cmd_Continue));
    const Submenu q = Requirement([&] { MenuKeyOnQField(f); });
    QCOMPARE(q.groups, kGroups);
    QCOMPARE(q.checked, atStart);
    QCOMPARE(q.lastOfMenu, QStringLiteral("Sections"));

    f.type(Control::txt_Q, "3");
    QVERIFY(f.click(Control::cmd_GetLC));
    const Submenu after = Requirement([&] { RightClickDisplay(f); });
    QCOMPARE(after.groups, kGroups);
    QCOMPARE(after.around, QStringLiteral("Parts Series|Sections"));
  }

  // One choice a group, shared by both menus, for the rest of the run.
  void choicesAreExclusiveAndShared() {
    StartedForm f;
    f.go("1");
    f.enter("50", "200", "1000");
    QVERIFY(f.click(Control::cmd_Continue));
    ChooseAll([&] { MenuKeyOnQField(f); },
              {"Harmonics 30 dB Down", "Harmonics 40 dB Down", "Coil Q 400"});
    const Submenu display = Requirement([&] { RightClickDisplay(f); });
    QCOMPARE(display.checked,
             (QStringList{"Harmonics 40 dB Down", "Any Match Width", "Any Loss", "Coil Q 400"}));
    Requirement([&] { RightClickDisplay(f); }, "Any Harmonics");
    QCOMPARE(Requirement([&] { MenuKeyOnQField(f); }).checked,
             (QStringList{"Any Harmonics", "Any Match Width", "Any Loss", "Coil Q 400"}));
  }

  // The Q field's description gains the requirement and where it is met once any item but the
  // coil Q is chosen, and its lines quote the loss with the coils chosen.
  void qFieldDescriptionFollows() {
    StartedForm f;
    f.go("1");
    f.enter("50", "200", "1000");
    QVERIFY(f.click(Control::cmd_Continue));
    f.w(Control::txt_Q)->setFocus();
    QTRY_VERIFY(QDescription(f).startsWith("How the design changes with Q"));
    Requirement([&] { MenuKeyOnQField(f); }, "Coil Q 200");
    QTRY_VERIFY2(QDescription(f).contains("loss 0.06 dB with coil Q 200"),
                 qPrintable(QDescription(f)));
    QVERIFY(QDescription(f).startsWith("How the design changes with Q"));
    ChooseAll(
        [&] { MenuKeyOnQField(f); },
        {"Harmonics 30 dB Down", QString::fromUtf8("VSWR 1.5 within ±1 %"), "Loss up to 0.5 dB"});
    const QString met = QString::fromUtf8(
        "Requirement: harmonics at least 30 dB down, VSWR 1.5 or less within ±1 % of F0, loss at "
        "most 0.5 dB with coil Q 200\nMet for Q 7.41 to 13.2\nIn two sections: met for Q up to "
        "5.78\nIn three sections: met for Q up to 3.63\nHow the design changes with Q");
    QTRY_VERIFY2(QDescription(f).startsWith(met), qPrintable(QDescription(f)));
    Requirement([&] { MenuKeyOnQField(f); }, "Coil Q 100");
    QTRY_VERIFY2(QDescription(f).contains(
                     "Met for no Q: harmonics for Q 7.41 and above; VSWR for Q up to 13.5; loss "
                     "for Q up to 7.24"),
                 qPrintable(QDescription(f)));
  }

  // The Q field's description answers for the design "Get LC" will make: an RS that its field
  // rounds up to RL will be corrected first, and the description says so before the ranges.
  // Network 14's one Q is written as the Q field shows it, there and in the display's line.
  void qFieldDescriptionOfGetLcsDesign() {
    StartedForm f;
    f.go("4");
    f.enter("49.999999999", "50", "1000");
    QVERIFY(f.click(Control::cmd_Continue));
    f.w(Control::txt_Q)->setFocus();
    ChooseAll([&] { MenuKeyOnQField(f); },
              {QString::fromUtf8("VSWR 1.5 within ±2 %"), "Loss up to 0.1 dB", "Coil Q 200"});
    const QString corrected = QString::fromUtf8(
        "\"Get LC\" will first correct RS to 49.98 Ω: RS 50 Ω is not below RL 50 Ω\n"
        "Requirement: VSWR 1.5 or less within ±2 % of F0, loss at most 0.1 dB with coil Q 200\n"
        "Met for Q ");
    QTRY_VERIFY2(QDescription(f).startsWith(corrected), qPrintable(QDescription(f)));

    StartedForm g;
    g.go("14");
    g.enter("5", "50", "1000");
    QVERIFY(g.click(Control::cmd_Continue));
    g.w(Control::txt_Q)->setFocus();
    ChooseAll([&] { MenuKeyOnQField(g); }, {"Any Match Width", "Loss up to 1 dB"});
    const QString line = "Requirement met at Q 3.000";
    QTRY_VERIFY2(QDescription(g).split('\n').contains(line), qPrintable(QDescription(g)));
    QVERIFY(g.click(Control::cmd_GetLC));
    QTRY_VERIFY2(g.w(Control::txt_Values)->accessibleDescription().split('\n').contains(line),
                 qPrintable(g.w(Control::txt_Values)->accessibleDescription()));
  }

  // After "Get LC", the display's card and description say whether the shown design meets the
  // requirement, and the copy of the comparison gains its ranges and the chosen coils.
  void resultLineAndCopy() {
    StartedForm f;
    TypicalDesign(f);
    ChooseAll(
        [&] { RightClickDisplay(f); },
        {"Harmonics 30 dB Down", QString::fromUtf8("VSWR 1.5 within ±10 %"), "Loss up to 0.1 dB"});
    const QString missed = QString::fromUtf8(
        "Requirement not met at Q 3: 2F0 -19.68 dB, 3F0 -31.54 dB; VSWR 1.5 or less within "
        "±5.51 % of F0; loss 0.20 dB with coil Q 100");
    // The menus just closed may have left the window inactive; a card needs it active.
    f.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    const tarvex::HoverCard* card = Hover(Viewport(f));
    QVERIFY(card != nullptr);
    QVERIFY2(card->accessibleDescription().split('\n').contains(missed),
             qPrintable(card->accessibleDescription()));
    QTRY_VERIFY(f.w(Control::txt_Values)->accessibleDescription().split('\n').contains(missed));
    QTest::mouseMove(f.form.get(), QPoint(5, 5));
    QTRY_VERIFY(ShownCard() == nullptr);

    ChooseAll([&] { RightClickDisplay(f); },
              {"Harmonics 20 dB Down", "Any Match Width", "Any Loss", "Coil Q 50"});
    QApplication::clipboard()->clear();
    UseMenu([&] { RightClickDisplay(f); }, "Copy Comparison of the 14 Networks");
    const QStringList lines = QApplication::clipboard()->text().split('\n');
    QCOMPARE(lines[0], QString::fromUtf8("Compared at RS 50 Ω, RL 200 Ω, F0 1.000 MHz, Q 3 with "
                                         "E24 parts; requirement: harmonics at least 20 dB down"));
    const QStringList rows = lines.mid(1);
    QVERIFY2(rows[0].contains("\tLoss dB at coil Q 50\t"), qPrintable(rows[0]));
    QVERIFY2(
        rows[0].endsWith(QString::fromUtf8("\tVSWR 1.5 within ±% of F0\tRequirement met for Q")),
        qPrintable(rows[0]));
    QVERIFY2(rows[1].contains("\t0.38\t") && rows[1].contains("\t5.51\tQ "), qPrintable(rows[1]));
    QTRY_VERIFY(f.w(Control::txt_Values)
                    ->accessibleDescription()
                    .contains("Requirement not met at Q 3: 2F0 -19.68 dB"));
  }
};

QTEST_MAIN(TestRequirementMenu)
#include "test_requirement_menu.moc"
