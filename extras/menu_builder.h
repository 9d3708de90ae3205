#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>

#include "analysis/design.h"

class QMenu;

namespace tarvex {

// Adds actions on one design to a menu (or one of its submenus). Every text is made when its
// action is chosen, from the design as it stood when the menu opened: the same design gives
// the same text however often it is copied.
class MenuBuilder {
 public:
  MenuBuilder(QMenu& menu, Design design);

  // "Copy ...": puts the text made from the design on the clipboard.
  void AddCopy(const QString& caption, std::function<std::string(const Design&)> text);

  // "Copy ... Picture": puts the image made from the design on the clipboard as a PNG file
  // (image/png), which any program pastes, and as the toolkit's own image.
  void AddPictureCopy(const QString& caption, std::function<QImage(const Design&)> picture);

  // A submenu of exclusive choices with the one at `chosen` checked; choosing one calls
  // `choose` with its index.
  void AddChoices(const QString& caption, const QStringList& choices, int chosen,
                  std::function<void(int)> choose);

 private:
  QMenu& menu_;
  Design design_;
};

}  // namespace tarvex
