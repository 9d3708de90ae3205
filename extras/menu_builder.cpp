#include "extras/menu_builder.h"

#include <QActionGroup>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

#include "draw/qt_text.h"

namespace tarvex {

MenuBuilder::MenuBuilder(QMenu& menu, Design design) : menu_(menu), design_(std::move(design)) {}

void MenuBuilder::AddCopy(const QString& caption, std::function<std::string(const Design&)> text) {
  QObject::connect(menu_.addAction(caption), &QAction::triggered, &menu_,
                   [d = design_, text = std::move(text)] {
                     QGuiApplication::clipboard()->setText(ToQString(text(d)));
                   });
}

void MenuBuilder::AddChoices(const QString& caption, const QStringList& choices, int chosen,
                             std::function<void(int)> choose) {
  QMenu* submenu = menu_.addMenu(caption);
  auto* group = new QActionGroup(submenu);
  group->setExclusive(true);
  for (int i = 0; i < choices.size(); ++i) {
    QAction* action = submenu->addAction(choices[i]);
    action->setCheckable(true);
    action->setChecked(i == chosen);
    group->addAction(action);
    QObject::connect(action, &QAction::triggered, submenu, [choose, i] { choose(i); });
  }
}

}  // namespace tarvex
