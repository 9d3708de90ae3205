#include "extras/spoken_display.h"

#include <QStringList>

#include "calc/window_ops.h"
#include "draw/qt_text.h"
#include "extras/display_view.h"
#include "texts/design_text.h"
#include "texts/no_values_text.h"

namespace tarvex {
namespace {

// A line that ends without a stop runs into the next one when spoken: each gets its own.
QString Sentences(const QString& text) {
  QStringList sentences;
  for (QString line : text.split(ToQString(kLineBreak))) {
    line = line.simplified();
    if (line.isEmpty()) continue;
    if (!line.endsWith(QLatin1Char('.')) && !line.endsWith(QLatin1Char('?'))) line += '.';
    sentences << line;
  }
  return sentences.join(QLatin1Char(' '));
}

}  // namespace

QString SpokenDisplay(const DisplayView& view, std::string_view displayText) {
  const auto design = view.ShownDesign();
  if (!design) {
    const QString shown = Sentences(ToQString(displayText));
    // Where "Get LC" computed no values, the reader hears why before the instructions.
    const std::optional<NoValues> why = view.ShownNoValues();
    return why ? Sentences(ToQString(NoValuesText(*why))) + QLatin1Char(' ') + shown : shown;
  }
  // The same element texts as "Copy Values with Units" gives, one a line.
  QStringList parts =
      ToQString(ValuesWithUnits(*design)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  if (!design->totalQ.empty()) parts << ToQString(TotalQFact(*design));
  return parts.join(QStringLiteral(", ")) + QLatin1Char('.');
}

}  // namespace tarvex
