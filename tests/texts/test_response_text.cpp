// What the response means, in words: the character of each network, the -3 dB band wherever
// it lies, the harmonics, and texts that stay true at any input the window admits.
#include <QtTest>
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

#include "analysis/band.h"
#include "analysis/character.h"
#include "analysis/response_plot.h"
#include "chain_matrix.h"
#include "designed.h"
#include "network_rows.h"
#include "stated_text.h"
#include "texts/response_text.h"

using namespace tarvex;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

Ladder DesignedLadder(int network, double rs, double rl, double q, double f0kHz = 1000) {
  const auto design = Designed(network, rs, rl, f0kHz, q);
  if (!design) qFatal("network %d, RS %g, RL %g, Q %g computes nothing", network, rs, rl, q);
  return HeldLadder(*design);
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

double ChainDb(const Ladder& ladder, double hz) { return 10 * std::log10(ChainGain(ladder, hz)); }

double ChainVswr(const Ladder& ladder, double hz) {
  const double gamma = std::pow(10.0, -ChainReturnLossDb(ladder, hz) / 20);
  return (1 + gamma) / (1 - gamma);
}

// The passbands and their text against the chain matrices, sampled 500 times a decade over
// the whole search (see everyBandHolds).
void CheckPassbands(const Ladder& ladder, double f0, const Passbands& passbands,
                    const QString& text) {
  const std::vector<Passband>& bands = passbands.bands;
  QCOMPARE(passbands.gaps.size(), bands.empty() ? 0 : bands.size() - 1);
  std::vector<double> edges;
  for (const Passband& b : bands) {
    for (const std::optional<double>& hz : {b.low, b.high}) {
      if (hz) edges.push_back(*hz);
    }
  }
  QVERIFY(std::is_sorted(edges.begin(), edges.end()));
  const std::vector<double> stated = StatedFrequencies(text);
  // The edges come first, then (several bands) the dips, then (one band) the width.
  QVERIFY2(stated.size() >= edges.size(), qPrintable(text));
  for (std::size_t i = 0; i < edges.size(); ++i) {
    QVERIFY2(
        std::fabs(ChainDb(ladder, stated[i]) + 3) <= 0.02,
        qPrintable(text +
                   QString(": %1 dB at %2 Hz").arg(ChainDb(ladder, stated[i])).arg(stated[i])));
    if (i > 0) QVERIFY2(stated[i] > stated[i - 1], qPrintable(text));
  }
  const auto inBand = [&](double hz) {
    return std::any_of(bands.begin(), bands.end(), [hz](const Passband& b) {
      return (!b.low || *b.low <= hz) && (!b.high || hz <= *b.high);
    });
  };
  const auto nearAnEdge = [&](double hz) {
    return std::any_of(edges.begin(), edges.end(),
                       [hz](double e) { return std::fabs(hz / e - 1) < 1e-9; });
  };
  constexpr int kPerDecade = 500;
  const int count = 12 * kPerDecade;
  std::vector<std::pair<double, double>> samples;  // hz, dB
  for (int i = 0; i <= count; ++i) {
    const double hz = f0 / 1e6 * std::pow(10.0, static_cast<double>(i) / kPerDecade);
    const double db = ChainDb(ladder, hz);
    samples.emplace_back(hz, db);
    if (nearAnEdge(hz) || std::fabs(db + 3) < 1e-9) continue;
    if (inBand(hz) != (db >= -3))
      QFAIL(qPrintable(text + QString(": %1 dB at %2 Hz").arg(db).arg(hz)));
  }
  for (std::size_t g = 0; g < passbands.gaps.size(); ++g) {
    const GainDip& dip = passbands.gaps[g];
    const double from = *bands[g].high;
    const double to = *bands[g + 1].low;
    QVERIFY2(from < dip.hz && dip.hz < to, qPrintable(text));
    QVERIFY(std::fabs(ChainDb(ladder, dip.hz) - dip.gainDb) < 1e-6);
    for (const auto& [hz, db] : samples) {
      if (hz > from && hz < to && db < dip.gainDb - 1e-6) QFAIL(qPrintable(text));
    }
  }
}

}  // namespace

class TestResponseText : public QObject {
  Q_OBJECT

 private slots:

