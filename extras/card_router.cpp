#include "extras/card_router.h"

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <QWindow>
#include <algorithm>

#include "draw/qt_text.h"
#include "extras/card_cache.h"
#include "extras/card_content.h"
#include "extras/descriptions.h"
#include "extras/display_view.h"
#include "extras/hover_card.h"
#include "extras/key_chord.h"
#include "extras/parts_choice.h"
#include "extras/q_trade_cache.h"
#include "texts/q_trade_text.h"

namespace tarvex {
namespace {

// A pointer that strays further than this from where the card appeared has moved on.
constexpr int kRestRadius = 8;
// A card is readied this long after the pointer comes over its control: a control can come
// under a resting pointer because a click (a key pressed, too) showed it, and the click's own
// painting goes first. Well within the toolkit's 700 ms rest before the card is due.
constexpr int kReadyAfterMs = 100;
// How often the pointer is looked at while a hover card is up. A window system that gives the
// pointer to a card shown under it (the offscreen one does) tells the window nothing when the
// pointer then leaves for a place outside both: without a look, the card would stay up and the
// pointer's next rest on a control could find it in the way.
constexpr int kPointerCheckMs = 150;

QRect GlobalRect(const QWidget& w) { return QRect(w.mapToGlobal(QPoint(0, 0)), w.size()); }

qreal DensityAt(const QPoint& point, const QWidget& fallback) {
  if (const QScreen* s = QGuiApplication::screenAt(point)) return s->devicePixelRatio();
  return fallback.devicePixelRatioF();
}

}  // namespace

class CardRouter::AppInput : public QObject {
 public:
  explicit AppInput(CardRouter& router) : router_(router) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    router_.HandleAppEvent(event);
    return false;
  }

 private:
  CardRouter& router_;
};

CardRouter::CardRouter(const DisplayView& view, const PartsChoice& parts, CardCache& cache,
                       Descriptions& descriptions, std::vector<QWidget*> chartControls,
                       QPlainTextEdit& display, QTradeCache& qCache,
                       std::vector<QWidget*> qControls)
    : view_(view),
      parts_(parts),
      cache_(cache),
      descriptions_(descriptions),
      chartControls_(std::move(chartControls)),
      display_(display),
      qCache_(qCache),
      qControls_(std::move(qControls)),
      appInput_(std::make_unique<AppInput>(*this)) {
  for (QWidget* w : chartControls_) w->installEventFilter(this);
  for (QWidget* w : qControls_) w->installEventFilter(this);
  display.installEventFilter(this);
  // Mouse events over the display reach its viewport, not the display itself.
  display.viewport()->installEventFilter(this);
  readyTimer_.setSingleShot(true);
  readyTimer_.setInterval(kReadyAfterMs);
  connect(&readyTimer_, &QTimer::timeout, this,
          [this] { ReadyCard(readySource_, readyControl_, readyAt_); });
  restBeneath_.setSingleShot(true);
  connect(&restBeneath_, &QTimer::timeout, this, &CardRouter::ShowBeneath);
  pointerCheck_.setInterval(kPointerCheckMs);
  connect(&pointerCheck_, &QTimer::timeout, this, [this] {
    pointer_ = QCursor::pos();
    if ((pointer_ - shownAt_).manhattanLength() > kRestRadius) HideCard();
  });
}

CardRouter::~CardRouter() = default;

const HoverCard* CardRouter::VisibleCard() const {
  return card_ != nullptr && card_->isVisible() ? card_.get() : nullptr;
}

HoverCard& CardRouter::Card() {
  if (card_ == nullptr) {
    card_ = std::make_unique<HoverCard>();
    card_->winId();
  }
  return *card_;
}

// The card asks the window system to let input through, but not every window system does: a
// click can still land on the card's own window (a What's This card stays up while the pointer
// moves onto a button it covers). Such a click goes on to the control beneath, as if the card
// had not been there.
bool CardRouter::PassClickThrough(QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
      type != QEvent::MouseButtonRelease) {
    return false;
  }
  const auto* mouse = static_cast<QMouseEvent*>(event);
  const QPoint global = mouse->globalPosition().toPoint();
  if (type != QEvent::MouseButtonRelease) {
    HideCard();
    pressedThrough_ = QApplication::widgetAt(global);
  }
  if (pressedThrough_ != nullptr) {
    QMouseEvent through(type == QEvent::MouseButtonRelease ? type : QEvent::MouseButtonPress,
                        pressedThrough_->mapFromGlobal(mouse->globalPosition()),
                        mouse->globalPosition(), mouse->button(), mouse->buttons(),
                        mouse->modifiers());
    QApplication::sendEvent(pressedThrough_, &through);
  }
  if (type == QEvent::MouseButtonRelease) pressedThrough_ = nullptr;
  return true;
}

