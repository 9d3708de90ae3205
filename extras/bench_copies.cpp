#include "extras/bench_copies.h"

#include <QString>

#include "draw/qt_text.h"
#include "extras/menu_builder.h"
#include "texts/spice_deck.h"
#include "texts/touchstone.h"

namespace tarvex {

void AddBenchCopies(MenuBuilder& menu, PartSeries series, double coilQ) {
  const QString parts = QStringLiteral(" of ") + ToQString(SeriesInfo(series).name) +
                        QStringLiteral(" Parts");
  // Each worked out afresh when chosen, text and clipboard together: under half a millisecond
  // for a deck, one or two for the 403 frequencies of a Touchstone file (tests/bench/bench_copy).
  menu.AddCopy(QStringLiteral("Copy SPICE Test Deck"), &SpiceTestDeck);
  menu.AddCopy(QStringLiteral("Copy SPICE Test Deck") + parts,
               [series, coilQ](const Design& d) { return PartsTestDeck(d, series, coilQ); });
  menu.AddCopy(QStringLiteral("Copy Touchstone"), &Touchstone);
  menu.AddCopy(QStringLiteral("Copy Touchstone") + parts,
               [series, coilQ](const Design& d) { return PartsTouchstone(d, series, coilQ); });
}

}  // namespace tarvex
