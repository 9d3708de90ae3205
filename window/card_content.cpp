#include "window/card_content.h"

#include "calc/design_text.h"
#include "calc/eng_units.h"
#include "calc/response.h"
#include "calc/response_plot.h"
#include "calc/response_text.h"

namespace tarvex {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

QStringList FactLines(const Design& design, bool withResponse) {
  QStringList lines;
  for (const std::string& fact : DesignFacts(design)) lines << Q(fact);
  if (withResponse) {
    lines << Q(BandText(HeldLadder(design), design.f0)) << Q(E24Text(design));
  }
  return lines;
}

}  // namespace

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
  content.facts = FactLines(design, true);
  content.curve = PlotResponse(HeldLadder(design), design.f0);
  return content;
}

QString DesignDescription(const Design& design, bool withResponse) {
  return (QStringList{Q(ElementsDescription(design))} + FactLines(design, withResponse))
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
