#pragma once

#include <QObject>
#include <QPoint>

#include "analysis/design.h"

class QPlainTextEdit;

namespace tarvex {

class Descriptions;
class DisplayView;
class MenuBuilder;
class PartsChoice;

// The display's context menu (right click, the menu key or Shift+F10): the field's own actions
// (Copy, Select All), then, while the display shows a design, what can be taken away from it.
class DisplayMenu : public QObject {
 public:
  DisplayMenu(const DisplayView& view, PartsChoice& parts, Descriptions& descriptions,
              QPlainTextEdit& display);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Show(const QPoint& point);
  // The one place where the actions on a shown design are listed, in the order the menu shows
  // them: a new copy or submenu goes here.
  void AddDesignActions(MenuBuilder& menu);

  const DisplayView& view_;
  PartsChoice& parts_;  // the series of standard parts, chosen here
  Descriptions& descriptions_;
  QPlainTextEdit& display_;
};

}  // namespace tarvex
