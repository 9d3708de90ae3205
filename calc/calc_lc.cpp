#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "calc/calc_mod.h"
#include "calc/networks.h"
#include "calc/result_text.h"

namespace tarvex {
namespace {

constexpr double kPi = 3.14159;  // the value the published design tables were made with

struct Shown {
  const char* name;
  double value;
};

// The three-element networks report the total corrected Q; networks 13 and 14 have none.
struct Result {
  std::vector<Shown> elements;
  std::optional<NumOrText> totQ;
};

bool IsUsable(const Result& r) {
  for (const Shown& e : r.elements) {
    if (!std::isfinite(e.value) || e.value <= 0) return false;
  }
  return !r.totQ || std::isfinite(r.totQ->Number());
}

std::string ResultText(const Result& r, int network) {
  std::string text;
  for (const Shown& e : r.elements) {
    if (!text.empty()) text += kResultLineBreak;
    text += ElementLabel(network, e.name) + ElementValueText(e.value);
  }
  if (r.totQ) {
    text += kResultLineBreak;
    text += std::string(kTotalQLabel) + TotalQText(*r.totQ);
  }
  return text;
}

}  // namespace

void CalcMod::CalcLC(NumOrText& RS, NumOrText& RL, NumOrText& Freq, NumOrText& Q, NumOrText& Num) {
  Freq = NumOrText(window_.GetText(Control::txt_F0)).Number() * 1000;
  const double w = (2 * kPi) * Freq.Number();

  const int network = WholeNetwork(Num.Number());
  if (network == 0) return;

  const double rs = RS.Number();
  const double rl = RL.Number();
  // Networks 13 and 14 never use Q: whatever the Q field holds, text included, is ignored.
  const double q = NetworkArrangement(network).hasTotalQ() ? Q.Number() : 0.0;
  const double qq = q * q;
  ElementValues& v = values_;
  Result r;

  switch (network) {
    case 1:
    case 2: {
      const double a = std::sqrt((rl / rs) / ((qq + 1) - rl / rs));
      v.X1 = (-rs) * a;
      v.X2 = (q * rl - rs * rl / v.X1) / (qq + 1);
      v.X3 = (-rl) / q;
      if (network == 1) {
        v.C1 = -1 / (w * v.X1);
        v.L2 = v.X2 / w;
        v.C3 = static_cast<float>(-1 / (w * v.X3));
        r.elements = {{"C1", v.C1}, {"L2", v.L2}, {"C3", v.C3}};
      } else {
        v.L1 = (-v.X1) / w;
        v.C2 = 1 / (w * v.X2);
        v.L3 = (-v.X3) / w;
        r.elements = {{"L1", v.L1}, {"C2", v.C2}, {"L3", v.L3}};
      }
      r.totQ = q + rs / std::abs(v.X1);
      break;
    }
    case 3:
    case 4: {
      const double b = std::sqrt(rs * (1 + qq) / rl - 1);
      v.X1 = rs / b;
      v.X2 = (rl * q / (qq + 1)) * (1 - rs / (q * v.X1));
      v.X3 = (-rl) / q;
      if (network == 3) {
        v.L1 = v.X1 / w;
        v.L2 = v.X2 / w;
        v.C3 = static_cast<float>(-1 / (w * v.X3));
        r.elements = {{"L1", v.L1}, {"L2", v.L2}, {"C3", v.C3}};
      } else {
        v.C1 = -1 / (w * v.X1);
        v.C2 = -1 / (w * v.X2);
        v.L3 = (-v.X3) / w;
        r.elements = {{"C1", -v.C1}, {"C2", -v.C2}, {"L3", v.L3}};
      }
      r.totQ = Q;
      break;
    }
    case 5:
    case 6: {
      const double b = std::sqrt(rs * (1 + qq) / rl - 1);
      v.X1 = q * rs;
      v.X2 = (-rs) * (1 + qq) / (q + b);
      v.X3 = network == 5 ? rl * b : (-rl) * b;
      if (network == 5) {
        v.L1 = v.X1 / w;
        v.C2 = -1 / (w * v.X2);
        v.L3 = v.X3 / w;
        r.elements = {{"L1", v.L1}, {"C2", v.C2}, {"L3", v.L3}};
      } else {
        v.C1 = 1 / (w * v.X1);
        v.L2 = (-v.X2) / w;
        v.C3 = static_cast<float>(1 / (w * v.X3));
        r.elements = {{"C1", v.C1}, {"L2", v.L2}, {"C3", -static_cast<double>(v.C3)}};
      }
      r.totQ = q + std::abs(v.X3) / rl;
      break;
    }
    case 7:
    case 8: {
      const double b = std::sqrt(rs * (1 + qq) / rl - 1);
      v.X1 = q * rs;
      v.X2 = (-rs) * (1 + qq) / (q - b);
      v.X3 = (-rl) * b;
      if (network == 7) {
        v.L1 = v.X1 / w;
        v.C2 = 1 / (w * v.X2);
        v.C3 = static_cast<float>(1 / (w * v.X3));
        r.elements = {{"L1", v.L1}, {"C2", -v.C2}, {"C3", -static_cast<double>(v.C3)}};
      } else {
        v.C1 = 1 / (w * v.X1);
        v.L2 = v.X2 / w;
        v.L3 = v.X3 / w;
        r.elements = {{"C1", v.C1}, {"L2", -v.L2}, {"L3", -v.L3}};
      }
      r.totQ = Q;
      break;
    }
    case 9:
    case 10: {
      const double k = std::sqrt(rs * rl - rs * rs);
      v.X1 = (-q) * rs;
      v.X2 = k - v.X1;
      v.X3 = (-rs) * rl / (v.X1 + v.X2);
      if (network == 9) {
        v.C1 = 1 / (w * v.X1);
        v.L2 = v.X2 / w;
        v.C3 = static_cast<float>(1 / (w * v.X3));
        r.elements = {{"C1", -v.C1}, {"L2", v.L2}, {"C3", -static_cast<double>(v.C3)}};
      } else {
        v.L1 = (-v.X1) / w;
        v.C2 = -1 / (w * v.X2);
        v.L3 = (-v.X3) / w;
        r.elements = {{"L1", v.L1}, {"C2", -v.C2}, {"L3", v.L3}};
      }
      r.totQ = q + rl / std::abs(v.X3);
      break;
    }
    case 11:
    case 12: {
      const double m = std::sqrt(rl / rs - 1);
      v.X1 = rs * m;
      v.X3 = rl / q;
      v.X2 = (-v.X3) / (v.X1 / (q * rs) + 1);
      if (network == 11) {
        v.L1 = v.X1 / w;
        v.C2 = -1 / (w * v.X2);
        v.L3 = v.X3 / w;
        r.elements = {{"L1", v.L1}, {"C2", v.C2}, {"L3", v.L3}};
      } else {
        v.C1 = -1 / (w * v.X1);
        v.L2 = v.X2 / w;
        v.C3 = static_cast<float>(1 / (w * v.X3));
        r.elements = {{"C1", -v.C1}, {"L2", -v.L2}, {"C3", v.C3}};
      }
      r.totQ = q + std::abs(v.X1) / rs;
      break;
    }
    default: {  // 13 and 14
      const double k = std::sqrt(rs * rl - rs * rs);
      v.X1 = k;
      v.X2 = (-rs) * rl / v.X1;
      if (network == 13) {
        v.L1 = v.X1 / w;
        v.C2 = 1 / (w * v.X2);
        r.elements = {{"L1", v.L1}, {"C2", -v.C2}};
      } else {
        v.C1 = 1 / (w * v.X1);
        v.L2 = v.X2 / w;
        r.elements = {{"C1", v.C1}, {"L2", -v.L2}};
      }
      break;
    }
  }

  // A Q within a rounding error of the minimum, or RS within one of RL, can still make a
  // formula divide by zero or turn an element negative. Then no result is written rather than
  // an infinite, undefined or negative element.
  if (!IsUsable(r)) return;
  window_.SetText(Control::txt_Values, ResultText(r, network));
}

}  // namespace tarvex
