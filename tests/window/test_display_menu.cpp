// The design taken away whole through the display's menu, as a user takes it: its description
// as a screen reader gets it, and its card as a picture on the clipboard, in the desktop's
// palette at the screen's pixel ratio. The suite runs this again at a ratio of 2.
#include <QAccessible>
#include <QClipboard>
#include <QMimeData>
#include <QPainter>

#include "card_fixture.h"
#include "draw/canvas.h"
#include "draw/ink.h"
#include "palettes.h"

namespace {

// Opens the display's menu and reads whether each of its items is enabled, choosing none.
std::map<QString, bool> Enabled(StartedForm& f) {
  std::map<QString, bool> enabled;
  AnswerPopup<QMenu>([&] { RightClickDisplay(f); },
                     [&](QMenu& menu) {
                       for (QAction* a : menu.actions()) {
                         if (!a->isSeparator()) enabled[PlainCaption(a)] = a->isEnabled();
                       }
                       menu.close();
                     });
  return enabled;
}

// The display's description as the accessibility interface hands it to a screen reader.
QString Heard(StartedForm& f) {
  QAccessibleInterface* display = QAccessible::queryAccessibleInterface(f.w(Control::txt_Values));
  return display != nullptr ? display->text(QAccessible::Description) : QString("(none)");
}

QWidget* Viewport(StartedForm& f) {
  return qobject_cast<QPlainTextEdit*>(f.w(Control::txt_Values))->viewport();
}

}  // namespace

class TestDisplayMenu : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { QApplication::setPalette(QPalette()); }

  void description_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<int>("lines");  // at least
    QTest::newRow("a design: the complete description")
        << "design"
        << QString::fromUtf8("Network 1: shunt C1 3.898 nF, series L2 13.45 µH, shunt C3 2.387 nF")
        << 10;
    QTest::newRow("a network chosen, no design yet")
        << "network"
        << "Network 1: shunt C1, series L2, shunt C3" << 1;
  }

  // "Copy Description" puts on the clipboard what a screen reader gets of the display, one line
  // a line with CR LF between lines and none after the last; for a design that is the complete
  // description, response included, whether or not anything asked for it before.
  void description() {
    QFETCH(QString, state);
    QFETCH(QString, firstLine);
    QFETCH(int, lines);
    StartedForm f;
    if (state == "design") {
      TypicalDesign(f);
    } else {
      f.go("1");
    }
    QApplication::clipboard()->clear();
    UseMenu([&] { RightClickDisplay(f); }, "Copy Description");
    const QString copied = QApplication::clipboard()->text();
    const QString heard = Heard(f);
    QVERIFY2(heard.split('\n').size() >= lines, qPrintable(heard));
    QCOMPARE(copied, heard.split('\n').join("\r\n"));
    QCOMPARE(copied.section("\r\n", 0, 0), firstLine);
    QCOMPARE(copied.count("\r\n"), heard.count('\n'));
    QCOMPARE(copied.count('\n'), copied.count("\r\n"));
    QVERIFY(!copied.endsWith('\n'));
    if (state == "design") {
      QVERIFY2(copied.contains("\r\n-3 dB band"), qPrintable(copied));
    }
  }

  // Before a network is chosen the display says nothing to copy, and without a design there is
  // no card of one: both items stay in the menu, disabled, as long as they have nothing to give.
  void disabledWithNothingToTake() {
    StartedForm f;
    std::map<QString, bool> enabled = Enabled(f);
    QCOMPARE(enabled.count("Copy Card Picture"), std::size_t{1});
    QVERIFY(!enabled["Copy Card Picture"]);
    QCOMPARE(Heard(f), QString());
    QVERIFY(!enabled["Copy Description"]);
    f.go("1");
    enabled = Enabled(f);
    QVERIFY(!enabled["Copy Card Picture"]);
    QVERIFY(enabled["Copy Description"]);
    QApplication::clipboard()->setText("kept");
    UseMenu([&] { RightClickDisplay(f); }, "Copy Card Picture");
    QCOMPARE(QApplication::clipboard()->text(), QString("kept"));
    TypicalDesign(f);
    enabled = Enabled(f);
    QVERIFY(enabled["Copy Card Picture"] && enabled["Copy Description"]);
  }

  void cardPicture_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light desktop") << LightPalette();
    QTest::newRow("dark desktop") << DarkerPalette();
  }

  // "Copy Card Picture" puts the designed network's card on the clipboard as a PNG file, the
  // size of the card the pointer's rest shows times the screen's pixel ratio, pixel for pixel
  // that card as it is drawn: its background and its ink in the desktop's colours.
  void cardPicture() {
    QFETCH(QPalette, palette);
    QApplication::setPalette(palette);
    StartedForm f;
    TypicalDesign(f);
    const tarvex::HoverCard* card = Hover(Viewport(f));
    QVERIFY(card != nullptr);
    const tarvex::draw::Drawing shown = card->drawing();
    QTest::mouseMove(f.form.get(), QPoint(5, 5));
    QTRY_VERIFY(ShownCard() == nullptr);

    QApplication::clipboard()->clear();
    UseMenu([&] { RightClickDisplay(f); }, "Copy Card Picture");
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    QVERIFY(copied != nullptr && copied->hasFormat("image/png"));
    const QImage png = QImage::fromData(copied->data("image/png"), "PNG");
    const qreal dpr = f.form->screen()->devicePixelRatio();
    QCOMPARE(png.size(), (shown.size * dpr).toSize());
    QCOMPARE(qvariant_cast<QImage>(copied->imageData()).size(), png.size());

    const tarvex::draw::Ink ink = tarvex::draw::InkFrom(QGuiApplication::palette());
    QImage drawn = tarvex::draw::NewCanvas(shown.size, dpr, ink.background);
    QPainter painter(&drawn);
    painter.drawPicture(0, 0, shown.picture);
    painter.end();
    QVERIFY(png.convertToFormat(QImage::Format_ARGB32) ==
            drawn.convertToFormat(QImage::Format_ARGB32));

    QCOMPARE(png.pixelColor(2, 2), ink.background);
    QCOMPARE(ink.background, tarvex::draw::InkFrom(palette).background);
    // Ink in the text's colour: the first row that holds any is the title's.
    QPoint inked(-1, -1);
    for (int y = 0; y < png.height() && inked.y() < 0; ++y) {
      for (int x = 0; x < png.width(); ++x) {
        if (png.pixelColor(x, y) == ink.text) {
          inked = {x, y};
          break;
        }
      }
    }
    QVERIFY2(inked.y() >= 0 && inked.y() < 40 * dpr, qPrintable(QString::number(inked.y())));
  }
};

QTEST_MAIN(TestDisplayMenu)
#include "test_display_menu.moc"
