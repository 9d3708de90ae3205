#pragma once

#include <QFont>
#include <QString>
#include <vector>

#include "calc/networks.h"

// The font the window's controls use here, which the drawings are given.
inline QFont WindowFont(qreal points = 7.8) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSizeF(points);
  font.setBold(true);
  return font;
}

// Labels as a designed network's card shows them: each name with a value of the widest form.
inline std::vector<QString> ValueLabels(const tarvex::Arrangement& network) {
  std::vector<QString> labels;
  for (const tarvex::NetworkElement& e : network.elements()) {
    const QString name = QString::fromUtf8(e.name.data(), static_cast<qsizetype>(e.name.size()));
    labels.push_back(name + (e.kind == tarvex::ElementKind::Inductor
                                 ? QStringLiteral(" 13.45 µH")
                                 : QStringLiteral(" 999.9 pF")));
  }
  return labels;
}
