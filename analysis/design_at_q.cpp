#include "analysis/design_at_q.h"

#include <array>
#include <charconv>
#include <cmath>

#include "calc/calc_mod.h"
#include "calc/networks.h"
#include "calc/num_text.h"

namespace tarvex {
namespace {

// Just the two fields the calculation reads and writes: F0, and the display for its result.
class QuietWindow : public WindowOps {
 public:
  explicit QuietWindow(std::string f0Text) : f0Text_(std::move(f0Text)) {}
  std::string GetText(Control field) const override {
    if (field == Control::txt_F0) return f0Text_;
    return field == Control::txt_Values ? display_ : std::string();
  }
  void SetText(Control field, std::string_view text) override {
    if (field == Control::txt_Values) display_ = std::string(text);
  }
  void SetVisible(Control, bool) override {}
  void SetFocus(Control) override {}
  void ShowMessage(std::string_view, std::string_view) override {}
  const std::string& display() const { return display_; }

 private:
  std::string f0Text_;
  std::string display_;
};

// The F0 field as the calculation reads it back: the shortest text that reads as F0 in kHz.
std::string KilohertzText(double hz) {
  std::array<char, 32> buffer{};
  const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), hz / 1000);
  if (ec != std::errc()) return "0";
  return std::string(buffer.data(), end);
}

}  // namespace

std::string RaisedQText(const CheckedEntries& entries) {
  if (!NetworkArrangement(entries.network).hasTotalQ())
    return FormatPattern(entries.minQ, "#0.000");
  return FormatPattern(entries.minQ * 1.01 + 0.01, "#0.##");
}

std::optional<Design> DesignAtQ(const CheckedEntries& entries, double q) {
  if (entries.network < 1 || entries.network > kNetworkCount || !std::isfinite(q)) {
    return std::nullopt;
  }
  QuietWindow window(KilohertzText(entries.f0));
  CalcMod calc(window);
  NumOrText rs = entries.rs, rl = entries.rl, freq, qValue = q;
  NumOrText number = static_cast<double>(entries.network);
  calc.CalcLC(rs, rl, freq, qValue, number);
  return ReadDesign(entries.network, window.display(), calc.Values(), entries.rs, entries.rl,
                    freq.Number(), NumberText(q));
}

}  // namespace tarvex
