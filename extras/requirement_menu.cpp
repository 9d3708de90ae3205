/*
 * Builds the "Requirement" submenu from a fixed table of groups, each pairing captions with values
 * of one Requirement field through a pointer to member. The coil Q is the group without one.
 * ValueOf and Set read and write the field for any group, so checking the current choice and
 * applying a new one share one path.
 */
#include "extras/requirement_menu.h"

#include <QActionGroup>
#include <QMenu>
#include <optional>
#include <vector>

#include "extras/requirement_choice.h"

namespace tarvex {
namespace {

// One group of the submenu: its captions, each with the value it sets (none for "Any").
struct Choice {
  const char* caption;
  std::optional<double> value;
};

using Field = std::optional<double> Requirement::*;

struct Group {
  std::vector<Choice> choices;
  // A pointer to member of Requirement, through which ValueOf and Set reach the group's field.
  Field field;  // nullptr: the coil Q
};

const std::vector<Group>& Groups() {
  // Static, so the groups outlive every menu: the triggered lambdas hold references to them.
  static const std::vector<Group> groups{
      {{{"Any Harmonics", std::nullopt},
        {"Harmonics 20 dB Down", 20},
        {"Harmonics 30 dB Down", 30},
        {"Harmonics 40 dB Down", 40},
        {"Harmonics 50 dB Down", 50},
        {"Harmonics 60 dB Down", 60}},
       &Requirement::harmonicsDownDb},
      {{{"Any Match Width", std::nullopt},
        {"VSWR 1.5 within \u00B10.5 %", 0.005},
        {"VSWR 1.5 within \u00B11 %", 0.01},
        {"VSWR 1.5 within \u00B12 %", 0.02},
        {"VSWR 1.5 within \u00B15 %", 0.05},
        {"VSWR 1.5 within \u00B110 %", 0.10}},
       &Requirement::matchShare},
      {{{"Any Loss", std::nullopt},
        {"Loss up to 0.1 dB", 0.1},
        {"Loss up to 0.2 dB", 0.2},
        {"Loss up to 0.5 dB", 0.5},
        {"Loss up to 1 dB", 1.0}},
       &Requirement::mostLossDb},
      {{{"Coil Q 50", 50}, {"Coil Q 100", 100}, {"Coil Q 200", 200}, {"Coil Q 400", 400}},
       nullptr},
  };
  return groups;
}

std::optional<double> ValueOf(const Requirement& r, const Group& group) {
  // The coil Q is a plain double, wrapped so that it compares with the choices' values.
  return group.field ? r.*group.field : std::optional<double>(r.coilQ);
}

void Set(Requirement& r, const Group& group, const std::optional<double>& value) {
  if (group.field) {
    r.*group.field = value;
  } else {
    // Every choice of the coil Q group carries a value, which this dereference relies on.
    r.coilQ = *value;
  }
}

}  // namespace

void AddRequirementMenu(QMenu& menu, RequirementChoice& choice, std::function<void()> changed) {
  QMenu* submenu = menu.addMenu(QStringLiteral("Requirement"));
  submenu->setObjectName(QStringLiteral("tarvex_requirement_menu"));
  for (const Group& group : Groups()) {
    // A separator goes before each group but the first, so four groups give three separators.
    if (&group != &Groups().front()) submenu->addSeparator();
    auto* exclusive = new QActionGroup(submenu);
    exclusive->setExclusive(true);
    for (const Choice& c : group.choices) {
      QAction* action = submenu->addAction(QString::fromUtf8(c.caption));
      action->setCheckable(true);
      // For example, a requirement with harmonicsDownDb of 30 checks "Harmonics 30 dB Down", and
      // one with none checks "Any Harmonics".
      action->setChecked(ValueOf(choice.Chosen(), group) == c.value);
      exclusive->addAction(action);
      QObject::connect(action, &QAction::triggered, submenu,
                       [&choice, &group, value = c.value, changed] {
                         // The requirement is copied, one field is changed and the copy is set
                         // back, so the other groups' choices stay as they were.
                         Requirement r = choice.Chosen();
                         Set(r, group, value);
                         choice.Choose(r);
                         changed();
                       });
    }
  }
}

}  // namespace tarvex
