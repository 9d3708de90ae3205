// A requirement over Q: the match width of each design, where over Q each item and all of them
// are met, and the words for both, against circuit theory by chain matrices and a dense scan.
#include <QtTest>
#include <cmath>
#include <limits>

#include "analysis/comparison.h"
#include "analysis/match_width.h"
#include "analysis/q_trade.h"
#include "analysis/requirement_ranges.h"
#include "analysis/significant.h"
#include "calc/num_text.h"
#include "calc/q_rules.h"
#include "chain_matrix.h"
#include "texts/comparison_text.h"
#include "texts/parts_text.h"
#include "texts/q_trade_text.h"
#include "texts/requirement_text.h"

using namespace tarvex;

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

CheckedEntries Entries(int network, double rs, double rl) {
  return {network, rs, rl, 1e6, MinimumQ(rs, rl)};
}

Requirement Asking(std::optional<double> harmonics, std::optional<double> share,
                   std::optional<double> loss, double coilQ) {
  return {harmonics, share, loss, coilQ};
}

// The VSWR 1.5 holds where the transducer gain is at least 1 - 0.2², by chain matrices,
// sampled across the whole stretch.
bool ChainMatchHolds(const Ladder& ladder, double f0, double share) {
  constexpr int kSamples = 400;
  for (int i = 0; i <= kSamples; ++i) {
    const double hz = f0 * (1 - share + 2 * share * i / kSamples);
    if (!(ChainGain(ladder, hz) >= 0.96)) return false;
  }
  return true;
}

// The ladder of `sections` sections at a Q, each designed alone by "Get LC"'s calculation
// between the resistances of its geometric progression and cascaded part by part without
// joining any: in a chain matrix two neighbouring parts of one kind act as the one they join
// into, and a part of fixed Q joined so keeps that Q. Nothing where a section has no values.
std::optional<Ladder> CascadeAtQ(const CheckedEntries& entries, double q, int sections) {
  const double ratio = std::pow(entries.rl / entries.rs, 1.0 / sections);
  Ladder ladder{entries.rs, entries.rl, {}};
  double low = entries.rs;
  for (int k = 1; k <= sections; ++k) {
    const double high = k == sections ? entries.rl : low * ratio;
    const std::optional<Design> section =
        DesignAtQ({entries.network, low, high, entries.f0, MinimumQ(low, high)}, q);
    if (!section) return std::nullopt;
    for (const auto& part : HeldLadder(*section).elements) ladder.elements.push_back(part);
    low = high;
  }
  return ladder;
}

// Each item decided by chain matrices, on the design "Get LC" makes at the Q, in sections.
bool ChainMeets(const CheckedEntries& entries, const Requirement& r, double q, int sections = 1) {
  const std::optional<Ladder> cascade = CascadeAtQ(entries, q, sections);
  if (!cascade) return false;
  const Ladder& ladder = *cascade;
  const double f0 = entries.f0;
  if (r.harmonicsDownDb) {
    for (double h : {2.0, 3.0}) {
      if (10 * std::log10(ChainGain(ladder, h * f0)) > -*r.harmonicsDownDb) return false;
    }
  }
  if (r.mostLossDb &&
      -10 * std::log10(ChainGain(ladder, f0, {r.coilQ, kCapacitorQ})) > *r.mostLossDb) {
    return false;
  }
  return !r.matchShare || ChainMatchHolds(ladder, f0, *r.matchShare);
}

// The three-digit Qs next to one, outwards.
double Below(double x) { return ThreeDigitsDown(std::nextafter(x, 0.0)); }
double Above(double x) { return ThreeDigitsUp(std::nextafter(x, HUGE_VAL)); }

// Runs of a dense logarithmic scan of Q (400 a decade) where the chain matrices say it is met.
int RunsByScan(const CheckedEntries& entries, const Requirement& r, double first,
               int sections = 1) {
  constexpr int kPerDecade = 400;
  const int count = static_cast<int>(std::log10(LastSearchedQ(first) / first) * kPerDecade);
  int runs = 0;
  bool inside = false;
  for (int i = 0; i <= count; ++i) {
    const double q = i == count ? LastSearchedQ(first) : first * std::pow(10.0, double(i) / kPerDecade);
    const bool now = ChainMeets(entries, r, q, sections);
    if (now && !inside) ++runs;
    inside = now;
  }
  return runs;
}

