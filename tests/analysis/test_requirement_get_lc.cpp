// A requirement's ranges answer for the design "Get LC" will make: through the calculation
// module over a fake window, "Continue" then a printed end typed into the Q field and "Get LC",
// every end gets values that meet; a correction of RS is said first; the search reaches far
// enough above a large first Q, and the comparison's rows agree with its best line.
#include <QtTest>
#include <cmath>

#include "analysis/comparison.h"
#include "analysis/match_width.h"
#include "analysis/requirement_ranges.h"
#include "calc/calc_mod.h"
#include "calc/num_text.h"
#include "calc/q_rules.h"
#include "fake_window.h"
#include "texts/comparison_text.h"
#include "texts/requirement_text.h"

using namespace tarvex;

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The window's fields and the module, clicked as a user clicks them.
struct Clicks {
  FakeWindow window;
  CalcMod calc{window};
  NumOrText RS, RL, Num, Freq, MinQ, Qv;

  Clicks(int network, const std::string& rs, const std::string& rl, const std::string& f0kHz) {
    window.text(Control::txt_RS) = rs;
    window.text(Control::txt_RL) = rl;
    window.text(Control::txt_F0) = f0kHz;
    Num = static_cast<double>(network);
  }

  // "Continue": what the check leaves for the Q field's description.
  CheckedEntries Continue() {
    calc.CheckVals(RS, RL, Num, Freq, MinQ);
    return {WholeNetwork(Num.Number()), RS.Number(), RL.Number(), Freq.Number(), MinQ.Number()};
  }

  // A Q typed into the field, then "Get LC" as the window runs it: the check again, a low Q
  // raised, the values.
  const std::optional<LcResult>& GetLc(const std::string& q) {
    window.text(Control::txt_Q) = q;
    window.messages.clear();
    calc.CheckVals(RS, RL, Num, Freq, MinQ);
    Qv = window.GetText(Control::txt_Q);
    if (const QForGetLc chosen = ChooseQ(Num.Number(), MinQ.Number(), Qv.Text()); chosen.raised) {
      window.SetText(Control::txt_Q, chosen.raisedText);
      Qv = ReadNumber(window.GetText(Control::txt_Q));
    }
    calc.CalcLC(RS, RL, Freq, Qv, Num);
    return calc.LastResult();
  }
};

// Whether a design meets the items, decided as the search decides each of them.
bool DesignMeets(const Design& design, const Requirement& r, const std::vector<Item>& items) {
  const Ladder ladder = HeldLadder(design);
  for (Item item : items) {
    if (!MeetsAt(r, item, design, ladder)) return false;
  }
  return true;
}

}  // namespace

Q_DECLARE_METATYPE(Requirement)

class TestRequirementGetLc : public QObject {
  Q_OBJECT

 private slots:
  // With RS a hair below RL the first Q is tiny and the ranges fill with Qs where "Get LC"
  // writes no values: every end printed, typed into the Q field, gets values from "Get LC" that
  // meet what its range says.
  void everyPrintedEndIsDesigned_data() {
    QTest::addColumn<QString>("rs");
    QTest::addColumn<QString>("rl");
    QTest::addColumn<Requirement>("requirement");
    const Requirement tight{50, 0.005, 0.5, 100};
    const Requirement loose{std::nullopt, 0.02, 0.1, 200};
    QTest::newRow("RS 50(1 - 1e-12), RL 50, tight") << "49.99999999995"
                                                    << "50" << tight;
    QTest::newRow("RS 49.999999999, RL 50, loose") << "49.999999999"
                                                   << "50" << loose;
    QTest::newRow("RS 50, RL 50.0000000001, loose") << "50"
                                                    << "50.0000000001" << loose;
    QTest::newRow("RS 99.999999, RL 100, tight") << "99.999999"
                                                 << "100" << tight;
    QTest::newRow("RS 50, RL 50.00001, loose") << "50"
                                               << "50.00001" << loose;
  }
  void everyPrintedEndIsDesigned() {
    QFETCH(QString, rs);
    QFETCH(QString, rl);
    QFETCH(Requirement, requirement);
    int ends = 0;
    for (int network = 1; network <= 12; ++network) {
      Clicks clicks(network, rs.toStdString(), rl.toStdString(), "1000");
      const RequirementRanges ranges = FindRangesForGetLc(clicks.Continue(), requirement);
      const auto check = [&](const QRanges& runs, const std::vector<Item>& items) {
        for (const QRange& run : runs) {
          for (const std::optional<double>& end : {run.low, run.high}) {
            if (!end) continue;
            // Each end as a user who has just clicked "Continue" types it: a second "Get LC"
            // would read the RS field as the first one left it.
            Clicks typing(network, rs.toStdString(), rl.toStdString(), "1000");
            typing.Continue();
            const std::string typed = ThreeDigitText(*end);
            const std::optional<LcResult>& made = typing.GetLc(typed);
            const QString where = QStringLiteral("network %1, Q %2").arg(network).arg(Q(typed));
            QVERIFY2(made && !made->why, qPrintable(where));
            QCOMPARE(made->q, ReadNumber(typed));
            QVERIFY2(DesignMeets(*DesignOf(*made), requirement, items), qPrintable(where));
            ++ends;
          }
        }
      };
      check(ranges.met, {Item::Harmonics, Item::MatchWidth, Item::Loss});
      for (std::size_t i = 0; i < ranges.items.size(); ++i) check(ranges.items[i], {kItems[i]});
    }
    QVERIFY(ends > 0);
  }

