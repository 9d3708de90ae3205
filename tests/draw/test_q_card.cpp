// The Q field's card from its layout: the bands drawn where the analysis finds them, the field's
// Q marked where it lies, labels clear of each other and within the card, and the paint putting
// ink where the layout says under the light, dark and high-contrast palettes.
#include <QtTest>
#include <cmath>

#include "draw/q_card.h"
#include "draw_fixture.h"
#include "extras/q_trade_cache.h"
#include "extras/requirement_choice.h"
#include "extras/sections_choice.h"
#include "palettes.h"

using namespace tarvex;
using namespace tarvex::draw;

namespace {

CheckedEntries Entries(int network, double rs, double rl) {
  return {network, rs, rl, 1e6, std::sqrt(rl / rs - 1)};
}

QCardLayout LayOut(const QCardContent& content) {
  const QFont font = WindowFont();
  return LayOutQCard(content, CanvasMetrics(RegularFont(font), 1), CanvasMetrics(font, 1));
}

QColor Pixel(const QImage& image, QPointF at) {
  return image.pixelColor(int(std::floor(at.x())), int(std::floor(at.y())));
}

}  // namespace

class TestQCard : public QObject {
  Q_OBJECT

 private slots:
  // With a requirement, the title names it, the line under it says where it is met, the Qs
  // that meet it are shaded across every panel from end to end, each limit lies on its panel
  // at its value, and the VSWR 1.5 range's two ends lie inside the -3 dB band around F0; the
  // shading shows in the paint.
  void requirement() {
    RequirementChoice choice;
    choice.Choose({30, 0.01, 0.5, 200});
    QTradeCache cache(&choice);
    const QCardContent content = cache.Content(Entries(1, 50, 200), "10");
    QVERIFY2(content.title.endsWith("\nRequirement: harmonics at least 30 dB down, VSWR 1.5 or "
                                    "less within \u00B11 % of F0, loss at most 0.5 dB with coil "
                                    "Q 200"),
             qPrintable(content.title));
    QCOMPARE(content.lines,
             (QStringList{"Met for Q 7.41 to 13.2", "In two sections: met for Q up to 5.78",
                          "In three sections: met for Q up to 3.63"}));
    const QCardLayout layout = LayOut(content);
    QCOMPARE(layout.metSpans.size(), std::size_t{1});
    QCOMPARE(layout.metSpans[0].first, layout.QX(7.41));
    QCOMPARE(layout.metSpans[0].second, layout.QX(13.2));
    QCOMPARE(layout.panels.at(1).limits.size(), std::size_t{1});
    QCOMPARE(layout.panels.at(2).limits.size(), std::size_t{1});
    QCOMPARE(layout.panels.at(0).limits.size(), std::size_t{2});
    QVERIFY(std::fabs(layout.panels[0].limits[0].at - layout.BandY(1.01e6)) <= 1);
    const QRectF loss = layout.panels[1].frame;
    QVERIFY(layout.panels[1].limits[0].at > loss.top() && layout.panels[1].limits[0].at < loss.bottom());
    const std::vector<QCurve>& band = layout.panels[0].curves;
    QCOMPARE(band.size(), std::size_t{2});
    for (const QCurve& end : band) QCOMPARE(end.stroke, Stroke::Dotted);

    const QImage image = ToImage(DrawQCard(content, WindowFont(), LightPalette(), 1), 1);
    const QRectF harmonics = layout.panels[2].frame;
    const QPointF inside((layout.metSpans[0].first + layout.metSpans[0].second) / 2,
                         harmonics.top() + 3);
    const QPointF outside(harmonics.right() - 3, harmonics.top() + 3);
    QVERIFY(Pixel(image, inside) != Pixel(image, outside));
  }