  void character_data() {
    QTest::addColumn<int>("network");
    QTest::addColumn<QString>("text");
    const QString low = "low-pass, passes DC at -1.94 dB";
    const QString high = "high-pass, passes high frequencies at -1.94 dB";
    const QString band = "band-pass, blocks DC and high frequencies";
    const QString kinds[] = {low,  high, band, band, low,  high, band,
                             band, band, band, band, band, low,  high};
    for (int n = 1; n <= kNetworkCount; ++n) {
      QTest::newRow(qPrintable(DescribeArrangement(n).c_str())) << n << kinds[n - 1];
    }
  }

  // From the elements alone: a series L or shunt C lets DC through, a series C or shunt L
  // stops it; high frequencies meet the reverse. 50 and 200 ohms pass at -1.94 dB.
  void character() {
    QFETCH(int, network);
    QFETCH(QString, text);
    QCOMPARE(Text(CharacterText(CharacterFiguresOf(DesignedLadder(network, 50, 200, 3)))), text);
  }

  void wording_data() {
    QTest::addColumn<int>("network");
    QTest::addColumn<double>("rs");
    QTest::addColumn<double>("rl");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("low-pass") << 1 << 50.0 << 200.0 << "low-pass, passes DC at -1.94 dB"
                              << "Low-pass: passes DC at -1.94 dB, blocks high frequencies";
    QTest::newRow("high-pass, RS = RL")
        << 6 << 50.0 << 50.0 << "high-pass, passes high frequencies at 0.00 dB"
        << "High-pass: passes high frequencies at 0.00 dB, blocks DC";
    QTest::newRow("band-pass") << 9 << 50.0 << 200.0 << "band-pass, blocks DC and high frequencies"
                               << "Band-pass: blocks DC and high frequencies";
    // 4 · 1 · 10000 / 10001² is -33.98 dB: below -3 dB, DC lies outside every band and is
    // not said to pass.
    QTest::newRow("low-pass, DC below -3 dB")
        << 1 << 1.0 << 10000.0 << "low-pass, DC at -33.98 dB"
        << "Low-pass: DC at -33.98 dB, blocks high frequencies";
    QTest::newRow("high-pass, high frequencies below -3 dB")
        << 2 << 1.0 << 10000.0 << "high-pass, high frequencies at -33.98 dB"
        << "High-pass: high frequencies at -33.98 dB, blocks DC";
    // Either side of -3 dB: 5.83 to 1 passes at -3.01 dB, 5.75 to 1 at -2.97 dB.
    QTest::newRow("low-pass, 5.83 to 1") << 13 << 10.0 << 58.3 << "low-pass, DC at -3.01 dB"
                                         << "Low-pass: DC at -3.01 dB, blocks high frequencies";
    QTest::newRow("low-pass, 5.75 to 1")
        << 13 << 10.0 << 57.5 << "low-pass, passes DC at -2.97 dB"
        << "Low-pass: passes DC at -2.97 dB, blocks high frequencies";
  }

  void wording() {
    QFETCH(int, network);
    QFETCH(double, rs);
    QFETCH(double, rl);
    QFETCH(QString, line);
    QFETCH(QString, sentence);
    const Ladder ladder = DesignedLadder(network, rs, rl, std::max(3.0, 1.5 * std::sqrt(rl / rs)));
    QCOMPARE(Text(CharacterText(CharacterFiguresOf(ladder))), line);
    QCOMPARE(Text(CharacterText(CharacterFiguresOf(ladder), Wording::Sentence)), sentence);
  }

  void decibelText_data() {
    QTest::addColumn<double>("db");
    QTest::addColumn<QString>("text");
    QTest::newRow("two decimals") << -1.9382 << "-1.94 dB";
    QTest::newRow("a hair below zero is not -0.00") << -0.004 << "0.00 dB";
    QTest::newRow("zero") << 0.0 << "0.00 dB";
    QTest::newRow("deep") << -123.456 << "-123.46 dB";
    QTest::newRow("floor") << -200.0 << "below -200 dB";
    QTest::newRow("not a number") << kNaN << "below -200 dB";
    QTest::newRow("minus infinity") << -kInf << "below -200 dB";
  }

  void decibelText() {
    QFETCH(double, db);
    QFETCH(QString, text);
    QCOMPARE(Text(DecibelText(db)), text);
  }

