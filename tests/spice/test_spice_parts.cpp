// Real parts checked by a real simulator: ngspice, given the copied netlists rebuilt with loss
// resistances, probes or parts at the edges of their tolerance, must find the loss, the
// voltages and currents, and the return losses that the calculation reports.
#include <QRegularExpression>
#include <QtTest>
#include <cmath>
#include <numbers>
#include <vector>

#include "analysis/loss.h"
#include "analysis/parts_match.h"
#include "analysis/stress.h"
#include "analysis/trim.h"
#include "designed.h"
#include "netlist_circuit.h"
#include "network_rows.h"
#include "ngspice_ac.h"
#include "texts/design_text.h"
#include "texts/parts_text.h"
#include "texts/spice_netlist.h"

using namespace tarvex;

Q_DECLARE_METATYPE(tarvex::PartSeries)

namespace {

// A copy's name in the deck: a letter and a number ("q0", "m3").
std::string CopyName(char letter, std::size_t number) {
  std::string name(1, letter);
  name += std::to_string(number);
  return name;
}

double ReturnLossDbOf(std::complex<double> vin, double rs) {
  // The source is 1 V: the current through RS is (1 - v(in)) / RS.
  const std::complex<double> zin = vin * rs / (1.0 - vin);
  return -20 * std::log10(std::abs((zin - rs) / (zin + rs)));
}

// The voltages a text states, in volts: "C1 100 V, L2 1.42 kV" gives 100 and 1420.
std::vector<double> StatedVolts(const std::string& text) {
  static const QRegularExpression figure(R"([LC]\d (\d+(?:\.\d+)?) ([m\x{00B5}kM]?)V)");
  const QString prefixes = QString::fromUtf8("\u00B5m kM");
  std::vector<double> volts;
  for (const QRegularExpressionMatch& m : figure.globalMatch(QString::fromStdString(text))) {
    const QString prefix = m.captured(2);
    const int power = prefix.isEmpty() ? 0 : 3 * (static_cast<int>(prefixes.indexOf(prefix)) - 2);
    volts.push_back(m.captured(1).toDouble() * std::pow(10.0, power));
  }
  return volts;
}

// Circuits that share one deck, and the vectors to read from them. Starting ngspice costs far
// more than solving a few dozen small circuits, so each design gets one run.
struct Deck {
  std::string circuit;
  std::vector<std::string> vectors;
};

// Each coil and capacitor of the copied netlist gets its loss resistance at F0 in series, one
// copy for each coil Q; read: the load's voltage.
void AddLossCopies(Deck& deck, const Design& design) {
  const std::vector<ElementLine> elements = ElementLines(SpiceNetlist(design));
  const double w = 2 * std::numbers::pi * design.f0;
  for (std::size_t i = 0; i < kCoilQs.size(); ++i) {
    FlatCircuit flat{CopyName('q', i), 1, design.rs, design.rl, elements, {}, false};
    for (const ElementLine& e : elements) {
      flat.lossOhms.push_back(e.name[0] == 'L' ? w * e.value / kCoilQs[i]
                                               : 1 / (w * e.value * kCapacitorQ));
    }
    deck.circuit += flat.Text();
    deck.vectors.push_back(flat.Voltage("out"));
  }
}

// The ideal netlist with 1 W available and a 0 V source in series with each element; read:
// the voltage between each element's nodes and the current through it.
void AddStressCopy(Deck& deck, const Design& design) {
  const FlatCircuit flat{"s",       2 * std::sqrt(design.rs),           design.rs,
                         design.rl, ElementLines(SpiceNetlist(design)), {},
                         true};
  deck.circuit += flat.Text();
  for (std::size_t k = 0; k < flat.elements.size(); ++k) {
    deck.vectors.push_back(flat.Across(k));
    deck.vectors.push_back(flat.Through(k));
  }
}

// The netlist of each series' parts, first as it is and then at every corner of its tolerance;
// read: the input's voltage.
void AddCornerCopies(Deck& deck, const Design& design) {
  for (const PartSeries series : kPartSeries) {
    const std::vector<ElementLine> parts = ElementLines(PartsNetlist(design, series));
    const double tolerance = SeriesInfo(series).fraction;
    // Copy 0 is the parts as they are; copy c + 1 is corner c.
    for (std::size_t copy = 0; copy <= (std::size_t{1} << parts.size()); ++copy) {
      FlatCircuit flat{std::string(SeriesInfo(series).name) + "t" + std::to_string(copy),
                       1,
                       design.rs,
                       design.rl,
                       parts,
                       {},
                       false};
      for (std::size_t k = 0; copy > 0 && k < parts.size(); ++k) {
        flat.elements[k].value *= (((copy - 1) >> k) & 1) != 0 ? 1 + tolerance : 1 - tolerance;
      }
      deck.circuit += flat.Text();
      deck.vectors.push_back(flat.Voltage("in"));
    }
  }
}

}  // namespace

class TestSpiceParts : public QObject {
  Q_OBJECT

 private slots:
  // Every network from just above the minimum Q (1.73) to Q 100, and the networks that allow
  // RS = RL, from nearly no Q to 100.
  void realParts_data() { AddDesignRows({1.76, 3.0, 100.0}, {0.01, 2.0, 100.0}); }

