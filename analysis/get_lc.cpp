#include "analysis/get_lc.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

#include "calc/calc_mod.h"
#include "calc/networks.h"
#include "calc/num_text.h"

namespace tarvex {
namespace {

// The calculation module reads F0 from its field and writes its result to the display; here
// both are plain texts, and nothing else it may touch is kept.
class HeldFields : public WindowOps {
 public:
  std::string GetText(Control field) const override {
    if (field == Control::txt_F0) return f0kHz;
    if (field == Control::txt_Values) return values;
    return {};
  }
  void SetText(Control field, std::string_view text) override {
    if (field == Control::txt_Values) values = std::string(text);
  }
  void SetVisible(Control, bool) override {}
  void SetFocus(Control) override {}
  void ShowMessage(std::string_view, std::string_view) override {}

  std::string f0kHz;
  std::string values;
};

// The shortest text that reads back as exactly this double.
std::string ExactText(double value) {
  std::array<char, 40> buffer{};
  const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  if (ec != std::errc()) return NumberText(value);
  return std::string(buffer.data(), end);
}

// A kHz text that the module turns back into exactly this F0 (it multiplies its reading by
// 1000): the held F0 came from such a text, whose reading lies within a few doubles of F0/1000.
std::string KiloHertzText(double f0) {
  const double guess = f0 / 1000;
  double down = guess;
  double up = guess;
  for (int step = 0; step < 4; ++step) {
    if (down * 1000 == f0) return ExactText(down);
    if (up * 1000 == f0) return ExactText(up);
    down = std::nextafter(down, 0.0);
    up = std::nextafter(up, HUGE_VAL);
  }
  return ExactText(guess);
}

}  // namespace

GetLcResult DesignLikeGetLc(int network, double rs, double rl, double f0, double q,
                            std::string qText) {
  if (network < 1 || network > kNetworkCount || !std::isfinite(q)) return {};
  HeldFields fields;
  fields.f0kHz = KiloHertzText(f0);
  CalcMod calc(fields);
  NumOrText RS = rs, RL = rl, Freq, Q = q, Num = static_cast<double>(network);
  calc.CalcLC(RS, RL, Freq, Q, Num);
  GetLcResult result;
  result.design =
      ReadDesign(network, fields.values, calc.Values(), rs, rl, Freq.Number(), std::move(qText));
  if (!result.design) result.why = calc.WhyNoValues();
  return result;
}

}  // namespace tarvex
