#pragma once

#include <QString>
#include <string_view>

namespace tarvex {

// The plain C++ layers write UTF-8; this is the one place their texts become Qt's strings.
inline QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace tarvex
