#pragma once

#include <QString>
#include <string_view>

namespace tarvex {

class DisplayView;

// What a screen reader says when the display changes: the elements in engineering units and
// the total corrected Q where it shows a result, else its prompt with each line a sentence.
// `displayText` is the display's text as the window holds it, with its CR LF breaks.
QString SpokenDisplay(const DisplayView& view, std::string_view displayText);

}  // namespace tarvex
