#include "calc/result_text.h"

#include "calc/num_text.h"

namespace tarvex {

std::string ElementLabel(int network, std::string_view name) {
  // Only network 1 writes its lines without a blank after "=".
  return std::string(name) + (network == 1 ? "=" : "= ");
}

std::string ElementValueText(double value) { return FormatPattern(value, "0.000E+00"); }

std::string TotalQText(const NumOrText& totalQ) { return FormatPattern(totalQ, "#0.00"); }

}  // namespace tarvex
