#include "extras/window_extras.h"

#include <QPlainTextEdit>

namespace tarvex {

WindowExtras::WindowExtras(const DisplayView& view, const Controls& controls)
    : descriptions_(view, parts_, cache_, *controls.numberField, *controls.display),
      qDescription_(view, qCache_, *controls.qField),
      router_(view, parts_, cache_, descriptions_,
              {controls.numberField, controls.numberLabel, controls.goButton}, *controls.display,
              qCache_, {controls.qField, controls.qLabel}),
      menu_(view, parts_, descriptions_, *controls.display) {}

}  // namespace tarvex
