#include "calc/digits_check.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "calc/double_double.h"
#include "calc/networks.h"
#include "calc/result_text.h"

namespace tarvex {
namespace {

using DD = DoubleDouble;

// How far each entry is moved to see whether double-double itself holds the digits: far beyond
// its own roundings (2^-104 an operation), far below anything the display shows.
constexpr double kNudge = 0x1p-96;

// The shown values worked in double-double: the element values as magnitudes, source side first,
// and the total corrected Q of networks 1 to 12.
struct Exact {
  std::array<DD, 3> reactances{};
  DD totalQ;
};

Exact ExactReactances(int network, DD rs, DD rl, DD q) {
  const DD qq = q * q;
  Exact x;
  DD& x1 = x.reactances[0];
  DD& x2 = x.reactances[1];
  DD& x3 = x.reactances[2];
  switch ((network + 1) / 2) {
    case 1: {
      const DD a = Sqrt((rl / rs) / ((qq + 1) - rl / rs));
      x1 = -rs * a;
      x2 = (q * rl - rs * rl / x1) / (qq + 1);
      x3 = -rl / q;
      x.totalQ = q + rs / Abs(x1);
      break;
    }
    case 2: {
      const DD b = Sqrt(rs * (qq + 1) / rl - 1);
      x1 = rs / b;
      x2 = (rl * q / (qq + 1)) * (DD(1) - rs / (q * x1));
      x3 = -rl / q;
      x.totalQ = q;
      break;
    }
    case 3:
    case 4: {
      const DD b = Sqrt(rs * (qq + 1) / rl - 1);
      const bool added = network <= 6;
      x1 = q * rs;
      x2 = -rs * (qq + 1) / (added ? q + b : q - b);
      x3 = rl * b;
      x.totalQ = added ? q + Abs(x3) / rl : q;
      break;
    }
    case 5: {
      const DD k = Sqrt(rs * rl - rs * rs);
      x1 = -q * rs;
      x2 = k - x1;
      x3 = -rs * rl / (x1 + x2);
      x.totalQ = q + rl / Abs(x3);
      break;
    }
    case 6: {
      x1 = rs * Sqrt(rl / rs - 1);
      x3 = rl / q;
      x2 = -x3 / (x1 / (q * rs) + 1);
      x.totalQ = q + Abs(x1) / rs;
      break;
    }
    default: {
      x1 = Sqrt(rs * rl - rs * rs);
      x2 = -rs * rl / x1;
      break;
    }
  }
  return x;
}

// A value as the display shows it, held as the calculation holds it: the third capacitor
// rounded to single precision first, and as a magnitude.
double ShownValue(std::string_view name, double value) {
  if (name == "C3") value = static_cast<float>(value);
  return std::fabs(value);
}

// The rounded digits a pattern shows of a value: `digits` as a whole number and the power of
// ten of its last digit. Worked out without formatting, which a search over many Qs cannot
// afford; nothing where the value lies so near a rounding's halfway point (or a decade's edge)
// that only the formatting itself can say which way it goes.
struct Digits {
  long long digits = 0;
  int power = 0;
  bool operator==(const Digits&) const = default;
};
constexpr double kNearHalfway = 1e-6;

std::optional<Digits> RoundedAt(double value, int power) {
  const double scaled = value / std::pow(10.0, power);
  const double below = std::floor(scaled);
  if (std::fabs(scaled - below - 0.5) < kNearHalfway) return std::nullopt;
  return Digits{static_cast<long long>(scaled - below > 0.5 ? below + 1 : below), power};
}

// Four significant digits, as "0.000E+00" shows them.
std::optional<Digits> ElementDigits(double value) {
  // Far from the ends of a double's range, where a power of ten holds all its digits.
  if (!(value > 1e-290 && value < 1e290)) return std::nullopt;
  const int power = static_cast<int>(std::floor(std::log10(value))) - 3;
  std::optional<Digits> d = RoundedAt(value, power);
  // A value a hair from a power of ten, where log10 itself may land either side: formatted.
  if (!d || d->digits < 1001 || d->digits > 9998) return std::nullopt;
  return d;
}

// Whether two values show the same text as element values.
bool SameElementText(double a, double b) {
  if (a == b) return true;
  const std::optional<Digits> da = ElementDigits(a), db = ElementDigits(b);
  if (da && db) return *da == *db;
  return ElementValueText(a) == ElementValueText(b);
}

// The total corrected Q as far as the display's digits are meant: its two decimals, or from 1000
// up (where a double no longer holds the decimals of a large Q plus a small term) its first four
// digits, as every element value.
std::string TotalQDigits(double totalQ) {
  return std::fabs(totalQ) < 1000 ? TotalQText(totalQ) : ElementValueText(totalQ);
}

bool SameTotalQ(double a, double b) {
  if (a == b) return true;
  // Two decimals of Qs clear of zero and of 1000, where the text changes its form.
  const auto twoDecimals = [](double q) -> std::optional<Digits> {
    if (!(q >= 0.01 && q < 999)) return std::nullopt;
    return RoundedAt(q, -2);
  };
  const std::optional<Digits> da = twoDecimals(a), db = twoDecimals(b);
  if (da && db) return *da == *db;
  return TotalQDigits(a) == TotalQDigits(b);
}

// The values the display would show, worked in double-double: the elements, then the total
// corrected Q of networks 1 to 12; empty where a value is out of reach.
std::vector<double> ExactValues(int network, const Entries& e, const Result& r, DD rs, DD rl,
                                DD q) {
  const Exact exact = ExactReactances(network, rs, rl, q);
  const DD w = e.w;
  std::vector<double> values;
  for (std::size_t i = 0; i < r.elements.size(); ++i) {
    const DD reactance = Abs(exact.reactances[i]);
    const std::string_view name = r.elements[i].name;
    const double v = (name.front() == 'L' ? reactance / w : DD(1) / (w * reactance)).Value();
    if (!std::isnormal(v) || v < 0) return {};
    values.push_back(ShownValue(name, v));
  }
  if (r.totQ) values.push_back(exact.totalQ.Value());
  return values;
}

// Whether two sets of values show the same texts.
bool SameTexts(const std::vector<double>& a, const std::vector<double>& b, bool totalQ) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const bool isTotalQ = totalQ && i + 1 == a.size();
    if (!(isTotalQ ? SameTotalQ(a[i], b[i]) : SameElementText(a[i], b[i]))) return false;
  }
  return true;
}

}  // namespace

