// Every text the window shows must stand out from its own background under whatever colours a
// desktop theme gives the application. The contrast is read from the rendered window, not from
// the palettes the code sets, so a style that ignores a palette is caught too.
#include <QLabel>
#include <QMap>
#include <QMessageBox>
#include <QTextCursor>
#include <QTimer>
#include <cmath>

#include "form_fixture.h"
#include "palettes.h"

namespace {

constexpr double kLeastContrast = 4.5;  // WCAG 2.x, level AA, for text of ordinary size

double Linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(QRgb c) {
  return 0.2126 * Linear(qRed(c)) + 0.7152 * Linear(qGreen(c)) + 0.0722 * Linear(qBlue(c));
}

double Contrast(QRgb a, QRgb b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

int Distance(QRgb a, QRgb b) {
  const int r = qRed(a) - qRed(b), g = qGreen(a) - qGreen(b), bl = qBlue(a) - qBlue(b);
  return r * r + g * g + bl * bl;
}

struct Ink {
  QRgb background;
  QRgb text;
};

// Over the pixels of the area where the control shows (not a neighbour that overlaps it), the
// most common colour is its background and the pixel that differs most from it is the core of a
// glyph, in the text colour.
Ink InkIn(const QImage& image, const QWidget* window, const QWidget* control, const QRect& area) {
  QMap<QRgb, int> counts;
  const QRect inside = area & image.rect();
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      const QWidget* shown = window->childAt(x, y);
      if (shown == control || control->isAncestorOf(shown)) {
        ++counts[image.pixel(x, y) | 0xff000000];
      }
    }
  }
  Ink ink{0, 0};
  int most = 0;
  for (auto i = counts.cbegin(); i != counts.cend(); ++i) {
    if (i.value() > most) {
      most = i.value();
      ink.background = i.key();
    }
  }
  ink.text = ink.background;
  for (auto i = counts.cbegin(); i != counts.cend(); ++i) {
    if (Distance(i.key(), ink.background) > Distance(ink.text, ink.background)) ink.text = i.key();
  }
  return ink;
}

QString Describe(const QString& what, const Ink& ink) {
  return QStringLiteral("%1: %2 on %3, %4:1")
      .arg(what, QColor(ink.text).name(), QColor(ink.background).name())
      .arg(Contrast(ink.text, ink.background), 0, 'f', 2);
}

// The text a control shows, or an empty string for one that shows none.
QString ShownText(const QWidget* w) {
  if (const auto* l = qobject_cast<const QLabel*>(w)) return l->text();
  if (const auto* b = qobject_cast<const QPushButton*>(w)) return b->text();
  if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
    return e->text().isEmpty() ? e->placeholderText() : e->text();
  }
  if (const auto* d = qobject_cast<const QPlainTextEdit*>(w)) {
    return d->document()->isEmpty() ? d->placeholderText() : d->toPlainText();
  }
  return {};
}

// Appends to failures every shown control whose text stands out too little. Frames, bevels
// and focus marks lie within a few pixels of a framed control's edge and are left out.
void CheckShownTexts(const StartedForm& f, const QString& step, QStringList& failures) {
  QApplication::processEvents();
  const QImage image = f.form->grab().toImage();
  for (int i = 0; i < tarvex::kControlCount; ++i) {
    const QWidget* w = f.w(static_cast<Control>(i));
    if (!w->isVisible() || ShownText(w).isEmpty()) continue;
    const int frame = qobject_cast<const QLabel*>(w) != nullptr ? 0 : 3;
    const Ink ink =
        InkIn(image, f.form.get(), w, w->geometry().adjusted(frame, frame, -frame, -frame));
    if (Contrast(ink.text, ink.background) < kLeastContrast) {
      failures << Describe(step + ", " + w->objectName(), ink);
    }
  }
}

// Appends to failures every text of the message box that stands out too little.
void CheckBoxTexts(QMessageBox& box, QStringList& failures) {
  const QImage image = box.grab().toImage();
  for (const QWidget* w : box.findChildren<QWidget*>()) {
    if (!w->isVisible() || ShownText(w).isEmpty()) continue;
    const int frame = qobject_cast<const QLabel*>(w) != nullptr ? 0 : 3;
    const QRect area(w->mapTo(&box, QPoint(0, 0)), w->size());
    const Ink ink = InkIn(image, &box, w, area.adjusted(frame, frame, -frame, -frame));
    if (Contrast(ink.text, ink.background) < kLeastContrast) {
      failures << Describe("message box, " + ShownText(w), ink);
    }
  }
}

