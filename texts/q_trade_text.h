#pragma once

#include <string>
#include <vector>

#include "analysis/q_trade.h"

namespace tarvex {

// How the design moves with Q, in words: the same texts for the Q field's card and its
// screen-reader description.

// "How the design changes with Q, for network 1 at RS 50 Ω, RL 200 Ω, F0 1.000 MHz:", or for
// networks 13 and 14 "For network 13, RS and RL fix the Q at 1.732:"; in sections "… for
// network 1 in two sections at …", "For network 13 in two sections, RS and RL fix each
// section's Q at 1.000:".
std::string QTradeHeading(const QTrade& trade);

// What fixes the Q of networks 13 and 14: "RS and RL fix the Q at 1.732", in sections "RS and
// RL fix each section's Q at 1.000".
std::string FixedQWords(const QTrade& trade);

// The band line of the design card, as many bands as there are: "-3 dB band DC to 1.512 MHz".
std::string QBandText(const TradePoint& point);

// "loss 0.09 dB with coil Q 100": with the coil Q that the lines quote, the requirement's.
std::string QLossText(const TradePoint& point);

// "Q 2: -3 dB band DC to 1.404 MHz; VSWR 1.5 or less within ±10.4 % of F0; 2F0 -11.78 dB,
// 3F0 -22.58 dB; loss 0.12 dB with coil Q 100". The Q as "Get LC" would write it; `qText` for the
// first, which it writes itself.
std::string QTradeLine(const TradePoint& point, const std::string& qText);

// The card's title: "Choosing Q for network 1 at RS 50 Ω, RL 200 Ω, F0 1.000 MHz", or for
// networks 13 and 14 "Network 13 at RS 50 Ω, RL 200 Ω, F0 1.000 MHz"; in sections "Choosing Q
// for network 1 in two sections at …".
std::string QTradeTitle(const QTrade& trade);

// The figures of one Q beside each panel of the card, in the panels' order: "At Q 3: -3 dB
// band 683.1 kHz to 1.406 MHz, ...", "At Q 3: loss 0.40, 0.20, 0.10 dB with coil Q 50, 100,
// 200" (and the point's own coil Q after them where it is none of the three: "..., 400"),
// "At Q 3: 2F0 -19.68 dB, 3F0 -31.54 dB". A long band text breaks after its bands.
std::vector<std::string> QMarkFigures(const TradePoint& point, const std::string& qText);

// "coil Q 50", one per coil Q of the loss; then, where the coil Q `chosen` is none of them,
// its own ("coil Q 400").
std::vector<std::string> CoilNames(double chosen);

// Where no Q of the list has values, what the lines say instead: why "Get LC" writes none at the
// first Q, "No values: C3 would be 2.4E-45 F, below the 1.2E-38 F that the calculation holds",
// and for networks 1 to 12 that no other Q of the list has any either: "None at any Q from 1.01
// to 20 either." Empty where some Q has values.
std::vector<std::string> QNoValuesLines(const QTrade& trade);

// With a requirement that asks something, the requirement and where it is met, and the line of
// each other count of sections; then the heading and one line per Q of the list (or the lines that
// say why there are none).
std::vector<std::string> QTradeLines(const QTrade& trade);

}  // namespace tarvex
