// Building the design from real parts: the loss of real coils, the voltage and current each
// part must carry, standard parts with their tolerance, and the texts made from them. The
// physics is checked here by circuit theory (chain matrices); tests/spice checks it by ngspice.
#include <QtTest>
#include <cmath>
#include <limits>

#include "analysis/loss.h"
#include "analysis/part_series.h"
#include "analysis/parts_match.h"
#include "analysis/sections.h"
#include "analysis/stress.h"
#include "chain_matrix.h"
#include "design_grid.h"
#include "designed.h"
#include "series_rows.h"
#include "texts/parts_text.h"

using namespace tarvex;

Q_DECLARE_METATYPE(tarvex::PartSeries)

namespace {

const QString kMicro = QString::fromUtf8("\u00B5");
const QString kPlusMinus = QString::fromUtf8("\u00B1");

QString Q(const std::string& text) { return QString::fromStdString(text); }

Design Typical() {
  const auto design = Designed(1, 50, 200, 1000, 3);
  if (!design) qFatal("the typical design computes nothing");
  return *design;
}

// Every network over the grid of designs, each design once; then, on one frequency of the grid,
// each design in two and in three sections: ladders of four to nine parts.
std::vector<Design> GridDesigns() {
  std::vector<Design> designs;
  std::vector<Design> sectioned;
  for (int network = 1; network <= kNetworkCount; ++network) {
    for (const GridDesign& g : DesignGrid()) {
      const auto design = Designed(network, g.rs, g.rl, g.f0kHz, g.q);
      if (!design) continue;
      designs.push_back(*design);
      for (const int sections : {2, 3}) {
        if (g.f0kHz != 455) continue;
        if (const auto more = InSections(*design, sections).design) sectioned.push_back(*more);
      }
    }
  }
  designs.insert(designs.end(), sectioned.begin(), sectioned.end());
  return designs;
}

QString Named(const Design& d) {
  return QString("network %1, RS %2, RL %3, F0 %4 Hz, Q %5, %6 sections")
      .arg(d.network)
      .arg(d.rs)
      .arg(d.rl)
      .arg(d.f0)
      .arg(Q(d.q))
      .arg(d.sections);
}

// The voltage across and current through each element, worked back from the load through
// the chain matrices with RL's voltage taken as 1 and then scaled to the source's voltage.
std::vector<ElementStress> ChainStress(const Design& design, double watts) {
  const Ladder ladder = HeldLadder(design);
  std::complex<double> v = 1, i = 1 / design.rl;
  std::vector<ElementStress> stress(design.elements.size());
  std::vector<std::complex<double>> volts(stress.size()), amps(stress.size());
  for (std::size_t k = ladder.elements.size(); k-- > 0;) {
    const auto& [element, value] = ladder.elements[k];
    const std::complex<double> z = ElementImpedance(element, value, design.f0);
    if (element.place == Placement::Series) {
      volts[k] = i * z;
      amps[k] = i;
      v += i * z;
    } else {
      volts[k] = v;
      amps[k] = v / z;
      i += v / z;
    }
  }
  const double scale = 2 * std::sqrt(design.rs * watts) / std::abs(v + i * design.rs);
  for (std::size_t k = 0; k < stress.size(); ++k) {
    stress[k] = {design.elements[k].element.name, std::abs(volts[k]) * scale,
                 std::abs(amps[k]) * scale};
  }
  return stress;
}

}  // namespace

