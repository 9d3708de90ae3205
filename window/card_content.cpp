#include "window/card_content.h"

#include <array>
#include <string>
#include <vector>

#include "calc/band.h"
#include "calc/design_text.h"
#include "calc/eng_units.h"
#include "calc/parts_text.h"
#include "calc/response.h"
#include "calc/response_plot.h"
#include "calc/response_text.h"
#include "calc/smith_path.h"
#include "calc/smith_text.h"

namespace tarvex {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

using Lines = std::vector<std::string> (*)(const Design& design, PartSeries series);

// One section of a design's lines, in the order the card and the description give them. The
// card may say a section in words of its own, or leave it to a picture (no card lines).
struct Section {
  bool needsResponse;  // left out of the brief description that each click writes
  Lines description;
  Lines card;  // nullptr: the same lines as the description; a section with none returns {}
};

// The -3 dB band, and where a design of extreme Q no longer matches at F0 itself, the frequency
// where it does.
std::vector<std::string> BandLines(const Design& design, PartSeries) {
  const Ladder ladder = HeldLadder(design);
  const Band band = MinusThreeDbBand(ladder, design.f0);
  std::vector<std::string> lines{BandText(ladder, design.f0, band)};
  if (std::string match = MatchText(ladder, design.f0, band); !match.empty()) {
    lines.push_back(std::move(match));
  }
  return lines;
}

// The loss of real parts, and where it is large, how much of the power that leaves.
std::vector<std::string> LossLines(const Design& design, PartSeries) {
  std::vector<std::string> lines{LossText(design)};
  if (std::string high = HighLossText(design); !high.empty()) lines.push_back(std::move(high));
  return lines;
}

// The card starts each line as a sentence; the description's lines run on from the ones before.
std::vector<std::string> Capitalised(std::vector<std::string> lines) {
  for (std::string& line : lines) {
    if (!line.empty() && line[0] >= 'a' && line[0] <= 'z')
      line[0] = static_cast<char>(line[0] - 'a' + 'A');
  }
  return lines;
}

// The power an engineer is likely to run a small transmitter at, beside the 1 W of the
// description, so that the card shows figures to compare with a part's ratings directly.
constexpr double kCardPowerWatts = 100;

constexpr std::array kSections{
    Section{false, [](const Design& d, PartSeries) { return DesignFacts(d); }, nullptr},
    Section{
        true, [](const Design& d, PartSeries) { return std::vector{CharacterText(HeldLadder(d))}; },
        [](const Design& d, PartSeries) { return std::vector{CharacterCardText(HeldLadder(d))}; }},
    Section{true, &BandLines, nullptr},
    Section{
        true,
        [](const Design& d, PartSeries) { return std::vector{HarmonicsText(HeldLadder(d), d.f0)}; },
        nullptr},
    Section{true, [](const Design& d, PartSeries s) { return std::vector{PartsText(d, s)}; },
            nullptr},
    Section{true, &LossLines,
            [](const Design& d, PartSeries s) { return Capitalised(LossLines(d, s)); }},
    Section{true, [](const Design& d, PartSeries) { return std::vector{StressText(d)}; },
            [](const Design& d, PartSeries) {
              return std::vector{"Stress " + StressTextAt(d, 1),
                                 "Stress " + StressTextAt(d, kCardPowerWatts)};
            }},
    Section{true,
            [](const Design& d, PartSeries) {
              return std::vector{SmithPathText(PathOnSmithChart(HeldLadder(d), d.f0))};
            },
            [](const Design&, PartSeries) { return std::vector<std::string>{}; }},
};

}  // namespace

QStringList DesignLines(const Design& design, bool withResponse, PartSeries series) {
  QStringList lines;
  for (const Section& section : kSections) {
    if (section.needsResponse && !withResponse) continue;
    for (const std::string& line : section.description(design, series)) lines << Q(line);
  }
  return lines;
}

draw::CardContent ArrangementContent(int network) {
  draw::CardContent content;
  content.network = network;
  for (const NetworkElement& e : NetworkArrangement(network).elements()) {
    content.elementLabels.push_back(Q(std::string(e.name)));
  }
  return content;
}

draw::CardContent DesignContent(const Design& design, PartSeries series) {
  draw::CardContent content;
  content.network = design.network;
  for (const DesignedElement& e : design.elements) {
    content.elementLabels.push_back(
        Q(std::string(e.element.name) + " " +
          EngineeringText(e.shown, UnitSymbol(e.element.kind == ElementKind::Capacitor))));
  }
  for (const Section& section : kSections) {
    QStringList& to = section.needsResponse ? content.notes : content.facts;
    for (const std::string& line :
         (section.card ? section.card : section.description)(design, series)) {
      to << Q(line);
    }
  }
  const Ladder ladder = HeldLadder(design);
  content.curve = PlotResponse(ladder, design.f0);
  content.smith = draw::SmithPaths{PathOnSmithChart(ladder, design.f0),
                                   PathOnSmithChart(PartsLadder(design, series), design.f0)};
  return content;
}

QString DesignDescription(const Design& design, bool withResponse, PartSeries series) {
  return (QStringList{Q(ElementsDescription(design))} + DesignLines(design, withResponse, series))
      .join(QLatin1Char('\n'));
}

QString ArrangementDescription(int network) {
  return QStringLiteral("Network ") + Q(DescribeArrangement(network));
}

QString ChartDescription() {
  QStringList lines;
  for (int n = 1; n <= kNetworkCount; ++n) lines << Q(DescribeArrangement(n));
  return lines.join(QLatin1Char('\n'));
}

}  // namespace tarvex
