#pragma once

#include "analysis/band.h"
#include "analysis/response.h"

namespace tarvex {

// Every passband of a ladder, as EveryPassband finds them, for a ladder that differs little from
// one whose passbands are known (the same network at a nearby Q): the range is sampled more
// coarsely, with the known edges and dips among the samples, so that each edge is found from
// where it was. Every local peak below -3 dB and every local trough above it is looked into, so
// that a band that appears or a gap that opens between two samples is still found; the edges lie
// on adjacent doubles as EveryPassband's do. A plot of the bands over many Qs takes a fraction
// of the time that searching each afresh would.
Passbands PassbandsNear(const Ladder& ladder, double f0, const Passbands& near);

}  // namespace tarvex
