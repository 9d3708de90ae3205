#pragma once

#include <array>
#include <complex>
#include <numbers>

#include "analysis/build.h"
#include "analysis/ladder_state.h"
#include "analysis/response.h"

// Circuit theory by another road than the calculation's: the network as a product of chain
// (ABCD) matrices, one per element, each element with its series loss resistance.
struct Chain {
  std::complex<double> a{1}, b{0}, c{0}, d{1};

  Chain Then(const Chain& next) const {
    return {a * next.a + b * next.c, a * next.b + b * next.d, c * next.a + d * next.c,
            c * next.b + d * next.d};
  }
};

inline std::complex<double> ElementImpedance(const tarvex::NetworkElement& element, double value,
                                             double hz, tarvex::PartQ q = {}) {
  const double w = 2 * std::numbers::pi * hz;
  if (element.kind == tarvex::ElementKind::Inductor) {
    return {w * value / q.coil, w * value};
  }
  return {1 / (w * value * q.capacitor), -1 / (w * value)};
}

inline Chain ChainOf(const tarvex::Ladder& ladder, double hz, tarvex::PartQ q = {}) {
  Chain chain;
  for (const auto& [element, value] : ladder.elements) {
    const std::complex<double> z = ElementImpedance(element, value, hz, q);
    chain = chain.Then(element.place == tarvex::Placement::Series ? Chain{1, z, 0, 1}
                                                                  : Chain{1, 0, 1.0 / z, 1});
  }
  return chain;
}

// The power reaching RL over the power the source can give.
inline double ChainGain(const tarvex::Ladder& ladder, double hz, tarvex::PartQ q = {}) {
  const Chain m = ChainOf(ladder, hz, q);
  const double rs = ladder.rs, rl = ladder.rl;
  return 4 * rs * rl / std::norm(m.a * rl + m.b + m.c * rs * rl + m.d * rs);
}

inline double ChainReturnLossDb(const tarvex::Ladder& ladder, double hz) {
  const Chain m = ChainOf(ladder, hz);
  const std::complex<double> zin = (m.a * ladder.rl + m.b) / (m.c * ladder.rl + m.d);
  return -20 * std::log10(std::abs((zin - ladder.rs) / (zin + ladder.rs)));
}

// A network as built, each element with its fixed loss resistance in series.
inline Chain ChainOf(const tarvex::Build& build, double hz) {
  const double w = 2 * std::numbers::pi * hz;
  Chain chain;
  for (const tarvex::BuiltElement& e : build.elements) {
    const bool coil = e.element.kind == tarvex::ElementKind::Inductor;
    const std::complex<double> z(e.lossOhms, coil ? w * e.value : -1 / (w * e.value));
    chain = chain.Then(e.element.place == tarvex::Placement::Series ? Chain{1, z, 0, 1}
                                                                    : Chain{1, 0, 1.0 / z, 1});
  }
  return chain;
}

// The power reaching a load of rl over the power that a source of rs can give.
inline double ChainGain(const Chain& m, double rs, double rl) {
  return 4 * rs * rl / std::norm(m.a * rl + m.b + m.c * rs * rl + m.d * rs);
}

// S11, S21, S12 and S22 with both ports referred to z0, from the chain matrix.
inline std::array<std::complex<double>, 4> ChainScattering(const Chain& m, double z0) {
  const std::complex<double> sum = m.a + m.b / z0 + m.c * z0 + m.d;
  return {(m.a + m.b / z0 - m.c * z0 - m.d) / sum, 2.0 / sum,
          2.0 * (m.a * m.d - m.b * m.c) / sum, (-m.a + m.b / z0 - m.c * z0 + m.d) / sum};
}
