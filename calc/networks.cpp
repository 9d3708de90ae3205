/*
 * Holds the fourteen arrangements in network order and answers lookups on them: by network number,
 * by a typed number that may be fractional, and as one descriptive line. The table is indexed by
 * network minus one. WholeNetwork is the gate for typed numbers, so AllowsEqualResistances looks
 * up only a network from 1 to 14.
 */
#include "calc/networks.h"

#include <cmath>

namespace tarvex {
namespace {

// Short aliases so that each table row fits on one line.
constexpr ElementKind L = ElementKind::Inductor;
constexpr ElementKind C = ElementKind::Capacitor;
constexpr Placement Series = Placement::Series;
constexpr Placement Shunt = Placement::Shunt;

// The order and names are those of the result lines that the calculation writes.
constexpr std::array<Arrangement, kNetworkCount> kArrangements{{
    {1, 3, {{{"C1", C, Shunt}, {"L2", L, Series}, {"C3", C, Shunt}}}, true},
    {2, 3, {{{"L1", L, Shunt}, {"C2", C, Series}, {"L3", L, Shunt}}}, true},
    {3, 3, {{{"L1", L, Shunt}, {"L2", L, Series}, {"C3", C, Shunt}}}},
    {4, 3, {{{"C1", C, Shunt}, {"C2", C, Series}, {"L3", L, Shunt}}}},
    {5, 3, {{{"L1", L, Series}, {"C2", C, Shunt}, {"L3", L, Series}}}, true},
    {6, 3, {{{"C1", C, Series}, {"L2", L, Shunt}, {"C3", C, Series}}}, true},
    {7, 3, {{{"L1", L, Series}, {"C2", C, Shunt}, {"C3", C, Series}}}},
    {8, 3, {{{"C1", C, Series}, {"L2", L, Shunt}, {"L3", L, Series}}}},
    {9, 3, {{{"C1", C, Series}, {"L2", L, Series}, {"C3", C, Shunt}}}},
    {10, 3, {{{"L1", L, Series}, {"C2", C, Series}, {"L3", L, Shunt}}}},
    {11, 3, {{{"L1", L, Series}, {"C2", C, Shunt}, {"L3", L, Shunt}}}},
    {12, 3, {{{"C1", C, Series}, {"L2", L, Shunt}, {"C3", C, Shunt}}}},
    {13, 2, {{{"L1", L, Series}, {"C2", C, Shunt}, {}}}},
    {14, 2, {{{"C1", C, Series}, {"L2", L, Shunt}, {}}}},
}};

}  // namespace

// at() throws std::out_of_range for 0, negative numbers or anything above 14, since network - 1
// then falls outside the table.
const Arrangement& NetworkArrangement(int network) {
  return kArrangements.at(static_cast<std::size_t>(network - 1));
}

// The negated range test also turns away NaN, because every comparison with NaN is false, and the
// floor test turns away 12.5; 7.0 gives 7.
int WholeNetwork(double number) {
  if (!(number >= 1 && number <= kNetworkCount) || std::floor(number) != number) return 0;
  return static_cast<int>(number);
}

bool AllowsEqualResistances(double number) {
  const int network = WholeNetwork(number);
  return network != 0 && NetworkArrangement(network).allowsEqualResistances;
}

std::string_view PlacementName(Placement place) {
  return place == Placement::Series ? "series" : "shunt";
}

// Writes only the first count elements, so the empty third place of networks 13 and 14 never
// appears: "13: series L1, shunt C2".
std::string DescribeArrangement(int network) {
  std::string line = std::to_string(network) + ":";
  const char* separator = " ";
  for (const NetworkElement& e : NetworkArrangement(network).elements()) {
    line += separator;
    line += PlacementName(e.place);
    line += ' ';
    line += e.name;
    separator = ", ";
  }
  return line;
}

}  // namespace tarvex