  // Three sections chosen: the title names them, the requirement's line is theirs with one and
  // two sections after it, the shading spans their range, and every panel plots the seven-part
  // ladder (its 2F0 gain at the first Q that of three sections). Chosen again as one, the same
  // cache goes back to the one section's card and description.
  void followsThreeSections() {
    RequirementChoice choice;
    choice.Choose({40, 0.01, 0.5, 200});
    SectionsChoice sections;
    sections.Choose(3);
    QTradeCache cache(&choice, &sections);
    const CheckedEntries entries = Entries(1, 50, 200);
    const QCardContent content = cache.Content(entries, "3");
    QVERIFY2(content.title.startsWith("Choosing Q for network 1 in three sections at RS 50 Ω"),
             qPrintable(content.title));
    QCOMPARE(content.lines, (QStringList{"Met for Q up to 3.63", "In one section: met for no Q",
                                         "In two sections: met for Q 2.40 to 5.78"}));
    QVERIFY(content.trade && content.mark);
    QCOMPARE(content.trade->swept.front().design.elements.size(), std::size_t{7});
    QCOMPARE(content.mark->point.design.sections, 3);
    const std::optional<TradePoint> first =
        PointAtQ(entries, content.trade->first, nullptr, 200, 3);
    QVERIFY(first);
    QCOMPARE(content.trade->swept.front().second.gainDb, first->second.gainDb);
    const QCardLayout layout = LayOut(content);
    QCOMPARE(layout.metSpans.size(), std::size_t{1});
    QCOMPARE(layout.metSpans[0].first, layout.QX(layout.lowQ));
    QCOMPARE(layout.metSpans[0].second, layout.QX(3.63));
    QVERIFY(cache.Text(entries).startsWith(
        "Requirement: harmonics at least 40 dB down, VSWR 1.5 or less within \u00B11 % of F0, "
        "loss at most 0.5 dB with coil Q 200\nMet for Q up to 3.63\nIn one section: met for no "
        "Q\nIn two sections: met for Q 2.40 to 5.78\nHow the design changes with Q, for network 1 "
        "in three sections at RS 50 \u03A9"));
    sections.Choose(1);
    QCOMPARE(cache.Content(entries, "3").lines.at(1),
             QStringLiteral("In two sections: met for Q 2.40 to 5.78"));
    QVERIFY(cache.Text(entries).contains("\nHow the design changes with Q, for network 1 at RS"));
  }

  // A first Q of 10100 (network 2, RS 0.01, RL 1000000): the Qs searched reach a hundred times
  // it, and the shading of a range without an upper end runs to the axis' end.
  void requirementAboveTenThousand() {
    RequirementChoice choice;
    choice.Choose({60, std::nullopt, std::nullopt, 100});
    QTradeCache cache(&choice);
    const QCardContent content = cache.Content(Entries(2, 0.01, 1e6), "40000");
    QCOMPARE(content.lines.at(0), QStringLiteral("Met for every Q"));
    const QCardLayout layout = LayOut(content);
    QCOMPARE(layout.metSpans.size(), std::size_t{1});
    QCOMPARE(layout.metSpans[0].first, layout.QX(layout.lowQ));
    QCOMPARE(layout.metSpans[0].second, layout.QX(layout.highQ));
  }

