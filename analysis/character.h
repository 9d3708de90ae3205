#pragma once

#include "analysis/response.h"

namespace tarvex {

// What a lossless ladder does far from F0. At DC inductors are short circuits and capacitors
// open ones; at very high frequency the reverse. A ladder passes a frequency when no series
// element is open there and no shunt element a short.
enum class Character {
  LowPass,   // passes DC, blocks high frequencies
  HighPass,  // passes high frequencies, blocks DC
  BandPass,  // blocks both
};

Character CharacterOf(const Ladder& ladder);

// The gain where a low-pass or high-pass ladder passes (DC or very high frequency): the network
// is then a plain wire, and only the mismatch of RS and RL is left, 4·RS·RL/(RS+RL)², in dB.
// Never below kGainFloorDb; 0 for RS = RL.
double PassGainDb(const Ladder& ladder);

// What the ladder does far from F0, with the gain where it passes (unused for band-pass).
struct CharacterFigures {
  Character character = Character::BandPass;
  double passGainDb = 0;
};

CharacterFigures CharacterFiguresOf(const Ladder& ladder);

}  // namespace tarvex
