// Where the cards come on a 1024 by 768 screen, as a user moves the pointer: every card wholly on
// the screen with pixels to spare, the chart beside the controls it describes, and every card
// whenever the pointer rests on its control, whatever card came before.
#include "card_fixture.h"
#include "extras/card_place.h"

namespace {

QRect GlobalRect(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

QWidget* Hovered(StartedForm& f, Control c) {
  QWidget* w = f.w(c);
  if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) return edit->viewport();
  return w;
}

QString Describe(const QRect& r) {
  return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Chooses an item of the "Requirement" submenu of the display's context menu, as a user does.
void ChooseRequirement(StartedForm& f, const QString& item) {
  bool chosen = false;
  AnswerPopup<QMenu>([&] { RightClickDisplay(f); },
                     [&](QMenu& menu) {
                       for (QAction* a : menu.actions()) {
                         if (PlainCaption(a) != "Requirement" || a->menu() == nullptr) continue;
                         for (QAction* c : a->menu()->actions()) {
                           if (PlainCaption(c) != item) continue;
                           c->trigger();
                           chosen = true;
                         }
                       }
                     });
  QVERIFY2(chosen, qPrintable(item));
}

}  // namespace

class TestCardPlaces : public QObject {
  Q_OBJECT

 private slots:
  // The chart with the comparison is the largest card. Once it has shown, the pointer going off
  // the window, to a corner of the screen that neither the window nor the card covers, takes
  // it away, and the pointer coming to rest on another control brings that control's card,
  // every time.
  void everyCardAfterTheComparison_data() {
    QTest::addColumn<int>("control");
    QTest::newRow("Q field") << int(Control::txt_Q);
    QTest::newRow("its label") << int(Control::lbl_Q);
    QTest::newRow("display") << int(Control::txt_Values);
  }
  void everyCardAfterTheComparison() {
    QFETCH(int, control);
    StartedForm f;
    TypicalDesign(f);
    const QPoint corner = f.form->screen()->geometry().topLeft() + QPoint(1, 1);
    for (int round = 1; round <= 2; ++round) {
      const tarvex::HoverCard* chart = Hover(f.w(Control::txt_Num));
      QVERIFY(chart != nullptr);
      const QString comparison = chart->accessibleDescription();
      QCOMPARE(comparison.split('\n').size(), 30);
      QVERIFY(!chart->geometry().contains(corner) && !f.form->frameGeometry().contains(corner));
      QCursor::setPos(corner);
      QTRY_VERIFY2(ShownCard() == nullptr, qPrintable(QString("round %1").arg(round)));
      const tarvex::HoverCard* card = Hover(Hovered(f, Control(control)));
      QVERIFY2(card != nullptr, qPrintable(QString("round %1").arg(round)));
      QVERIFY(card->accessibleDescription() != comparison);
    }
  }

  // Where no side of its control has room, a card lies over part of the control but beside the
  // resting pointer where the screen has room for that, and under it only where it has none;
  // always on the screen with its 4 pixels to spare.
  void placeOffThePointer_data() {
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("control");
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QSizeF>("card");
    QTest::addColumn<bool>("offThePointer");
    // The designed network's card over the display on a 1280 by 1024 screen.
    QTest::newRow("left of the pointer") << QRect(0, 0, 1280, 1024) << QRect(587, 402, 387, 248)
                                         << QPoint(780, 526) << QSizeF(706, 534) << true;
    QTest::newRow("below the pointer") << QRect(0, 0, 1280, 1024) << QRect(100, 100, 800, 700)
                                       << QPoint(500, 150) << QSizeF(700, 600) << true;
    QTest::newRow("above the pointer") << QRect(0, 0, 1280, 1024) << QRect(100, 100, 800, 700)
                                       << QPoint(500, 760) << QSizeF(700, 600) << true;
    QTest::newRow("right of the pointer") << QRect(0, 0, 1280, 1024) << QRect(100, 100, 800, 700)
                                          << QPoint(200, 500) << QSizeF(700, 600) << true;
    // The same card over the display on a 1024 by 768 screen: no room beside the pointer.
    QTest::newRow("no room but under the pointer")
        << QRect(0, 0, 1024, 768) << QRect(470, 302, 310, 186) << QPoint(625, 395)
        << QSizeF(706, 534) << false;
  }
  void placeOffThePointer() {
    QFETCH(QRect, screen);
    QFETCH(QRect, control);
    QFETCH(QPoint, pointer);
    QFETCH(QSizeF, card);
    QFETCH(bool, offThePointer);
    const tarvex::CardPlace place = tarvex::PlaceCard(card, 1, control, pointer, screen);
    QCOMPARE(place.scale, 1.0);
    QVERIFY2(screen
                 .adjusted(tarvex::kCardSpare, tarvex::kCardSpare, -tarvex::kCardSpare,
                           -tarvex::kCardSpare)
                 .contains(place.rect),
             qPrintable(Describe(place.rect)));
    QVERIFY2(place.rect.intersects(control), qPrintable(Describe(place.rect)));
    QCOMPARE(!place.rect.contains(pointer), offThePointer);
  }

