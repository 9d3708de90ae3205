#include "calc/digits_check.h"

#include <array>
#include <cmath>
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

// The text the display shows of a value, held as the calculation holds it: the third capacitor
// rounded to single precision first.
std::string ShownText(std::string_view name, double value) {
  if (name == "C3") value = static_cast<float>(value);
  return ElementValueText(std::fabs(value));
}

// The total corrected Q as far as the display's digits are meant: its two decimals, or from 1000
// up (where a double no longer holds the decimals of a large Q plus a small term) its first four
// digits, as every element value.
std::string TotalQDigits(double totalQ) {
  return std::fabs(totalQ) < 1000 ? TotalQText(totalQ) : ElementValueText(totalQ);
}

// The texts the display would show of the values worked in double-double: the elements, then
// the total corrected Q of networks 1 to 12; empty where a value is out of reach.
std::vector<std::string> ExactTexts(int network, const Entries& e, const Result& r, DD rs, DD rl,
                                    DD q) {
  const Exact exact = ExactReactances(network, rs, rl, q);
  const DD w = e.w;
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < r.elements.size(); ++i) {
    const DD reactance = Abs(exact.reactances[i]);
    const std::string_view name = r.elements[i].name;
    const double v = (name.front() == 'L' ? reactance / w : DD(1) / (w * reactance)).Value();
    if (!std::isnormal(v) || v < 0) return {};
    texts.push_back(ShownText(name, v));
  }
  if (r.totQ) texts.push_back(TotalQDigits(exact.totalQ.Value()));
  return texts;
}

}  // namespace

DigitsCheck CheckShownDigits(int network, const Entries& e, const Result& r) {
  const DD rs = e.rs, rl = e.rl, q = e.q;
  const std::vector<std::string> exact = ExactTexts(network, e, r, rs, rl, q);
  if (exact.empty()) return {ShownDigits::Unchecked, {}};
  // Where moving an entry by far more than double-double's own roundings changes what it shows,
  // the cancellation is too deep for double-double to say.
  const DD up = 1 + kNudge;
  for (const std::vector<std::string>& nudged :
       {ExactTexts(network, e, r, rs * up, rl, q), ExactTexts(network, e, r, rs, rl * up, q),
        ExactTexts(network, e, r, rs, rl, q * up)}) {
    if (nudged != exact) return {ShownDigits::Unchecked, {}};
  }
  for (std::size_t i = 0; i < r.elements.size(); ++i) {
    const Shown& s = r.elements[i];
    if (ShownText(s.name, s.value) != exact[i]) return {ShownDigits::Wrong, s.name};
  }
  if (r.totQ && TotalQDigits(r.totQ->Number()) != exact.back()) {
    return {ShownDigits::Wrong, kTotalQLabel.substr(0, kTotalQLabel.size() - 1)};
  }
  return {};
}

}  // namespace tarvex
