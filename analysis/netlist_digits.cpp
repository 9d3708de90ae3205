/*
 * Chooses how many significant digits a netlist needs: each held value is written as E-notation
 * text, read back, and the rebuilt ladder's input impedance at F0 is compared with the design's.
 */
#include "analysis/netlist_digits.h"

#include <array>
#include <charconv>
#include <cmath>
#include <complex>
#include <system_error>

#include "analysis/response.h"

namespace tarvex {
namespace {

constexpr int kLeastDigits = 6;
constexpr int kMostDigits = 17;  // any double reads back from this many
constexpr double kInputTolerance = 1e-5;

double ReadBack(const std::string& text) {
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace

std::string ScientificDigits(double value, int digits) {
  std::array<char, 40> buffer{};
  const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::scientific, digits - 1);
  if (ec != std::errc()) return "0";
  return std::string(buffer.data(), end);
}

int NetlistDigits(const Design& design) {
  const Ladder held = HeldLadder(design);
  const std::complex<double> target = InputImpedance(held, design.f0);
  const double allowed = kInputTolerance * std::fabs(design.rs);
  // Each pass rounds a fresh copy of the held ladder, so the rounding never compounds. With RS of
  // 50 Ω, the impedance may move by at most 0.0005 Ω. If sixteen digits still miss, seventeen
  // reads every double back exactly.
  for (int digits = kLeastDigits; digits < kMostDigits; ++digits) {
    Ladder written = held;
    for (auto& [element, value] : written.elements) {
      value = ReadBack(ScientificDigits(value, digits));
    }
    if (std::abs(InputImpedance(written, design.f0) - target) <= allowed) return digits;
  }
  return kMostDigits;
}

}  // namespace tarvex
