// Linked into every test program that the suite also runs under a comma-decimal locale. Before
// main, the program takes the locale of its environment, as the real program does when it
// starts; when the suite asked for a comma locale, a run whose locale gives no comma ends at
// once, since it would otherwise silently test nothing.
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

[[maybe_unused]] const bool kLocaleTaken = [] {
  std::setlocale(LC_ALL, "");
  if (std::getenv("TARVEX_EXPECT_COMMA_LOCALE") == nullptr) return true;
  const char* point = std::localeconv()->decimal_point;
  if (std::strcmp(point, ",") != 0) {
    std::fprintf(stderr,
                 "FAIL: a comma-decimal locale was asked for (LC_ALL=%s), but the "
                 "decimal point is \"%s\"\n",
                 std::getenv("LC_ALL") ? std::getenv("LC_ALL") : "", point);
    std::exit(1);
  }
  return true;
}();

}  // namespace
