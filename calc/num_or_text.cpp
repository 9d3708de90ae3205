/*
 * Turns the variant a NumOrText holds into a number or a text by visiting it with one lambda per
 * alternative, gathered by Overloaded. An empty value gives 0 or an empty text.
 */
#include "calc/num_or_text.h"

#include "calc/num_text.h"

namespace tarvex {
namespace {

template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

}  // namespace

// A text is tried whole with ToNumber first; "1000abc" fails that and gives ReadNumber's leading
// 1000, and a text with no leading number gives 0.
double NumOrText::Number() const {
  return std::visit(Overloaded{
                        [](std::monostate) { return 0.0; },
                        [](std::int16_t v) { return static_cast<double>(v); },
                        [](double v) { return v; },
                        [](const std::string& t) { return ToNumber(t).value_or(ReadNumber(t)); },
                    },
                    value_);
}

std::string NumOrText::Text() const {
  return std::visit(Overloaded{
                        [](std::monostate) { return std::string(); },
                        [](std::int16_t v) { return NumberText(v); },
                        [](double v) { return NumberText(v); },
                        [](const std::string& t) { return t; },
                    },
                    value_);
}

std::string FormatPattern(const NumOrText& value, std::string_view pattern) {
  return FormatPattern(value.Number(), pattern);
}

}  // namespace tarvex