  void bandText_data() {
    QTest::addColumn<int>("network");
    QTest::addColumn<double>("rs");
    QTest::addColumn<double>("rl");
    QTest::addColumn<double>("q");
    QTest::addColumn<QString>("text");
    QTest::newRow("band-pass: both edges, the width and its share of F0")
        << 3 << 50.0 << 200.0 << 3.0
        << "-3 dB band 683.1 kHz to 1.406 MHz, 723.0 kHz wide (72.3 % of F0)";
    QTest::newRow("low-pass: from DC") << 1 << 50.0 << 200.0 << 3.0 << "-3 dB band DC to 1.220 MHz";
    QTest::newRow("high-pass: upwards")
        << 2 << 50.0 << 200.0 << 3.0 << "-3 dB band above 819.3 kHz";
    QTest::newRow("RS = RL, network 1, Q 2")
        << 1 << 50.0 << 50.0 << 2.0 << "-3 dB band DC to 1.228 MHz";
    QTest::newRow("RS = RL, network 6, Q 2")
        << 6 << 50.0 << 50.0 << 2.0 << "-3 dB band above 814.4 kHz";
    QTest::newRow("L network, close resistances: far beyond 10 F0")
        << 13 << 50.0 << 51.0 << 0.0 << "-3 dB band DC to 10.09 MHz";
    QTest::newRow("network 1, RS 1, RL 10000, Q 150: DC far below -3 dB")
        << 1 << 1.0 << 10000.0 << 150.0
        << "-3 dB band 993.3 kHz to 1.0066 MHz, 13.25 kHz wide (1.32 % of F0)";
    QTest::newRow("Q 1000 band-pass: a share below one percent")
        << 3 << 50.0 << 200.0 << 1000.0
        << "-3 dB band 999.0 kHz to 1.001 MHz, 1.995 kHz wide (0.200 % of F0)";
    // A low-pass with RS = RL passes DC whole, dips just below -3 dB and passes again around
    // F0. The dip lies at F0 / √3 of the module's F0, whose 3.14159 for π puts it 0.84 ppm
    // below 577.350 kHz: at 577.34978 kHz.
    QTest::newRow("RS = RL, network 1, Q 3: two bands and the dip between")
        << 1 << 50.0 << 50.0 << 3.0
        << "-3 dB bands DC to 480.3 kHz and 669.3 kHz to 1.150 MHz; between them the gain "
           "falls to -3.18 dB at 577.3 kHz";
    QTest::newRow("RS = RL, network 5, Q 3: the same")
        << 5 << 50.0 << 50.0 << 3.0
        << "-3 dB bands DC to 480.3 kHz and 669.3 kHz to 1.150 MHz; between them the gain "
           "falls to -3.18 dB at 577.3 kHz";
    QTest::newRow("RS = RL, network 2, Q 3: the high-pass mirror, dip at √3 F0")
        << 2 << 50.0 << 50.0 << 3.0
        << "-3 dB bands 869.9 kHz to 1.494 MHz and above 2.082 MHz; between them the gain "
           "falls to -3.18 dB at 1.732 MHz";
    QTest::newRow("RS = RL, network 6, Q 100") << 6 << 50.0 << 50.0 << 100.0
                                               << "-3 dB bands 995.07 kHz to 1.00505 MHz and "
                                                  "above 100.2 MHz; between them the gain falls "
                                                  "to -31.71 dB at 1.732 MHz";
    QTest::newRow("Q 500: DC passes at -1.94 dB, then six digits for the band at F0")
        << 1 << 50.0 << 200.0 << 500.0
        << "-3 dB bands DC to 1.754 kHz and 998.67 kHz to 1.00133 MHz; between them the gain "
           "falls to -43.19 dB at 577.3 kHz";
    QTest::newRow("Q 1000: seven digits")
        << 1 << 50.0 << 200.0 << 1000.0
        << "-3 dB bands DC to 877.1 Hz and 999.333 kHz to 1.000664 MHz; between them the gain "
           "falls to -49.21 dB at 577.3 kHz";
  }

  void bandText() {
    QFETCH(int, network);
    QFETCH(double, rs);
    QFETCH(double, rl);
    QFETCH(double, q);
    QFETCH(QString, text);
    const Ladder ladder = DesignedLadder(network, rs, rl, q);
    QCOMPARE(Text(BandText(ladder, 1e6, EveryPassband(ladder, 1e6))), text);
  }

