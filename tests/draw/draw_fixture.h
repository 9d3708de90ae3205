#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QString>
#include <vector>

#include "calc/networks.h"
#include "draw/canvas.h"
#include "draw/cards.h"
#include "draw/chart.h"

// The font the window's controls use here, which the drawings are given.
inline QFont WindowFont(qreal points = 7.8) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSizeF(points);
  font.setBold(true);
  return font;
}

// A drawing painted into an image at a device pixel ratio (the image's devicePixelRatio), on
// white, so that a test can read its pixels.
inline QImage ToImage(const tarvex::draw::Drawing& drawing, qreal dpr) {
  if (drawing.isNull()) return {};
  QImage image = tarvex::draw::NewCanvas(drawing.size, dpr, Qt::white);
  QPainter painter(&image);
  painter.drawPicture(0, 0, drawing.picture);
  return image;
}

inline QImage RenderChart(const QFont& font, const QPalette& palette, qreal dpr) {
  return ToImage(tarvex::draw::DrawChart(font, palette, dpr), dpr);
}

inline QImage RenderCard(const tarvex::draw::CardContent& content, const QFont& font,
                         const QPalette& palette, qreal dpr) {
  return ToImage(tarvex::draw::DrawCard(content, font, palette, dpr), dpr);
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
