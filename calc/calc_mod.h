#pragma once

#include <optional>

#include "calc/no_values.h"
#include "calc/num_or_text.h"
#include "calc/window_ops.h"

namespace tarvex {

// Entries that read below this count as missing and receive their default text.
inline constexpr double kMissingBelow = 0.00001;
// Entries above this are treated like missing ones too: with RS, RL and F0 up to 1E+100 and
// Q up to 1E+100, every square, product and quotient of the formulas stays within a double.
inline constexpr double kLargestEntry = 1e100;

// The reactances and element values of the last calculation. They persist from call to call
// until the next calculation replaces them. The window reads them (through ReadDesign) so that
// the card, the descriptions and the copies work from full precision, not the display's four
// digits.
struct ElementValues {
  double L1 = 0, L2 = 0, C1 = 0, C2 = 0, L3 = 0;
  float C3 = 0;  // held in single precision, as the design tables that users compare with do
  double X1 = 0, X2 = 0, X3 = 0;
};

// Prompts for the values, checks and corrects them, and computes the element values.
class CalcMod {
 public:
  explicit CalcMod(WindowOps& window) : window_(window) {}

  void AskVals();
  void CheckVals(NumOrText& RS, NumOrText& RL, NumOrText& Num, NumOrText& Freq, NumOrText& MinQ);
  void CalcLC(NumOrText& RS, NumOrText& RL, NumOrText& Freq, NumOrText& Q, NumOrText& Num);

  const ElementValues& Values() const { return values_; }

  // Why the last CalcLC wrote no values for a network 1 to 14; nothing after one that wrote
  // them, or that computed nothing (a fractional network number).
  const std::optional<NoValues>& WhyNoValues() const { return noValues_; }

 private:
  WindowOps& window_;
  ElementValues values_;
  std::optional<NoValues> noValues_;
};

}  // namespace tarvex
