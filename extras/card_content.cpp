#include "extras/card_content.h"

#include <array>
#include <string>
#include <vector>

#include "analysis/match_width.h"
#include "analysis/response.h"
#include "analysis/response_plot.h"
#include "analysis/smith_path.h"
#include "draw/qt_text.h"
#include "texts/build_text.h"
#include "texts/comparison_text.h"
#include "texts/design_text.h"
#include "texts/no_values_text.h"
#include "texts/parts_text.h"
#include "texts/requirement_text.h"
#include "texts/response_text.h"
#include "texts/section_text.h"
#include "texts/smith_text.h"
#include "texts/trim_text.h"

namespace tarvex {
namespace {

using Lines = std::vector<std::string> (*)(const DesignFigures& figures);

// Where a section's lines go on the card: beside the drawing with the design's facts, or under
// the plots with the notes.
enum class OnCard { Facts, Notes };

// Whether a section is in the brief description that each click writes. The brief one is made
// without the response, so only a section that needs none can be in it.
enum class InBrief { Yes, No };

// One section of a design's lines, in the order the card and the description give them. The
// card may say a section in words of its own, or leave it to a picture (no card lines).
struct Section {
  OnCard place;
  InBrief brief;
  Lines description;
  Lines card;  // nullptr: the same lines as the description; a section with none returns {}
};

// Every -3 dB band, and where a design of extreme Q no longer matches at F0 itself, the
// frequency where it does.
std::vector<std::string> BandLines(const DesignFigures& f) {
  std::vector<std::string> lines{BandText(f.ladder, f.design.f0, f.response->passbands)};
  if (std::string match = MatchText(f.ladder, f.design.f0, f.response->band); !match.empty()) {
    lines.push_back(std::move(match));
  }
  return lines;
}

// The loss of real parts, and where it is large, how much of the power that leaves.
std::vector<std::string> LossLines(const DesignFigures& f) {
  std::vector<std::string> lines{LossText(*f.losses)};
  if (std::string high = HighLossText(*f.losses); !high.empty()) {
    lines.push_back(std::move(high));
  }
  return lines;
}

// Whether the design meets the requirement chosen, and if not, what it misses; nothing when
// the requirement asks nothing.
std::vector<std::string> ResultLines(const DesignFigures& f) {
  if (!f.requirement.Asks()) return {};
  const ResponsePlot& r = *f.response;
  const RequirementFigures figures{r.second.gainDb, r.third.gainDb,
                                   MatchWidth(r.closeMatch, f.design.f0), f.losses->atChosenCoilQ};
  return {ResultText(f.requirement, figures, f.design)};
}

// The card starts each line as a sentence; the description's lines run on from the ones before.
std::vector<std::string> Capitalised(std::vector<std::string> lines) {
  for (std::string& line : lines) {
    if (!line.empty() && line[0] >= 'a' && line[0] <= 'z') {
      line[0] = static_cast<char>(line[0] - 'a' + 'A');
    }
  }
  return lines;
}

// The crest of each voltage at the card's power, for capacitors' ratings.
std::vector<std::string> PeakVoltageLines(const DesignFigures& f) {
  return {PeakVoltageText(*f.stressAtCardPower)};
}

// How many builds from the series' parts match untuned, and which part matters most.
std::vector<std::string> YieldLines(const DesignFigures& f) {
  std::string line = YieldLine(f.design, *f.yield, f.series);
  return line.empty() ? std::vector<std::string>{} : std::vector{std::move(line)};
}

// The trim's lines followed by what to buy for its least trim, where a pair matches.
std::vector<std::string> WithToBuy(const DesignFigures& f, std::vector<std::string> lines) {
  if (std::string buy = ToBuyLine(f.design, f.toBuy, f.series); !buy.empty()) {
    lines.push_back(std::move(buy));
  }
  return lines;
}

// What each part carries at the card's power when the load is not what it was designed for.
std::vector<std::string> MismatchLines(const DesignFigures& f) {
  std::string line = MismatchLine(f.mismatch, kCardPowerWatts);
  return line.empty() ? std::vector<std::string>{} : std::vector{std::move(line)};
}

constexpr std::array kSections{
    Section{OnCard::Facts, InBrief::Yes,
            [](const DesignFigures& f) { return DesignFacts(f.design); }, nullptr},
    Section{OnCard::Notes, InBrief::No, &ResultLines, nullptr},
    Section{OnCard::Notes, InBrief::No,
            [](const DesignFigures& f) { return std::vector{CharacterText(*f.character)}; },
            [](const DesignFigures& f) {
              return std::vector{CharacterText(*f.character, Wording::Sentence)};
            }},
    Section{OnCard::Notes, InBrief::No, &BandLines, nullptr},
    Section{OnCard::Notes, InBrief::No,
            [](const DesignFigures& f) {
              return std::vector{
                  VswrText(f.ladder, f.response->closeMatch, f.response->looseMatch)};
            },
            nullptr},
    Section{OnCard::Notes, InBrief::No,
            [](const DesignFigures& f) { return std::vector{HarmonicsText(*f.response)}; },
            nullptr},
    // The card draws the gain near F0 in per cent of it; the description says it.
    Section{OnCard::Notes, InBrief::No,
            [](const DesignFigures& f) { return std::vector{NearF0Text(*f.response)}; },
            [](const DesignFigures&) { return std::vector<std::string>{}; }},
    Section{OnCard::Notes, InBrief::No,
            [](const DesignFigures& f) {
              return std::vector{PartsLine(f.design, f.series, *f.partsMatch)};
            },
            nullptr},
    // Which two parts to trim; the card names the pair that needs the least (of a longer
    // ladder, the three pairs of least reach first). Both then say what to buy for it.
    Section{
        OnCard::Notes, InBrief::No,
        [](const DesignFigures& f) { return WithToBuy(f, TrimLines(f.design, *f.trim, f.series)); },
        [](const DesignFigures& f) { return WithToBuy(f, TrimCardLines(f.design, *f.trim)); }},
    Section{OnCard::Notes, InBrief::No, &YieldLines, nullptr},
    Section{OnCard::Notes, InBrief::No, &LossLines,
            [](const DesignFigures& f) { return Capitalised(LossLines(f)); }},
    Section{OnCard::Notes, InBrief::No,
            [](const DesignFigures& f) { return std::vector{StressText(*f.stressAtOneWatt)}; },
            [](const DesignFigures& f) {
              return std::vector{"Stress " + StressTextAt(*f.stressAtOneWatt),
                                 "Stress " + StressTextAt(*f.stressAtCardPower)};
            }},
    Section{OnCard::Notes, InBrief::No, &PeakVoltageLines,
            [](const DesignFigures& f) { return Capitalised(PeakVoltageLines(f)); }},
    Section{OnCard::Notes, InBrief::No, &MismatchLines, nullptr},
    // The card draws the path; the description says it.
    Section{OnCard::Notes, InBrief::No,
            [](const DesignFigures& f) { return std::vector{SmithPathText(*f.smith)}; },
            [](const DesignFigures&) { return std::vector<std::string>{}; }},
};

// A range the gain plot marks where the VSWR is within its limit; none where not even F0 is.
std::optional<draw::FrequencyRange> PlottedRange(const VswrRange& range) {
  if (!range.atF0) return std::nullopt;
  return draw::FrequencyRange{range.low, range.high};
}

// The lines read after the elements, section by section: from brief figures (without the
// response) only the brief sections, from complete figures all of them.
QStringList DesignLines(const DesignFigures& figures) {
  QStringList lines;
  for (const Section& section : kSections) {
    if (section.brief == InBrief::No && !figures.response) continue;
    for (const std::string& line : section.description(figures)) lines << ToQString(line);
  }
  return lines;
}

}  // namespace

draw::CardContent ArrangementContent(int network, const std::optional<NoValues>& why) {
  draw::CardContent content;
  content.network = network;
  for (const NetworkElement& e : NetworkArrangement(network).elements()) {
    content.elementLabels.push_back(ToQString(std::string(e.name)));
  }
  if (why) content.notes << ToQString(NoValuesText(*why));
  return content;
}

draw::CardContent DesignContent(const DesignFigures& figures) {
  const Design& design = figures.design;
  draw::CardContent content;
  content.network = design.network;
  for (const DesignedElement& e : design.elements) {
    if (design.sections > 1) content.elements.push_back(e.element);
    content.elementLabels.push_back(ToQString(std::string(e.element.name) + " " + ShownText(e)));
  }
  if (!figures.response) return content;
  for (const Section& section : kSections) {
    QStringList& to = section.place == OnCard::Notes ? content.notes : content.facts;
    for (const std::string& line : (section.card ? section.card : section.description)(figures)) {
      to << ToQString(line);
    }
  }
  content.plot =
      draw::GainPlotContent{*figures.response, PlottedRange(figures.response->looseMatch),
                            PlottedRange(figures.response->closeMatch)};
  content.smith = draw::SmithPaths{*figures.smith, *figures.partsSmith};
  return content;
}

QString DesignDescription(const DesignFigures& figures) {
  return (QStringList{ToQString(ElementsDescription(figures.design))} + DesignLines(figures))
      .join(QLatin1Char('\n'));
}

QString ArrangementDescription(int network, const std::optional<NoValues>& why) {
  const QString arrangement = NetworkHeading(network);
  return why ? arrangement + QLatin1Char('\n') + ToQString(NoValuesText(*why)) : arrangement;
}

QString NetworkHeading(int network) {
  return QStringLiteral("Network ") + ToQString(DescribeArrangement(network));
}

QString NetworkHeading(const Design& design) {
  return QStringLiteral("Network ") + ToQString(LadderDescription(design, "\u03A9"));
}

QString ChartHeading() { return QStringLiteral("The fourteen networks"); }

QString ChartHeading(const Comparison& comparison) {
  return ToQString(ComparisonTitle(comparison));
}

QString ChartDescription() {
  QStringList lines;
  for (int n = 1; n <= kNetworkCount; ++n) lines << ToQString(DescribeArrangement(n));
  return lines.join(QLatin1Char('\n'));
}

QString ChartDescription(const Comparison& comparison) {
  QStringList lines{ChartDescription()};
  for (const std::string& line : ComparisonLines(comparison)) lines << ToQString(line);
  return lines.join(QLatin1Char('\n'));
}

draw::ChartFigures ChartContent(const Comparison& comparison) {
  draw::ChartFigures figures{
      ToQString(ComparisonTitle(comparison)), ToQString(ComparisonLegend(comparison)), {}};
  const BestNetworks best = BestOf(comparison);
  for (std::size_t i = 0; i < comparison.networks.size(); ++i) {
    for (const FigureLine& line : ChartLines(TextsOf(comparison.networks[i]), best)) {
      draw::ChartLine& drawn = figures.lines.at(i).emplace_back();
      for (const FigureRun& run : line) drawn.push_back({ToQString(run.text), run.best});
    }
  }
  return figures;
}

}  // namespace tarvex
