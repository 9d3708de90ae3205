#pragma once

// What the window appends to the display after "Get LC", below the results: the tests add it
// where they expect the display's whole text or read a design back from it.
inline constexpr const char* kClosingInstructions =
    "\r\n\r\nEnter new RS, RL, F0, Q\r\nor New Number\r\nthen click Change Vals";
