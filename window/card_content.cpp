#include "window/card_content.h"

#include <array>
#include <string>
#include <vector>

#include "calc/design_text.h"
#include "calc/eng_units.h"
#include "calc/response.h"

namespace tarvex {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// One section of a design's lines, in the order the card shows them.
struct Section {
  bool needsResponse;  // left out of the brief description that each click writes
  std::vector<std::string> (*lines)(const Design& design);
};

constexpr std::array kSections{
    Section{false, &DesignFacts},
    Section{true, [](const Design& d) { return std::vector{BandText(d)}; }},
    Section{true, [](const Design& d) { return std::vector{E24Text(d)}; }},
};

}  // namespace

QStringList DesignLines(const Design& design, bool withResponse) {
  QStringList lines;
  for (const Section& section : kSections) {
    if (section.needsResponse && !withResponse) continue;
    for (const std::string& line : section.lines(design)) lines << Q(line);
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

draw::CardContent DesignContent(const Design& design) {
  draw::CardContent content;
  content.network = design.network;
  for (const DesignedElement& e : design.elements) {
    content.elementLabels.push_back(
        Q(std::string(e.element.name) + " " +
          EngineeringText(e.shown, UnitSymbol(e.element.kind == ElementKind::Capacitor))));
  }
  content.facts = DesignLines(design, true);
  const Ladder ladder = HeldLadder(design);
  content.curve =
      draw::GainCurve{Sweep(ladder, design.f0), design.f0, MinusThreeDbBand(ladder, design.f0)};
  return content;
}

QString DesignDescription(const Design& design, bool withResponse) {
  return (QStringList{Q(ElementsDescription(design))} + DesignLines(design, withResponse))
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
