#include "texts/comparison_text.h"

#include <algorithm>
#include <cmath>

#include "analysis/loss.h"
#include "calc/num_text.h"
#include "calc/result_text.h"
#include "texts/design_text.h"
#include "texts/no_values_text.h"
#include "texts/parts_text.h"
#include "texts/requirement_text.h"
#include "texts/response_text.h"
#include "texts/section_text.h"

namespace tarvex {
namespace {

std::string SeriesName(const Comparison& c) { return std::string(SeriesInfo(c.series).name); }

std::string WithCoil(const Comparison& c) { return WithCoilQ(c.requirement.coilQ); }

// "network 14", "networks 13 and 14", "networks 1, 5 and 9".
std::string Networks(const std::vector<int>& networks) {
  std::string text = networks.size() == 1 ? "network " : "networks ";
  for (std::size_t i = 0; i < networks.size(); ++i) {
    if (i > 0) text += i + 1 == networks.size() ? " and " : ", ";
    text += std::to_string(networks[i]);
  }
  return text;
}

// Why a network has no design: RS, or what the calculation says of the values it held back.
std::string Unmade(const ComparedNetwork& row) {
  if (row.outcome == Outcome::NeedsRsBelowRl) return "needs RS below RL";
  return row.why ? NoValuesText(*row.why) : "No values";
}

// A sentence's start for the middle of another: "Requirement: ..." as "requirement: ...".
std::string Lowered(std::string text) {
  if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') text[0] = static_cast<char>(text[0] + 32);
  return text;
}

// The row of a network that has no design: its number and why.
bool IsDesigned(const ComparedTexts& t) { return t.unmade.empty(); }

}  // namespace

ComparedTexts TextsOf(const ComparedNetwork& row) {
  ComparedTexts t;
  t.network = row.network;
  if (row.outcome != Outcome::Designed || !row.figures) {
    t.unmade = Unmade(row);
    return t;
  }
  t.q = row.q;
  for (const DesignedElement& e : row.figures->design.elements) {
    t.parts.push_back(std::string(e.element.name) + " " + ShownText(e));
    if (!t.elements.empty()) t.elements += ", ";
    t.elements += t.parts.back();
  }
  t.character = CharacterWord(row.character);
  // A figure that misses the requirement gets the digits that show it missing.
  const Requirement asked = row.ranges ? row.ranges->requirement : Requirement{};
  t.width = MatchWidthText(row.matchShare, asked);
  t.widthBrief = MatchWidthBrief(row.matchShare, asked);
  t.second = GainFigureAgainst(row.secondDb, asked);
  t.third = GainFigureAgainst(row.thirdDb, asked);
  t.loss = LossFigureAgainst(row.lossDb, asked);
  t.returnLoss = DbFigure(row.worstReturnLossDb, "#0.0") + " dB";
  t.volts = StressFigure(row.mostVolts, "V");
  t.amps = StressFigure(row.mostAmps, "A");
  if (row.ranges) t.requirement = RowRequirementText(*row.ranges, row.q);
  t.meets = row.ranges && row.meets;
  return t;
}

std::string ComparisonTitle(const Comparison& comparison) {
  // The same facts, in the same words, as the shown design's card: RS, RL, F0 and Q.
  const std::vector<std::string> facts = DesignFacts(comparison.shown);
  std::string title = "Compared at ";
  for (std::size_t i = 0; i < 4 && i < facts.size(); ++i) {
    title += (i > 0 ? ", " : "") + facts[i];
  }
  if (comparison.sections > 1) {
    title += " in " + std::string(SectionsWord(comparison.sections)) + " sections";
  }
  return title + " with " + SeriesName(comparison) + " parts";
}

std::vector<std::string> ComparisonLines(const Comparison& comparison) {
  const std::string series = SeriesName(comparison);
  std::vector<std::string> lines{ComparisonTitle(comparison) + ":"};
  for (const ComparedNetwork& row : comparison.networks) {
    const ComparedTexts t = TextsOf(row);
    std::string line = "Network " + std::to_string(t.network);
    if (!IsDesigned(t)) {
      lines.push_back(line + ": " + t.unmade);
      continue;
    }
    line += " at Q " + t.q + ": " + t.elements + "; " + t.character + "; " + t.width + "; 2F0 " +
            t.second + ", 3F0 " + t.third + "; loss " + t.loss + WithCoil(comparison) +
            "; worst return loss " + t.returnLoss + " with " + series + " parts; at most " +
            t.volts + " and " + t.amps + " at 1 W";
    if (!t.requirement.empty()) line += "; " + t.requirement;
    lines.push_back(line);
  }
  const BestNetworks best = BestOf(comparison);
  if (!best.rejection.empty()) {
    std::string line = "Most rejection at 2F0: " + Networks(best.rejection) +
                       "; least loss: " + Networks(best.loss) + "; most tolerant of " + series +
                       " parts: " + Networks(best.tolerance);
    if (comparison.requirement.Asks()) {
      line += "; requirement met: " +
              (best.requirement.empty() ? std::string("none") : Networks(best.requirement));
    }
    lines.push_back(line);
  }
  return lines;
}

std::string ComparisonLegend(const Comparison& comparison) {
  std::string legend =
      "Under each network: the Q that \"Get LC\" would use, the gains at 2F0 and "
      "3F0, the loss" +
      WithCoil(comparison) + " and capacitor Q " + NumberText(kCapacitorQ) +
      ", the worst return loss with " + SeriesName(comparison) +
      " parts, the largest rms voltage and current at 1 W and how far either "
      "side of F0 the VSWR stays at 1.5 or less";
  if (!comparison.requirement.Asks()) return legend + ". Framed: the best of each.";
  return legend + ", then the Qs that meet the " +
         Lowered(RequirementText(comparison.requirement)) +
         ". Framed: the best of each, and where the design meets the requirement.";
}

std::vector<FigureLine> ChartLines(const ComparedTexts& t, const BestNetworks& best) {
  if (!IsDesigned(t)) return {{{t.unmade, false}}};
  const auto isBest = [&t](const std::vector<int>& networks) {
    return std::find(networks.begin(), networks.end(), t.network) != networks.end();
  };
  // The five to nine parts of several sections would fill a cell with values that the
  // description and the copy give in full; the cell counts them, so that the chart stays on a
  // small screen beside the controls that show it.
  std::vector<FigureLine> lines{
      {{"Q " + t.q + ", " + t.character, false}},
      {{t.parts.size() > 3 ? std::to_string(t.parts.size()) + " parts" : t.elements, false}}};
  lines.insert(lines.end(),
               {
                   {{"2F0 " + t.second, isBest(best.rejection)}, {", 3F0 " + t.third, false}},
                   {{"loss " + t.loss, isBest(best.loss)}},
                   {{"worst return loss " + t.returnLoss, isBest(best.tolerance)}},
                   {{"at most " + t.volts + ", " + t.amps, false}},
                   {{t.widthBrief, false}},
               });
  // Framed where the network's design meets the requirement.
  if (!t.requirement.empty()) lines.push_back({{t.requirement, t.meets}});
  return lines;
}

std::string ComparisonTable(const Comparison& comparison) {
  // The heading says what the figures were worked out for, so that a sheet pasted and kept
  // still says it; the requirement as the Q field's description words it.
  std::string table = ComparisonTitle(comparison);
  if (comparison.requirement.Asks()) {
    table += "; " + Lowered(RequirementText(comparison.requirement));
  }
  // A pair of columns for each part of the longest ladder: three for one section.
  std::size_t columns = 3;
  for (const ComparedNetwork& row : comparison.networks) {
    if (row.figures) columns = std::max(columns, row.figures->design.elements.size());
  }
  table += "\nNetwork\tQ";
  for (std::size_t i = 1; i <= columns; ++i) {
    table += "\tElement " + std::to_string(i) + "\tValue " + std::to_string(i);
  }
  table +=
      "\tCharacter\t"
      "2F0 dB\t3F0 dB\tLoss dB at coil Q " +
      NumberText(comparison.requirement.coilQ) + "\tWorst return loss dB with " +
      SeriesName(comparison) +
      " parts\tLargest V at 1 W\tLargest A at 1 W\tVSWR 1.5 within \u00B1% of F0\t"
      "Requirement met for Q\n";
  for (const ComparedNetwork& row : comparison.networks) {
    table += std::to_string(row.network) + "\t";
    if (row.outcome != Outcome::Designed || !row.figures) {
      table += Unmade(row) + "\n";
      continue;
    }
    table += row.q;
    const std::vector<DesignedElement>& elements = row.figures->design.elements;
    for (std::size_t i = 0; i < columns; ++i) {
      if (i < elements.size()) {
        table += '\t';
        table += elements[i].element.name;
        table += '\t';
        table += ElementValueText(elements[i].held);
      } else {
        table += "\t\t";
      }
    }
    // No gain is above 0 dB; one that rounds to zero shows no minus sign.
    const auto gain = [](double db) { return FormatPattern(std::fmin(db, 0.0), "#0.00"); };
    table += '\t';
    table += CharacterWord(row.character) + "\t" + gain(row.secondDb) + "\t" + gain(row.thirdDb) +
             "\t" + DbFigure(row.lossDb, "#0.00") + "\t" + DbFigure(row.worstReturnLossDb, "#0.0") +
             "\t" + FormatPattern(row.mostVolts, "0.000E+00") + "\t" +
             FormatPattern(row.mostAmps, "0.000E+00") + "\t" + MatchWidthFigure(row.matchShare) +
             "\t" + (row.ranges ? RowRequirementCell(*row.ranges, row.q) : "") + "\n";
  }
  return table;
}

}  // namespace tarvex
