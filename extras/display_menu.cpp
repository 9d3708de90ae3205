#include "extras/display_menu.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <memory>

#include "extras/card_cache.h"
#include "extras/descriptions.h"
#include "extras/display_view.h"
#include "extras/menu_builder.h"
#include "texts/comparison_text.h"
#include "texts/design_text.h"
#include "texts/parts_text.h"

namespace tarvex {

DisplayMenu::DisplayMenu(const DisplayView& view, CardCache& cache, Descriptions& descriptions,
                         QPlainTextEdit& display)
    : view_(view), cache_(cache), descriptions_(descriptions), display_(display) {
  display.installEventFilter(this);
  display.viewport()->installEventFilter(this);
}

bool DisplayMenu::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &display_ && watched != display_.viewport()) return false;
  const QPoint atCaret = display_.mapToGlobal(display_.cursorRect().bottomLeft());
  switch (event->type()) {
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() != Qt::Key_F10 ||
          (key->modifiers() & ~Qt::KeypadModifier) != Qt::ShiftModifier) {
        return false;
      }
      Show(atCaret);
      return true;
    }
    case QEvent::ContextMenu: {
      const auto* menu = static_cast<QContextMenuEvent*>(event);
      Show(menu->reason() == QContextMenuEvent::Keyboard ? atCaret : menu->globalPos());
      return true;
    }
    default:
      return false;
  }
}

void DisplayMenu::Show(const QPoint& point) {
  const std::unique_ptr<QMenu> menu(
      display_.createStandardContextMenu(display_.viewport()->mapFromGlobal(point)));
  menu->setObjectName(QStringLiteral("tarvex_display_menu"));
  if (std::optional<Design> design = view_.ShownDesign()) {
    descriptions_.Complete();
    menu->addSeparator();
    MenuBuilder builder(*menu, std::move(*design));
    AddDesignActions(builder);
  }
  menu->exec(point);
}

void DisplayMenu::AddDesignActions(MenuBuilder& menu) {
  const PartSeries series = cache_.Series();
  const auto q = [](const auto& text) { return QString::fromUtf8(text.data(), std::ssize(text)); };
  menu.AddCopy(QStringLiteral("Copy Values with Units"), &ValuesWithUnits);
  menu.AddCopy(QStringLiteral("Copy SPICE Netlist"), &SpiceNetlist);
  menu.AddCopy(q(CopyNetlistCaption(series)),
               [series](const Design& d) { return PartsNetlist(d, series); });
  menu.AddCopy(q(CopyValuesCaption(series)),
               [series](const Design& d) { return PartValues(d, series); });
  // Worked out when chosen (the menu is modal, so with the series checked below), and kept for
  // the chart's card and the network-number field's description.
  menu.AddCopy(QStringLiteral("Copy Comparison of the 14 Networks"),
               [this](const Design& d) { return ComparisonTable(cache_.Compared(d)); });
  QStringList choices;
  int chosen = 0;
  for (std::size_t i = 0; i < kPartSeries.size(); ++i) {
    choices << q(SeriesInfo(kPartSeries[i]).caption);
    if (kPartSeries[i] == series) chosen = static_cast<int>(i);
  }
  // The card, the description and the copies follow the choice from now on.
  menu.AddChoices(QStringLiteral("Parts Series"), choices, chosen, [this](int index) {
    cache_.SetSeries(kPartSeries.at(static_cast<std::size_t>(index)));
    descriptions_.Rewrite();
  });
}

}  // namespace tarvex
