// A design split into sections of its network: the resistances between them, each section as
// "Get LC" designs it alone, neighbouring parts of one kind in one place made one, and what the
// whole ladder does, against chain matrices.
#include <QtTest>
#include <cmath>
#include <numbers>

#include "analysis/sections.h"
#include "analysis/vswr.h"
#include "chain_matrix.h"
#include "designed.h"

using namespace tarvex;

namespace {

// "shunt C1, series L2" with values as the display's four digits would show them.
QString Parts(const Design& design) {
  QStringList parts;
  for (const DesignedElement& e : design.elements) {
    parts << QString("%1 %2 %3")
                 .arg(e.element.place == Placement::Series ? "series" : "shunt")
                 .arg(QString::fromUtf8(e.element.name.data(), e.element.name.size()))
                 .arg(e.shown, 0, 'g', 4);
  }
  return parts.join(", ");
}

double GainDbByChain(const Ladder& ladder, double hz) {
  return 10 * std::log10(ChainGain(ladder, hz));
}

}  // namespace

class TestSections : public QObject {
  Q_OBJECT

 private slots:
  void resistancesInGeometricProgression_data() {
    QTest::addColumn<double>("rs");
    QTest::addColumn<double>("rl");
    QTest::addColumn<int>("sections");
    QTest::addColumn<QList<double>>("through");
    QTest::newRow("two") << 50.0 << 200.0 << 2 << QList<double>{100};
    QTest::newRow("three") << 50.0 << 200.0 << 3 << QList<double>{79.370052598, 125.992104989};
    QTest::newRow("equal") << 50.0 << 50.0 << 3 << QList<double>{50, 50};
    QTest::newRow("far apart") << 1e-3 << 1e6 << 3 << QList<double>{1, 1000};
    QTest::newRow("one") << 50.0 << 200.0 << 1 << QList<double>{};
  }
  void resistancesInGeometricProgression() {
    QFETCH(double, rs);
    QFETCH(double, rl);
    QFETCH(int, sections);
    QFETCH(QList<double>, through);
    const std::vector<double> got = SectionResistances(rs, rl, sections);
    QCOMPARE(got.size(), static_cast<std::size_t>(through.size()));
    for (std::size_t i = 0; i < got.size(); ++i) {
      QVERIFY2(std::fabs(got[i] - through[static_cast<qsizetype>(i)]) <= 1e-9 * got[i],
               qPrintable(QString::number(got[i], 'g', 12)));
    }
  }

  // Network 1 in two sections through 100 Ω: C3 of the first and C1 of the second, both shunt
  // capacitors at 100 Ω, add into one part.
  void twoSectionsOfNetworkOne() {
    const Sectioned two = InSections(*Designed(1, 50, 200, 1000, 3), 2);
    QVERIFY(two.design && !two.why);
    QCOMPARE(Parts(*two.design),
             "shunt C1 6.366e-09, series L2 7.958e-06, shunt C3 7.958e-09, series L4 1.592e-05, "
             "shunt C5 2.387e-09");
    QCOMPARE(two.design->sections, 2);
    const Ladder ladder = HeldLadder(*two.design);
    QCOMPARE(QString::number(GainDbByChain(ladder, 2e6), 'f', 2), "-43.72");
    QCOMPARE(QString::number(GainDbByChain(ladder, 3e6), 'f', 2), "-63.60");
    // Matched at F0, as each section is.
    QVERIFY(GainDbByChain(ladder, 1e6) > -1e-6);
  }

  void threeSectionsOfNetworkOne() {
    const Sectioned three = InSections(*Designed(1, 50, 200, 1000, 3), 3);
    QVERIFY(three.design);
    QCOMPARE(three.design->elements.size(), 7u);
    const Ladder ladder = HeldLadder(*three.design);
    QCOMPARE(QString::number(GainDbByChain(ladder, 2e6), 'f', 2), "-66.11");
    QCOMPARE(QString::number(GainDbByChain(ladder, 3e6), 'f', 2), "-93.84");
    const VswrRange range = VswrRangeAround(ladder, 1e6, kCloseVswr);
    QVERIFY(range.low && range.high);
    QCOMPARE(QString::number((*range.high - 1e6) / 1e4, 'f', 2), "2.41");
  }

