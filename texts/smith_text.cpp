#include "texts/smith_text.h"

#include <cmath>

#include "calc/num_text.h"

namespace tarvex {
namespace {

// A magnitude in four decimals, or in E-notation once the fixed form would need five digits
// before the point. FormatPattern leaves a value that rounds to zero without a minus sign.
std::string Part(double value) {
  std::string text = FormatPattern(value, "0.0000");
  if (text.size() - (value < 0 && text.front() == '-' ? 1 : 0) > 9) {
    text = FormatPattern(value, "0.0000E+00");
  }
  return text;
}

bool RoundsToZero(const std::string& text) {
  return text.find_first_of("123456789") >= text.find('E');
}

}  // namespace

std::string ImpedanceText(std::complex<double> z) {
  const std::string imaginary = Part(std::fabs(z.imag()));
  const bool minus = z.imag() < 0 && !RoundsToZero(imaginary);
  std::string text = Part(z.real());
  text += minus ? " - j" : " + j";
  text += imaginary;
  return text;
}

std::string SmithPathText(const SmithPath& path) {
  // The load is a resistance: its reactance is zero by construction, so only its real part.
  // Appended piece by piece: GCC 12 warns wrongly of overlapping copies in "text" + string.
  std::string text = "Smith chart normalised to RS: load ";
  text += Part(path.load.real());
  for (const SmithArc& arc : path.arcs) {
    text += ", after ";
    text += arc.element.name;
    text += ' ';
    text += ImpedanceText(arc.after);
  }
  return text;
}

}  // namespace tarvex
