// The Touchstone copies read back by an independent reader, scikit-rf: every S-parameter within
// 1E-6 of circuit theory by chain matrices, and the file ended in RS and RL gives the gain the
// card plots; the build from parts gives minus its insertion loss at F0.
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <array>
#include <charconv>
#include <cmath>
#include <map>

#include "analysis/build.h"
#include "analysis/figures.h"
#include "analysis/loss.h"
#include "analysis/two_port.h"
#include "bench_designs.h"
#include "chain_matrix.h"
#include "designed.h"
#include "extreme_values.h"
#include "texts/spice_netlist.h"
#include "texts/touchstone.h"

using namespace tarvex;

namespace {

// What scikit-rf read at one frequency: the frequency, S11, S21, S12 and S22 as real and
// imaginary parts, and the transducer gain between RS and RL.
using ReadRow = std::array<double, 10>;

constexpr double kReferenceOhms = 50;

double Read(const QString& text) {
  const std::string s = text.toStdString();
  double value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  return ec == std::errc() && end == s.data() + s.size() ? value : std::nan("");
}

// The greatest distance of a read row's S-parameters from those of the chain matrix.
double Farthest(const ReadRow& row, const Chain& m) {
  const std::array<std::complex<double>, 4> s = ChainScattering(m, kReferenceOhms);
  double farthest = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    farthest = std::max(farthest, std::abs(s[i] - std::complex(row[1 + 2 * i], row[2 + 2 * i])));
  }
  return farthest;
}

// The data lines of a Touchstone text, each split into its numbers' texts.
std::vector<QStringList> DataLines(const std::string& text) {
  std::vector<QStringList> lines;
  for (const QString& line : QString::fromStdString(text).split('\n', Qt::SkipEmptyParts)) {
    if (!line.startsWith('!') && !line.startsWith('#')) lines.push_back(line.split(' '));
  }
  return lines;
}

}  // namespace

class TestTouchstone : public QObject {
  Q_OBJECT

  QTemporaryDir folder_;
  std::vector<std::string> designed_;  // the copies, one per bench design
  std::vector<std::string> parts_;     // and of the E24 build with coils of Q 100
  std::map<QString, std::vector<ReadRow>> read_;  // by file name: what scikit-rf read

  // The file names and the rows of a bench design, for the tests' tables.
  static void AddRows() {
    QTest::addColumn<int>("index");
    const std::vector<BenchDesign> designs = BenchDesigns();
    for (std::size_t i = 0; i < designs.size(); ++i) {
      QTest::newRow(qPrintable(designs[i].name)) << static_cast<int>(i);
    }
  }

  static std::optional<Design> DesignOf(int index) {
    const BenchDesign d = BenchDesigns().at(static_cast<std::size_t>(index));
    return Designed(d.network, d.rs, d.rl, 1000, d.q);
  }

