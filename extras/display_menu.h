#pragma once

#include <QObject>
#include <QPoint>
#include <functional>

#include "analysis/design.h"

class QMenu;
class QPlainTextEdit;

namespace tarvex {

class Descriptions;
class CardCache;
class DisplayView;
class MenuBuilder;
class PartsChoice;
class RequirementChoice;
class SectionsChoice;

// The display's context menu (right click, the menu key or Shift+F10): the field's own actions
// (Copy, Select All), then, while the display shows a design, what can be taken away from it,
// and last the design whole: its description and its card's picture.
class DisplayMenu : public QObject {
 public:
  DisplayMenu(const DisplayView& view, PartsChoice& parts, Descriptions& descriptions,
              QPlainTextEdit& display);

  // Offers the submenu "Requirement" after the copies and choices of a shown design, whether or
  // not a design is shown; the copy of the comparison then takes the requirement's ranges from
  // `cache`, where they are kept once worked out. `changed` is called when a choice changes it.
  void OfferRequirement(RequirementChoice& choice, CardCache& cache, std::function<void()> changed);
  // Offers the submenu "Sections" right after "Requirement"; `changed` as for the requirement.
  // The copies are then of the design in the sections chosen, as the cache gives it.
  void OfferSections(SectionsChoice& choice, std::function<void()> changed);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Show(const QPoint& point);
  // The one place where the actions on a shown design are listed, in the order the menu shows
  // them: a new copy or submenu goes here.
  void AddDesignActions(MenuBuilder& menu);
  // After the requirement: the parts to order and the copies for the simulator and the bench.
  void AddBenchActions(MenuBuilder& menu);
  // Last, "Copy Description" and "Copy Card Picture"; without a design (`design` null) the
  // picture is offered disabled, and the description wherever the display has one.
  void AddWholeDesign(QMenu& menu, MenuBuilder* design);

  const DisplayView& view_;
  PartsChoice& parts_;  // the series of standard parts, chosen here
  Descriptions& descriptions_;
  QPlainTextEdit& display_;
  RequirementChoice* requirement_ = nullptr;
  CardCache* cache_ = nullptr;
  std::function<void()> requirementChanged_;
  SectionsChoice* sections_ = nullptr;
  std::function<void()> sectionsChanged_;
};

}  // namespace tarvex
