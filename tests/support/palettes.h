#pragma once

#include <QColor>
#include <QPalette>

// The palettes the window and its drawings must read under.

// The default light one.
inline QPalette LightPalette() { return QPalette(); }

// qt6ct's "darker" colour scheme (/usr/share/qt6ct/colors/darker.conf), in the order of
// QPalette's colour roles, with its own disabled colours.
inline QPalette DarkerPalette() {
  const char* active[] = {"#ffffff", "#424245", "#979797",  "#5e5c5b", "#302f2e", "#4a4947",
                          "#ffffff", "#ffffff", "#ffffff",  "#3d3d3d", "#222020", "#e7e4e0",
                          "#12608a", "#f9f9f9", "#0986d3",  "#a70b06", "#5c5b5a", "#ffffff",
                          "#3f3f36", "#ffffff", "#80ffffff"};
  const char* disabled[] = {"#808080", "#424245", "#979797",  "#5e5c5b", "#302f2e", "#4a4947",
                            "#808080", "#ffffff", "#808080",  "#3d3d3d", "#222020", "#e7e4e0",
                            "#12608a", "#808080", "#0986d3",  "#a70b06", "#5c5b5a", "#ffffff",
                            "#3f3f36", "#ffffff", "#80ffffff"};
  QPalette p;
  for (int role = 0; role < QPalette::NColorRoles; ++role) {
    const auto r = static_cast<QPalette::ColorRole>(role);
    p.setColor(QPalette::Active, r, QColor::fromString(active[role]));
    p.setColor(QPalette::Inactive, r, QColor::fromString(active[role]));
    p.setColor(QPalette::Disabled, r, QColor::fromString(disabled[role]));
  }
  return p;
}

// White on black with a yellow highlight, tooltips included, as desktop high-contrast themes
// have it.
inline QPalette HighContrastPalette() {
  QPalette p(Qt::white, Qt::black, Qt::white, Qt::gray, Qt::gray, Qt::white, Qt::white, Qt::black,
             Qt::black);
  p.setColor(QPalette::ButtonText, Qt::white);
  p.setColor(QPalette::Highlight, Qt::yellow);
  p.setColor(QPalette::HighlightedText, Qt::black);
  p.setColor(QPalette::PlaceholderText, Qt::lightGray);
  p.setColor(QPalette::ToolTipBase, Qt::black);
  p.setColor(QPalette::ToolTipText, Qt::white);
  return p;
}
