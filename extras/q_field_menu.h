#pragma once

#include <QObject>
#include <QPoint>
#include <functional>

class QLineEdit;

namespace tarvex {

class RequirementChoice;
class SectionsChoice;

// The Q field's context menu (right click, the menu key or Shift+F10): the field's own actions,
// then the submenus "Requirement" and "Sections", which the field's card and description follow.
class QFieldMenu : public QObject {
 public:
  QFieldMenu(RequirementChoice& choice, SectionsChoice& sections, QLineEdit& qField,
             std::function<void()> changed);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Show(const QPoint& point);

  RequirementChoice& choice_;
  SectionsChoice& sections_;
  QLineEdit& field_;
  std::function<void()> changed_;
};

}  // namespace tarvex
