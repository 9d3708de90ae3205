#include "window/spoken_display.h"

#include <QStringList>

#include "calc/design_text.h"
#include "window/form1.h"
#include "window/shown_design.h"

namespace tarvex {
namespace {

// A line that ends without a stop runs into the next one when spoken: each gets its own.
QString Sentences(const QString& text) {
  QStringList sentences;
  for (QString line : text.split(QStringLiteral("\r\n"))) {
    line = line.simplified();
    if (line.isEmpty()) continue;
    if (!line.endsWith(QLatin1Char('.')) && !line.endsWith(QLatin1Char('?'))) line += '.';
    sentences << line;
  }
  return sentences.join(QLatin1Char(' '));
}

}  // namespace

QString SpokenDisplay(const Form1& form) {
  const auto design = ShownDesign(form);
  if (!design) return Sentences(QString::fromStdString(form.GetText(Control::txt_Values)));
  // The same element texts as "Copy Values with Units" gives, one a line.
  QStringList parts =
      QString::fromStdString(ValuesWithUnits(*design)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  if (!design->totalQ.empty()) {
    parts << QStringLiteral("Total corrected Q ") + QString::fromStdString(design->totalQ);
  }
  return parts.join(QStringLiteral(", ")) + QLatin1Char('.');
}

}  // namespace tarvex
