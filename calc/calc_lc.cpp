#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "calc/calc_mod.h"
#include "calc/digits_check.h"
#include "calc/network_formulas.h"
#include "calc/networks.h"
#include "calc/num_text.h"
#include "calc/q_rules.h"
#include "calc/result_text.h"

namespace tarvex {
namespace {

constexpr double kPi = 3.14159;  // the value the published design tables were made with

Result Formulas(int network, const Entries& e, ElementValues& held) {
  switch (network) {
    case 1:
    case 2:
      return Networks1And2(network, e, held);
    case 3:
    case 4:
      return Networks3And4(network, e, held);
    case 5:
    case 6:
      return Networks5And6(network, e, held);
    case 7:
    case 8:
      return Networks7And8(network, e, held);
    case 9:
    case 10:
      return Networks9And10(network, e, held);
    case 11:
    case 12:
      return Networks11And12(network, e, held);
    case 13:
    case 14:
      return Networks13And14(network, e, held);
    default:
      // A caller that passes a number naming none of the fourteen has a fault of its own; the
      // formulas of 13 and 14 would hide it behind values of a network nobody chose.
      throw std::out_of_range("no network " + std::to_string(network));
  }
}

// Why the result cannot be shown, if it cannot: a value wrong in the display's digits because a
// difference cancelled, a formula without a real solution, an element beyond
// the range of a double, or a third capacitor beyond the normal range of single precision.
std::optional<NoValues> WhyNotShown(const Result& r, int network, const Entries& e) {
  NoValues why;
  why.network = network;
  why.rs = e.rs;
  why.rl = e.rl;
  why.q = e.q;
  Roundings worst = 0;
  for (const Shown& s : r.elements) worst = std::max(worst, s.carried);
  // Where the bound says digits may have been lost, the formulas are worked again in double-
  // double: only a value that really shows other digits is held back.
  if (worst * kRounding > std::pow(10.0, -kDigitsKept)) {
    const DigitsCheck check = CheckShownDigits(network, e, r);
    if (check.verdict != ShownDigits::Right) {
      const auto named =
          std::max_element(r.differences.begin(), r.differences.end(),
                           [](const Difference& a, const Difference& b) { return a.own < b.own; });
      why.cause = NoValues::Cause::LostDigits;
      why.difference = named->name;
      why.named = named->named;
      why.element = check.element;
      return why;
    }
  }
  // Where no difference lost its digits, a value that is not a number or negative comes from
  // entries outside the formulas' reach (a Q below the minimum).
  const bool noSolution =
      std::any_of(r.elements.begin(), r.elements.end(),
                  [](const Shown& s) { return std::isnan(s.value) || s.value < 0; }) ||
      (r.totQ && !std::isfinite(r.totQ->Number()));
  if (noSolution) {
    why.cause = NoValues::Cause::NoSolution;
    return why;
  }
  // Below its normal range single precision keeps fewer digits than the display shows, down to
  // none at all; above it there is only infinity.
  if (r.c3 && std::isnormal(*r.c3) && !std::isnormal(static_cast<float>(*r.c3))) {
    why.cause = NoValues::Cause::OutsideSingle;
    why.element = "C3";
    why.value = std::fabs(*r.c3);
    return why;
  }
  for (const Shown& s : r.elements) {
    if (!std::isnormal(s.value)) {
      why.cause = NoValues::Cause::OutsideDouble;
      why.element = s.name;
      return why;
    }
  }
  return std::nullopt;
}

std::string ResultText(const Result& r, int network) {
  std::string text;
  for (const Shown& e : r.elements) {
    if (!text.empty()) text += kLineBreak;
    text += ElementLabel(network, e.name) + ElementValueText(e.value);
  }
  if (r.totQ) {
    text += kLineBreak;
    text += std::string(kTotalQLabel) + TotalQText(*r.totQ);
  }
  return text;
}

}  // namespace

std::string UsedQText(const NumOrText& Q) {
  if (!Q.IsText()) return FormatPattern(Q.Number(), kRaisedQPattern);
  const std::string& text = Q.Text();
  if (!ToNumber(text)) return NumberText(Q.Number());
  const std::size_t first = text.find_first_not_of(" \t");
  const std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

namespace {

LcResult Calculate(int network, double rs, double rl, double f0, double q, std::string qText,
                   const ElementValues& held, bool texts) {
  LcResult result;
  result.network = network;
  result.rs = rs;
  result.rl = rl;
  result.f0 = f0;
  result.q = q;
  result.qText = std::move(qText);
  result.values = held;
  const double w = (2 * kPi) * f0;
  // Networks 13 and 14 never use Q: whatever the Q field holds, text included, is ignored.
  const NumOrText Q = q;
  const Entries entries{rs, rl, NetworkArrangement(network).hasTotalQ() ? q : 0.0, w, Q};
  const Result r = Formulas(network, entries, result.values);
  // A result is shown only where every value in it is right in its four digits; where one is
  // not, nothing is written (as where the arithmetic fails outright) and the reason is kept.
  result.why = WhyNotShown(r, network, entries);
  if (result.why || !texts) return result;
  result.lines = ResultText(r, network);
  if (r.totQ) result.totalQText = TotalQText(*r.totQ);
  return result;
}

}  // namespace

LcResult CalculateLC(int network, double rs, double rl, double f0, double q, std::string qText,
                     const ElementValues& held) {
  return Calculate(network, rs, rl, f0, q, std::move(qText), held, true);
}

LcResult CalculateHeldLC(int network, double rs, double rl, double f0, double q) {
  return Calculate(network, rs, rl, f0, q, {}, {}, false);
}

void CalcMod::CalcLC(NumOrText& RS, NumOrText& RL, NumOrText& Freq, NumOrText& Q, NumOrText& Num) {
  Freq = NumOrText(window_.GetText(Control::txt_F0)).Number() * 1000;
  const int network = WholeNetwork(Num.Number());
  if (network == 0) {
    last_.reset();
    return;
  }
  last_ = CalculateLC(network, RS.Number(), RL.Number(), Freq.Number(), Q.Number(), UsedQText(Q),
                      values_);
  values_ = last_->values;
  if (last_->why) return;
  window_.SetText(Control::txt_Values, last_->lines);
}

}  // namespace tarvex