  // A ladder whose values are three times the design's matches near F0 / 3 instead: its band
  // lies there, F0 is in none, and the match's text has nothing to add.
  void bandAwayFromF0() {
    Ladder ladder = DesignedLadder(3, 50, 200, 3);
    for (auto& [element, value] : ladder.elements) value *= 3;
    const Passbands passbands = EveryPassband(ladder, 1e6);
    const Band band = BandHolding(passbands, 1e6);
    QVERIFY(!band.matched);
    const QString text = Text(BandText(ladder, 1e6, passbands));
    QCOMPARE(text, QString("-3 dB band 227.7 kHz to 468.7 kHz, 241.0 kHz wide (24.1 % of F0)"));
    CheckPassbands(ladder, 1e6, passbands, text);
    QCOMPARE(Text(MatchText(ladder, 1e6, band)), QString());
    QVERIFY(PlotResponse(ladder, 1e6).zoom.empty());
  }

  // A coil in series between 1 ohm and 1 Mohm passes at most 4 · 10^-6: no band anywhere.
  void noBandAnywhere() {
    const Ladder ladder{1, 1e6, {{NetworkArrangement(5).elements()[0], 1e-6}}};
    QVERIFY(EveryPassband(ladder, 1e6).bands.empty());
    QCOMPARE(Text(BandText(ladder, 1e6, EveryPassband(ladder, 1e6))),
             QString("no -3 dB band at F0"));
  }

  // A five-element Chebyshev high-pass of 4 dB ripple between 50 ohms, cut off at 1 MHz
  // (g = 3.7451, 0.8025, 4.6380, 0.8025, 3.7451): three bands, the last one open above, with
  // dips of -4.00 dB at 1.236 and 3.236 MHz between them. Edges and dips from the same chain
  // matrices worked separately (1.007850, 1.141640, 1.370804, 2.352509 and 5.315123 MHz).
  void threeBands() {
    const auto c = NetworkArrangement(4).elements();  // shunt C1, series C2, shunt L3
    const NetworkElement shuntL = c[2];
    const NetworkElement seriesC = c[1];
    const Ladder ladder{50,
                        50,
                        {{shuntL, 1.9202936570996676e-06},
                         {seriesC, 4.850719612429794e-09},
                         {shuntL, 1.495475922233965e-06},
                         {seriesC, 4.850719612429794e-09},
                         {shuntL, 1.9202936570996676e-06}}};
    const Passbands passbands = EveryPassband(ladder, 1e6);
    const QString text = Text(BandText(ladder, 1e6, passbands));
    QCOMPARE(text, QString("-3 dB bands 1.008 MHz to 1.142 MHz, 1.371 MHz to 2.353 MHz and above "
                           "5.315 MHz; between them the gain falls to -4.00 dB at 1.236 MHz and "
                           "-4.00 dB at 3.236 MHz"));
    QVERIFY2(IsBandText(text), qPrintable(text));
    CheckPassbands(ladder, 1e6, passbands, text);
  }

  void everyBandHolds_data() {
    AddDesignRows({std::sqrt(3.0) * 1.02, 3.0, 10.0, 100.0, 1000.0}, {0.5, 2.0, 3.0, 40.0, 1000.0});
    // A low-pass between resistances more than 5.83 apart passes DC below -3 dB: its band
    // has a lower edge after all.
    QTest::newRow("network 1, RS 50, RL 1000, Q 5") << 1 << 50.0 << 1000.0 << 5.0;
    QTest::newRow("network 13, RS 1, RL 1000") << 13 << 1.0 << 1000.0 << 0.0;
    QTest::newRow("network 14, RS 1, RL 1000") << 14 << 1.0 << 1000.0 << 0.0;
  }

  // Whatever the form, the text is true, as the chain matrices tell sampled densely over the
  // whole search from F0 / 10^6 to 10^6 · F0: each stated edge, as written, is within 0.02 dB
  // of -3 dB; every sample inside a band is at or above -3 dB and every sample outside all of
  // them below it; each dip lies in its gap, is the gain there, and no sample of the gap goes
  // deeper. The band holding F0 is one of them.
  void everyBandHolds() {
    QFETCH(int, network);
    QFETCH(double, rs);
    QFETCH(double, rl);
    QFETCH(double, q);
    const double f0 = 1e6;
    const Ladder ladder = DesignedLadder(network, rs, rl, q);
    const Passbands passbands = EveryPassband(ladder, f0);
    const QString text = Text(BandText(ladder, f0, passbands));
    QVERIFY2(IsBandText(text), qPrintable(text));
    QVERIFY(BandHolding(passbands, f0).matched);
    CheckPassbands(ladder, f0, passbands, text);
  }

