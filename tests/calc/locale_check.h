#pragma once

#include <QtTest>
#include <clocale>
#include <cstdlib>
#include <cstring>

// When the suite asks for a comma-decimal locale, make sure the process really runs under one;
// otherwise the locale run would silently test nothing.
inline void VerifyRequestedLocale() {
  std::setlocale(LC_ALL, "");
  if (std::getenv("TARVEX_EXPECT_COMMA_LOCALE") == nullptr) QSKIP("no comma locale requested");
  QCOMPARE(std::localeconv()->decimal_point, ",");
}
