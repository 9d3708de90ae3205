#include "analysis/design.h"

#include <algorithm>
#include <cmath>

#include "calc/num_text.h"
#include "calc/result_text.h"

namespace tarvex {
namespace {

bool IsPositive(double x) { return std::isfinite(x) && x > 0; }

// The next line of `rest`, which must start there; the line break before it, if any, is
// consumed by the caller.
std::string_view TakeLine(std::string_view& rest) {
  const std::size_t end = std::min(rest.find(kLineBreak), rest.size());
  const std::string_view line = rest.substr(0, end);
  rest.remove_prefix(end);
  return line;
}

bool TakeBreak(std::string_view& rest) {
  if (!rest.starts_with(kLineBreak)) return false;
  rest.remove_prefix(kLineBreak.size());
  return true;
}

// After a result comes nothing, or an empty line and the closing instructions.
bool EndsResult(std::string_view rest) {
  return rest.empty() || (TakeBreak(rest) && TakeBreak(rest));
}

}  // namespace

bool SameDesign(const Design& a, const Design& b) {
  if (a.network != b.network || a.rs != b.rs || a.rl != b.rl || a.f0 != b.f0 || a.q != b.q ||
      a.elements.size() != b.elements.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.elements.size(); ++i) {
    if (a.elements[i].held != b.elements[i].held) return false;
  }
  return true;
}

double HeldValue(const ElementValues& values, std::string_view name) {
  if (name == "L1") return std::fabs(values.L1);
  if (name == "L2") return std::fabs(values.L2);
  if (name == "L3") return std::fabs(values.L3);
  if (name == "C1") return std::fabs(values.C1);
  if (name == "C2") return std::fabs(values.C2);
  if (name == "C3") return std::fabs(static_cast<double>(values.C3));
  return 0;
}

std::optional<Design> ReadDesign(int network, std::string_view displayText,
                                 const ElementValues& held, double rs, double rl, double f0,
                                 std::string q) {
  if (network < 1 || network > kNetworkCount) return std::nullopt;
  if (!IsPositive(rs) || !IsPositive(rl) || !IsPositive(f0)) return std::nullopt;
  Design design{network, rs, rl, f0, std::move(q), {}, {}};
  std::string_view rest = displayText;
  bool first = true;
  for (const NetworkElement& element : NetworkArrangement(network).elements()) {
    if (!first && !TakeBreak(rest)) return std::nullopt;
    first = false;
    std::string_view line = TakeLine(rest);
    const std::string label = ElementLabel(network, element.name);
    if (!line.starts_with(label)) return std::nullopt;
    line.remove_prefix(label.size());
    // The line must be exactly what the module's own value gives: a display that no longer
    // shows the module's last result (or was never one) has no design behind it.
    const double value = HeldValue(held, element.name);
    if (!IsPositive(value) || line != ElementValueText(value)) return std::nullopt;
    const std::optional<double> shown = ToNumber(line);
    if (!shown || !IsPositive(*shown)) return std::nullopt;
    design.elements.push_back({element, *shown, value});
  }
  if (NetworkArrangement(network).hasTotalQ()) {
    if (!TakeBreak(rest)) return std::nullopt;
    std::string_view line = TakeLine(rest);
    if (!line.starts_with(kTotalQLabel)) return std::nullopt;
    line.remove_prefix(kTotalQLabel.size());
    const std::optional<double> total = ToNumber(line);
    if (!total || !std::isfinite(*total) || *total < 0) return std::nullopt;
    design.totalQ = std::string(line);
  }
  // After the result comes nothing, or an empty line and the closing instructions; another
  // line straight after it means a longer result, of another network.
  if (!EndsResult(rest)) return std::nullopt;
  return design;
}

std::optional<NoValues> ReadNoValues(int network, std::string_view displayText,
                                     const std::optional<NoValues>& why) {
  if (!why || why->network != network || !EndsResult(displayText)) return std::nullopt;
  return why;
}

}  // namespace tarvex