  void vswrText_data() {
    QTest::addColumn<int>("network");
    QTest::addColumn<double>("rs");
    QTest::addColumn<double>("rl");
    QTest::addColumn<double>("q");
    QTest::addColumn<double>("f0kHz");
    QTest::addColumn<QString>("text");
    QTest::newRow("both ranges around F0")
        << 1 << 50.0 << 200.0 << 3.0 << 1000.0
        << "VSWR 1.5 or less: 935.5 kHz to 1.055 MHz; 2 or less: 879.2 kHz to 1.091 MHz";
    QTest::newRow("L network, close resistances: from DC")
        << 13 << 50.0 << 51.0 << 0.0 << 1000.0
        << "VSWR 1.5 or less: DC to 4.649 MHz; 2 or less: DC to 6.059 MHz";
    QTest::newRow("RS = RL, high-pass of low Q: upwards")
        << 2 << 50.0 << 50.0 << 0.5 << 1000.0
        << "VSWR 1.5 or less: above 654.3 kHz; 2 or less: above 574.4 kHz";
    QTest::newRow("Q 10^7: the match has left F0")
        << 1 << 50.0 << 200.0 << 1e7 << 1000.0
        << "VSWR 1.5 or less: not even at F0; 2 or less: not even at F0";
    QTest::newRow("RS 1, RL 10000, Q 150: five digits")
        << 1 << 1.0 << 1e4 << 150.0 << 1000.0
        << "VSWR 1.5 or less: 998.64 kHz to 1.00135 MHz; 2 or less: 997.65 kHz to 1.00234 MHz";
    // At 13.971 MHz the VSWR is 1.5065: one digit more.
    QTest::newRow("network 5, RS = RL, F0 14 MHz, Q 50")
        << 5 << 50.0 << 50.0 << 50.0 << 14000.0
        << "VSWR 1.5 or less: 13.9713 MHz to 14.0285 MHz; 2 or less: 13.9502 MHz to 14.0492 MHz";
    // Ends a few hertz apart: at 999.998 kHz, which tells the lower end from 1.00000 MHz, the
    // VSWR is 1.73, so it takes one digit more again.
    QTest::newRow("network 10, RS 0.017, RL 12, Q 240000")
        << 10 << 0.017 << 12.0 << 240000.0 << 1000.0
        << "VSWR 1.5 or less: 999.9983 kHz to 1.00000 MHz; 2 or less: 999.99768 kHz to 1.00000063 "
           "MHz";
  }

  // Each end, as written, within 0.005 of its VSWR by the chain matrices; inside the range the
  // VSWR stays within the limit, and just beyond each end it does not.
  void vswrText() {
    QFETCH(int, network);
    QFETCH(double, rs);
    QFETCH(double, rl);
    QFETCH(double, q);
    QFETCH(double, f0kHz);
    QFETCH(QString, text);
    const Ladder ladder = DesignedLadder(network, rs, rl, q, f0kHz);
    const ResponsePlot plot = PlotResponse(ladder, f0kHz * 1e3);
    QCOMPARE(Text(VswrText(ladder, plot.closeMatch, plot.looseMatch)), text);
    const std::vector<double> stated = StatedFrequencies(text);
    std::size_t next = 0;
    for (const VswrRange* range : {&plot.closeMatch, &plot.looseMatch}) {
      if (!range->atF0) {
        QVERIFY(ChainVswr(ladder, 1e6) > range->limit);
        continue;
      }
      for (const std::optional<double>& end : {range->low, range->high}) {
        if (!end) continue;
        const double written = stated.at(next++);
        QVERIFY2(std::fabs(ChainVswr(ladder, written) - range->limit) <= 0.005, qPrintable(text));
        const double beyond = end == range->low ? *end * (1 - 1e-6) : *end * (1 + 1e-6);
        QVERIFY(ChainVswr(ladder, beyond) > range->limit);
      }
      const double low = range->low.value_or(1);
      const double high = range->high.value_or(1e12);
      for (int i = 0; i <= 2000; ++i) {
        const double hz = low * std::pow(high / low, i / 2000.0);
        if (ChainVswr(ladder, hz) > range->limit * (1 + 1e-9)) QFAIL(qPrintable(text));
      }
    }
    QCOMPARE(next, stated.size());
  }

