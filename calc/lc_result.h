#pragma once

#include <optional>
#include <string>

#include "calc/no_values.h"
#include "calc/num_or_text.h"

namespace tarvex {

// The reactances and element values of a calculation, as the module holds them.
struct ElementValues {
  double L1 = 0, L2 = 0, C1 = 0, C2 = 0, L3 = 0;
  float C3 = 0;  // held in single precision, as the design tables that users compare with do
  double X1 = 0, X2 = 0, X3 = 0;
};

// What a check of the fields left for "Get LC": all that it designs from, apart from the Q.
struct CheckedEntries {
  int network = 0;  // 1 to 14
  double rs = 0;    // ohms, as corrected by the check
  double rl = 0;    // ohms
  double f0 = 0;    // Hz
  double minQ = 0;  // the minimum Q; for networks 13 and 14 the Q that RS and RL fix
  bool operator==(const CheckedEntries&) const = default;
};

// One calculation of element values: what the display shows after it, or why it shows none.
// It is the one value that everything shown of a design (cards, descriptions, copies) is made
// from, so nothing needs to read the display's text back.
struct LcResult {
  int network = 0;    // 1 to 14
  double rs = 0;      // ohms
  double rl = 0;      // ohms
  double f0 = 0;      // Hz
  double q = 0;       // the Q the formulas used; for networks 13 and 14 the number of the Q field
  std::string qText;  // the Q as the Q field showed it when used: "3", "1.76", "2.", "1.732"
  ElementValues values;    // as held: the third capacitor in single precision
  std::string totalQText;  // "4.22"; empty for networks 13 and 14 and where there are no values
  std::string lines;       // the result lines; empty where there are no values
  std::optional<NoValues> why;  // why there are no values
};

// The Q field's text as the calculation used it, for a result to name: a text that is wholly a
// number as typed (trimmed), a raised Q as "Get LC" wrote it, and of a text with more in it
// ("3 x") the number used.
std::string UsedQText(const NumOrText& Q);

// The element values of `network` (1 to 14) for these entries at Q `q` (ignored by networks 13
// and 14), F0 in hertz, with the result lines the display shows or the reason it shows none.
// `qText` is carried as the Q the result names. The values of the other networks are kept from
// `held`, as the module keeps them from call to call. A number naming none of the fourteen
// throws std::out_of_range.
LcResult CalculateLC(int network, double rs, double rl, double f0, double q, std::string qText,
                     const ElementValues& held = {});

// The same calculation without the texts of its result (no lines, no total corrected Q text, no
// Q text): the values held and why none would be written, for a search over many Qs.
LcResult CalculateHeldLC(int network, double rs, double rl, double f0, double q);

}  // namespace tarvex
