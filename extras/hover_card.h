#pragma once

#include <QWidget>

#include "draw/canvas.h"

namespace tarvex {

// A picture that floats over the window: shown while the pointer rests on a control, or on
// What's This. It never takes the focus, a key or a click: a click lands on whatever lies
// beneath it (where a window system still gives one to the card, CardRouter passes it on), so
// it can never stand between the user and a button.
class HoverCard : public QWidget {
 public:
  HoverCard();

  // Shows the drawing beside the control, as PlaceCard places it on the screen that holds the
  // point the pointer rests on: the control stays in view beside the picture of what it holds.
  // Both places are in global coordinates. A screen reader meets the card as a tool tip named
  // by its heading, with the description saying what the drawing shows.
  void ShowBeside(const draw::Drawing& drawing, const QString& heading, const QString& description,
                  const QRect& control, const QPoint& point);
  const draw::Drawing& drawing() const { return drawing_; }

  // Makes the card ready, unseen, to show the drawing for the control: its window sized for it
  // and painted once into the window's pixels. The first showing of a large drawing then finds
  // its glyphs rendered and its pixels' memory in place, which cost milliseconds the first time.
  // A drawing prepared already, or a card in view, is left as it is. The card is named by its
  // heading from then on, so that no window of the program is ever unnamed to a reader.
  void Prepare(const draw::Drawing& drawing, const QString& heading, const QRect& control,
               const QPoint& point);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Takes the drawing at the scale it is shown at, and the size that gives it.
  void Fit(const draw::Drawing& drawing, qreal scale);
  void Paint(QPainter& painter) const;

  draw::Drawing drawing_;
  qreal scale_ = 1;  // below 1 where the drawing is larger than its place on the screen
  QSize size_;       // the drawing at that scale, border included
};

}  // namespace tarvex