DigitsCheck CheckShownDigits(int network, const Entries& e, const Result& r) {
  const DD rs = e.rs, rl = e.rl, q = e.q;
  const bool totalQ = r.totQ.has_value();
  const std::vector<double> exact = ExactValues(network, e, r, rs, rl, q);
  if (exact.empty()) return {ShownDigits::Unchecked, {}};
  // Where moving an entry by far more than double-double's own roundings changes what it shows,
  // the cancellation is too deep for double-double to say.
  const DD up = 1 + kNudge;
  for (const std::vector<double>& nudged :
       {ExactValues(network, e, r, rs * up, rl, q), ExactValues(network, e, r, rs, rl * up, q),
        ExactValues(network, e, r, rs, rl, q * up)}) {
    if (!SameTexts(nudged, exact, totalQ)) return {ShownDigits::Unchecked, {}};
  }
  for (std::size_t i = 0; i < r.elements.size(); ++i) {
    const Shown& s = r.elements[i];
    if (!SameElementText(ShownValue(s.name, s.value), exact[i])) {
      return {ShownDigits::Wrong, s.name};
    }
  }
  if (totalQ && !SameTotalQ(r.totQ->Number(), exact.back())) {
    return {ShownDigits::Wrong, kTotalQLabel.substr(0, kTotalQLabel.size() - 1)};
  }
  return {};
}

}  // namespace tarvex