  // Each card lies wholly on the screen, 4 pixels from its edges at the least; the chart, with
  // the comparison too, and taller with a requirement chosen, lies clear of the three controls
  // that show it, at nearly full size; the designed network's card, the plots' close looks
  // included, at full size.
  void cardsOnTheScreen_data() {
    QTest::addColumn<int>("control");
    QTest::addColumn<bool>("designed");
    QTest::addColumn<QStringList>("requirement");  // items chosen in the "Requirement" submenu
    QTest::addColumn<QString>("sections");  // the item chosen in the "Sections" submenu, if any
    const QStringList every{"Harmonics 30 dB Down", QString::fromUtf8("VSWR 1.5 within ±1 %"),
                            "Loss up to 0.5 dB"};
    QTest::newRow("chart") << int(Control::txt_Num) << false << QStringList() << QString();
    QTest::newRow("chart with the comparison, on the field")
        << int(Control::txt_Num) << true << QStringList() << QString();
    QTest::newRow("chart with the comparison, on the label")
        << int(Control::lbl_Num) << true << QStringList() << QString();
    QTest::newRow("chart with the comparison, on Go")
        << int(Control::cmd_Go) << true << QStringList() << QString();
    QTest::newRow("chart with the comparison and a requirement, on the field")
        << int(Control::txt_Num) << true << every << QString();
    QTest::newRow("chart with the comparison and a requirement, on Go")
        << int(Control::cmd_Go) << true << every << QString();
    QTest::newRow("designed network")
        << int(Control::txt_Values) << true << QStringList() << QString();
    QTest::newRow("designed network with a requirement")
        << int(Control::txt_Values) << true << every << QString();
    QTest::newRow("Q field") << int(Control::txt_Q) << true << QStringList() << QString();
    // Three sections: nine parts on the designed network's card, a comparison of the fourteen
    // networks in three sections, and the Q field's card with a line for each count.
    QTest::newRow("designed network in three sections")
        << int(Control::txt_Values) << true << every << "Three Sections";
    QTest::newRow("chart with the comparison in three sections, on the field")
        << int(Control::txt_Num) << true << every << "Three Sections";
    QTest::newRow("Q field in three sections")
        << int(Control::txt_Q) << true << every << "Three Sections";
    // Taller by the requirement's lines and those of the other counts of sections.
    QTest::newRow("Q field with a requirement")
        << int(Control::txt_Q) << true << every << QString();
  }
  void cardsOnTheScreen() {
    QFETCH(int, control);
    QFETCH(bool, designed);
    QFETCH(QStringList, requirement);
    QFETCH(QString, sections);
    StartedForm f;
    if (designed) TypicalDesign(f);
    for (const QString& item : requirement) ChooseRequirement(f, item);
    if (!sections.isEmpty()) SubmenuChoices([&] { RightClickDisplay(f); }, "Sections", sections);
    if (!requirement.isEmpty() || !sections.isEmpty()) {
      // The window is active again once the menu has gone, as it is for a user.
      f.form->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    }
    const tarvex::HoverCard* card = Hover(Hovered(f, Control(control)));
    QVERIFY(card != nullptr);
    if (!requirement.isEmpty()) {
      QVERIFY2(card->accessibleDescription().contains("equirement"),
               qPrintable(card->accessibleDescription()));
    }
    if (!sections.isEmpty()) {
      QVERIFY2(card->accessibleDescription().contains("three sections"),
               qPrintable(card->accessibleDescription()));
    }
    const QRect room = card->screen()->availableGeometry().adjusted(
        tarvex::kCardSpare, tarvex::kCardSpare, -tarvex::kCardSpare, -tarvex::kCardSpare);
    QVERIFY2(room.contains(card->geometry()), qPrintable(Describe(card->geometry())));
    // At full size; the nine parts of three sections make the card wider than the screen, and
    // it is shown smaller, still readable.
    const qreal least = sections.isEmpty() ? 1.0 : 0.85;
    if (Control(control) == Control::txt_Values) {
      QVERIFY2(card->width() >= least * card->drawing().size.width() &&
                   card->height() >= least * card->drawing().size.height(),
               qPrintable(Describe(card->geometry())));
    }
    if (Control(control) == Control::txt_Values || Control(control) == Control::txt_Q) return;
    for (const Control c : {Control::txt_Num, Control::lbl_Num, Control::cmd_Go}) {
      QVERIFY2(!card->geometry().intersects(GlobalRect(f.w(c))),
               qPrintable(Describe(card->geometry()) + " covers " + Form1::ControlName(c)));
    }
    // Readable: made no smaller than nine tenths of the drawing.
    QVERIFY2(card->width() >= 0.9 * card->drawing().size.width(),
             qPrintable(Describe(card->geometry())));
  }
};

QTEST_MAIN(TestCardPlaces)
#include "test_card_places.moc"
