#pragma once

#include <optional>
#include <string>

#include "analysis/design.h"
#include "calc/no_values.h"

namespace tarvex {

// What "Get LC" makes of held RS, RL and F0 with a Q, computed by the calculation module itself
// over fields of its own, so that every value is exactly the one "Get LC" would show: the third
// capacitor in single precision, and no design where "Get LC" writes no values, with the
// module's reason.
struct GetLcResult {
  std::optional<Design> design;
  std::optional<NoValues> why;  // where the module says why it wrote no values
};

// `q` is the Q the module computes with (ignored by networks 13 and 14); `qText` the Q field's
// text that the design then carries ("3", "1.76", "1.732"). F0 in hertz.
GetLcResult DesignLikeGetLc(int network, double rs, double rl, double f0, double q,
                            std::string qText);

}  // namespace tarvex
