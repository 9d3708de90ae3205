#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace tarvex {

enum class ElementKind { Inductor, Capacitor };
enum class Placement { Series, Shunt };  // in the path from source to load, or across it

struct NetworkElement {
  std::string_view name;  // "C1", "L2": the name the result text gives it
  ElementKind kind;
  Placement place;
};

// One of the fourteen arrangements: its elements from the source side to the load side.
struct Arrangement {
  int number = 0;
  int count = 0;  // 2 or 3
  // Not named "slots": Qt defines that word as a macro in every file that includes QObject.
  std::array<NetworkElement, 3> places{};
  // Whether its formulas stay finite with RS equal to RL; every other network needs RS < RL.
  bool allowsEqualResistances = false;

  std::span<const NetworkElement> elements() const {
    return {places.data(), static_cast<std::size_t>(count)};
  }
  // The three-element networks are designed at the entered Q and report a total corrected Q;
  // in the two-element ones RS and RL alone fix the Q.
  bool hasTotalQ() const { return count == 3; }
};

inline constexpr int kNetworkCount = 14;

// The arrangement of network 1 to 14.
const Arrangement& NetworkArrangement(int network);

// The network that a network number names: 1 to 14 when it is one of those whole numbers,
// otherwise 0 (a fractional number computes nothing).
int WholeNetwork(double number);

// Whether the network that a typed number names takes RS equal to RL; a number that names none
// (12.5, say) does not.
bool AllowsEqualResistances(double number);

// "series" or "shunt".
std::string_view PlacementName(Placement place);

// One line for a screen reader or the chart: "7: series L1, shunt C2, series C3".
std::string DescribeArrangement(int network);

}  // namespace tarvex