// The chart describes the row of three controls that show it: it keeps clear of all three.
QRect CardRouter::ControlRect(Source source, const QWidget& control) const {
  QRect rect = GlobalRect(control);
  if (source == Source::Chart) {
    for (const QWidget* w : chartControls_) {
      if (w->isVisible()) rect |= GlobalRect(*w);
    }
  }
  return rect;
}

CardRouter::Source CardRouter::SourceOf(QObject* watched) const {
  if (watched == &display_ || watched == display_.viewport()) return Source::Display;
  if (std::find(chartControls_.begin(), chartControls_.end(), watched) != chartControls_.end()) {
    return Source::Chart;
  }
  if (std::find(qControls_.begin(), qControls_.end(), watched) != qControls_.end()) {
    return Source::QTrade;
  }
  return Source::None;
}

bool CardRouter::eventFilter(QObject* watched, QEvent* event) {
  if (card_ != nullptr && watched == card_->windowHandle()) {
    if (event->type() == QEvent::MouseMove) RestBeneath();
    return PassClickThrough(event);
  }
  const Source source = SourceOf(watched);
  if (source == Source::None) return false;
  // The card of the display lies clear of the whole field, not only of its viewport.
  QWidget* widget = source == Source::Display ? &display_ : static_cast<QWidget*>(watched);
  switch (event->type()) {
    case QEvent::ToolTip:
      ShowCard(source, widget, static_cast<QHelpEvent*>(event)->globalPos(), false);
      return true;
    case QEvent::QueryWhatsThis:
      event->setAccepted(
          source == Source::Chart ||
          (source == Source::QTrade ? view_.CheckedForQ().has_value() : view_.ShownNetwork() != 0));
      return true;
    case QEvent::WhatsThis:
      ShowCard(source, widget, static_cast<QHelpEvent*>(event)->globalPos(), true);
      return true;
    case QEvent::KeyPress:
      if (IsChord(*static_cast<QKeyEvent*>(event), Qt::Key_F1, Qt::ShiftModifier)) {
        ShowCard(source, widget, widget->mapToGlobal(widget->rect().center()), true);
        return true;
      }
      return false;
    case QEvent::Enter:
      readySource_ = source;
      readyControl_ = ControlRect(source, *widget);
      readyAt_ = static_cast<QEnterEvent*>(event)->globalPosition().toPoint();
      readyTimer_.start();
      return false;
    case QEvent::Leave:
      // A card too tall for the room above or below its control covers the point the pointer
      // rests on, and a window system that does not let the pointer through the card then
      // tells the control the pointer has left it. It has not moved: the card stays until it
      // does. Where the pointer is comes from its last move, not from asking the window system:
      // the card has just been shown, and the answer would wait until the window system had
      // put all of the card on the screen.
      if (VisibleCard() != nullptr && GlobalRect(*widget).contains(pointer_)) return false;
      readyTimer_.stop();
      [[fallthrough]];
    case QEvent::Hide:
      if (!untilNextInput_) HideCard();
      return false;
    default:
      return false;
  }
}

// Soon after the pointer comes over a control with a card, the card is made ready, unseen: its
// window and the label font the first time, then its drawing (the chart with the comparison of
// a newly shown design takes milliseconds, once per design), painted into the window's pixels
// at its size. Each costs milliseconds the first time, which the pointer's rest before the card
// is due hides, so that the card then shows without delay.
void CardRouter::ReadyCard(Source source, const QRect& control, const QPoint& at) {
  if (card_ == nullptr) {
    Card();
    draw::PrepareLabelFont(view_.CardFont());
  }
  if (card_->isVisible()) return;
  if (const draw::Drawing* drawing = DrawingOf(source, DensityAt(at, display_))) {
    card_->Prepare(*drawing, HeadingOf(source), control, at);
  }
  // So is the text the card then carries, where it is kept: the Q field's lines and the
  // design's complete description take milliseconds to word the first time.
  if (source == Source::QTrade) {
    if (const std::optional<CheckedEntries> entries = view_.CheckedForQ()) qCache_.Text(*entries);
  } else if (source == Source::Display) {
    if (const std::optional<Design>& design = view_.ShownDesign()) {
      cache_.DesignText(*design, view_.ResultCount(), parts_.Series());
    }
  }
}

// A window system that gives the pointer to a card shown under it sends the card the move that
// puts it away; the control beneath then hears of the pointer only once it moves again, and the
// toolkit's rest, which began on the card, brings nothing. So a move on the card starts a rest of
// its own: where the pointer still rests when it ends, the control beneath shows its card.
void CardRouter::RestBeneath() {
  restAt_ = QCursor::pos();
  const QWidget* any = card_.get();
  restBeneath_.start(any->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, any));
}

