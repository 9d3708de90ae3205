#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QString>
#include <cmath>
#include <span>
#include <vector>

#include "calc/networks.h"
#include "draw/canvas.h"
#include "draw/cards.h"
#include "draw/chart.h"
#include "draw/ink.h"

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
inline std::vector<QString> ValueLabels(std::span<const tarvex::NetworkElement> elements) {
  std::vector<QString> labels;
  for (const tarvex::NetworkElement& e : elements) {
    const QString name = QString::fromUtf8(e.name.data(), static_cast<qsizetype>(e.name.size()));
    labels.push_back(name + (e.kind == tarvex::ElementKind::Inductor
                                 ? QStringLiteral(" 13.45 µH")
                                 : QStringLiteral(" 999.9 pF")));
  }
  return labels;
}
inline std::vector<QString> ValueLabels(const tarvex::Arrangement& network) {
  return ValueLabels(network.elements());
}

// How far apart two colours are: the straight distance between them in 8-bit RGB steps.
inline int ColourDistance(const QColor& a, const QColor& b) {
  const int r = a.red() - b.red(), g = a.green() - b.green(), bl = a.blue() - b.blue();
  return static_cast<int>(std::lround(std::sqrt(r * r + g * g + bl * bl)));
}

// The pixel of a logical area that differs most from the background, or the background itself
// where the area is blank.
inline QColor Inkiest(const QImage& image, const QRectF& logical, qreal dpr,
                      const QColor& background) {
  const QRect area =
      QRectF(logical.topLeft() * dpr, logical.size() * dpr).toAlignedRect() & image.rect();
  QColor found = background;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (ColourDistance(c, background) > ColourDistance(found, background)) found = c;
    }
  }
  return found;
}

// The same about a logical point: the image's pixels within `reach` of the one under it.
inline QColor InkAround(const QImage& image, QPointF at, qreal dpr, const QColor& background,
                        int reach) {
  const QPoint centre = (at * dpr).toPoint();
  const QRectF device(centre.x() - reach, centre.y() - reach, 2 * reach + 1, 2 * reach + 1);
  return Inkiest(image, QRectF(device.topLeft() / dpr, device.size() / dpr), dpr, background);
}

inline bool HasInk(const QImage& image, const QRectF& logical, qreal dpr,
                   const QColor& background) {
  return Inkiest(image, logical, dpr, background) != background;
}

// Of a drawing's colours, the name of the one nearest to c, for messages.
inline QString NearestInk(const QColor& c, const tarvex::draw::Ink& ink) {
  const std::pair<const char*, QColor> colours[] = {{"accent", ink.accent},
                                                    {"text", ink.text},
                                                    {"faint", ink.faint},
                                                    {"background", ink.background}};
  const char* nearest = colours[0].first;
  int best = ColourDistance(c, colours[0].second);
  for (const auto& [name, colour] : colours) {
    if (ColourDistance(c, colour) < best) {
      best = ColourDistance(c, colour);
      nearest = name;
    }
  }
  return QString::fromLatin1(nearest) + QStringLiteral(" (") + c.name() + QStringLiteral(")");
}