  void printedEndsHold_data() {
    QTest::addColumn<int>("network");
    QTest::addColumn<double>("rs");
    QTest::addColumn<double>("rl");
    QTest::addColumn<double>("f0kHz");
    QTest::addColumn<double>("q");
    // Four digits put the end of the VSWR 1.5 range at 13.971 MHz, where the VSWR is 1.5065.
    QTest::newRow("network 5, RS = RL, F0 14 MHz, Q 50") << 5 << 50.0 << 50.0 << 14000.0 << 50.0;
    // A VSWR 1.5 range about 2 Hz wide, 0.84 ppm below F0: told apart from its upper end at
    // 1.00000 MHz, its lower end must not stop at 999.998 kHz, where the VSWR is 1.73.
    QTest::newRow("network 10, RS 0.017, RL 12, Q 240000")
        << 10 << 0.017 << 12.0 << 1000.0 << 240000.0;
    QTest::newRow("network 1, Q 100000") << 1 << 50.0 << 200.0 << 1000.0 << 1e5;
    QTest::newRow("network 1, Q 1000000") << 1 << 50.0 << 200.0 << 1000.0 << 1e6;
    QTest::newRow("network 9, Q 300000") << 9 << 50.0 << 200.0 << 1000.0 << 3e5;
    QTest::newRow("network 6, RS = RL, Q 50000") << 6 << 50.0 << 50.0 << 1000.0 << 5e4;
    QTest::newRow("network 12, RS 1, RL 10000, F0 30 MHz, Q 1500")
        << 12 << 1.0 << 1e4 << 30000.0 << 1500.0;
  }

  // Every band edge, as written, within 0.02 dB of -3 dB and every end of a VSWR range within
  // 0.005 of its limit, by the chain matrices, however few hertz apart the ends lie; the
  // frequencies of each text rise from one to the next.
  void printedEndsHold() {
    QFETCH(int, network);
    QFETCH(double, rs);
    QFETCH(double, rl);
    QFETCH(double, f0kHz);
    QFETCH(double, q);
    const Ladder ladder = DesignedLadder(network, rs, rl, q, f0kHz);
    const double f0 = f0kHz * 1e3;
    const ResponsePlot plot = PlotResponse(ladder, f0);
    const QString band = Text(BandText(ladder, f0, plot.passbands));
    std::size_t edges = 0;
    for (const Passband& b : plot.passbands.bands) edges += b.low.has_value() + b.high.has_value();
    const std::vector<double> stated = StatedFrequencies(band);
    QVERIFY2(stated.size() >= edges, qPrintable(band));
    for (std::size_t i = 0; i < edges; ++i) {
      QVERIFY2(std::fabs(ChainDb(ladder, stated[i]) + 3) <= 0.02,
               qPrintable(band + QString(": %1 dB at %2 Hz")
                                     .arg(ChainDb(ladder, stated[i]))
                                     .arg(stated[i], 0, 'g', 17)));
      if (i > 0) QVERIFY2(stated[i] > stated[i - 1], qPrintable(band));
    }
    for (const VswrRange* range : {&plot.closeMatch, &plot.looseMatch}) {
      const QString text = Text(VswrText(ladder, *range, *range));
      const std::vector<double> ends = StatedFrequencies(text.section("; ", 0, 0));
      QCOMPARE(ends.size(), std::size_t(range->low.has_value() + range->high.has_value()));
      for (double hz : ends) {
        QVERIFY2(std::fabs(ChainVswr(ladder, hz) - range->limit) <= 0.005,
                 qPrintable(text + QString(": VSWR %1 at %2 Hz")
                                       .arg(ChainVswr(ladder, hz))
                                       .arg(hz, 0, 'g', 17)));
      }
      if (ends.size() == 2) QVERIFY2(ends[0] < ends[1], qPrintable(text));
    }
  }