 private slots:
  // Every file of every design is read in one run of scikit-rf: starting Python with its
  // numerical libraries takes a second or more, reading a file a few milliseconds.
  void initTestCase() {
    QVERIFY(folder_.isValid());
    QStringList arguments{QFINDTESTDATA("read_touchstone.py")};
    const std::vector<BenchDesign> designs = BenchDesigns();
    for (std::size_t i = 0; i < designs.size(); ++i) {
      const auto design = DesignOf(static_cast<int>(i));
      QVERIFY2(design, qPrintable(designs[i].name));
      designed_.push_back(Touchstone(*design));
      parts_.push_back(PartsTouchstone(*design, PartSeries::E24, kTypicalCoilQ));
      for (const auto& [prefix, text] : {std::pair{"d", designed_.back()}, {"p", parts_.back()}}) {
        const QString path = folder_.filePath(QString("%1%2.s2p").arg(prefix).arg(i));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(text));
        arguments << path << QString::number(design->rs, 'g', 17)
                  << QString::number(design->rl, 'g', 17);
      }
    }
    // Debian's own Python, with Debian's scikit-rf, whatever Python comes first on the PATH.
    QProcess python;
    python.start("/usr/bin/python3", arguments);
    QVERIFY(python.waitForFinished(120000));
    const QString errors = QString::fromUtf8(python.readAllStandardError());
    QVERIFY2(python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0,
             qPrintable(errors));
    for (const QString& line : QString::fromUtf8(python.readAllStandardOutput()).split('\n')) {
      const QStringList fields = line.split(' ', Qt::SkipEmptyParts);
      if (fields.size() != 11) continue;
      ReadRow row{};
      for (std::size_t i = 0; i < row.size(); ++i) row[i] = Read(fields[static_cast<int>(i) + 1]);
      read_[QFileInfo(fields[0]).completeBaseName()].push_back(row);
    }
  }

  void designedFile_data() { AddRows(); }

  // Comment lines naming the network and its values, the option line, and 403 lines in
  // increasing order: 401 from F0/10 to 10·F0 with F0 itself in the middle, and 2F0 and 3F0 to
  // the bit, numbers with a point under any locale. Read back, every S-parameter is circuit
  // theory within 1E-6, and ended in RS and RL the file gives the gain that the card plots at
  // each frequency, and at 2F0 and 3F0 the gains that it states.
  void designedFile() {
    QFETCH(int, index);
    const auto design = DesignOf(index);
    QVERIFY(design);
    const std::string& text = designed_.at(static_cast<std::size_t>(index));
    const QStringList lines = QString::fromStdString(text).split('\n');
    QVERIFY(lines.contains(QString::fromStdString("! Tarvex Design network " +
                                                  DescribeArrangement(design->network))));
    QVERIFY(lines.contains(QString::fromStdString("! " + DesignSummary(*design))));
    QVERIFY(lines.filter(QRegularExpression("^! Elements: [LC]1 \\d")).size() == 1);
    QCOMPARE(lines.filter(QRegularExpression("^#")), QStringList{"# Hz S RI R 50"});
    const std::vector<QStringList> data = DataLines(text);
    QCOMPARE(data.size(), std::size_t{403});
    static const QRegularExpression number(R"(^-?\d+(\.\d+)?(e[-+]\d+)?$)");
    for (std::size_t i = 0; i < data.size(); ++i) {
      QCOMPARE(data[i].size(), 9);
      for (const QString& n : data[i]) QVERIFY2(number.match(n).hasMatch(), qPrintable(n));
      if (i > 0) QVERIFY(Read(data[i][0]) > Read(data[i - 1][0]));
    }
    const double f0 = design->f0;
    QCOMPARE(Read(data[200][0]), f0);
    QCOMPARE(Read(data.front()[0]) / (f0 / 10), 1.0);
    QCOMPARE(Read(data.back()[0]), f0 * 10);

    const std::vector<ReadRow>& read = read_[QString("d%1").arg(index)];
    QCOMPARE(read.size(), data.size());
    const DesignFigures figures = FullFigures(*design, kDefaultPartSeries);
    // The card's wide plot, and where the file holds a harmonic the gain the card states there.
    std::vector<GainPoint> plotted = figures.response->wide;
    for (const GainPoint& harmonic : {figures.response->second, figures.response->third}) {
      const auto atHarmonic = [&](const QStringList& line) { return Read(line[0]) == harmonic.hz; };
      QVERIFY2(std::count_if(data.begin(), data.end(), atHarmonic) == 1,
               qPrintable(QString("%1 Hz not in the file once").arg(harmonic.hz)));
      const auto below = [](const GainPoint& a, const GainPoint& b) { return a.hz < b.hz; };
      plotted.insert(std::upper_bound(plotted.begin(), plotted.end(), harmonic, below), harmonic);
    }
    QCOMPARE(plotted.size(), read.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
      const double hz = read[i][0];
      QCOMPARE(hz, Read(data[i][0]));
      const double off = Farthest(read[i], ChainOf(figures.ladder, hz));
      QVERIFY2(off <= 1e-6, qPrintable(QString("%1 off at %2 Hz").arg(off).arg(hz)));
      const double gain = DecibelsOf(read[i][9]);
      QVERIFY2(std::fabs(gain - plotted[i].gainDb) <= 1e-3,
               qPrintable(QString("%1 dB at %2 Hz, the card %3 dB at %4 Hz")
                              .arg(gain)
                              .arg(hz)
                              .arg(plotted[i].gainDb)
                              .arg(plotted[i].hz)));
    }
  }

  void partsFile_data() { AddRows(); }

  // The E24 build with its loss resistances: a comment line names it, every S-parameter is that
  // build's by chain matrices within 1E-6, and at F0 the terminated gain is minus its insertion
  // loss.
  void partsFile() {
    QFETCH(int, index);
    const auto design = DesignOf(index);
    QVERIFY(design);
    const std::string& text = parts_.at(static_cast<std::size_t>(index));
    QVERIFY(QString::fromStdString(text).split('\n').contains(
        "! Values: the nearest E24 parts (+/-5 %), each coil with its loss at F0 for Q 100 as a "
        "series resistance, each capacitor for Q 1000"));
    const Design parts = PartsDesign(*design, PartSeries::E24);
    const Build build = BuildOf(parts, {kTypicalCoilQ, kCapacitorQ});
    const std::vector<ReadRow>& read = read_[QString("p%1").arg(index)];
    QCOMPARE(read.size(), std::size_t{403});
    for (const ReadRow& row : read) {
      const Chain m = ChainOf(build, row[0]);
      const double off = Farthest(row, m);
      QVERIFY2(off <= 1e-6, qPrintable(QString("%1 off at %2 Hz").arg(off).arg(row[0])));
      const double gain = DecibelsOf(ChainGain(m, build.rs, build.rl));
      QVERIFY2(std::fabs(DecibelsOf(row[9]) - gain) <= 1e-3,
               qPrintable(QString("%1 dB at %2 Hz, chain matrices %3 dB")
                              .arg(DecibelsOf(row[9]))
                              .arg(row[0])
                              .arg(gain)));
    }
    const double loss = InsertionLossDb(parts, {kTypicalCoilQ, kCapacitorQ});
    QVERIFY2(std::fabs(DecibelsOf(read[200][9]) + loss) <= 1e-3,
             qPrintable(QString("%1 dB at F0, loss %2 dB").arg(DecibelsOf(read[200][9])).arg(loss)));
  }

  void extremeBuilds_data() {
    const auto some = Extremes({"zero", "denormal", "1E-300", "one", "1E+300", "largest",
                                "infinity", "negative", "nan"});
    AddExtremeRows(some, some, Extremes({"zero", "1E-300", "one", "1E+300", "infinity", "nan"}));
  }

  // Whatever the values, losses, resistances and frequency, every parameter is a finite number
  // no larger than 1 in magnitude: nothing in a copy reads "nan" or "inf".
  void extremeBuilds() {
    QFETCH(double, resistance);
    QFETCH(double, partner);
    QFETCH(double, value);
    QFETCH(double, hz);
    for (int network : {1, 11}) {
      Build build{resistance, partner, {}};
      for (const NetworkElement& e : NetworkArrangement(network).elements()) {
        build.elements.push_back({e, value, value});
      }
      const SParameters s = Scattering(build, hz, kReferenceOhms);
      for (const std::complex<double> z : {s.s11, s.s21, s.s12, s.s22}) {
        QVERIFY2(std::isfinite(z.real()) && std::isfinite(z.imag()) && std::abs(z) <= 1 + 1e-9,
                 qPrintable(QString("network %1: %2%3%4j")
                                .arg(network)
                                .arg(z.real())
                                .arg(z.imag() < 0 ? "" : "+")
                                .arg(z.imag())));
      }
    }
  }
};

QTEST_GUILESS_MAIN(TestTouchstone)
#include "test_touchstone.moc"
