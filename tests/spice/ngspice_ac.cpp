#include "ngspice_ac.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace spice {
namespace {

// Round-trip text of a number, with the point whatever the locale.
std::string Number(double value) {
  std::array<char, 32> buffer{};
  const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return ec == std::errc() ? std::string(buffer.data(), end) : "0";
}

std::optional<QString> SubcircuitName(std::string_view subckt) {
  const QRegularExpression definition(
      "^\\s*\\.subckt\\s+(\\S+)",
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
  const QRegularExpressionMatch match =
      definition.match(QString::fromUtf8(subckt.data(), static_cast<qsizetype>(subckt.size())));
  if (!match.hasMatch()) return std::nullopt;
  return match.captured(1);
}

std::string Deck(std::string_view subckt, const QString& name, double rs, double rl,
                 const std::vector<double>& hz, const QString& dataFile) {
  std::string deck = "* AC check of a subcircuit between a source and a load\n";
  deck += subckt;
  if (!deck.empty() && deck.back() != '\n') deck += '\n';
  deck += "V1 src 0 AC 1\n";
  deck += "RSOURCE src in " + Number(rs) + "\n";
  deck += "X1 in out " + name.toStdString() + "\n";
  deck += "RLOAD out 0 " + Number(rl) + "\n";
  deck += ".control\nset wr_singlescale\nset appendwrite\n";
  for (const double f : hz) {
    deck += "ac lin 1 " + Number(f) + " " + Number(f) + "\n";
    deck += "wrdata " + dataFile.toStdString() + " v(in) v(out)\n";
  }
  return deck + "quit\n.endc\n.end\n";
}

// The data lines that wrdata wrote, each of exactly `columns` numbers: with wr_singlescale, the
// frequency and then the real and imaginary parts of each vector. Header lines are skipped.
std::vector<std::vector<double>> DataRows(const QString& path, std::size_t columns) {
  std::vector<std::vector<double>> rows;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return rows;
  while (!file.atEnd()) {
    const QStringList fields = QString::fromLatin1(file.readLine()).split(' ', Qt::SkipEmptyParts);
    std::vector<double> row(columns);
    bool ok = static_cast<std::size_t>(fields.size()) >= columns;
    for (std::size_t i = 0; ok && i < row.size(); ++i) {
      const std::string text = fields[static_cast<qsizetype>(i)].trimmed().toStdString();
      const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), row[i]);
      ok = ec == std::errc() && end == text.data() + text.size();
    }
    if (ok) rows.push_back(row);
  }
  return rows;
}

// Writes the deck into `folder` and runs `ngspice -b` on it there. Empty when ngspice ran;
// otherwise why not, with its output.
std::string RunDeck(const QTemporaryDir& folder, const std::string& deckText, std::string& output) {
  if (!folder.isValid()) return "no temporary folder";
  const QString deckPath = folder.filePath("deck.cir");
  {
    QFile deck(deckPath);
    if (!deck.open(QIODevice::WriteOnly)) return "cannot write the deck";
    deck.write(QByteArray::fromStdString(deckText));
  }
  QProcess ngspice;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("LC_ALL", "C");
  ngspice.setProcessEnvironment(environment);
  ngspice.setWorkingDirectory(folder.path());
  ngspice.setProcessChannelMode(QProcess::MergedChannels);
  ngspice.start("ngspice", {"-b", deckPath});
  const bool finished = ngspice.waitForFinished(60000);
  output = ngspice.readAll().toStdString();
  if (!finished || ngspice.exitStatus() != QProcess::NormalExit || ngspice.exitCode() != 0) {
    return "ngspice failed (" + ngspice.errorString().toStdString() + "):\n" + output;
  }
  return "";
}

}  // namespace

AcRun SimulateAc(std::string_view subckt, double rs, double rl, const std::vector<double>& hz) {
  AcRun run;
  const std::optional<QString> name = SubcircuitName(subckt);
  if (!name) {
    run.error = "no .subckt line in the text";
    return run;
  }
  const QTemporaryDir folder;
  // Named relative to the working folder, so that no blank in the folder's path reaches the
  // deck's own syntax.
  const QString dataName = "ac.txt";
  std::string output;
  run.error = RunDeck(folder, Deck(subckt, *name, rs, rl, hz, dataName), output);
  if (!run.error.empty()) return run;

  const std::vector<std::vector<double>> rows = DataRows(folder.filePath(dataName), 5);
  if (rows.size() != hz.size()) {
    run.error = "ngspice wrote " + std::to_string(rows.size()) + " points for " +
                std::to_string(hz.size()) + " frequencies:\n" + output;
    return run;
  }
  for (const std::vector<double>& row : rows) {
    const double f = row[0];
    const std::complex<double> vin(row[1], row[2]);
    const std::complex<double> vout(row[3], row[4]);
    // The source is 1 V: the current through RS is (1 - v(in)) / RS.
    const std::complex<double> zin = vin * rs / (1.0 - vin);
    // The source can deliver 1 / (4 RS) into a matched load; the load takes |v(out)|² / RL.
    const double gain = 4 * rs * std::norm(vout) / rl;
    run.points.push_back({f, zin, 10 * std::log10(gain)});
  }
  return run;
}

VectorRun SimulateVectors(std::string_view circuit, double hz,
                          const std::vector<std::string>& vectors) {
  VectorRun run;
  std::string deck = "* AC analysis of a circuit at one frequency\n";
  deck += circuit;
  if (!deck.empty() && deck.back() != '\n') deck += '\n';
  const std::string dataName = "vectors.txt";
  deck += ".control\nset wr_singlescale\nac lin 1 " + Number(hz) + " " + Number(hz) + "\n";
  // One wrdata line per vector keeps every line short, whatever the number of vectors; the
  // rows are appended one after another.
  deck += "set appendwrite\n";
  for (const std::string& vector : vectors) deck += "wrdata " + dataName + " " + vector + "\n";
  deck += "quit\n.endc\n.end\n";

  const QTemporaryDir folder;
  std::string output;
  run.error = RunDeck(folder, deck, output);
  if (!run.error.empty()) return run;
  const std::vector<std::vector<double>> rows =
      DataRows(folder.filePath(QString::fromStdString(dataName)), 3);
  if (rows.size() != vectors.size()) {
    run.error = "ngspice wrote " + std::to_string(rows.size()) + " values for " +
                std::to_string(vectors.size()) + " vectors:\n" + output;
    return run;
  }
  for (const std::vector<double>& row : rows) run.values.emplace_back(row[1], row[2]);
  return run;
}

DeckRun RunCompleteDeck(std::string_view deck) {
  DeckRun run;
  const QTemporaryDir folder;
  run.error = RunDeck(folder, std::string(deck), run.output);
  // "gain_f0             =  -2.274724e-06", as .meas and print write a value.
  static const QRegularExpression measure(R"(^\s*(\w+)\s*=\s*(\S+)\s*$)",
                                          QRegularExpression::MultilineOption);
  for (const QRegularExpressionMatch& m :
       measure.globalMatch(QString::fromStdString(run.output))) {
    const std::string text = m.captured(2).toStdString();
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc() && end == text.data() + text.size()) {
      run.measures[m.captured(1).toStdString()] = value;
    }
  }
  return run;
}

}  // namespace spice
