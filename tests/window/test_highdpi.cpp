// Run at a device pixel ratio of 2 (QT_SCALE_FACTOR=2 over a 2048 by 1536 screen): the window
// must still take its share of the screen, sit its controls on the grid, and cut no text.
#include <QLabel>
#include <QScreen>

#include "card_fixture.h"

class TestHighDpi : public QObject {
  Q_OBJECT

 private slots:
  void runsAtTwiceTheDensity() {
    StartedForm f;
    QCOMPARE(f.form->devicePixelRatioF(), 2.0);
    QCOMPARE(f.form->screen()->geometry().size(), QSize(1024, 768));
  }

  void windowTakesItsShareOfTheScreen() {
    StartedForm f;
    const QRect screen = f.form->screen()->geometry();
    const QRect frame = f.form->frameGeometry();
    QVERIFY(std::abs(frame.x() - screen.width() * 0.25) <= 1);
    QVERIFY(std::abs(frame.y() - screen.height() * 0.2) <= 1);
    QVERIFY(std::abs(frame.width() - screen.width() * 0.55) <= 1);
    QVERIFY(std::abs(frame.height() - screen.height() * 0.55) <= 1);
    const QWidget* go = f.w(Control::cmd_Go);
    QVERIFY(std::abs(go->x() - 0.75 * f.form->width()) <= 0.5);
    QVERIFY(std::abs(go->y() - 0.07 * f.form->height()) <= 0.5);
  }

  void noTextIsCutOff() {
    StartedForm f;
    for (auto* b : f.form->findChildren<QPushButton*>()) {
      const int needed = b->fontMetrics().horizontalAdvance(b->text());
      QVERIFY2(needed < b->width() && b->fontMetrics().height() < b->height(),
               qPrintable(b->objectName()));
    }
    for (auto* l : f.form->findChildren<QLabel*>()) {
      if (l->wordWrap()) {
        QCOMPARE(l->height(), l->heightForWidth(l->width()));
      } else {
        QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->width(),
                 qPrintable(l->objectName()));
      }
    }
    for (auto* e : f.form->findChildren<QLineEdit*>()) {
      QVERIFY2(e->fontMetrics().height() < e->height(), qPrintable(e->objectName()));
    }
  }

  // Cards are painted at the screen's density, so their lines and text stay crisp, and they
  // still fit the screen.
  void cardsAtTwiceTheDensity() {
    StartedForm f;
    const tarvex::HoverCard* chart = Hover(f.w(Control::cmd_Go));
    QVERIFY(chart != nullptr);
    QVERIFY(f.form->screen()->geometry().contains(chart->geometry()));
    QTest::mouseMove(f.form.get(), QPoint(5, 5));
    TypicalDesign(f);
    const tarvex::HoverCard* card =
        Hover(qobject_cast<QPlainTextEdit*>(f.w(Control::txt_Values))->viewport());
    QVERIFY(card != nullptr);
    QVERIFY(f.form->screen()->geometry().contains(card->geometry()));
    const QImage painted = const_cast<tarvex::HoverCard*>(card)->grab().toImage();
    QCOMPARE(painted.devicePixelRatio(), 2.0);
    QCOMPARE(painted.size(), card->size() * 2);
    // Drawn at device pixels: a picture made at half the density and scaled up would fill
    // every aligned 2 by 2 block of device pixels with one colour; text and curves drawn at
    // full density do not.
    int finer = 0;
    for (int y = 0; y + 1 < painted.height(); y += 2) {
      for (int x = 0; x + 1 < painted.width(); x += 2) {
        const QRgb c = painted.pixel(x, y);
        if (painted.pixel(x + 1, y) != c || painted.pixel(x, y + 1) != c ||
            painted.pixel(x + 1, y + 1) != c) {
          ++finer;
        }
      }
    }
    QVERIFY2(finer > 500, qPrintable(QString::number(finer)));
  }
};

QTEST_MAIN(TestHighDpi)
#include "test_highdpi.moc"
