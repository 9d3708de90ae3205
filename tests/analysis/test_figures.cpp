// Every figure of the card and the description on ladders of several sections: a figure for each
// part, the lines naming every part in the ladder's order, and none reading "inf" or "nan".
#include <QtTest>

#include "analysis/figures.h"
#include "analysis/sections.h"
#include "designed.h"
#include "texts/build_text.h"
#include "texts/parts_text.h"
#include "texts/trim_text.h"

using namespace tarvex;

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Whether the names appear in the line in that order, each once at least.
bool NamesInOrder(const std::string& line, const std::vector<std::string>& names) {
  // Each name must appear followed by a space, so "C1" cannot match inside "C10"; each search
  // starts after the previous match, which makes the order count.
  std::size_t from = 0;
  for (const std::string& name : names) {
    from = line.find(name + " ", from);
    if (from == std::string::npos) return false;
    from += name.size();
  }
  return true;
}

}  // namespace

class TestFigures : public QObject {
  Q_OBJECT

 private slots:
  // The last column is the number of elements InSections must give. Network 1 gives 5 in two
  // sections and 7 in three; network 9 gives 9 in three.
  void everyFigureOnSections_data() {
    QTest::addColumn<int>("network");
    QTest::addColumn<double>("rs");
    QTest::addColumn<double>("rl");
    QTest::addColumn<double>("f0kHz");
    QTest::addColumn<double>("q");
    QTest::addColumn<int>("sections");
    QTest::addColumn<int>("parts");
    QTest::newRow("network 1 in two sections") << 1 << 50.0 << 200.0 << 1000.0 << 3.0 << 2 << 5;
    QTest::newRow("network 1 in three sections") << 1 << 50.0 << 200.0 << 1000.0 << 3.0 << 3 << 7;
    QTest::newRow("network 13 in three sections") << 13 << 10.0 << 200.0 << 1000.0 << 0.0 << 3 << 6;
    QTest::newRow("network 9 in three sections") << 9 << 10.0 << 200.0 << 1000.0 << 5.0 << 3 << 9;
    // With no pair matching, trim.ladder.byReach is empty, so the test expects an empty toBuy
    // list.
    QTest::newRow("network 9 in three sections, RS 50, Q 10: no pair matches")
        << 9 << 50.0 << 200.0 << 1000.0 << 10.0 << 3 << 9;
    // Values far beyond any part, at the ends of a double's range.
    QTest::newRow("network 8 in two sections, RS 1E-150, RL 1E+150")
        << 8 << 1e-150 << 1e150 << 1000.0 << 1e151 << 2 << 6;
    QTest::newRow("network 14 in three sections, RL 1E+100, F0 1E-05 kHz")
        << 14 << 1.0 << 1e100 << 1e-5 << 3.0 << 3 << 6;
    QTest::newRow("network 1 in three sections, Q 1E+30")
        << 1 << 50.0 << 200.0 << 1000.0 << 1e30 << 3 << 7;
  }
  // Each row is designed as a single network, split into sections, and then given its full set of
  // figures, so every figure is worked out on the longer ladder.
  void everyFigureOnSections() {
    QFETCH(int, network);
    QFETCH(double, rs);
    QFETCH(double, rl);
    QFETCH(double, f0kHz);
    QFETCH(double, q);
    QFETCH(int, sections);
    QFETCH(int, parts);
    const auto one = Designed(network, rs, rl, f0kHz, q);
    QVERIFY(one);
    const auto design = InSections(*one, sections).design;
    QVERIFY(design);
    const auto n = static_cast<std::size_t>(parts);
    QCOMPARE(design->elements.size(), n);
    const DesignFigures f = FullFigures(*design, PartSeries::E24);

    // Every unordered pair of parts is a trim candidate: 5 parts give 10 pairs, 7 give 21 and 9
    // give 36.
    QCOMPARE(f.trim->ladder.pairs.size(), n * (n - 1) / 2);
    // Each part gets a buying entry only when some pair reaches a match; otherwise toBuy is empty.
    QCOMPARE(f.toBuy.size(), f.trim->ladder.byReach.empty() ? 0 : n);
    QCOMPARE(f.yield->builds, kYieldBuilds);
    QCOMPARE(f.yield->withExact.size(), n);
    QCOMPARE(f.partsMatch->parts.size(), n);
    QCOMPARE(f.stressAtOneWatt->elements.size(), n);
    QCOMPARE(f.stressAtCardPower->elements.size(), n);
    QCOMPARE(f.mismatch.size(), n);

    std::vector<std::string> names;
    for (const DesignedElement& e : design->elements) names.emplace_back(e.element.name);
    // These lines have one entry per part, so each one must name every element in ladder order.
    const std::vector<std::string> partLines{
        PartsLine(f.design, f.series, *f.partsMatch), StressText(*f.stressAtOneWatt),
        StressTextAt(*f.stressAtCardPower), PeakVoltageText(*f.stressAtCardPower),
        MismatchLine(f.mismatch, kCardPowerWatts)};
    for (const std::string& line : partLines) {
      QVERIFY2(NamesInOrder(line, names), line.c_str());
    }
    // An empty to-buy line names no parts, so its order is checked only when there is something to
    // buy. It is still added to the text below for the "inf"/"nan" check.
    if (!f.toBuy.empty()) {
      const std::string buy = ToBuyLine(f.design, f.toBuy, f.series);
      QVERIFY2(NamesInOrder(buy, names), buy.c_str());
    }

    QStringList all;
    for (const std::string& line : TrimLines(f.design, *f.trim, f.series)) all << Q(line);
    for (const std::string& line : TrimCardLines(f.design, *f.trim)) all << Q(line);
    for (const std::string& line : partLines) all << Q(line);
    all << Q(YieldLine(f.design, *f.yield, f.series)) << Q(LossText(*f.losses))
        << Q(ToBuyLine(f.design, f.toBuy, f.series));
    const QString text = all.join('\n');
    // "inf" is looked for in any case and "nan" only in lower case, over every trim, part, yield,
    // loss and buying line at once.
    QVERIFY2(!text.contains("inf", Qt::CaseInsensitive) && !text.contains("nan"), qPrintable(text));
    // Every row, including the one where no pair matches, must produce a "Least trim: " phrase
    // somewhere in its lines.
    QVERIFY2(text.contains("Least trim: "), qPrintable(text));
  }
};

// These tests use no widgets or events, so they run without any application object.
QTEST_APPLESS_MAIN(TestFigures)
#include "test_figures.moc"