// The pixels inside the area that differ between two renders, as one bounding rectangle.
QRect ChangedArea(const QImage& before, const QImage& after, const QRect& area) {
  QRect changed;
  const QRect inside = area & before.rect();
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      if (before.pixel(x, y) != after.pixel(x, y)) changed |= QRect(x, y, 1, 1);
    }
  }
  return changed;
}

// Selects the first line of a field's text as a user does, with Shift+End from its start, and
// measures within the area that the selection's highlight took. The caret, which moves from
// the highlight's one end to the other, is left out.
void CheckSelection(StartedForm& f, Control c, QKeyCombination toStart, QStringList& failures) {
  QWidget* w = f.w(c);
  QTest::mouseClick(w, Qt::LeftButton);
  QTest::keyClick(w, toStart.key(), toStart.keyboardModifiers());
  const QImage before = f.form->grab().toImage();
  QTest::keyClick(w, Qt::Key_End, Qt::ShiftModifier);
  const QImage after = f.form->grab().toImage();
  const QRect frame = w->geometry().adjusted(3, 3, -3, -3);
  const QRect highlight = ChangedArea(before, after, frame).adjusted(2, 1, -2, -1);
  if (highlight.width() < 8) {
    failures << w->objectName() + ": selecting showed no highlight";
    return;
  }
  const Ink ink = InkIn(after, f.form.get(), w, highlight);
  if (Contrast(ink.text, ink.background) < kLeastContrast) {
    failures << Describe("selected text in " + w->objectName(), ink);
  }
}

}  // namespace

class TestContrast : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { defaultPalette_ = QApplication::palette(); }
  void cleanup() { QApplication::setPalette(defaultPalette_); }

  void everyTextStandsOut_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<QPalette>("whileRunning");
    QTest::newRow("default light palette") << defaultPalette_ << defaultPalette_;
    QTest::newRow("dark palette, qt6ct darker") << DarkerPalette() << DarkerPalette();
    QTest::newRow("high contrast palette") << HighContrastPalette() << HighContrastPalette();
    QTest::newRow("dark palette, then the light one while the window is open")
        << DarkerPalette() << defaultPalette_;
  }
  void everyTextStandsOut() {
    QFETCH(QPalette, palette);
    QFETCH(QPalette, whileRunning);
    // As a platform theme does: for the whole application, before any window exists.
    QApplication::setPalette(palette);
    StartedForm f;
    QApplication::setPalette(whileRunning);
    QStringList failures;
    CheckShownTexts(f, "start", failures);
    f.go("1");
    CheckShownTexts(f, "after Go", failures);
    f.enter("50", "200", "1000");
    QVERIFY(f.click(Control::cmd_Continue));
    CheckShownTexts(f, "after Continue", failures);
    f.type(Control::txt_Q, "3");
    QVERIFY(f.click(Control::cmd_GetLC));
    QVERIFY(f.text(Control::txt_Values).startsWith("C1=3.898E-09"));
    CheckShownTexts(f, "with the result", failures);
    CheckSelection(f, Control::txt_F0, Qt::Key_Home, failures);
    CheckSelection(f, Control::txt_Values, Qt::ControlModifier | Qt::Key_Home, failures);
    for (const QString& failure : failures) qWarning("%s", qPrintable(failure));
    QVERIFY2(failures.isEmpty(), "some texts stand out too little (listed above)");
  }

  // The message box is left to the theme: its text and its button follow it, readably.
  void messageBoxTextStandsOut_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("default light palette") << defaultPalette_;
    QTest::newRow("dark palette, qt6ct darker") << DarkerPalette();
    QTest::newRow("high contrast palette") << HighContrastPalette();
  }
  void messageBoxTextStandsOut() {
    QFETCH(QPalette, palette);
    QApplication::setPalette(palette);
    StartedForm f(false);
    f.go("2");
    f.type(Control::txt_RS, "150");  // RS above RL, which network 2 refuses
    f.type(Control::txt_RL, "100");
    QStringList failures;
    QVERIFY(ClickAndAnswerBox(f, Control::cmd_Continue,
                              [&](QMessageBox& box) { CheckBoxTexts(box, failures); }));
    for (const QString& failure : failures) qWarning("%s", qPrintable(failure));
    QVERIFY2(failures.isEmpty(), "some texts stand out too little (listed above)");
  }

 private:
  QPalette defaultPalette_;
};

QTEST_MAIN(TestContrast)
#include "test_contrast.moc"