  // Where two sections meet, the parts either side merge only when they are of one kind in one
  // place: series coils add, shunt coils combine in parallel, series capacitors in series.
  void mergeRules_data() {
    QTest::addColumn<int>("network");
    QTest::addColumn<double>("rs");
    QTest::addColumn<double>("rl");
    QTest::addColumn<QString>("places");
    QTest::addColumn<QString>("merged");  // the merged part's name, and how its value is made
    // shunt C1, series L2, shunt C3: shunt capacitors add.
    QTest::newRow("network 1") << 1 << 50.0 << 200.0 << "C1 L2 C3 L4 C5"
                               << "C3 add";
    // series L1, shunt C2, series L3: series coils add.
    QTest::newRow("network 5") << 5 << 50.0 << 200.0 << "L1 C2 L3 C4 L5"
                               << "L3 add";
    // series C1, series L2, shunt C3: shunt C3 then series C1 do not merge.
    QTest::newRow("network 9") << 9 << 10.0 << 200.0 << "C1 L2 C3 C4 L5 C6"
                               << "";
    // series L1, shunt C2, shunt L3: shunt L3 then series L1 do not merge.
    QTest::newRow("network 11") << 11 << 10.0 << 200.0 << "L1 C2 L3 L4 C5 L6"
                                << "";
    // series L1, shunt C2: shunt C2 then series L1 do not merge.
    QTest::newRow("network 13") << 13 << 10.0 << 200.0 << "L1 C2 L3 C4"
                                << "";
    // series C1, shunt L2, series C3: series capacitors combine in series.
    QTest::newRow("network 6") << 6 << 50.0 << 200.0 << "C1 L2 C3 L4 C5"
                               << "C3 series";
    // shunt L1, series C2, shunt L3: shunt coils combine in parallel.
    QTest::newRow("network 2") << 2 << 50.0 << 200.0 << "L1 C2 L3 C4 L5"
                               << "L3 parallel";
  }
  void mergeRules() {
    QFETCH(int, network);
    QFETCH(double, rs);
    QFETCH(double, rl);
    QFETCH(QString, places);
    QFETCH(QString, merged);
    const std::optional<Design> one = Designed(network, rs, rl, 1000, 5);
    QVERIFY(one);
    const Sectioned two = InSections(*one, 2);
    QVERIFY(two.design);
    QStringList names;
    for (const DesignedElement& e : two.design->elements) {
      names << QString::fromUtf8(e.element.name.data(), e.element.name.size());
    }
    QCOMPARE(names.join(' '), places);
    // The whole ladder matches RS at F0 whatever merged.
    QVERIFY(GainDbByChain(HeldLadder(*two.design), 1e6) > -1e-6);
    if (merged.isEmpty()) return;
    // The merged part against the two section parts it stands for.
    const std::vector<double> through = SectionResistances(rs, rl, 2);
    const Design first = *InSections(*Designed(network, rs, through[0], 1000, 5), 1).design;
    const Design second = *InSections(*Designed(network, through[0], rl, 1000, 5), 1).design;
    const double a = first.elements.back().held;
    const double b = second.elements.front().held;
    const int at = names.indexOf(merged.section(' ', 0, 0));
    const double got = two.design->elements[static_cast<std::size_t>(at)].held;
    const QString rule = merged.section(' ', 1, 1);
    const double want = rule == "add" ? a + b : a * b / (a + b);
    QVERIFY2(std::fabs(got - want) <= 1e-12 * want, qPrintable(rule));
  }

  // Networks 13 and 14 ignore the Q: each section sits at the Q its own resistances fix.
  void fixedQSections() {
    const Sectioned two = InSections(*Designed(13, 10, 200, 1000, 0), 2);
    QVERIFY(two.design);
    const Ladder ladder = HeldLadder(*two.design);
    QVERIFY(GainDbByChain(ladder, 1e6) > -1e-6);
  }
};

QTEST_GUILESS_MAIN(TestSections)
#include "test_sections.moc"
