#include "extras/window_extras.h"

#include <QPlainTextEdit>

namespace tarvex {

WindowExtras::WindowExtras(const DisplayView& view, const Controls& controls)
    : descriptions_(view, parts_, cache_, *controls.numberField, *controls.display),
      router_(view, parts_, cache_, descriptions_,
              {controls.numberField, controls.numberLabel, controls.goButton}, *controls.display),
      menu_(view, parts_, descriptions_, *controls.display) {}

}  // namespace tarvex
