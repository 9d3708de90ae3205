#pragma once

#include <QImage>
#include <QWidget>

namespace tarvex {

// A picture that floats over the window: shown while the pointer rests on a control, or on
// What's This. It never takes the focus, a key or a click: a click lands on whatever lies
// beneath it, so it can never stand between the user and a button.
class HoverCard : public QWidget {
 public:
  HoverCard();

  // Shows the image beside the point (global coordinates), kept on the point's screen and
  // clear of the point itself. The description tells a screen reader what the image shows.
  void ShowBeside(const QImage& image, const QString& description, const QPoint& point);
  const QImage& image() const { return image_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
};

}  // namespace tarvex