// Every end of every range: met at the end itself, missed at the next three-digit Q outside
// it; and as many ranges as the dense scan finds.
void CheckRanges(const CheckedEntries& entries, const Requirement& r, const QRanges& ranges,
                 double first, int sections = 1) {
  for (const QRange& range : ranges) {
    if (range.low) {
      QVERIFY2(ChainMeets(entries, r, *range.low, sections),
               qPrintable(QString::number(*range.low)));
      QVERIFY2(!ChainMeets(entries, r, Below(*range.low), sections),
               qPrintable(QString::number(*range.low)));
    }
    if (range.high) {
      QVERIFY2(ChainMeets(entries, r, *range.high, sections),
               qPrintable(QString::number(*range.high)));
      QVERIFY2(!ChainMeets(entries, r, Above(*range.high), sections),
               qPrintable(QString::number(*range.high)));
    }
  }
  QCOMPARE(static_cast<int>(ranges.size()), RunsByScan(entries, r, first, sections));
}

Requirement Only(const Requirement& r, Item item) {
  Requirement one;
  one.coilQ = r.coilQ;
  if (item == Item::Harmonics) one.harmonicsDownDb = r.harmonicsDownDb;
  if (item == Item::MatchWidth) one.matchShare = r.matchShare;
  if (item == Item::Loss) one.mostLossDb = r.mostLossDb;
  return one;
}

}  // namespace

Q_DECLARE_METATYPE(Requirement)
Q_DECLARE_METATYPE(QRanges)
Q_DECLARE_METATYPE(RequirementFigures)

class TestRequirement : public QObject {
  Q_OBJECT