  // The range with every frequency in it: RS = RL and a coil of no size.
  void vswrEveryFrequency() {
    const Ladder ladder{50, 50, {{NetworkArrangement(5).elements()[0], 1e-30}}};
    const ResponsePlot plot = PlotResponse(ladder, 1e6);
    QCOMPARE(Text(VswrText(ladder, plot.closeMatch, plot.looseMatch)),
             QString("VSWR 1.5 or less: every frequency; 2 or less: every frequency"));
  }

  void nearF0_data() {
    QTest::addColumn<int>("network");
    QTest::addColumn<double>("rs");
    QTest::addColumn<double>("rl");
    QTest::addColumn<double>("q");
    QTest::addColumn<QString>("text");  // empty: only checked against the chain matrices
    QTest::newRow("low-pass, Q 3")
        << 1 << 50.0 << 200.0 << 3.0
        << "Gain 10 % below F0 -0.38 dB, 5 % below -0.11 dB, 2 % below -0.02 dB, 1 % below "
           "-0.01 dB; 1 % above -0.01 dB, 2 % above -0.02 dB, 5 % above -0.14 dB, 10 % above "
           "-0.62 dB";
    QTest::newRow("band-pass, Q 1000")
        << 9 << 50.0 << 200.0 << 1000.0
        << "Gain 10 % below F0 -39.81 dB, 5 % below -33.89 dB, 2 % below -26.00 dB, 1 % below "
           "-20.03 dB; 1 % above -20.08 dB, 2 % above -26.09 dB, 5 % above -34.11 dB, 10 % above "
           "-40.24 dB";
    for (const int n : {2, 5, 8, 11, 13}) {
      QTest::newRow(qPrintable(QString("network %1").arg(n)))
          << n << 50.0 << 120.0 << (n >= 13 ? 0.0 : 20.0) << QString();
    }
  }

  // The gains the close look in per cent of F0 marks, said from below F0 to above it, each to
  // the hundredth of a decibel that the chain matrices give at F0 less or more its offset.
  void nearF0() {
    QFETCH(int, network);
    QFETCH(double, rs);
    QFETCH(double, rl);
    QFETCH(double, q);
    QFETCH(QString, text);
    const Ladder ladder = DesignedLadder(network, rs, rl, q);
    const QString said = Text(NearF0Text(PlotResponse(ladder, 1e6)));
    if (!text.isEmpty()) QCOMPARE(said, text);
    const QRegularExpression figure("(\\d+) % (below|above) (?:F0 )?(-?\\d+\\.\\d\\d) dB");
    int count = 0;
    for (auto it = figure.globalMatch(said); it.hasNext(); ++count) {
      const QRegularExpressionMatch m = it.next();
      const int sign = m.captured(2) == "below" ? -1 : 1;
      const double hz = 1e6 * (1 + sign * m.captured(1).toInt() / 100.0);
      const double expected = std::round(100 * std::fmin(ChainDb(ladder, hz), 0)) / 100;
      QVERIFY2(std::abs(m.captured(3).toDouble() - expected) < 0.011,
               qPrintable(said + " at " + m.captured(1) + " % " + m.captured(2)));
    }
    QCOMPARE(count, 8);
  }

  void harmonics() {
    QCOMPARE(Text(HarmonicsText(PlotResponse(DesignedLadder(1, 50, 200, 3), 1e6))),
             QString("2F0 -19.68 dB, 3F0 -31.54 dB"));
    QCOMPARE(Text(HarmonicsText(PlotResponse(DesignedLadder(2, 50, 50, 2), 1e6))),
             QString("2F0 -1.34 dB, 3F0 -0.88 dB"));
    QCOMPARE(Text(HarmonicText("3F0", -250)), QString("3F0 below -200 dB"));
  }

  void extremeQ_data() {
    QTest::addColumn<int>("network");
    QTest::addColumn<double>("q");
    for (const int n : {1, 3, 9}) {
      // Beyond 1E+09, X1 + X2 of network 9 keeps too few digits for any values to be shown.
      for (const double q : {1e4, 1e5, 1e6, 1e8, n == 9 ? 1e9 : 1e12}) {
        QTest::newRow(qPrintable(QString("network %1, Q %2").arg(n).arg(q))) << n << q;
      }
    }
  }

