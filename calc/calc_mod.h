#pragma once

#include <optional>

#include "calc/lc_result.h"
#include "calc/no_values.h"
#include "calc/num_or_text.h"
#include "calc/window_ops.h"

namespace tarvex {

// Entries that read below this count as missing and receive their default text.
inline constexpr double kMissingBelow = 0.00001;
// Entries above this are treated like missing ones too: with RS, RL and F0 up to 1E+100 and
// Q up to 1E+100, every square, product and quotient of the formulas stays within a double.
inline constexpr double kLargestEntry = 1e100;

// Prompts for the values, checks and corrects them, and computes the element values.
class CalcMod {
 public:
  explicit CalcMod(WindowOps& window) : window_(window) {}

  void AskVals();
  void CheckVals(NumOrText& RS, NumOrText& RL, NumOrText& Num, NumOrText& Freq, NumOrText& MinQ);
  void CalcLC(NumOrText& RS, NumOrText& RL, NumOrText& Freq, NumOrText& Q, NumOrText& Num);

  // The values the module holds: each call that selects a network replaces those of its
  // network and keeps the others.
  const ElementValues& Values() const { return values_; }

  // What the last CalcLC computed: the result it wrote or why it wrote none; nothing after a
  // call that computed nothing (a fractional network number) and before the first.
  const std::optional<LcResult>& LastResult() const { return last_; }

  // Why the last CalcLC wrote no values for a network 1 to 14; nothing after one that wrote
  // them, or that computed nothing.
  std::optional<NoValues> WhyNoValues() const { return last_ ? last_->why : std::nullopt; }

 private:
  WindowOps& window_;
  ElementValues values_;
  std::optional<LcResult> last_;
};

}  // namespace tarvex