 private slots:
  // Three significant digits, towards the inside: the double a user typing the number gets.
  void threeDigits_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("up");
    QTest::addColumn<QString>("down");
    QTest::newRow("7.4061") << 7.4061 << "7.41" << "7.40";
    QTest::newRow("exactly 7.41 stays") << 7.41 << "7.41" << "7.41";
    QTest::newRow("up into the next decade") << 9.996 << "10.0" << "9.99";
    QTest::newRow("below one") << 0.67749 << "0.678" << "0.677";
    QTest::newRow("thousands") << 1234.5 << "1240" << "1230";
    QTest::newRow("a trailing zero kept") << 2.1 << "2.10" << "2.10";
  }
  void threeDigits() {
    QFETCH(double, x);
    QFETCH(QString, up);
    QFETCH(QString, down);
    QCOMPARE(Q(ThreeDigitText(ThreeDigitsUp(x))), up);
    QCOMPARE(Q(ThreeDigitText(ThreeDigitsDown(x))), down);
    QVERIFY(ThreeDigitsUp(x) >= x);
    QVERIFY(ThreeDigitsDown(x) <= x);
  }

  // The VSWR 1.5 width of network 1 at RS 50, RL 200, F0 1 MHz, rounded down, and by chain
  // matrices: held over the width as printed, missed one digit wider on the narrower side.
  void matchWidth_data() {
    QTest::addColumn<double>("q");
    QTest::addColumn<QString>("text");
    QTest::newRow("Q 1.76") << 1.76 << "VSWR 1.5 or less within \u00B112.5 % of F0";
    QTest::newRow("Q 2") << 2.0 << "VSWR 1.5 or less within \u00B110.4 % of F0";
    QTest::newRow("Q 3") << 3.0 << "VSWR 1.5 or less within \u00B15.51 % of F0";
    QTest::newRow("Q 5") << 5.0 << "VSWR 1.5 or less within \u00B12.88 % of F0";
    QTest::newRow("Q 10") << 10.0 << "VSWR 1.5 or less within \u00B11.36 % of F0";
    QTest::newRow("Q 20") << 20.0 << "VSWR 1.5 or less within \u00B10.677 % of F0";
  }
  void matchWidth() {
    QFETCH(double, q);
    QFETCH(QString, text);
    const std::optional<TradePoint> point = PointAtQ(Entries(1, 50, 200), q);
    QVERIFY(point);
    const std::optional<double> share = CloseMatchWidth(point->ladder, 1e6);
    QCOMPARE(Q(MatchWidthText(share)), text);
    const double printed = ThreeDigitsDown(*share * 100);
    QVERIFY(ChainMatchHolds(point->ladder, 1e6, printed / 100));
    QVERIFY(!ChainMatchHolds(point->ladder, 1e6, Above(printed) / 100));
  }

  // A range from DC counts its low side as all of F0; from DC without an upper end, every
  // frequency; not even F0 within, said so.
  void matchWidthEnds() {
    const double f0 = 1e6;
    QCOMPARE(*MatchWidth({1.5, true, std::nullopt, 3e6}, f0), 1.0);
    QCOMPARE(*MatchWidth({1.5, true, std::nullopt, 1.2e6}, f0), 0.2);
    QVERIFY(std::isinf(*MatchWidth({1.5, true, std::nullopt, std::nullopt}, f0)));
    QVERIFY(!MatchWidth({1.5, false, std::nullopt, std::nullopt}, f0));
    QCOMPARE(Q(MatchWidthText(std::numeric_limits<double>::infinity())),
             QStringLiteral("VSWR 1.5 or less at every frequency"));
    QCOMPARE(Q(MatchWidthText(std::nullopt)), QStringLiteral("VSWR above 1.5 at F0"));
    QCOMPARE(Q(MatchWidthText(1.0)), QStringLiteral("VSWR 1.5 or less within \u00B1100 % of F0"));
  }

  // Every end against the chain matrices and the number of ranges against a dense scan: the
  // ranges that meet everything, and where none does, each item's own.
  void rangesAgainstADenseScan_data() {
    QTest::addColumn<int>("network");
    QTest::addColumn<double>("rs");
    QTest::addColumn<double>("rl");
    QTest::addColumn<Requirement>("requirement");
    QTest::addColumn<QString>("met");
    QTest::newRow("network 1, coils of Q 200: met between two ends")
        << 1 << 50.0 << 200.0 << Asking(30, 0.01, 0.5, 200) << "Met for Q 7.41 to 13.2";
    QTest::newRow("network 1, coils of Q 100: met nowhere, each item's own")
        << 1 << 50.0 << 200.0 << Asking(30, 0.01, 0.5, 100)
        << "Met for no Q: harmonics for Q 7.41 and above; VSWR for Q up to 13.5; loss for Q up "
           "to 7.24";
    QTest::newRow("network 9, harmonics alone: from an end to the last Q")
        << 9 << 50.0 << 200.0 << Asking(40, std::nullopt, std::nullopt, 100)
        << "Met for Q 72.4 and above";
    QTest::newRow("network 3, the match width alone: up to an end")
        << 3 << 50.0 << 200.0 << Asking(std::nullopt, 0.02, std::nullopt, 100)
        << "Met for Q up to 10.2";
    QTest::newRow("network 5, RS = RL, loss and harmonics")
        << 5 << 50.0 << 50.0 << Asking(20, std::nullopt, 1.0, 50) << "Met for Q 2.06 to 5.77";
    QTest::newRow("network 12, RS 1, RL 10000: no Q keeps the loss")
        << 12 << 1.0 << 10000.0 << Asking(std::nullopt, std::nullopt, 0.5, 400)
        << "Met for no Q: loss for no Q";
  }
  void rangesAgainstADenseScan() {
    QFETCH(int, network);
    QFETCH(double, rs);
    QFETCH(double, rl);
    QFETCH(Requirement, requirement);
    QFETCH(QString, met);
    const CheckedEntries entries = Entries(network, rs, rl);
    const RequirementRanges ranges = FindRanges(entries, requirement);
    QCOMPARE(Q(MetText(ranges)), met);
    CheckRanges(entries, requirement, ranges.met, ranges.first);
    if (!ranges.met.empty()) return;
    for (std::size_t i = 0; i < ranges.items.size(); ++i) {
      if (!Asks(requirement, kItems[i])) continue;
      CheckRanges(entries, Only(requirement, kItems[i]), ranges.items[i], ranges.first);
    }
  }

  // The chosen count's ranges, then one line for each other count, one to three: network 1 at
  // RS 50, RL 200, F0 1 MHz, harmonics 40 dB down, VSWR 1.5 within ±1 %, loss at most 0.5 dB
  // with coils of Q 200, which one section meets nowhere.
  void acrossSections() {
    const CheckedEntries entries = Entries(1, 50, 200);
    const Requirement asked = Asking(40, 0.01, 0.5, 200);
    const std::vector<std::string> lines =
        RequirementLines(FindRangesForGetLc(entries, asked), OtherCountsForGetLc(entries, asked, 1));
    QCOMPARE(lines.size(), std::size_t{4});
    QCOMPARE(Q(lines[1]), QStringLiteral("Met for no Q: harmonics for Q 22.4 and above; VSWR for Q "
                                         "up to 13.5; loss for Q up to 13.2"));
    QCOMPARE(Q(lines[2]), QStringLiteral("In two sections: met for Q 2.40 to 5.78"));
    QCOMPARE(Q(lines[3]), QStringLiteral("In three sections: met for Q up to 3.63"));
    // Three sections chosen: their ranges in the line of its own, one and two after it.
    const std::vector<std::string> three = RequirementLines(
        FindRangesForGetLc(entries, asked, 3), OtherCountsForGetLc(entries, asked, 3));
    QCOMPARE(Q(three.at(1)), QStringLiteral("Met for Q up to 3.63"));
    QCOMPARE(Q(three.at(2)), QStringLiteral("In one section: met for no Q"));
    QCOMPARE(Q(three.at(3)), QStringLiteral("In two sections: met for Q 2.40 to 5.78"));
  }

  // In two and three sections, every end against the chain matrices of the sections designed
  // alone and cascaded, and the number of ranges against a dense scan of them; where none meets
  // everything, each item's own.
  void sectionRangesAgainstADenseScan_data() {
    QTest::addColumn<int>("network");
    QTest::addColumn<double>("rs");
    QTest::addColumn<double>("rl");
    QTest::addColumn<double>("f0");
    QTest::addColumn<Requirement>("requirement");
    QTest::addColumn<int>("sections");
    QTest::addColumn<QString>("met");
    QTest::newRow("network 1, two sections: between two ends")
        << 1 << 50.0 << 200.0 << 1e6 << Asking(40, 0.01, 0.5, 200) << 2
        << "Met for Q 2.40 to 5.78";
    QTest::newRow("network 1, three sections: up to an end")
        << 1 << 50.0 << 200.0 << 1e6 << Asking(40, 0.01, 0.5, 200) << 3 << "Met for Q up to 3.63";
    QTest::newRow("network 1, 40 m amplifier output in two sections")
        << 1 << 12.5 << 50.0 << 7.1e6 << Asking(40, std::nullopt, 1.0, 200) << 2
        << "Met for Q 2.40 to 11.8";
    QTest::newRow("network 9, three sections, met nowhere: each item's own")
        << 9 << 10.0 << 200.0 << 1e6 << Asking(60, 0.03, 0.2, 100) << 3
        << "Met for no Q: harmonics for every Q; VSWR for Q up to 4.68; loss for no Q";
    QTest::newRow("network 5, RS = RL in two sections")
        << 5 << 50.0 << 50.0 << 1e6 << Asking(30, std::nullopt, 1.0, 50) << 2
        << "Met for Q 1.20 to 2.80";
  }
  void sectionRangesAgainstADenseScan() {
    QFETCH(int, network);
    QFETCH(double, rs);
    QFETCH(double, rl);
    QFETCH(double, f0);
    QFETCH(Requirement, requirement);
    QFETCH(int, sections);
    QFETCH(QString, met);
    const CheckedEntries entries{network, rs, rl, f0, MinimumQ(rs, rl)};
    const RequirementRanges ranges = FindRanges(entries, requirement, sections);
    QCOMPARE(ranges.sections, sections);
    QCOMPARE(Q(MetText(ranges)), met);
    CheckRanges(entries, requirement, ranges.met, ranges.first, sections);
    if (!ranges.met.empty()) return;
    for (std::size_t i = 0; i < ranges.items.size(); ++i) {
      if (!Asks(requirement, kItems[i])) continue;
      CheckRanges(entries, Only(requirement, kItems[i]), ranges.items[i], ranges.first, sections);
    }
  }

  // The search joins the sections' held values as InSections joins those "Get LC" shows: the
  // same parts, names and values on the networks whose neighbouring parts join (1, 5, 9, 11)
  // and those that need no joining (13).
  void heldSectionsAsShown_data() {
    QTest::addColumn<int>("network");
    QTest::addColumn<int>("sections");
    for (int network : {1, 5, 9, 11, 13}) {
      for (int sections : {2, 3}) {
        QTest::addRow("network %d, %d sections", network, sections) << network << sections;
      }
    }
  }
  void heldSectionsAsShown() {
    QFETCH(int, network);
    QFETCH(int, sections);
    const CheckedEntries entries = Entries(network, 10, 200);
    const std::optional<Design> held = HeldDesignAtQ(entries, 5, sections);
    const std::optional<Design> shown = DesignAtQ(entries, 5, sections);
    QVERIFY(held && shown);
    QCOMPARE(held->sections, sections);
    QCOMPARE(held->through, shown->through);
    QCOMPARE(held->elements.size(), shown->elements.size());
    for (std::size_t i = 0; i < held->elements.size(); ++i) {
      QCOMPARE(Q(std::string(held->elements[i].element.name)),
               Q(std::string(shown->elements[i].element.name)));
      QCOMPARE(held->elements[i].element.place, shown->elements[i].element.place);
      QCOMPARE(held->elements[i].held, shown->elements[i].held);
    }
  }

  // RS a hair below RL, where "Get LC" writes no values at many Qs: the search's held design
  // has none wherever the sections that InSections joins have none, at every count.
  void noValuesInAnySection() {
    const CheckedEntries entries = Entries(3, 50 * (1 - 1e-12), 50);
    for (int sections = 1; sections <= 3; ++sections) {
      int none = 0;
      for (int i = 0; i <= 300; ++i) {
        const double q = 0.01 * std::pow(10.0, i / 100.0);
        const bool held = HeldDesignAtQ(entries, q, sections).has_value();
        QVERIFY2(held == DesignAtQ(entries, q, sections).has_value(),
                 qPrintable(QString("Q %1 in %2 sections").arg(q).arg(sections)));
        none += held ? 0 : 1;
      }
      QVERIFY2(none > 0, qPrintable(QString("%1 sections").arg(sections)));
    }
  }

  // The Q field's heading names the sections; networks 13 and 14 give the Q each section's
  // resistances fix, and their one line is at it.
  void qLinesInSections_data() {
    QTest::addColumn<int>("network");
    QTest::addColumn<int>("sections");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("first");
    QTest::newRow("network 1, three sections")
        << 1 << 3
        << "How the design changes with Q, for network 1 in three sections at RS 50 \u03A9, RL 200 "
           "\u03A9, F0 1.000 MHz:"
        << "Q 1.76: ";
    QTest::newRow("network 13, two sections")
        << 13 << 2 << "For network 13 in two sections, RS and RL fix each section's Q at 1.000:"
        << "Q 1.000: ";
    QTest::newRow("network 14, one section")
        << 14 << 1 << "For network 14, RS and RL fix the Q at 1.732:" << "Q 1.732: ";
  }
  void qLinesInSections() {
    QFETCH(int, network);
    QFETCH(int, sections);
    QFETCH(QString, heading);
    QFETCH(QString, first);
    const QTrade trade = TradeOff(Entries(network, 50, 200), 0, {}, sections);
    const std::vector<std::string> lines = QTradeLines(trade);
    QCOMPARE(Q(lines.at(0)), heading);
    QVERIFY2(Q(lines.at(1)).startsWith(first), lines.at(1).c_str());
    QCOMPARE(trade.listed.front().design.sections, sections);
  }

  // A design of several sections against the requirement says so after its Q; networks 13 and
  // 14 give the Q that each section's resistances fix.
  void resultInSections_data() {
    QTest::addColumn<int>("network");
    QTest::addColumn<int>("sections");
    QTest::addColumn<Requirement>("requirement");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("other");
    QTest::newRow("network 1, two sections, met")
        << 1 << 2 << Asking(40, 0.02, 0.5, 200) << "Requirement met at Q 3 in two sections"
        << "In two sections: met for Q 2.40 to 3.71";
    QTest::newRow("network 1, three sections, loss missed")
        << 1 << 3 << Asking(std::nullopt, std::nullopt, 0.1, 50)
        << "Requirement not met at Q 3 in three sections: loss 1.43 dB with coil Q 50"
        << "In three sections: met for no Q";
    QTest::newRow("network 13, two sections at the Q they fix")
        << 13 << 2 << Asking(std::nullopt, 0.1, 0.5, 100)
        << "Requirement met at Q 1.000 in two sections" << "In two sections: met at Q 1.000";
    QTest::newRow("network 14, three sections, harmonics missed")
        << 14 << 3 << Asking(30, std::nullopt, std::nullopt, 100)
        << "Requirement not met at Q 0.766 in three sections: 2F0 -0.90 dB, 3F0 -1.42 dB"
        << "In three sections: not met at Q 0.766";
  }
  void resultInSections() {
    QFETCH(int, network);
    QFETCH(int, sections);
    QFETCH(Requirement, requirement);
    QFETCH(QString, line);
    QFETCH(QString, other);
    const CheckedEntries entries = Entries(network, 50, 200);
    const std::optional<Design> design = DesignAtQ(entries, 3, sections);
    QVERIFY(design);
    const Ladder ladder = HeldLadder(*design);
    const RequirementFigures figures =
        FiguresFor(*design, ladder, requirement.coilQ, CloseMatchWidth(ladder, design->f0));
    QCOMPARE(Q(ResultText(requirement, figures, *design)), line);
    const RequirementRanges ranges = FindRanges(entries, requirement, sections);
    QCOMPARE(Q(OtherCountText(ranges)), other);
    if (ranges.fixed) QCOMPARE(Q(MetText(ranges)), line);
  }

  // The forms of the ranges after "for".
  void rangeTexts_data() {
    QTest::addColumn<QRanges>("ranges");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << QRanges{} << "no Q";
    QTest::newRow("all") << QRanges{{}} << "every Q";
    QTest::newRow("two") << QRanges{{std::nullopt, 2.1}, {5.02, 7.8}} << "Q up to 2.10, 5.02 to 7.80";
    QTest::newRow("to the last") << QRanges{{7.41, std::nullopt}} << "Q 7.41 and above";
  }
  void rangeTexts() {
    QFETCH(QRanges, ranges);
    QFETCH(QString, text);
    QCOMPARE(Q(QRangesText(ranges)), text);
  }

  // Two runs, each end found by the search's own narrowing and rounded inward.
  void splitRanges() {
    const auto meets = [](double q) { return q <= 2.10371 || (q >= 5.01529 && q <= 7.80491); };
    QCOMPARE(Q(QRangesText(RoundInward(RunsWhere(1.76, meets), 1.76))),
             QStringLiteral("Q up to 2.10, 5.02 to 7.80"));
    const auto above = [](double q) { return q < 3 || q > 9995.3; };
    QCOMPARE(Q(QRangesText(RoundInward(RunsWhere(1.76, above), 1.76))),
             QStringLiteral("Q up to 2.99, 10000 and above"));
  }

  // A range narrower than a three-digit Q is left out; the others keep their inward ends.
  void narrowRangesLeftOut() {
    const QRanges ranges = RoundInward({{7.4101, 7.4189}, {7.4, 13.25}}, 1.76);
    QCOMPARE(ranges, (QRanges{{7.4, 13.2}}));
  }

  // Networks 13 and 14 have one Q: the line of that design, its Q as the Q field shows it.
  void fixedQ_data() {
    QTest::addColumn<int>("network");
    QTest::addColumn<double>("rs");
    QTest::addColumn<double>("rl");
    QTest::addColumn<Requirement>("requirement");
    QTest::addColumn<QString>("line");
    QTest::newRow("network 13, met") << 13 << 50.0 << 200.0 << Asking(std::nullopt, 0.1, 0.1, 100)
                                     << "Requirement met at Q 1.732";
    QTest::newRow("network 14, harmonics and loss missed")
        << 14 << 50.0 << 200.0 << Asking(20, 0.05, 0.05, 50)
        << "Requirement not met at Q 1.732: 2F0 -1.19 dB, 3F0 -1.60 dB; loss 0.16 dB with coil Q 50";
    QTest::newRow("network 14, RS 5, RL 50: a whole Q with its decimals")
        << 14 << 5.0 << 50.0 << Asking(std::nullopt, std::nullopt, 5, 100)
        << "Requirement met at Q 3.000";
    QTest::newRow("network 14, RS 50, RL 50.00001: a Q under a thousandth")
        << 14 << 50.0 << 50.00001 << Asking(std::nullopt, std::nullopt, 5, 100)
        << "Requirement met at Q 0.000";
  }
  void fixedQ() {
    QFETCH(int, network);
    QFETCH(double, rs);
    QFETCH(double, rl);
    QFETCH(Requirement, requirement);
    QFETCH(QString, line);
    const CheckedEntries entries = Entries(network, rs, rl);
    const RequirementRanges ranges = FindRanges(entries, requirement);
    QVERIFY(ranges.fixed);
    QCOMPARE(Q(MetText(ranges)), line);
    // The display's line after "Get LC", whose Q is the Q field's text after "Continue".
    const std::string field = FixedQText(entries.minQ);
    const std::optional<Design> design = DesignOf(
        CalculateLC(network, rs, rl, entries.f0, ReadNumber(field), field));
    QVERIFY(design);
    QCOMPARE(Q(ResultText(requirement, *ranges.fixedFigures, design->q)), line);
  }

  // A missed item's figure carries the digits that show it missing, however close to the limit
  // it lies; a figure that meets, or misses by more than its usual digits show, keeps them.
  void missDigits_data() {
    QTest::addColumn<Requirement>("requirement");
    QTest::addColumn<RequirementFigures>("figures");
    QTest::addColumn<QString>("line");
    const double share = 0.05;
    QTest::newRow("loss a third of a hundredth over")
        << Asking(std::nullopt, std::nullopt, 0.1, 200) << RequirementFigures{-40, -50, share, 0.10031}
        << "Requirement not met at Q 3: loss 0.1003 dB with coil Q 200";
    QTest::newRow("loss well over")
        << Asking(std::nullopt, std::nullopt, 0.1, 200) << RequirementFigures{-40, -50, share, 0.1234}
        << "Requirement not met at Q 3: loss 0.12 dB with coil Q 200";
    QTest::newRow("2F0 two thousandths short, 3F0 met")
        << Asking(30, std::nullopt, std::nullopt, 100) << RequirementFigures{-29.9981, -45, share, 0}
        << "Requirement not met at Q 3: 2F0 -29.998 dB, 3F0 -45.00 dB";
    QTest::newRow("both harmonics short by a hair")
        << Asking(30, std::nullopt, std::nullopt, 100)
        << RequirementFigures{-29.99999, -29.99951, share, 0}
        << "Requirement not met at Q 3: 2F0 -29.99999 dB, 3F0 -29.9995 dB";
    // The share times 100 rounds to 5 in a double: the figure comes from the share's decimals.
    QTest::newRow("width under ±5 % by a part in 10^16")
        << Asking(std::nullopt, 0.05, std::nullopt, 100)
        << RequirementFigures{-40, -50, std::nextafter(0.05, 0.0), 0}
        << "Requirement not met at Q 3: VSWR 1.5 or less within \u00B14.999 % of F0";
    QTest::newRow("width ±0.998 %")
        << Asking(std::nullopt, 0.01, std::nullopt, 100) << RequirementFigures{-40, -50, 0.009985, 0}
        << "Requirement not met at Q 3: VSWR 1.5 or less within \u00B10.998 % of F0";
  }
  void missDigits() {
    QFETCH(Requirement, requirement);
    QFETCH(RequirementFigures, figures);
    QFETCH(QString, line);
    QCOMPARE(Q(ResultText(requirement, figures, "3")), line);
  }

  // The same digits from a real design: network 1 at RS 50, RL 200, Q 2.78, its loss with coils
  // of Q 200 a few ten-thousandths over 0.1 dB, in the display's line and the comparison's row.
  void missDigitsOfADesign() {
    const Requirement loss = Asking(std::nullopt, std::nullopt, 0.1, 200);
    const std::optional<TradePoint> p = PointAtQ(Entries(1, 50, 200), 2.78, nullptr, 200);
    QVERIFY(p && p->quotedLossDb > 0.1 && p->quotedLossDb < 0.105);
    const RequirementFigures figures{p->second.gainDb, p->third.gainDb,
                                     CloseMatchWidth(p->ladder, 1e6), p->quotedLossDb};
    const QString line = Q(ResultText(loss, figures, "2.78"));
    QVERIFY2(line.startsWith("Requirement not met at Q 2.78: loss 0.10"), qPrintable(line));
    QVERIFY2(ReadNumber(line.section("loss ", 1).toStdString()) > 0.1, qPrintable(line));
    const Comparison compared = CompareNetworks(p->design, kDefaultPartSeries, loss);
    const ComparedTexts row = TextsOf(compared.networks[0]);
    QCOMPARE(Q(row.loss), line.section("loss ", 1).section(" with", 0, 0));
  }

  // The Q field's lines: the requirement and where it is met, then the heading and the Q lines,
  // each with its match width and the loss with the chosen coils.
  void qLines() {
    const QTrade trade = TradeOff(Entries(1, 50, 200), 0, Asking(30, 0.01, 0.5, 200));
    const std::vector<std::string> lines = QTradeLines(trade);
    QCOMPARE(Q(lines.at(0)), QStringLiteral("Requirement: harmonics at least 30 dB down, VSWR 1.5 "
                                            "or less within \u00B11 % of F0, loss at most 0.5 dB "
                                            "with coil Q 200"));
    QCOMPARE(Q(lines.at(1)), QStringLiteral("Met for Q 7.41 to 13.2"));
    QCOMPARE(Q(lines.at(2)), QStringLiteral("In two sections: met for Q up to 5.78"));
    QCOMPARE(Q(lines.at(3)), QStringLiteral("In three sections: met for Q up to 3.63"));
    QVERIFY(Q(lines.at(4)).startsWith("How the design changes with Q"));
    QCOMPARE(Q(lines.at(6)), QStringLiteral("Q 2: -3 dB band DC to 1.404 MHz; VSWR 1.5 or less "
                                            "within \u00B110.4 % of F0; 2F0 -11.78 dB, 3F0 -22.58 "
                                            "dB; loss 0.06 dB with coil Q 200"));
    // Only the coil Q chosen: no requirement lines.
    QVERIFY(Q(QTradeLines(TradeOff(Entries(1, 50, 200), 0, Asking({}, {}, {}, 400))).at(0))
                .startsWith("How the design changes with Q"));
  }

  // The coil Q chosen reaches the warning that names one coil Q, with its own loss.
  void highLossWarningTakesTheCoilQ() {
    const std::optional<Design> design = DesignAtQ(Entries(1, 50, 200), 20);
    QVERIFY(design);
    QCOMPARE(Q(HighLossText(LossesOf(*design))),
             QStringLiteral("only 74 % of the power reaches RL with coil Q 100 and capacitor Q 1000"));
    QCOMPARE(Q(HighLossText(LossesOf(*design, 50))),
             QStringLiteral("only 58 % of the power reaches RL with coil Q 50 and capacitor Q 1000"));
    QCOMPARE(Q(HighLossText(LossesOf(*design, 400))), QString());
  }

  // A design against the requirement: each item missed, in order, in its own words.
  void resultLine_data() {
    QTest::addColumn<Requirement>("requirement");
    QTest::addColumn<QString>("line");
    QTest::newRow("met") << Asking(10, 0.05, 0.5, 100) << "Requirement met at Q 3";
    QTest::newRow("all three missed")
        << Asking(30, 0.10, 0.1, 100)
        << "Requirement not met at Q 3: 2F0 -19.68 dB, 3F0 -31.54 dB; VSWR 1.5 or less within "
           "\u00B15.51 % of F0; loss 0.20 dB with coil Q 100";
    QTest::newRow("the loss alone, with coils of Q 50")
        << Asking(std::nullopt, std::nullopt, 0.2, 50)
        << "Requirement not met at Q 3: loss 0.38 dB with coil Q 50";
  }
  void resultLine() {
    QFETCH(Requirement, requirement);
    QFETCH(QString, line);
    const std::optional<TradePoint> p = PointAtQ(Entries(1, 50, 200), 3, nullptr, requirement.coilQ);
    const RequirementFigures figures{p->second.gainDb, p->third.gainDb,
                                     CloseMatchWidth(p->ladder, 1e6), p->quotedLossDb};
    QCOMPARE(Q(ResultText(requirement, figures, "3")), line);
  }
};

QTEST_GUILESS_MAIN(TestRequirement)
#include "test_requirement.moc"