  // RS that the RS field rounds up to RL: "Get LC" corrects it, and the lines say so first and
  // give the ranges of that design, from its own first Q.
  void correctionSaidFirst() {
    Clicks clicks(4, "49.999999999", "50", "1000");
    const CheckedEntries checked = clicks.Continue();
    QCOMPARE(clicks.window.text(Control::txt_RS), std::string("50"));
    const Requirement asked{std::nullopt, 0.02, 0.1, 200};
    const RequirementRanges ranges = FindRangesForGetLc(checked, asked);
    const std::vector<std::string> lines = RequirementLines(ranges);
    QCOMPARE(lines.size(), std::size_t{3});
    QCOMPARE(Q(lines[0]),
             QStringLiteral("\"Get LC\" will first correct RS to 49.98 \u03A9: RS 50 \u03A9 is not "
                            "below RL 50 \u03A9"));
    QVERIFY(Q(lines[1]).startsWith("Requirement: "));
    QVERIFY(Q(lines[2]).startsWith("Met for "));
    // The first Q is that of the corrected RS, as "Get LC" raises a low Q.
    QCOMPARE(Q(ranges.firstText), Q(RaisedQText(MinimumQ(0.9995 * 50, 50))));
    // "Get LC" does correct it, with its message.
    QVERIFY(clicks.GetLc("3"));
    QCOMPARE(clicks.window.messages.size(), std::size_t{1});
    QCOMPARE(clicks.window.text(Control::txt_RS), std::string("49.98"));
    // An RS the field does not round to RL: no such line.
    Clicks plain(4, "49.9", "50", "1000");
    QVERIFY(CorrectionText(FindRangesForGetLc(plain.Continue(), asked)).empty());
  }

  // A first Q of 10000: the Qs searched reach a hundred times it, so the Q the display designs
  // with is found inside a range, and every comparison row that meets the requirement says so.
  void firstQAboveTenThousand() {
    Clicks clicks(2, "0.01", "1000000", "1000");
    const CheckedEntries checked = clicks.Continue();
    const Requirement harmonics{60, std::nullopt, std::nullopt, kTypicalCoilQ};
    const RequirementRanges ranges = FindRangesForGetLc(checked, harmonics);
    QCOMPARE(Q(ranges.firstText), QStringLiteral("10100.01"));
    QCOMPARE(ranges.last, 100 * ranges.first);
    QVERIFY2(!ranges.met.empty(), qPrintable(Q(MetText(ranges))));
    const std::optional<LcResult>& made = clicks.GetLc("40000");
    QVERIFY(made && !made->why);
    const Comparison compared = CompareNetworks(*DesignOf(*made), kDefaultPartSeries, harmonics);
    const BestNetworks best = BestOf(compared);
    QVERIFY(!best.requirement.empty());
    for (const ComparedNetwork& row : compared.networks) {
      if (row.outcome != Outcome::Designed || !row.ranges || row.ranges->fixed) continue;
      const QString text = Q(RowRequirementText(*row.ranges, row.q));
      QVERIFY2(row.meets == (text != "requirement met for no Q"), qPrintable(text));
      if (!row.meets) continue;
      // The Q of the design lies in a range.
      bool inside = false;
      for (const QRange& r : row.ranges->met) {
        inside =
            inside || (r.low.value_or(0) <= 40000 && 40000 <= r.high.value_or(row.ranges->last));
      }
      QVERIFY2(inside, qPrintable(text));
    }
  }
};

QTEST_GUILESS_MAIN(TestRequirementGetLc)
#include "test_requirement_get_lc.moc"
