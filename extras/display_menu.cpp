#include "extras/display_menu.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <memory>
#include <optional>

#include "analysis/comparison.h"
#include "analysis/figures.h"
#include "analysis/loss.h"
#include "analysis/mismatch.h"
#include "draw/canvas.h"
#include "draw/ink.h"
#include "draw/qt_text.h"
#include "extras/bench_copies.h"
#include "extras/card_cache.h"
#include "extras/descriptions.h"
#include "extras/display_view.h"
#include "extras/key_chord.h"
#include "extras/menu_builder.h"
#include "extras/parts_choice.h"
#include "extras/requirement_choice.h"
#include "extras/requirement_menu.h"
#include "extras/sections_menu.h"
#include "texts/comparison_text.h"
#include "texts/design_text.h"
#include "texts/parts_list.h"
#include "texts/parts_text.h"
#include "texts/spice_netlist.h"

namespace tarvex {

DisplayMenu::DisplayMenu(const DisplayView& view, PartsChoice& parts, Descriptions& descriptions,
                         QPlainTextEdit& display)
    : view_(view), parts_(parts), descriptions_(descriptions), display_(display) {
  display.installEventFilter(this);
  display.viewport()->installEventFilter(this);
}

void DisplayMenu::OfferRequirement(RequirementChoice& choice, CardCache& cache,
                                   std::function<void()> changed) {
  requirement_ = &choice;
  cache_ = &cache;
  requirementChanged_ = std::move(changed);
}

void DisplayMenu::OfferSections(SectionsChoice& choice, std::function<void()> changed) {
  sections_ = &choice;
  sectionsChanged_ = std::move(changed);
}

bool DisplayMenu::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &display_ && watched != display_.viewport()) return false;
  const QPoint atCaret = display_.mapToGlobal(display_.cursorRect().bottomLeft());
  const std::optional<QPoint> at = ContextMenuPoint(event, atCaret);
  if (!at) return false;
  Show(*at);
  return true;
}

void DisplayMenu::Show(const QPoint& point) {
  const std::unique_ptr<QMenu> menu(
      display_.createStandardContextMenu(display_.viewport()->mapFromGlobal(point)));
  menu->setObjectName(QStringLiteral("tarvex_display_menu"));
  // The copies and choices of a shown design, then the requirement (with or without a design),
  // then what takes a design to the bench.
  // The copies are of the design in the sections chosen; where a section gets no values there
  // is nothing to copy, as where "Get LC" wrote none.
  std::optional<MenuBuilder> builder;
  const std::optional<Design>& shown = view_.ShownDesign();
  const std::optional<Design>& taken =
      shown && cache_ != nullptr ? cache_->Taken(*shown, view_.ResultCount()).design : shown;
  if (taken) {
    descriptions_.Complete();
    menu->addSeparator();
    builder.emplace(*menu, *taken);
    AddDesignActions(*builder);
  }
  if (requirement_ != nullptr) {
    menu->addSeparator();
    AddRequirementMenu(*menu, *requirement_, requirementChanged_);
  }
  if (sections_ != nullptr) AddSectionsMenu(*menu, *sections_, sectionsChanged_);
  if (builder) AddBenchActions(*builder);
  AddWholeDesign(*menu, builder ? &*builder : nullptr);
  menu->exec(point);
}

void DisplayMenu::AddDesignActions(MenuBuilder& menu) {
  const PartSeries series = parts_.Series();
  const QString name = ToQString(SeriesInfo(series).name);
  menu.AddCopy(QStringLiteral("Copy Values with Units"), &ValuesWithUnits);
  menu.AddCopy(QStringLiteral("Copy SPICE Netlist"),
               [](const Design& d) { return SpiceNetlist(d); });
  menu.AddCopy(QStringLiteral("Copy SPICE Netlist of ") + name + QStringLiteral(" Parts"),
               [series](const Design& d) { return PartsNetlist(d, series); });
  menu.AddCopy(QStringLiteral("Copy ") + name + QStringLiteral(" Values"),
               [series](const Design& d) { return PartValuesCopy(d, series); });
  // Without a requirement, worked out afresh when chosen: a tenth of a millisecond. The
  // requirement's ranges take longer: they are kept where the chart and the description, which
  // work them out just after each click, keep them.
  // The comparison designs every network from the shown design, the one section "Get LC" made.
  menu.AddCopy(
      QStringLiteral("Copy Comparison of the 14 Networks"),
      [this, series, result = view_.ResultCount(), shown = *view_.ShownDesign()](const Design&) {
        if (cache_ != nullptr) {
          return ComparisonTable(cache_->Compared(shown, result, series));
        }
        return ComparisonTable(CompareNetworks(shown, series));
      });
  QStringList choices;
  int chosen = 0;
  for (std::size_t i = 0; i < kPartSeries.size(); ++i) {
    choices << ToQString(SeriesInfo(kPartSeries[i]).caption);
    if (kPartSeries[i] == series) chosen = static_cast<int>(i);
  }
  // The card, the description and the copies follow the choice from now on.
  menu.AddChoices(QStringLiteral("Parts Series"), choices, chosen, [this](int index) {
    parts_.Choose(kPartSeries.at(static_cast<std::size_t>(index)));
    descriptions_.Rewrite();
  });
}

void DisplayMenu::AddBenchActions(MenuBuilder& menu) {
  const PartSeries series = parts_.Series();
  menu.AddCopy(QStringLiteral("Copy Parts List"), [series](const Design& d) {
    // At the power of the card's stress lines, at which an engineer compares a
    // part with its rating.
    return PartsListCopy(d, series, StressForPartsList(d, kCardPowerWatts));
  });
  // For the simulator and the network analyser, last; the builds from parts with the coil Q
  // of the loss figures.
  AddBenchCopies(menu, series, requirement_ != nullptr ? requirement_->CoilQ() : kTypicalCoilQ);
}

void DisplayMenu::AddWholeDesign(QMenu& menu, MenuBuilder* design) {
  // What a screen reader gets, read when chosen: the menu completed it for a shown design. One
  // line a line, with the breaks of a text file on any desktop.
  menu.addSeparator();
  QAction* description = menu.addAction(QStringLiteral("Copy Description"));
  description->setEnabled(!display_.accessibleDescription().isEmpty());
  connect(description, &QAction::triggered, &menu, [this] {
    QGuiApplication::clipboard()->setText(
        display_.accessibleDescription().split(QLatin1Char('\n')).join(QStringLiteral("\r\n")));
  });
  const QString picture = QStringLiteral("Copy Card Picture");
  if (design == nullptr || cache_ == nullptr) {
    menu.addAction(picture)->setEnabled(false);
    return;
  }
  // The card as the pointer's rest shows it, in the desktop's palette at the pixel ratio of the
  // display's screen: the drawing kept for the card where that was shown on the same screen.
  design->AddPictureCopy(picture, [this, result = view_.ResultCount(), series = parts_.Series(),
                                   shown = view_.ShownDesign()](const Design& d) {
    const qreal dpr = display_.devicePixelRatioF();
    const QPalette palette = view_.CardPalette();
    // The cache splits the shown design into the sections chosen, as for the card.
    const draw::Drawing& card = cache_->Card(shown, result, d.network, std::nullopt, series,
                                             view_.CardFont(), palette, dpr);
    if (card.isNull()) return QImage();
    QImage image = draw::NewCanvas(card.size, dpr, draw::InkFrom(palette).background);
    QPainter painter(&image);
    painter.drawPicture(0, 0, card.picture);
    painter.end();
    return image;
  });
}

}  // namespace tarvex
