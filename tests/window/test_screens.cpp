// The window on the screens users have, from 640 by 480 to 3840 by 2160 at twice the density:
// every caption whole inside its control, no two controls on top of each other, nothing
// outside the client area, and fonts that shrink only where they must and never below 7 pt.
// The scale-2 row runs in the run of this program at scale 2.
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWindow>

#include "form_fixture.h"

namespace {

QString Describe(const QWidget* w) {
  QString text;
  QDebug(&text).nospace() << w->objectName() << ' ' << w->geometry();
  return text;
}

// Where a control's caption may stand: inside its frame and margins.
QRect CaptionArea(const QWidget* w) {
  if (const auto* b = qobject_cast<const QPushButton*>(w)) {
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    return b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
  }
  return w->contentsRect();
}

// Why the caption of the control does not fit, or empty when it fits.
QString CaptionCut(const QWidget* w) {
  const QFontMetrics metrics = w->fontMetrics();
  const QRect area = CaptionArea(w);
  if (const auto* b = qobject_cast<const QPushButton*>(w)) {
    if (metrics.horizontalAdvance(b->text()) > area.width() || metrics.height() > area.height()) {
      return "caption cut: " + Describe(w);
    }
  } else if (const auto* l = qobject_cast<const QLabel*>(w)) {
    if (l->wordWrap()) {
      // A self-sizing label takes the height of its wrapped caption, and no word of the
      // caption may be wider than the label.
      if (l->height() < l->heightForWidth(l->width())) return "wrapped caption cut: " + Describe(w);
      for (const QString& word : l->text().split(' ')) {
        if (metrics.horizontalAdvance(word) > area.width()) return "word cut: " + Describe(w);
      }
    } else if (metrics.horizontalAdvance(l->text()) > area.width() ||
               metrics.height() > area.height()) {
      return "caption cut: " + Describe(w);
    }
  } else if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
    // A field has no caption, but it must be tall enough for a line of what is typed.
    if (metrics.height() > e->height() - 4) return "field too low: " + Describe(w);
  }
  return {};
}

bool SharePlaceByDesign(Control a, Control b) {
  const auto step = [](Control c) {
    return c == Control::cmd_Continue || c == Control::cmd_GetLC || c == Control::cmd_NewLC;
  };
  return step(a) && step(b);
}

}  // namespace

class TestScreens : public QObject {
  Q_OBJECT

 private slots:
  void everyCaptionFits_data() {
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("designedFonts");  // else smaller, but never below 7 pt
    QTest::newRow("640 x 480, the smallest fonts") << QSize(640, 480) << 1.0 << false;
    QTest::newRow("800 x 600") << QSize(800, 600) << 1.0 << false;
    QTest::newRow("1024 x 768") << QSize(1024, 768) << 1.0 << true;
    QTest::newRow("1366 x 768") << QSize(1366, 768) << 1.0 << true;
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << 1.0 << true;
    QTest::newRow("2560 x 1440") << QSize(2560, 1440) << 1.0 << true;
    QTest::newRow("3840 x 2160 at scale 2") << QSize(3840, 2160) << 2.0 << true;
  }
  void everyCaptionFits() {
    QFETCH(QSize, pixels);
    QFETCH(double, scale);
    QFETCH(bool, designedFonts);
    if (qApp->devicePixelRatio() != scale) QSKIP("runs in the run of this program at its scale");
    Form1 form;
    const double dpi = form.screen()->logicalDotsPerInchX();
    // Offscreen the window has no title bar, so one as tall as the tallest desktops draw is
    // taken off the window's share of the screen: the client area is what a user would get.
    constexpr double kTitleBar = 36;
    form.screenSizeSeam = [&] {
      return tarvex::ScreenSize{pixels.width() / scale * 1440 / dpi,
                                (pixels.height() / scale - kTitleBar / 0.55) * 1440 / dpi};
    };
    form.Form_Load();
    // Every control shows in one state or another; the layout must hold for all of them.
    for (int i = 0; i < tarvex::kControlCount; ++i) form.SetVisible(Control(i), true);
    QStringList faults;
    for (int i = 0; i < tarvex::kControlCount; ++i) {
      const QWidget* w = form.widget(Control(i));
      if (const QString cut = CaptionCut(w); !cut.isEmpty()) faults << cut;
      const double points = w->font().pointSizeF();
      const double designed = Control(i) == Control::lbl_Num ? 9.6 : 7.8;
      if (designedFonts ? points != designed : points < 7) {
        faults << QString("font of %1 pt: ").arg(points) + Describe(w);
      }
      if (!form.rect().contains(w->geometry())) faults << "outside the window: " + Describe(w);
      for (int j = i + 1; j < tarvex::kControlCount; ++j) {
        const QWidget* other = form.widget(Control(j));
        if (!SharePlaceByDesign(Control(i), Control(j)) &&
            w->geometry().intersects(other->geometry())) {
          faults << "overlap: " + Describe(w) + " and " + Describe(other);
        }
      }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
  }

  // The window's size is fixed by the load sequence: a resize cannot take a control out of
  // the window, and the window manager is told the size may not change. (Whether a window
  // manager keeps to that, openbox for one, the frame test under it shows.)
  void resizingKeepsEveryControlInside() {
    StartedForm f;
    const QSize laidOut = f.form->size();
    f.form->resize(200, 100);
    QCOMPARE(f.form->size(), laidOut);
    for (int i = 0; i < tarvex::kControlCount; ++i) {
      QVERIFY2(f.form->rect().contains(f.w(Control(i))->geometry()),
               Form1::ControlName(Control(i)));
    }
    const QWindow* window = f.form->windowHandle();
    QCOMPARE(window->minimumSize(), laidOut);
    QCOMPARE(window->maximumSize(), laidOut);
  }
};

QTEST_MAIN(TestScreens)
#include "test_screens.moc"