class TestParts : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    std::setlocale(LC_ALL, "");
    grid_ = GridDesigns();
  }

  // The typical design, network 1 with RS 50, RL 200, F0 1000 kHz and Q 3.
  void typicalDesignTexts() {
    const Design design = Typical();
    QCOMPARE(Q(LossText(LossesOf(design))),
             "loss at F0 with coil Q 50, 100, 200 and capacitor Q 1000: 0.38, 0.20, 0.11 dB");
    QCOMPARE(Q(StressText(StressAtPower(design, 1))),
             "at 1 W: C1 7.07 V 173 mA, L2 18.9 V 224 mA, C3 14.1 V 212 mA "
             "(rms, times the square root of the power in watts)");
    QCOMPARE(Q(StressTextAt(StressAtPower(design, 100))),
             "at 100 W: C1 70.7 V 1.73 A, L2 189 V 2.24 A, C3 141 V 2.12 A (rms)");
    // A loss this small needs no warning; at Q 50 the coils take half the power.
    QCOMPARE(HighLossText(LossesOf(design)), std::string());
    const std::optional<Design> sharp = Designed(1, 50, 200, 1000, 50);
    QVERIFY(sharp);
    QCOMPARE(Q(HighLossText(LossesOf(*sharp))),
             "only 50 % of the power reaches RL with coil Q 100 and capacitor Q 1000");
    // The crest of a sine is √2 times its rms: 70.7 V rms across C1 at 100 W is 100 V.
    QCOMPARE(Q(PeakVoltageText(StressAtPower(design, 100))),
             "peak voltage at 100 W: C1 100 V, L2 267 V, C3 200 V");
    QCOMPARE(PeakVoltageText(StressAtPower(design, 0)), std::string());
    QCOMPARE(StressTextAt(StressAtPower(design, -100)), std::string());
    QCOMPARE(StressTextAt(StressAtPower(design, std::numeric_limits<double>::infinity())),
             std::string());
    QCOMPARE(Q(PartsNetlist(design, PartSeries::E24)),
             "* Tarvex Design network 1: shunt C1, series L2, shunt C3\n"
             "* Values: the nearest E24 parts (+/-5 %)\n"
             "* RS 50 ohm, RL 200 ohm, F0 1000000 Hz, Q 3, total corrected Q 4.22\n"
             "* Nodes: in on the source side, out on the load side, 0 ground\n"
             ".subckt TARVEX_N1 in out\n"
             "C1 in 0 3.90000e-09\n"
             "L2 in out 1.30000e-05\n"
             "C3 out 0 2.40000e-09\n"
             ".ends\n");
  }

  void seriesTexts_data() {
    QTest::addColumn<PartSeries>("series");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("values");
    for (const SeriesRow& row : TypicalSeriesRows()) {
      QTest::newRow(row.name) << row.series << QString::fromUtf8(row.line)
                              << QString::fromUtf8(row.values);
    }
  }

  void seriesTexts() {
    QFETCH(PartSeries, series);
    QFETCH(QString, line);
    QFETCH(QString, values);
    const Design design = Typical();
    QCOMPARE(Q(PartsLine(design, series, MatchOfParts(design, series))), line);
    QCOMPARE(Q(PartValuesCopy(design, series)), values);
  }

  // The loss against the chain matrices, for every network over the grid, alone and in sections,
  // and each coil Q; a network of ideal parts loses nothing.
  void lossByCircuitTheory() {
    for (const Design& design : grid_) {
      const Ladder ladder = HeldLadder(design);
      for (const double coil : kCoilQs) {
        const PartQ q{coil, kCapacitorQ};
        const double expected = -10 * std::log10(ChainGain(ladder, design.f0, q));
        const double loss = InsertionLossDb(design, q);
        QVERIFY2(
            std::fabs(loss - expected) <= 1e-6 * std::max(1.0, expected),
            qPrintable(
                Named(design) +
                QString(", coil Q %1: %2 dB, expected %3 dB").arg(coil).arg(loss).arg(expected)));
      }
      QVERIFY2(InsertionLossDb(design, {}) < 1e-4, qPrintable(Named(design)));
    }
  }

  // The stress against the chain matrices worked from the load, and against what a matched
  // lossless network must do: the load takes all the power, so the voltage across RL is
  // sqrt(RL·P), and the input sits at half the source's voltage, sqrt(RS·P).
  void stressByCircuitTheory() {
    for (const Design& design : grid_) {
      const double watts = 100;
      const std::vector<ElementStress> stress = StressAt(design, watts);
      const std::vector<ElementStress> expected = ChainStress(design, watts);
      QCOMPARE(stress.size(), design.elements.size());
      for (std::size_t k = 0; k < stress.size(); ++k) {
        QCOMPARE(stress[k].name, design.elements[k].element.name);
        QVERIFY2(std::fabs(stress[k].volts / expected[k].volts - 1) < 1e-6 &&
                     std::fabs(stress[k].amps / expected[k].amps - 1) < 1e-6,
                 qPrintable(Named(design) + " " + QString::fromUtf8(stress[k].name.data(), 2)));
      }
      const ElementStress& first = stress.front();
      const ElementStress& last = stress.back();
      const bool firstShunt = design.elements.front().element.place == Placement::Shunt;
      const bool lastShunt = design.elements.back().element.place == Placement::Shunt;
      const double inFigure = firstShunt ? first.volts : first.amps * design.rs;
      const double outFigure = lastShunt ? last.volts : last.amps * design.rl;
      QVERIFY2(std::fabs(inFigure / std::sqrt(design.rs * watts) - 1) < 1e-3,
               qPrintable(Named(design)));
      QVERIFY2(std::fabs(outFigure / std::sqrt(design.rl * watts) - 1) < 1e-3,
               qPrintable(Named(design)));
    }
  }

  // The return loss of the parts and of every corner of the tolerance, by the chain matrices, on
  // three parts and on the longer ladders of sections.
  void toleranceCornersByCircuitTheory() {
    for (const Design& design : grid_) {
      // The parts' rounding differs from decade to decade; two frequencies of the grid show
      // enough of it, and keep the test quick.
      if (design.f0 > 1e6) continue;
      for (const PartSeries series : kPartSeries) {
        // Of the ladders in sections, whose corners are many, one series is enough.
        if (design.sections > 1 && series != kDefaultPartSeries) continue;
        const PartsMatch match = MatchOfParts(design, series);
        const Ladder parts = PartsLadder(design, series);
        QCOMPARE(match.parts.size(), parts.elements.size());
        const double nominal = std::min(ChainReturnLossDb(parts, design.f0), 200.0);
        double worst = nominal;
        const double tolerance = SeriesInfo(series).fraction;
        // Each part low or high: a count whose bits are the parts, 512 corners of nine parts.
        Ladder built = parts;
        for (unsigned corner = 0; corner < 1u << parts.elements.size(); ++corner) {
          for (std::size_t k = 0; k < built.elements.size(); ++k) {
            built.elements[k].second =
                parts.elements[k].second * (1 + ((corner >> k) & 1 ? tolerance : -tolerance));
          }
          worst = std::min(worst, ChainReturnLossDb(built, design.f0));
        }
        const QString row = Named(design) + " " + SeriesInfo(series).name.data();
        QVERIFY2(
            std::fabs(match.returnLossDb - nominal) < 1e-3 * std::max(1.0, nominal),
            qPrintable(row + QString(": %1, expected %2").arg(match.returnLossDb).arg(nominal)));
        QVERIFY2(
            std::fabs(match.worstReturnLossDb - worst) < 1e-3 * std::max(1.0, worst),
            qPrintable(row +
                       QString(": worst %1, expected %2").arg(match.worstReturnLossDb).arg(worst)));
      }
    }
  }

  void extremeDesigns_data() {
    QTest::addColumn<int>("network");
    QTest::addColumn<double>("rs");
    QTest::addColumn<double>("rl");
    QTest::addColumn<double>("f0kHz");
    QTest::addColumn<double>("q");
    QTest::addColumn<QString>("says");  // a plain bound the texts must show, if any
    QTest::newRow("Q 1E+30: the loss is beyond 200 dB")
        << 1 << 50.0 << 200.0 << 1000.0 << 1e30
        << "loss at F0 with coil Q 50, 100, 200 and "
           "capacitor Q 1000: over 200 dB, over 200 dB, "
           "over 200 dB";
    QTest::newRow("RS 1E+30: stress beyond tera")
        << 1 << 1e30 << 1e30 << 1000.0 << 2.0 << "over 999 TV";
    QTest::newRow("RS 1E-05, RL 1E+100: stress below atto")
        << 3 << 1e-5 << 1e100 << 1e-5 << 1e100 << "under 1.00 aV";
    QTest::newRow("F0 1E+100 Hz") << 13 << 1e-5 << 1e100 << 1e97 << 1.0 << "over 200 dB";
    // With RS equal to RL, a Q much below 1E-03 loses digits in Q² + 1 - RL/RS: no values.
    QTest::newRow("all at 1E-05, Q 1E-03") << 1 << 1e-5 << 1e-5 << 1e-5 << 1e-3 << "";
    QTest::newRow("all at 1E+100") << 2 << 1e100 << 1e100 << 1e97 << 1e100 << "";
    QTest::newRow("network 14, F0 1E-05 kHz") << 14 << 1.0 << 1e100 << 1e-5 << 3.0 << "";
  }

  // No figure may be infinite, not a number or negative: a design beyond what the figures can
  // show says so in words.
  void extremeDesigns() {
    QFETCH(int, network);
    QFETCH(double, rs);
    QFETCH(double, rl);
    QFETCH(double, f0kHz);
    QFETCH(double, q);
    QFETCH(QString, says);
    const auto design = Designed(network, rs, rl, f0kHz, q);
    QVERIFY(design);
    QStringList texts{Q(LossText(LossesOf(*design))), Q(HighLossText(LossesOf(*design))),
                      Q(StressText(StressAtPower(*design, 1))),
                      Q(StressTextAt(StressAtPower(*design, 100))),
                      Q(PeakVoltageText(StressAtPower(*design, 100)))};
    for (const PartSeries series : kPartSeries) {
      texts << Q(PartsLine(*design, series, MatchOfParts(*design, series)));
    }
    const QString all = texts.join('\n');
    const QRegularExpression bad("inf|nan|(^|[\\s,:(])-",
                                 QRegularExpression::CaseInsensitiveOption);
    QVERIFY2(!bad.match(all).hasMatch(), qPrintable(all));
    QVERIFY2(all.contains(says), qPrintable(all));
  }

 private:
  std::vector<Design> grid_;  // every network over the grid of designs, and in sections
};

QTEST_APPLESS_MAIN(TestParts)
#include "test_parts.moc"
