#include "calc/network_formulas.h"

#include <algorithm>
#include <cmath>

namespace tarvex {
namespace {

using Named = NoValues::Entries;

// An element value adds to its reactance's roundings two of ω (π's own digits, the product with
// F) and one each for the product with ω and the quotient.
constexpr Roundings kElement = 4;

// What the difference a - b carries when a and b carry ea and eb: their errors magnified by how
// far they cancel, and its own rounding. Infinite where it cancels to nothing.
Roundings Cancelled(double a, Roundings ea, double b, Roundings eb) {
  return (std::fabs(a) * ea + std::fabs(b) * eb) / std::fabs(a - b) + 1;
}

// A square root halves what its operand carries and adds its own rounding.
Roundings Root(Roundings e) { return e / 2 + 1; }

// The square root B of networks 3 to 8 and what its operand RS·(1 + Q²)/RL - 1 carries.
struct RootB {
  double b;
  Roundings square;
};

RootB SquareRootB(const Entries& e) {
  const double rs = e.rs, rl = e.rl, qq = e.q * e.q;
  const double b = std::sqrt(rs * (1 + qq) / rl - 1);
  return {b, Cancelled(rs * (1 + qq) / rl, 4, 1, 0)};
}

// The square root K of networks 9, 10, 13 and 14 and what its operand RS·RL - RS² carries.
struct RootK {
  double k;
  Roundings square;
};

RootK SquareRootK(const Entries& e) {
  const double rs = e.rs, rl = e.rl;
  const double k = std::sqrt(rs * rl - rs * rs);
  return {k, Cancelled(rs * rl, 1, rs * rs, 1)};
}

}  // namespace

Result Networks1And2(int network, const Entries& e, ElementValues& v) {
  const double rs = e.rs, rl = e.rl, q = e.q, w = e.w, qq = q * q;
  const double a = std::sqrt((rl / rs) / ((qq + 1) - rl / rs));
  v.X1 = (-rs) * a;
  v.X2 = (q * rl - rs * rl / v.X1) / (qq + 1);
  v.X3 = (-rl) / q;
  const Roundings d = Cancelled(qq + 1, 2, rl / rs, 1);
  const Roundings x1 = Root(d + 2) + 1, x2 = x1 + 6, x3 = 1;
  Result r;
  if (network == 1) {
    v.C1 = -1 / (w * v.X1);
    v.L2 = v.X2 / w;
    const double c3 = -1 / (w * v.X3);
    v.C3 = static_cast<float>(c3);
    r.c3 = c3;
    r.elements = {
        {"C1", v.C1, x1 + kElement}, {"L2", v.L2, x2 + kElement}, {"C3", v.C3, x3 + kElement}};
  } else {
    v.L1 = (-v.X1) / w;
    v.C2 = 1 / (w * v.X2);
    v.L3 = (-v.X3) / w;
    r.elements = {
        {"L1", v.L1, x1 + kElement}, {"C2", v.C2, x2 + kElement}, {"L3", v.L3, x3 + kElement}};
  }
  r.totQ = q + rs / std::abs(v.X1);
  r.differences = {{"(Q² + 1) - RL/RS", Named::All, d}};
  return r;
}

Result Networks3And4(int network, const Entries& e, ElementValues& v) {
  const double rs = e.rs, rl = e.rl, q = e.q, w = e.w, qq = q * q;
  const auto [b, square] = SquareRootB(e);
  v.X1 = rs / b;
  v.X2 = (rl * q / (qq + 1)) * (1 - rs / (q * v.X1));
  v.X3 = (-rl) / q;
  const Roundings x1 = Root(square) + 1;
  // RS/(Q·X1) is B/Q: near 1 where RS is near RL.
  const double ratio = rs / (q * v.X1);
  const Roundings factor = Cancelled(1, 0, ratio, x1 + 2);
  const Roundings x2 = factor + 5, x3 = 1;
  Result r;
  if (network == 3) {
    v.L1 = v.X1 / w;
    v.L2 = v.X2 / w;
    const double c3 = -1 / (w * v.X3);
    v.C3 = static_cast<float>(c3);
    r.c3 = c3;
    r.elements = {
        {"L1", v.L1, x1 + kElement}, {"L2", v.L2, x2 + kElement}, {"C3", v.C3, x3 + kElement}};
  } else {
    v.C1 = -1 / (w * v.X1);
    v.C2 = -1 / (w * v.X2);
    v.L3 = (-v.X3) / w;
    r.elements = {
        {"C1", -v.C1, x1 + kElement}, {"C2", -v.C2, x2 + kElement}, {"L3", v.L3, x3 + kElement}};
  }
  r.totQ = e.Q;
  r.differences = {{"RS·(1 + Q²)/RL - 1", Named::All, square},
                   {"1 - RS/(Q·X1)", Named::Resistances, Cancelled(1, 0, ratio, 4)}};
  return r;
}

Result Networks5And6(int network, const Entries& e, ElementValues& v) {
  const double rs = e.rs, rl = e.rl, q = e.q, w = e.w, qq = q * q;
  const auto [b, square] = SquareRootB(e);
  v.X1 = q * rs;
  v.X2 = (-rs) * (1 + qq) / (q + b);
  v.X3 = network == 5 ? rl * b : (-rl) * b;
  const Roundings x1 = 1, x3 = Root(square) + 1, x2 = x3 + 4;
  Result r;
  if (network == 5) {
    v.L1 = v.X1 / w;
    v.C2 = -1 / (w * v.X2);
    v.L3 = v.X3 / w;
    r.elements = {
        {"L1", v.L1, x1 + kElement}, {"C2", v.C2, x2 + kElement}, {"L3", v.L3, x3 + kElement}};
  } else {
    v.C1 = 1 / (w * v.X1);
    v.L2 = (-v.X2) / w;
    const double c3 = 1 / (w * v.X3);
    v.C3 = static_cast<float>(c3);
    r.c3 = c3;
    r.elements = {{"C1", v.C1, x1 + kElement},
                  {"L2", v.L2, x2 + kElement},
                  {"C3", -static_cast<double>(v.C3), x3 + kElement}};
  }
  r.totQ = q + std::abs(v.X3) / rl;
  r.differences = {{"RS·(1 + Q²)/RL - 1", Named::All, square}};
  return r;
}

Result Networks7And8(int network, const Entries& e, ElementValues& v) {
  const double rs = e.rs, rl = e.rl, q = e.q, w = e.w, qq = q * q;
  const auto [b, square] = SquareRootB(e);
  v.X1 = q * rs;
  v.X2 = (-rs) * (1 + qq) / (q - b);
  v.X3 = (-rl) * b;
  // Q - B is small where RS is near RL.
  const Roundings root = Root(square);
  const Roundings x1 = 1, x2 = Cancelled(q, 0, b, root) + 4, x3 = root + 1;
  Result r;
  if (network == 7) {
    v.L1 = v.X1 / w;
    v.C2 = 1 / (w * v.X2);
    const double c3 = 1 / (w * v.X3);
    v.C3 = static_cast<float>(c3);
    r.c3 = c3;
    r.elements = {{"L1", v.L1, x1 + kElement},
                  {"C2", -v.C2, x2 + kElement},
                  {"C3", -static_cast<double>(v.C3), x3 + kElement}};
  } else {
    v.C1 = 1 / (w * v.X1);
    v.L2 = v.X2 / w;
    v.L3 = v.X3 / w;
    r.elements = {
        {"C1", v.C1, x1 + kElement}, {"L2", -v.L2, x2 + kElement}, {"L3", -v.L3, x3 + kElement}};
  }
  r.totQ = e.Q;
  r.differences = {{"RS·(1 + Q²)/RL - 1", Named::All, square},
                   {"Q - B", Named::Resistances, Cancelled(q, 0, b, 2)}};
  return r;
}

Result Networks9And10(int network, const Entries& e, ElementValues& v) {
  const double rs = e.rs, rl = e.rl, q = e.q, w = e.w;
  const auto [k, square] = SquareRootK(e);
  v.X1 = (-q) * rs;
  v.X2 = k - v.X1;
  v.X3 = (-rs) * rl / (v.X1 + v.X2);
  // X2 is K + Q·RS, so X1 + X2 gives back K, with the rounding of X2 magnified by how far the
  // two cancel: at a high Q, Q·RS dwarfs K and only the last digits of X2 are K's.
  const double sum = v.X1 + v.X2;
  const Roundings rootK = Root(square);
  const Roundings lost = std::fabs(v.X2) / std::fabs(sum) + 1;
  const Roundings x1 = 1, x2 = std::max(rootK, x1) + 1, x3 = rootK * std::fabs(k / sum) + lost + 2;
  Result r;
  if (network == 9) {
    v.C1 = 1 / (w * v.X1);
    v.L2 = v.X2 / w;
    const double c3 = 1 / (w * v.X3);
    v.C3 = static_cast<float>(c3);
    r.c3 = c3;
    r.elements = {{"C1", -v.C1, x1 + kElement},
                  {"L2", v.L2, x2 + kElement},
                  {"C3", -static_cast<double>(v.C3), x3 + kElement}};
  } else {
    v.L1 = (-v.X1) / w;
    v.C2 = -1 / (w * v.X2);
    v.L3 = (-v.X3) / w;
    r.elements = {
        {"L1", v.L1, x1 + kElement}, {"C2", -v.C2, x2 + kElement}, {"L3", v.L3, x3 + kElement}};
  }
  r.totQ = q + rl / std::abs(v.X3);
  r.differences = {{"RS·RL - RS²", Named::Resistances, square}, {"X1 + X2", Named::Q, lost}};
  return r;
}

Result Networks11And12(int network, const Entries& e, ElementValues& v) {
  const double rs = e.rs, rl = e.rl, q = e.q, w = e.w;
  const double m = std::sqrt(rl / rs - 1);
  v.X1 = rs * m;
  v.X3 = rl / q;
  v.X2 = (-v.X3) / (v.X1 / (q * rs) + 1);
  const Roundings square = Cancelled(rl / rs, 1, 1, 0);
  const Roundings x1 = Root(square) + 1, x3 = 1, x2 = x1 + 5;
  Result r;
  if (network == 11) {
    v.L1 = v.X1 / w;
    v.C2 = -1 / (w * v.X2);
    v.L3 = v.X3 / w;
    r.elements = {
        {"L1", v.L1, x1 + kElement}, {"C2", v.C2, x2 + kElement}, {"L3", v.L3, x3 + kElement}};
  } else {
    v.C1 = -1 / (w * v.X1);
    v.L2 = v.X2 / w;
    const double c3 = 1 / (w * v.X3);
    v.C3 = static_cast<float>(c3);
    r.c3 = c3;
    r.elements = {
        {"C1", -v.C1, x1 + kElement}, {"L2", -v.L2, x2 + kElement}, {"C3", v.C3, x3 + kElement}};
  }
  r.totQ = q + std::abs(v.X1) / rs;
  r.differences = {{"RL/RS - 1", Named::Resistances, square}};
  return r;
}

Result Networks13And14(int network, const Entries& e, ElementValues& v) {
  const double rs = e.rs, rl = e.rl, w = e.w;
  const auto [k, square] = SquareRootK(e);
  v.X1 = k;
  v.X2 = (-rs) * rl / v.X1;
  const Roundings x1 = Root(square), x2 = x1 + 2;
  Result r;
  if (network == 13) {
    v.L1 = v.X1 / w;
    v.C2 = 1 / (w * v.X2);
    r.elements = {{"L1", v.L1, x1 + kElement}, {"C2", -v.C2, x2 + kElement}};
  } else {
    v.C1 = 1 / (w * v.X1);
    v.L2 = v.X2 / w;
    r.elements = {{"C1", v.C1, x1 + kElement}, {"L2", -v.L2, x2 + kElement}};
  }
  r.differences = {{"RS·RL - RS²", Named::Resistances, square}};
  return r;
}

}  // namespace tarvex
