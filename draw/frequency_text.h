#pragma once

#include <QString>

namespace tarvex::draw {

// An axis label: up to four significant digits with an SI prefix and no trailing zeros, the
// point as decimal separator whatever the locale: "100 kHz", "1 MHz", "159.2 kHz", "2.45 GHz".
// Outside the prefixes from micro to tera, E-notation ("1E+15 Hz"); empty when not a positive
// finite number.
QString FrequencyText(double hz);

}  // namespace tarvex::draw
