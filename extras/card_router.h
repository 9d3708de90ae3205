#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <memory>
#include <vector>

#include "draw/canvas.h"

class QPlainTextEdit;
class QWidget;

namespace tarvex {

class CardCache;
class Descriptions;
class DisplayView;
class HoverCard;
class PartsChoice;
class QTradeCache;

// Which card comes up where, and when it goes. Resting the pointer on the network-number
// field, its label or "Go" shows the chart of the fourteen networks; on the display, the card
// of what it shows; on the Q field or its label, while the field is shown, how the design
// moves with Q. What's This (Shift+F1 on the focused control) shows the same card until
// the next click, key or wheel. A card never keeps a click from the control under it.
class CardRouter : public QObject {
 public:
  CardRouter(const DisplayView& view, const PartsChoice& parts, CardCache& cache,
             Descriptions& descriptions, std::vector<QWidget*> chartControls,
             QPlainTextEdit& display, QTradeCache& qCache, std::vector<QWidget*> qControls);
  ~CardRouter() override;

  // The card as it is shown, or nullptr while none is.
  const HoverCard* VisibleCard() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class Source { None, Chart, Display, QTrade };

  Source SourceOf(QObject* watched) const;
  // Where the control of a card lies on the screen, for the card to keep clear of.
  QRect ControlRect(Source source, const QWidget& control) const;
  HoverCard& Card();
  // Makes the card of the source ready to show for the control, the pointer at the point, unseen.
  void ReadyCard(Source source, const QRect& control, const QPoint& at);
  bool PassClickThrough(QEvent* event);
  void ShowCard(Source source, QWidget* anchor, const QPoint& point, bool untilNextInput);
  void HideCard();
  // Sees every event of the application while a card is up, apart from this object's own
  // filtering of the controls, which would otherwise take each of their events twice.
  class AppInput;
  void HandleAppEvent(QEvent* event);
  // The pointer's rest on whatever lies beneath a card that took a move from it.
  void RestBeneath();
  void ShowBeneath();
  // The drawing for a card, nullptr where there is nothing to show; then with its heading and
  // its text.
  struct Shown {
    const draw::Drawing* drawing = nullptr;
    QString heading;
    QString text;
  };
  const draw::Drawing* DrawingOf(Source source, qreal dpr);
  QString HeadingOf(Source source);  // once DrawingOf has given a drawing
  Shown CardOf(Source source, qreal dpr);

  const DisplayView& view_;
  const PartsChoice& parts_;
  CardCache& cache_;
  Descriptions& descriptions_;
  std::vector<QWidget*> chartControls_;
  QPlainTextEdit& display_;
  QTradeCache& qCache_;
  std::vector<QWidget*> qControls_;
  std::unique_ptr<HoverCard> card_;  // made when the pointer first comes over a control
  // The card to ready for the control the pointer last came over, a moment after it came.
  QTimer readyTimer_;
  Source readySource_ = Source::None;
  QRect readyControl_;
  QPoint readyAt_;
  bool untilNextInput_ = false;  // a What's This card stays until the next click or key
  QPoint shownAt_;
  QPoint pointer_;  // where the pointer was last seen while a card is up
  std::unique_ptr<AppInput> appInput_;
  QTimer pointerCheck_;  // while a hover card is up: has the pointer moved on?
  QTimer restBeneath_;
  QPoint restAt_;
  QPointer<QWidget> pressedThrough_;  // the control a click on the card went on to
};

}  // namespace tarvex