  // The module's 3.14159 for π puts every match 0.8 ppm below F0. Up to where that leaves F0
  // outside the band, the edges read differently and as written lie at -3 dB; beyond it, the
  // text says there is no band at F0 and where the network does match.
  void extremeQ() {
    QFETCH(int, network);
    QFETCH(double, q);
    const double f0 = 1e6;
    const Ladder ladder = DesignedLadder(network, 50, 200, q);
    const Passbands passbands = EveryPassband(ladder, f0);
    const Band band = BandHolding(passbands, f0);
    const QString text = Text(BandText(ladder, f0, passbands));
    QVERIFY2(IsBandText(text), qPrintable(text));
    if (band.matched) {
      // The edges of the band at F0 read differently, however close.
      const std::vector<double> stated = StatedFrequencies(text);
      QVERIFY(band.low && band.high);
      const auto low =
          std::find_if(stated.begin(), stated.end(), [&](double hz) { return hz > 0.99 * f0; });
      QVERIFY2(low != stated.end() && low + 1 != stated.end() && *low < *(low + 1),
               qPrintable(text));
      return;
    }
    const QString match = Text(MatchText(ladder, f0, band));
    QVERIFY2(match.startsWith("matches at ") && match.endsWith(" ppm below F0"), qPrintable(match));
    const double hz = StatedFrequencies(match).front();
    QVERIFY2(std::fabs((1 - hz / f0) * 1e6 - 0.845) < 0.05, qPrintable(match));
  }

  void textsStayTrue_data() {
    QTest::addColumn<double>("rs");
    QTest::addColumn<double>("rl");
    QTest::addColumn<double>("f0kHz");
    QTest::addColumn<double>("q");
    QTest::newRow("everything at 1E+100") << 1e100 << 1e100 << 1e97 << 1e100;
    QTest::newRow("RS far below RL") << 1e-100 << 1e100 << 1.0 << 1e100;
    QTest::newRow("RS a hair above RL") << 50.000000001 << 50.0 << 1000.0 << 3.0;
    QTest::newRow("F0 at 1E+100 Hz") << 50.0 << 200.0 << 1e97 << 3.0;
    QTest::newRow("F0 a millihertz") << 50.0 << 200.0 << 1e-6 << 3.0;
    QTest::newRow("Q 1E+100") << 50.0 << 200.0 << 1000.0 << 1e100;
  }

  // Inputs the window admits, however extreme: every text has one of its forms, with no
  // "inf", "nan" or "-0.00", and the plot's points are finite.
  void textsStayTrue() {
    QFETCH(double, rs);
    QFETCH(double, rl);
    QFETCH(double, f0kHz);
    QFETCH(double, q);
    int designs = 0;
    for (int n = 1; n <= kNetworkCount; ++n) {
      const auto design = Designed(n, rs, rl, f0kHz, q);
      if (!design) continue;
      ++designs;
      const Ladder ladder = HeldLadder(*design);
      const ResponsePlot plot = PlotResponse(ladder, design->f0);
      const QString what = QString("network %1: ").arg(n);
      QVERIFY2(IsCharacterText(Text(CharacterText(CharacterFiguresOf(ladder)))),
               qPrintable(what + Text(CharacterText(CharacterFiguresOf(ladder)))));
      const QString band = Text(BandText(ladder, design->f0, plot.passbands));
      QVERIFY2(IsBandText(band), qPrintable(what + band));
      QVERIFY2(IsHarmonicsText(Text(HarmonicsText(plot))),
               qPrintable(what + Text(HarmonicsText(plot))));
      const QString vswr = Text(VswrText(ladder, plot.closeMatch, plot.looseMatch));
      QVERIFY2(IsVswrText(vswr), qPrintable(what + vswr));
      const QString match = Text(MatchText(ladder, design->f0, plot.band));
      QVERIFY2(match.isEmpty() || StatedFrequencies(match).size() == 1, qPrintable(match));
      for (const auto* points : {&plot.wide, &plot.zoom}) {
        for (const GainPoint& p : *points) {
          QVERIFY(std::isfinite(p.hz) && p.hz > 0 && p.gainDb >= -200 && p.gainDb <= 0);
        }
      }
    }
    QVERIFY(designs > 0);
  }
};

QTEST_APPLESS_MAIN(TestResponseText)
#include "test_response_text.moc"
