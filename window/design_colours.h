#pragma once

class QPushButton;
class QWidget;

namespace tarvex {

// The window's back colour is a fixed peach and two buttons have a fixed white face. Each fixed
// back colour comes with the fixed dark text drawn on it, so that the designed look reads the
// same under any desktop colour theme. Everything else (fields, display, the other buttons, the
// message box) keeps the theme's colours, except selected text that a theme pairs too closely
// with its highlight.
void ColourWindow(QWidget& window);
void ColourWhiteButton(QPushButton& button);

}  // namespace tarvex
