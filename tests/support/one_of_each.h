#pragma once

#include "analysis/response.h"
#include "calc/networks.h"

// A ladder with every kind of element in every place (series and shunt coils and capacitors),
// for feeding extreme values to an analysis: coils of `l` henries, capacitors of `c` farads.
inline tarvex::Ladder OneOfEach(double rs, double rl, double l, double c) {
  using tarvex::NetworkArrangement;
  const auto e = NetworkArrangement(5).elements();  // series L1, shunt C2, series L3
  const auto f = NetworkArrangement(4).elements();  // shunt C1, series C2, shunt L3
  return {rs, rl, {{e[0], l}, {e[1], c}, {f[0], c}, {f[1], c}, {f[2], l}, {e[2], l}}};
}
