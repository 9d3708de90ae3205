#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace tarvex {

// A design value as the window keeps it: nothing yet, a 16-bit integer, a double or a text.
// Writing one replaces kind and content together.
class NumOrText {
 public:
  using Value = std::variant<std::monostate, std::int16_t, double, std::string>;

  NumOrText() = default;
  NumOrText(std::int16_t value) : value_(value) {}
  NumOrText(double value) : value_(value) {}
  NumOrText(std::string value) : value_(std::move(value)) {}

  const Value& value() const { return value_; }
  bool IsEmpty() const { return std::holds_alternative<std::monostate>(value_); }
  bool IsText() const { return std::holds_alternative<std::string>(value_); }

  // The value as a number. A text is converted whole; a text that holds more than one number
  // ("1000abc", "3 x") gives its leading number, the same one the value checks accepted, so a
  // result always agrees with the prompt that preceded it.
  double Number() const;

  // The value as a text: a number in its plain decimal form, a text as it stands.
  std::string Text() const;

 private:
  Value value_;
};

// Formats the number that the value holds.
std::string FormatPattern(const NumOrText& value, std::string_view pattern);

}  // namespace tarvex
