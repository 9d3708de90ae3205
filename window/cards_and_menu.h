#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <memory>
#include <utility>

#include "draw/cards.h"
#include "draw/chart.h"

class QTimer;
class QWidget;

namespace tarvex {

class Form1;
class HoverCard;

// What the window offers on top of its controls: the chart of the fourteen networks on the
// network-number field, its label and "Go"; the designed network's card on the display; the
// screen-reader descriptions; and the display's context menu with the take-away texts.
// Nothing here draws or computes before a user first asks for it.
class CardsAndMenu : public QObject {
 public:
  explicit CardsAndMenu(Form1& form);
  ~CardsAndMenu() override;

  // Brings the display's description up to date; called once at the end of every click.
  void Refresh();

  // The card as it is shown, or nullptr while none is.
  const HoverCard* VisibleCard() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class Source { None, Chart, Display };

  Source SourceOf(QObject* watched) const;
  bool ShowCard(Source source, QWidget* anchor, const QPoint& point, bool untilNextInput);
  void HideCard();
  void HandleAppEvent(QEvent* event);
  void CompleteDescription();
  void ShowMenu(const QPoint& point);
  // The drawing for a card, with its text; a null drawing where there is nothing to show.
  std::pair<draw::Drawing, QString> ChartCard(qreal dpr);
  std::pair<draw::Drawing, QString> DisplayCard(qreal dpr);

  Form1& form_;
  QWidget* display_;
  std::unique_ptr<HoverCard> card_;  // made on the first hover
  bool untilNextInput_ = false;      // a What's This card stays until the next click or key
  QPoint shownAt_;

  // One cached drawing per card: shown again at once, replaced when the result, the palette
  // or the screen density changes, so repeated hovers allocate nothing new.
  draw::Drawing chart_;
  QString chartKey_;
  draw::Drawing design_;
  QString designKey_;
  QString designText_;

  QString describedKey_;  // the display state the description was written for
  bool descriptionComplete_ = false;
  QTimer* completeSoon_;  // completes the description for an assistive technology
};

}  // namespace tarvex
