#include "analysis/comparison.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "analysis/loss.h"
#include "analysis/response.h"
#include "analysis/stress.h"
#include "analysis/tolerance.h"
#include "calc/calc_mod.h"
#include "calc/num_text.h"
#include "calc/q_raise.h"
#include "calc/q_rules.h"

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
// 1000): the shown F0 came from such a text, whose reading lies within a few doubles of F0/1000.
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

bool TakesRs(const Arrangement& arrangement, double rs, double rl) {
  return rs < rl || (rs == rl && arrangement.allowsEqualResistances);
}

ComparedNetwork Compare(int network, const Design& shown, PartSeries series,
                        const std::string& f0kHz) {
  ComparedNetwork row;
  row.network = network;
  const Arrangement& arrangement = NetworkArrangement(network);
  if (!TakesRs(arrangement, shown.rs, shown.rl)) {
    row.outcome = Outcome::NeedsRsBelowRl;
    return row;
  }

  // The Q field as "Get LC" leaves it: the shown Q, or the fixed one of networks 13 and 14, and
  // then raised where "Get LC" raises it.
  const double minQ = MinimumQ(shown.rs, shown.rl);
  std::string qText = arrangement.hasTotalQ() ? shown.q : FixedQText(minQ);
  NumOrText Q = qText;
  if (arrangement.hasTotalQ() && RaisesQ(ReadNumber(qText), minQ)) {
    qText = RaisedQText(minQ);
    Q = ReadNumber(qText);
  }

  HeldFields fields;
  fields.f0kHz = f0kHz;
  CalcMod calc(fields);
  NumOrText RS = shown.rs, RL = shown.rl, Freq, Num = static_cast<double>(network);
  calc.CalcLC(RS, RL, Freq, Q, Num);
  // The Q as the window would show it for the design: the field's text, which the shown Q, the
  // fixed Q and the raised Q all are already in their shown form.
  std::optional<Design> design =
      ReadDesign(network, fields.values, calc.Values(), shown.rs, shown.rl, Freq.Number(), qText);
  if (!design) {
    row.why = calc.WhyNoValues();
    return row;
  }

  row.outcome = Outcome::Designed;
  row.q = qText;
  row.figures = FigureOut(*design, series, false);
  const Ladder& ladder = row.figures->ladder;
  row.character = CharacterOf(ladder);
  row.secondDb = GainDb(ladder, 2 * design->f0);
  row.thirdDb = GainDb(ladder, 3 * design->f0);
  row.lossDb = InsertionLossDb(*design, {kTypicalCoilQ, kCapacitorQ});
  row.worstReturnLossDb = MatchOfParts(*design, series).worstReturnLossDb;
  for (const ElementStress& s : StressAt(*design, 1)) {
    row.mostVolts = std::max(row.mostVolts, s.volts);
    row.mostAmps = std::max(row.mostAmps, s.amps);
  }
  return row;
}

}  // namespace

Comparison CompareNetworks(const Design& shown, PartSeries series) {
  Comparison comparison{shown, series, {}};
  const std::string f0kHz = KiloHertzText(shown.f0);
  for (int n = 1; n <= kNetworkCount; ++n) {
    comparison.networks[static_cast<std::size_t>(n - 1)] = Compare(n, shown, series, f0kHz);
  }
  return comparison;
}

}  // namespace tarvex