  // The loss panel draws the loss with the requirement's coil Q (100 where none is chosen) as
  // the one solid curve in the accent, the others in the text colour, dashed and dotted; a coil
  // Q that is none of the three brings a curve of its own. Painted, the solid curve shows the
  // accent at every column of the panel's right third, where the curves lie apart, and the
  // others show it nowhere and leave gaps.
  void chosenCoilQStandsOut_data() {
    QTest::addColumn<double>("coilQ");  // 0: none chosen
    QTest::addColumn<QString>("solid");
    QTest::addColumn<int>("curves");
    QTest::newRow("none chosen") << 0.0 << "coil Q 100" << 3;
    QTest::newRow("coil Q 50") << 50.0 << "coil Q 50" << 3;
    QTest::newRow("coil Q 100") << 100.0 << "coil Q 100" << 3;
    QTest::newRow("coil Q 200") << 200.0 << "coil Q 200" << 3;
    QTest::newRow("coil Q 400, none of the three") << 400.0 << "coil Q 400" << 4;
  }
  void chosenCoilQStandsOut() {
    QFETCH(double, coilQ);
    QFETCH(QString, solid);
    QFETCH(int, curves);
    RequirementChoice choice;
    if (coilQ > 0) choice.Choose({std::nullopt, std::nullopt, std::nullopt, coilQ});
    QTradeCache cache(&choice);
    const QCardContent content = cache.Content(Entries(1, 50, 200), "");
    const QCardLayout layout = LayOut(content);
    const QPanelLayout& loss = layout.panels.at(1);
    QCOMPARE(int(loss.curves.size()), curves);
    QStringList solids, others;
    for (const QCurve& c : loss.curves) {
      (c.stroke == Stroke::Accent ? solids : others) << c.name.text;
      if (c.stroke != Stroke::Accent)
        QVERIFY(c.stroke == Stroke::Dashed || c.stroke == Stroke::Dotted);
    }
    QCOMPARE(solids, QStringList{solid});
    // The marked Q's loss figures give one for every curve.
    const QCardContent marked = cache.Content(Entries(1, 50, 200), "10");
    QVERIFY(marked.mark);
    const QString figures = marked.mark->figures.value(1);
    QVERIFY2(figures.endsWith(curves == 4 ? "with coil Q 50, 100, 200, 400"
                                          : "with coil Q 50, 100, 200"),
             qPrintable(figures));
    QCOMPARE(figures.section(" dB", 0, 0).count(", "), curves - 1);
    // The curves of the other two coil Qs told apart by their strokes.
    QVERIFY(loss.curves[0].stroke != loss.curves[1].stroke ||
            loss.curves[1].stroke != loss.curves[2].stroke);

    for (const QPalette& palette : {LightPalette(), DarkerPalette()}) {
      const QImage image = ToImage(DrawQCard(content, WindowFont(), palette, 1), 1);
      const Ink ink = InkFrom(palette);
      const auto near = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                   std::abs(a.blue() - b.blue()) <=
               60;
      };
      for (const QCurve& c : loss.curves) {
        int accent = 0, columns = 0, gaps = 0;
        for (int i = 1; i < c.line.size(); ++i) {
          const QPointF a = c.line[i - 1], b = c.line[i];
          if (a.x() < loss.frame.left() + loss.frame.width() * 2 / 3) continue;
          for (qreal x = std::ceil(a.x()); x < std::min(b.x(), loss.frame.right() - 2); ++x) {
            const QColor pixel =
                Pixel(image, {x, a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x())});
            ++columns;
            accent += near(pixel, ink.accent) ? 1 : 0;
            gaps += near(pixel, ink.background) ? 1 : 0;
          }
        }
        QVERIFY(columns > 20);
        if (c.stroke == Stroke::Accent) {
          QVERIFY2(accent == columns,
                   qPrintable(QString("%1: %2 of %3").arg(c.name.text).arg(accent).arg(columns)));
        } else {
          QVERIFY2(
              accent == 0 && gaps > 0,
              qPrintable(QString("%1: %2 accent, %3 gaps").arg(c.name.text).arg(accent).arg(gaps)));
        }
      }
    }
  }

  void cards_data() {
    QTest::addColumn<int>("network");
    QTest::addColumn<double>("rs");
    QTest::addColumn<double>("rl");
    QTest::addColumn<QString>("q");
    QTest::newRow("network 1, a low-pass that keeps passing DC") << 1 << 50.0 << 200.0 << "3";
    QTest::newRow("network 2, high-pass, Q at the axis' end") << 2 << 50.0 << 200.0 << "35.2";
    QTest::newRow("network 9, band-pass") << 9 << 50.0 << 200.0 << "10";
    QTest::newRow("network 5, RS = RL, from Q 0.01") << 5 << 50.0 << 50.0 << "0.3";
    QTest::newRow("network 4, RS 1, RL 10000") << 4 << 1.0 << 10000.0 << "150";
    QTest::newRow("network 12, RS 1, RL 10000, a long band line") << 12 << 1.0 << 10000.0 << "300";
    QTest::newRow("network 13, the Q fixed") << 13 << 50.0 << 200.0 << "";
  }

  // Every label inside the card and clear of every other; the card within an 800 by 600 screen
  // at the window's font.
  void cards() {
    QFETCH(int, network);
    QFETCH(double, rs);
    QFETCH(double, rl);
    QFETCH(QString, q);
    QTradeCache cache;
    const QCardLayout layout = LayOut(cache.Content(Entries(network, rs, rl), q.toStdString()));
    QVERIFY(layout.size.width() <= 800 && layout.size.height() <= 600);
    const std::vector<QRectF> labels = layout.Labels();
    const QRectF card(QPointF(0, 0), layout.size);
    for (std::size_t i = 0; i < labels.size(); ++i) {
      QVERIFY2(card.contains(labels[i]), qPrintable(QString::number(i)));
      for (std::size_t j = i + 1; j < labels.size(); ++j) {
        QVERIFY2(!labels[i].intersects(labels[j]),
                 qPrintable(QString("labels %1 and %2 overlap: %3,%4 %5x%6 and %7,%8 %9x%10")
                                .arg(i)
                                .arg(j)
                                .arg(labels[i].x())
                                .arg(labels[i].y())
                                .arg(labels[i].width())
                                .arg(labels[i].height())
                                .arg(labels[j].x())
                                .arg(labels[j].y())
                                .arg(labels[j].width())
                                .arg(labels[j].height())));
      }
    }
    QCOMPARE(layout.panels.size(), network <= 12 ? std::size_t{3} : std::size_t{0});
    // The Q axis says where it starts and where it ends: a figure under each end of the frames,
    // or the field's Q marked there.
    if (layout.panels.empty()) return;
    const QRectF& frame = layout.panels.back().frame;
    for (const qreal end : {frame.left(), frame.right()}) {
      const bool figure = std::any_of(layout.qTicks.begin(), layout.qTicks.end(), [&](const QTick& t) {
        return std::fabs(t.at - end) < 1 && !t.label.text.isEmpty();
      });
      const bool marked = layout.markX && std::fabs(*layout.markX - end) < 1;
      QVERIFY2(figure || marked, qPrintable(QString("no figure at %1").arg(end)));
    }
  }

  // At every Q of the spread (between its neighbours, where the region is not a join) the region
  // holds the middle of each band and not the middle of a gap between two.
  void regionFollowsTheBands() {
    QTradeCache cache;
    const QCardContent content = cache.Content(Entries(1, 50, 200), "");
    const QCardLayout layout = LayOut(content);
    const QPainterPath& region = layout.panels.at(0).region;
    int gapsSeen = 0;
    const std::vector<TradePoint>& swept = content.trade->swept;
    for (std::size_t k = 1; k + 1 < swept.size(); ++k) {
      const TradePoint& p = swept[k];
      const qreal x = layout.QX(p.q);
      const std::vector<Passband> spans = p.bands.bands;
      for (std::size_t i = 0; i < spans.size(); ++i) {
        const double low = spans[i].low.value_or(layout.lowHz);
        const double high = spans[i].high.value_or(layout.highHz);
        const qreal y = (layout.BandY(low) + layout.BandY(high)) / 2;
        if (std::fabs(layout.BandY(low) - layout.BandY(high)) < 4) continue;
        QVERIFY2(region.contains(QPointF(x, y)), qPrintable(QString::number(p.q)));
        if (i + 1 < spans.size()) {
          const qreal gapY = (layout.BandY(high) + layout.BandY(*spans[i + 1].low)) / 2;
          if (std::fabs(layout.BandY(high) - layout.BandY(*spans[i + 1].low)) < 4) continue;
          QVERIFY2(!region.contains(QPointF(x, gapY)), qPrintable(QString::number(p.q)));
          ++gapsSeen;
        }
      }
    }
    // Network 1 keeps passing DC from about Q 4 up: its second band is drawn.
    QVERIFY(gapsSeen > 10);
  }

  // The field's Q marked where it lies on the axis, with its figures; a Q off the axis, or no
  // number, marks nothing.
  void markFollowsTheField_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("marked");
    QTest::addColumn<QString>("figures");
    QTest::newRow("3") << "3" << true << "At Q 3: 2F0 -19.68 dB, 3F0 -31.54 dB";
    QTest::newRow("the first Q") << "1.76" << true << "At Q 1.76: 2F0 -8.23 dB, 3F0 -16.68 dB";
    QTest::newRow("7, with letters after it") << "7 abc" << true << "At Q 7: 2F0 -";
    QTest::newRow("below the first Q") << "1.5" << false << "";
    QTest::newRow("above the axis") << "40" << false << "";
    QTest::newRow("empty") << "" << false << "";
  }
  void markFollowsTheField() {
    QFETCH(QString, field);
    QFETCH(bool, marked);
    QFETCH(QString, figures);
    QTradeCache cache;
    const QCardContent content = cache.Content(Entries(1, 50, 200), field.toStdString());
    QCOMPARE(content.mark.has_value(), marked);
    const QCardLayout layout = LayOut(content);
    QCOMPARE(layout.markX.has_value(), marked);
    if (!marked) return;
    QVERIFY2(content.mark->figures.at(2).startsWith(figures),
             qPrintable(content.mark->figures.at(2)));
    QVERIFY(std::fabs(*layout.markX - layout.QX(content.mark->point.q)) <= 0.5);
    QVERIFY(layout.markLabel.rect.center().x() - *layout.markX < 1);
    QCOMPARE(layout.panels.at(2).figures.text, content.mark->figures.at(2));
    // A ring on each curve of the loss and the harmonics, on the marked Q's line.
    QCOMPARE(layout.panels.at(1).dots.size(), std::size_t{3});
    QCOMPARE(layout.panels.at(2).dots.size(), std::size_t{2});
    for (const QPointF& dot : layout.panels.at(2).dots)
      QCOMPARE(dot.x(), layout.QX(content.mark->point.q));
  }

  // Painted under each palette: the marked Q's line in the text colour, the region in the
  // accent's tint, the frames' gridlines faint, every colour readable on the background.
  void paintUnderPalettes_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << LightPalette();
    QTest::newRow("dark") << DarkerPalette();
    QTest::newRow("high contrast") << HighContrastPalette();
  }
  void paintUnderPalettes() {
    QFETCH(QPalette, palette);
    QTradeCache cache;
    const QCardContent content = cache.Content(Entries(1, 50, 200), "3");
    const QCardLayout layout = LayOut(content);
    const QImage image = ToImage(DrawQCard(content, WindowFont(), palette, 1), 1);
    QCOMPARE(QSizeF(image.size()), layout.size);
    const Ink ink = InkFrom(palette);
    QVERIFY(Contrast(ink.text, ink.background) >= kReadableContrast);
    QVERIFY(Contrast(ink.accent, ink.background) >= 3);
    QCOMPARE(Pixel(image, {3, 3}), ink.background);
    // The marked line, halfway down the loss panel.
    const QRectF loss = layout.panels.at(1).frame;
    const QPointF onMark(*layout.markX, loss.top() + loss.height() / 3);
    QVERIFY(Contrast(Pixel(image, onMark), ink.background) > 3);
    // Inside the band around F0, just above F0's dashed line, at a Q left of the mark.
    const QPointF inBand(layout.QX(2.2), layout.BandY(1.01e6) - 2);
    const QColor tint = Pixel(image, inBand);
    QVERIFY(tint != ink.background);
    QVERIFY(Contrast(tint, ink.text) >= 3);  // the labels over the region stay readable
    // Text where the title is laid out.
    bool inked = false;
    const QRectF t = layout.title.rect;
    for (int x = int(t.left()); x < int(t.right()) && !inked; ++x) {
      for (int y = int(t.top()); y < int(t.bottom()) && !inked; ++y) {
        inked = Contrast(image.pixelColor(x, y), ink.background) > 3;
      }
    }
    QVERIFY(inked);
  }
};

QTEST_MAIN(TestQCard)
#include "test_q_card.moc"