void CardRouter::ShowBeneath() {
  const QPoint at = QCursor::pos();
  if (VisibleCard() != nullptr || (at - restAt_).manhattanLength() > kRestRadius) return;
  for (QWidget* w = QApplication::widgetAt(at); w != nullptr; w = w->parentWidget()) {
    if (const Source source = SourceOf(w); source != Source::None) {
      ShowCard(source, source == Source::Display ? &display_ : w, at, false);
      return;
    }
  }
}

// While a card is up, every input event of the application passes here first: a click, a key,
// the wheel or a context menu puts it away at once, and so does the pointer moving on from a
// hover card.
void CardRouter::HandleAppEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::ApplicationDeactivate:
      HideCard();
      break;
    case QEvent::MouseMove:
      pointer_ = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
      if (!untilNextInput_ && (pointer_ - shownAt_).manhattanLength() > kRestRadius) HideCard();
      break;
    default:
      break;
  }
}

const draw::Drawing* CardRouter::DrawingOf(Source source, qreal dpr) {
  const QFont font = view_.CardFont();
  const QPalette palette = view_.CardPalette();
  if (source == Source::QTrade) {
    const std::optional<CheckedEntries> entries = view_.CheckedForQ();
    if (!entries) return nullptr;
    return &qCache_.Card(*entries, view_.QFieldText(), font, palette, dpr);
  }
  const std::optional<Design>& design = view_.ShownDesign();
  const unsigned result = view_.ResultCount();
  if (source == Source::Chart) {
    return &cache_.Chart(design, result, parts_.Series(), font, palette, dpr);
  }
  const int network = view_.ShownNetwork(design);
  if (network == 0) return nullptr;
  const std::optional<NoValues> why = design ? std::nullopt : view_.ShownNoValues();
  return &cache_.Card(design, result, network, why, parts_.Series(), font, palette, dpr);
}

QString CardRouter::HeadingOf(Source source) {
  if (source == Source::QTrade) return ToQString(QTradeTitle(qCache_.Trade(*view_.CheckedForQ())));
  const std::optional<Design>& design = view_.ShownDesign();
  if (source == Source::Display) {
    if (design) {
      const Sectioned& taken = cache_.Taken(*design, view_.ResultCount());
      if (taken.design) return NetworkHeading(*taken.design);
    }
    return NetworkHeading(view_.ShownNetwork(design));
  }
  if (!design) return ChartHeading();
  return ChartHeading(cache_.Compared(*design, view_.ResultCount(), parts_.Series()));
}

CardRouter::Shown CardRouter::CardOf(Source source, qreal dpr) {
  const draw::Drawing* drawing = DrawingOf(source, dpr);
  if (drawing == nullptr) return {};
  const QString heading = HeadingOf(source);
  if (source == Source::QTrade) return {drawing, heading, qCache_.Text(*view_.CheckedForQ())};
  const std::optional<Design>& design = view_.ShownDesign();
  const unsigned result = view_.ResultCount();
  if (source == Source::Chart) {
    // The field's description says what its card shows.
    descriptions_.CompleteChart();
    return {drawing, heading,
            design ? ChartDescription(cache_.Compared(*design, result, parts_.Series()))
                   : ChartDescription()};
  }
  if (!design) {
    return {drawing, heading,
            ArrangementDescription(view_.ShownNetwork(design), view_.ShownNoValues())};
  }
  // The card's text is the complete description: the screen reader hears what the card shows.
  descriptions_.Complete();
  return {drawing, heading, cache_.DesignText(*design, result, parts_.Series())};
}

void CardRouter::ShowCard(Source source, QWidget* anchor, const QPoint& point,
                          bool untilNextInput) {
  readyTimer_.stop();
  restBeneath_.stop();
  const Shown shown = CardOf(source, DensityAt(point, display_));
  if (shown.drawing == nullptr || shown.drawing->isNull()) {
    HideCard();
    return;
  }
  Card().ShowBeside(*shown.drawing, shown.heading, shown.text, ControlRect(source, *anchor), point);
  // Showing can give the card a new window of its own; the filter goes on whichever it has.
  card_->windowHandle()->installEventFilter(this);
  shownAt_ = point;
  pointer_ = point;
  untilNextInput_ = untilNextInput;
  qApp->installEventFilter(appInput_.get());
  if (!untilNextInput) pointerCheck_.start();
}

void CardRouter::HideCard() {
  pointerCheck_.stop();
  qApp->removeEventFilter(appInput_.get());
  untilNextInput_ = false;
  if (card_ != nullptr) card_->hide();
}

}  // namespace tarvex