  // The loss of real coils and capacitors within 0.01 dB, the stress at 1 W within 0.5 %, and
  // the return loss of the parts and its least over the tolerance's corners within 0.05 dB.
  void realParts() {
    QFETCH(int, network);
    QFETCH(double, rs);
    QFETCH(double, rl);
    QFETCH(double, q);
    const auto design = Designed(network, rs, rl, 1000, q);
    QVERIFY(design);
    QCOMPARE(ElementLines(SpiceNetlist(*design)).size(), design->elements.size());
    Deck deck;
    AddLossCopies(deck, *design);
    AddStressCopy(deck, *design);
    AddCornerCopies(deck, *design);
    const spice::VectorRun run = spice::SimulateVectors(deck.circuit, design->f0, deck.vectors);
    QVERIFY2(run.error.empty(), qPrintable(QString::fromStdString(run.error)));
    auto value = run.values.begin();

    for (const double coil : kCoilQs) {
      const double simulated = -10 * std::log10(4 * rs * std::norm(*value++) / rl);
      const double loss = InsertionLossDb(*design, {coil, kCapacitorQ});
      QVERIFY2(std::fabs(loss - simulated) <= 0.01,
               qPrintable(
                   QString("coil Q %1: %2 dB, ngspice %3 dB").arg(coil).arg(loss).arg(simulated)));
    }

    // The peak voltages as the card states them at 100 W: √2 · 10 times the rms at 1 W, to
    // three significant digits.
    const std::vector<double> peaks = StatedVolts(PeakVoltageText(StressAtPower(*design, 100)));
    QCOMPARE(peaks.size(), design->elements.size());
    auto peak = peaks.begin();
    for (const ElementStress& stress : StressAt(*design, 1)) {
      const double volts = std::abs(*value++);
      const double amps = std::abs(*value++);
      const double crest = std::numbers::sqrt2 * 10 * volts;
      QVERIFY2(std::fabs(*peak / crest - 1) <= 0.006,
               qPrintable(QString("peak %1 V, ngspice %2 V").arg(*peak).arg(crest)));
      ++peak;
      QVERIFY2(std::fabs(stress.volts / volts - 1) <= 0.005 &&
                   std::fabs(stress.amps / amps - 1) <= 0.005,
               qPrintable(QString("%1: %2 V %3 A, ngspice %4 V %5 A")
                              .arg(QString::fromUtf8(stress.name.data(), 2))
                              .arg(stress.volts)
                              .arg(stress.amps)
                              .arg(volts)
                              .arg(amps)));
    }

    const std::size_t copies = (std::size_t{1} << design->elements.size()) + 1;
    for (const PartSeries series : kPartSeries) {
      const double nominal = ReturnLossDbOf(*value, rs);
      double worst = nominal;
      for (std::size_t copy = 0; copy < copies; ++copy) {
        worst = std::min(worst, ReturnLossDbOf(*value++, rs));
      }
      const PartsMatch match = MatchOfParts(*design, series);
      const QString what = QString("%1: return loss %2 dB, worst %3 dB; ngspice %4 dB, %5 dB")
                               .arg(SeriesInfo(series).name.data())
                               .arg(match.returnLossDb)
                               .arg(match.worstReturnLossDb)
                               .arg(nominal)
                               .arg(worst);
      QVERIFY2(std::fabs(match.returnLossDb - nominal) <= 0.05, qPrintable(what));
      QVERIFY2(std::fabs(match.worstReturnLossDb - worst) <= 0.05, qPrintable(what));
    }
    QVERIFY(value == run.values.end());
  }

  // The trimmed networks in ngspice: with the fixed part at each of its three values and the
  // other two at the values found for it, the input impedance at F0 is RS within 0.01 %. All
  // the pairs of a design share one run.
  void trimmedPartsMatch_data() {
    QTest::addColumn<int>("network");
    QTest::addColumn<double>("rl");
    QTest::addColumn<double>("q");
    QTest::addColumn<PartSeries>("series");
    QTest::newRow("network 1, RL 200, Q 3, E24") << 1 << 200.0 << 3.0 << PartSeries::E24;
    QTest::newRow("network 9, RL 200, Q 50, E24") << 9 << 200.0 << 50.0 << PartSeries::E24;
    QTest::newRow("network 6, RL 50, Q 2, E12") << 6 << 50.0 << 2.0 << PartSeries::E12;
  }
  void trimmedPartsMatch() {
    QFETCH(int, network);
    QFETCH(double, rl);
    QFETCH(double, q);
    QFETCH(PartSeries, series);
    const double rs = 50;
    const auto design = Designed(network, rs, rl, 1000, q);
    QVERIFY(design);
    const std::vector<ElementLine> elements = ElementLines(SpiceNetlist(*design));
    Deck deck;
    std::vector<QString> names;
    for (const TrimPair& pair : TrimToMatch(*design, series).pairs) {
      for (const TrimSolution& s : pair.solutions) {
        FlatCircuit flat{CopyName('m', names.size()), 1, rs, rl, elements, {}, false};
        flat.elements[pair.fixed].value = s.fixed;
        flat.elements[pair.trimmed[0]].value = s.trimmed[0];
        flat.elements[pair.trimmed[1]].value = s.trimmed[1];
        deck.circuit += flat.Text();
        deck.vectors.push_back(flat.Voltage("in"));
        names.push_back(QString("%1 at %2").arg(elements[pair.fixed].name.c_str()).arg(s.fixed));
      }
    }
    // At least two pairs of each match (network 9's neighbours C1 and L2 never do).
    QVERIFY(names.size() >= 6);
    const spice::VectorRun run = spice::SimulateVectors(deck.circuit, design->f0, deck.vectors);
    QVERIFY2(run.error.empty(), qPrintable(QString::fromStdString(run.error)));
    QCOMPARE(run.values.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
      const std::complex<double> zin = run.values[i] * rs / (1.0 - run.values[i]);
      QVERIFY2(std::abs(zin / rs - 1.0) < 1e-4,
               qPrintable(names[i] + QString(": Zin %1 %2j").arg(zin.real()).arg(zin.imag())));
    }
  }
};

QTEST_GUILESS_MAIN(TestSpiceParts)
#include "test_spice_parts.moc"
