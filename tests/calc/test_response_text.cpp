// What the response means, in words: the character of each network, the -3 dB band wherever
// it lies, the harmonics, and texts that stay true at any input the window admits.
#include <QtTest>
#include <cfloat>
#include <cmath>
#include <limits>

#include "analysis/band.h"
#include "analysis/character.h"
#include "analysis/response_plot.h"
#include "designed.h"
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
    QCOMPARE(Text(CharacterText(DesignedLadder(network, 50, 200, 3))), text);
  }

  void cardWording_data() {
    QTest::addColumn<int>("network");
    QTest::addColumn<double>("rl");
    QTest::addColumn<QString>("text");
    QTest::newRow("low-pass") << 1 << 200.0
                              << "Low-pass: passes DC at -1.94 dB, blocks high frequencies";
    QTest::newRow("high-pass, RS = RL")
        << 6 << 50.0 << "High-pass: passes high frequencies at 0.00 dB, blocks DC";
    QTest::newRow("band-pass") << 9 << 200.0 << "Band-pass: blocks DC and high frequencies";
  }

  void cardWording() {
    QFETCH(int, network);
    QFETCH(double, rl);
    QFETCH(QString, text);
    QCOMPARE(Text(CharacterCardText(DesignedLadder(network, 50, rl, 3))), text);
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
    QTest::newRow("band-pass: both edges")
        << 3 << 50.0 << 200.0 << 3.0 << "-3 dB band 683.1 kHz to 1.406 MHz, loaded Q 1.38";
    QTest::newRow("low-pass: from DC") << 1 << 50.0 << 200.0 << 3.0 << "-3 dB band DC to 1.220 MHz";
    QTest::newRow("high-pass: upwards")
        << 2 << 50.0 << 200.0 << 3.0 << "-3 dB band above 819.3 kHz";
    QTest::newRow("low-pass dipping below -3 dB between DC and F0")
        << 5 << 50.0 << 50.0 << 3.0 << "-3 dB band 669.3 kHz to 1.150 MHz, loaded Q 2.08";
    QTest::newRow("RS = RL, network 1") << 1 << 50.0 << 50.0 << 2.0 << "-3 dB band DC to 1.228 MHz";
    QTest::newRow("RS = RL, network 6") << 6 << 50.0 << 50.0 << 2.0 << "-3 dB band above 814.4 kHz";
    QTest::newRow("L network, close resistances: far beyond 10 F0")
        << 13 << 50.0 << 51.0 << 0.0 << "-3 dB band DC to 10.09 MHz";
    QTest::newRow("Q 500: six digits for -3 dB")
        << 1 << 50.0 << 200.0 << 500.0 << "-3 dB band 998.67 kHz to 1.00133 MHz, loaded Q 376";
    QTest::newRow("Q 1000: seven digits")
        << 1 << 50.0 << 200.0 << 1000.0 << "-3 dB band 999.333 kHz to 1.000664 MHz, loaded Q 752";
  }

  void bandText() {
    QFETCH(int, network);
    QFETCH(double, rs);
    QFETCH(double, rl);
    QFETCH(double, q);
    QFETCH(QString, text);
    const Ladder ladder = DesignedLadder(network, rs, rl, q);
    QCOMPARE(Text(BandText(ladder, 1e6)), text);
  }

  void unmatchedHasNoBand() {
    Ladder ladder = DesignedLadder(3, 50, 200, 3);
    for (auto& [element, value] : ladder.elements) value *= 3;
    const Band band = MinusThreeDbBand(ladder, 1e6);
    QVERIFY(!band.matched);
    QCOMPARE(Text(BandText(ladder, 1e6, band)), QString("no -3 dB band at F0"));
    QCOMPARE(Text(MatchText(ladder, 1e6, band)), QString());
    QVERIFY(PlotResponse(ladder, 1e6).zoom.empty());
  }

  void bandHoldsAroundF0_data() {
    QTest::addColumn<int>("network");
    QTest::addColumn<double>("rs");
    QTest::addColumn<double>("rl");
    QTest::addColumn<double>("q");
    for (int n = 1; n <= kNetworkCount; ++n) {
      for (const double q : {std::sqrt(3.0) * 1.02, 3.0, 10.0, 100.0, 1000.0}) {
        QTest::newRow(qPrintable(QString("network %1, RS 50, RL 200, Q %2").arg(n).arg(q)))
            << n << 50.0 << 200.0 << q;
      }
    }
    // A low-pass between resistances more than 5.83 apart passes DC below -3 dB: its band
    // has a lower edge after all.
    QTest::newRow("network 1, RS 50, RL 1000, Q 5") << 1 << 50.0 << 1000.0 << 5.0;
    QTest::newRow("network 13, RS 1, RL 1000") << 13 << 1.0 << 1000.0 << 0.0;
    QTest::newRow("network 14, RS 1, RL 1000") << 14 << 1.0 << 1000.0 << 0.0;
    for (const int n : {1, 2, 5, 6}) {
      for (const double q : {0.5, 2.0, 40.0, 1000.0}) {
        QTest::newRow(qPrintable(QString("network %1, RS = RL, Q %2").arg(n).arg(q)))
            << n << 50.0 << 50.0 << q;
      }
    }
  }

  // Whatever the form, the text is true: each stated edge, as written, is within 0.02 dB of
  // -3 dB; the gain stays at or above -3 dB everywhere between the edges (or from DC, or up
  // to any frequency); and a band that reaches DC or beyond every frequency does so because
  // the network passes there at -3 dB or better.
  void bandHoldsAroundF0() {
    QFETCH(int, network);
    QFETCH(double, rs);
    QFETCH(double, rl);
    QFETCH(double, q);
    const double f0 = 1e6;
    const Ladder ladder = DesignedLadder(network, rs, rl, q);
    const Band band = MinusThreeDbBand(ladder, f0);
    const QString text = Text(BandText(ladder, f0, band));
    QVERIFY2(IsBandText(text), qPrintable(text));
    QVERIFY(band.matched);
    const std::vector<double> stated = StatedFrequencies(text);
    QCOMPARE(stated.size(), std::size_t{band.low.has_value()} + band.high.has_value());
    for (const double hz : stated) {
      QVERIFY2(std::fabs(GainDb(ladder, hz) + 3) <= 0.02,
               qPrintable(text + QString(": %1 dB at %2 Hz").arg(GainDb(ladder, hz)).arg(hz)));
    }
    const Character kind = CharacterOf(ladder);
    if (!band.low) QVERIFY(kind == Character::LowPass && PassGainDb(ladder) >= -3);
    if (!band.high) QVERIFY(kind == Character::HighPass && PassGainDb(ladder) >= -3);
    const double low = band.low.value_or(f0 / 1e4);
    const double high = band.high.value_or(f0 * 1e4);
    QVERIFY(low < f0 && f0 < high);
    for (int i = 0; i <= 4000; ++i) {
      const double hz = low * std::pow(high / low, i / 4000.0);
      if (hz > low && hz < high) QVERIFY2(GainDb(ladder, hz) >= -3, qPrintable(text));
    }
  }

  void harmonics() {
    QCOMPARE(Text(HarmonicsText(DesignedLadder(1, 50, 200, 3), 1e6)),
             QString("2F0 -19.68 dB, 3F0 -31.54 dB"));
    QCOMPARE(Text(HarmonicsText(DesignedLadder(2, 50, 50, 2), 1e6)),
             QString("2F0 -1.34 dB, 3F0 -0.88 dB"));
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
    const Band band = MinusThreeDbBand(ladder, f0);
    const QString text = Text(BandText(ladder, f0, band));
    QVERIFY2(IsBandText(text), qPrintable(text));
    const std::vector<double> stated = StatedFrequencies(text);
    if (band.matched) {
      QCOMPARE(stated.size(), std::size_t{2});
      QVERIFY2(stated[0] < stated[1], qPrintable(text));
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
      const Band band = MinusThreeDbBand(ladder, design->f0);
      const QString what = QString("network %1: ").arg(n);
      QVERIFY2(IsCharacterText(Text(CharacterText(ladder))),
               qPrintable(what + Text(CharacterText(ladder))));
      QVERIFY2(IsBandText(Text(BandText(ladder, design->f0, band))),
               qPrintable(what + Text(BandText(ladder, design->f0, band))));
      QVERIFY2(IsHarmonicsText(Text(HarmonicsText(ladder, design->f0))),
               qPrintable(what + Text(HarmonicsText(ladder, design->f0))));
      const QString match = Text(MatchText(ladder, design->f0, band));
      QVERIFY2(match.isEmpty() || StatedFrequencies(match).size() == 1, qPrintable(match));
      const ResponsePlot plot = PlotResponse(ladder, design->f0);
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
