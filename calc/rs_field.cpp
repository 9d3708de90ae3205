#include "calc/rs_field.h"

#include "calc/num_text.h"

namespace tarvex {

std::string RsFieldText(double rs) {
  return NumberText(ReadNumber(FormatPattern(rs, "#####0.0#")));
}

}  // namespace tarvex
