/*
 * Reads a response text back the way a user would. StatedFrequencies turns every frequency the
 * text names into hertz, in the order they appear. The Is…Text checks each match a whole text,
 * from start to end, against one of the forms that text is allowed to take.
 */
#pragma once

#include <QRegularExpression>
#include <QString>
#include <cmath>
#include <vector>

// Reading back what a response text states, as a user would: the frequencies it names, and
// whether it has one of the forms the texts are allowed.

// A frequency as EngineeringText writes it: "683.1 kHz", "1.00133 MHz", "1.000E+100 Hz".
inline const QString kFrequency =
    QStringLiteral(R"((?:\d+\.\d+ [afpn\x{00B5}mkMGT]?Hz|\d\.\d+E[-+]\d+ Hz))");
// A gain after "at", with two decimals and never "-0.00", or the floor "below -200 dB".
inline const QString kDecibels = QStringLiteral(R"((?:at (?!-0\.00)-?\d+\.\d\d dB|below -200 dB))");

// The frequencies a text names, in order, in Hz.
inline std::vector<double> StatedFrequencies(const QString& text) {
  static const QRegularExpression number(
      QStringLiteral(R"((\d+\.\d+(?:E[-+]\d+)?) ([afpn\x{00B5}mkMGT]?)Hz)"));
  // The space at index 6 stands for no prefix, so index minus 6, times 3, is the power of ten: "a"
  // at 0 gives -18, "µ" at 4 gives -6, "k" at 7 gives 3.
  const QString prefixes = QStringLiteral("afpn\u00B5m kMGT");
  std::vector<double> hz;
  for (const QRegularExpressionMatch& m : number.globalMatch(text)) {
    const QString prefix = m.captured(2);
    // An empty prefix skips the lookup and gives power 0, so "1.000E+100 Hz" stays 1E+100 and
    // "683.1 kHz" becomes 683100.
    const int power = prefix.isEmpty() ? 0 : 3 * (static_cast<int>(prefixes.indexOf(prefix)) - 6);
    hz.push_back(m.captured(1).toDouble() * std::pow(10.0, power));
  }
  return hz;
}

// Accepts one band (edges with width and share, an open end, every frequency or too narrow) or "no
// -3 dB band at F0". With several bands it wants at least two stretches, and one dip per gap or
// fewer.
inline bool IsBandText(const QString& text) {
  const QString f = kFrequency;
  const QString share = QStringLiteral(R"((?:\d+(?:\.\d+)?|\d\.\d\dE[-+]\d+))");
  const QString stretch = "(?:DC to " + f + "|above " + f + "|" + f + " to " + f + "|at " + f + ")";
  // A dip is a gain that is never "-0.00", or the floor, followed by its frequency.
  const QString dip = "(?:(?!-0\\.00)-?\\d+\\.\\d\\d dB|below -200 dB) at " + f;
  const QRegularExpression form(
      "^(?:-3 dB band (?:" + f + " to " + f + ", " + f + " wide \\(" + share + " % of F0\\)" +
      "|DC to " + f + "|above " + f + "|at every frequency|too narrow to show, at F0)" +
      "|no -3 dB band at F0" + "|-3 dB bands " + stretch + "(?:, " + stretch + ")* and " + stretch +
      "; between them the gain falls (?:to )?" + dip + "(?:, " + dip + ")*(?: and " + dip + ")?)$");
  return form.match(text).hasMatch();
}

inline bool IsVswrText(const QString& text) {
  const QString f = kFrequency;
  const QString range =
      "(?:" + f + " to " + f + "|DC to " + f + "|above " + f + "|every frequency|not even at F0)";
  return QRegularExpression("^VSWR 1\\.5 or less: " + range + "; 2 or less: " + range + "$")
      .match(text)
      .hasMatch();
}

inline bool IsCharacterText(const QString& text) {
  const QRegularExpression form("^(?:low-pass, (?:passes )?DC " + kDecibels +
                                "|high-pass, (?:passes )?high frequencies " + kDecibels +
                                "|band-pass, blocks DC and high frequencies)$");
  return form.match(text).hasMatch();
}

inline bool IsHarmonicsText(const QString& text) {
  const QString d = QStringLiteral(R"((?:(?!-0\.00)-?\d+\.\d\d dB|below -200 dB))");
  return QRegularExpression("^2F0 " + d + ", 3F0 " + d + "$").match(text).hasMatch();
}
