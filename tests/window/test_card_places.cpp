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

  // Each card lies wholly on the screen, 4 pixels from its edges at the least; the chart, with
  // the comparison too, lies clear of the three controls that show it, at nearly full size.
  void cardsOnTheScreen_data() {
    QTest::addColumn<int>("control");
    QTest::addColumn<bool>("designed");
    QTest::newRow("chart") << int(Control::txt_Num) << false;
    QTest::newRow("chart with the comparison, on the field") << int(Control::txt_Num) << true;
    QTest::newRow("chart with the comparison, on the label") << int(Control::lbl_Num) << true;
    QTest::newRow("chart with the comparison, on Go") << int(Control::cmd_Go) << true;
    QTest::newRow("designed network") << int(Control::txt_Values) << true;
    QTest::newRow("Q field") << int(Control::txt_Q) << true;
  }
  void cardsOnTheScreen() {
    QFETCH(int, control);
    QFETCH(bool, designed);
    StartedForm f;
    if (designed) TypicalDesign(f);
    const tarvex::HoverCard* card = Hover(Hovered(f, Control(control)));
    QVERIFY(card != nullptr);
    const QRect room = card->screen()->availableGeometry().adjusted(
        tarvex::kCardSpare, tarvex::kCardSpare, -tarvex::kCardSpare, -tarvex::kCardSpare);
    QVERIFY2(room.contains(card->geometry()), qPrintable(Describe(card->geometry())));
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
