/*
 * Turns an RS into the text its field shows, and decides whether an RS read from the field must be
 * corrected against RL.
 */
#include "calc/rs_field.h"

#include "calc/networks.h"
#include "calc/num_text.h"

namespace tarvex {

std::string RsFieldText(double rs) {
  return NumberText(ReadNumber(FormatPattern(rs, "#####0.0#")));
}

CheckedRs CheckRs(double typedNumber, double rsReading, double rl) {
  if (AllowsEqualResistances(typedNumber)) {
    if (rsReading > rl) return {rl, true};
  } else if (rsReading >= rl) {
    // Here RS may not reach RL, so RS at or above RL becomes 0.9995·RL (RL 100 gives 99.95).
    return {0.9995 * rl, true};
  }
  return {rsReading, false};
}

}  // namespace tarvex
