#pragma once

#include <QString>

namespace tarvex {

class Form1;

// What a screen reader says when the display changes: the elements in engineering units and
// the total corrected Q where it shows a result, else its prompt with each line a sentence.
QString SpokenDisplay(const Form1& form);

}  // namespace tarvex
