#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

#include "window/form1.h"

namespace tarvex {
namespace {

// Below these the captions are no longer comfortable to read.
constexpr double kSmallestPoints = 7;
constexpr double kTightestSpacing = 90;  // percent of the font's own letter spacing
constexpr double kPointStep = 0.2;
constexpr double kSpacingStep = 2;

// Makes the font a step narrower: smaller down to the smallest size, then with its letters
// closer together. False when it cannot shrink any further.
bool ShrinkStep(QFont& font, double& spacing) {
  if (font.pointSizeF() > kSmallestPoints) {
    font.setPointSizeF(std::max(kSmallestPoints, font.pointSizeF() - kPointStep));
    return true;
  }
  if (spacing > kTightestSpacing) {
    spacing = std::max(kTightestSpacing, spacing - kSpacingStep);
    font.setLetterSpacing(QFont::PercentageSpacing, spacing);
    return true;
  }
  return false;
}

bool ButtonCaptionFits(const QPushButton& b) {
  QStyleOptionButton option;
  option.initFrom(&b);
  option.text = b.text();
  const QRect area = b.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &b);
  const QFontMetrics metrics = b.fontMetrics();
  return metrics.horizontalAdvance(b.text()) <= area.width() && metrics.height() <= area.height();
}

bool LabelCaptionFits(const QLabel& l) {
  const QFontMetrics metrics = l.fontMetrics();
  const QRect area = l.contentsRect();
  if (!l.wordWrap()) {
    return metrics.horizontalAdvance(l.text()) <= area.width() && metrics.height() <= area.height();
  }
  const QStringList words = l.text().split(QLatin1Char(' '));
  return std::all_of(words.begin(), words.end(), [&](const QString& word) {
    return metrics.horizontalAdvance(word) <= area.width();
  });
}

}  // namespace

bool Form1::CaptionsFit(bool numberLabel) const {
  for (int i = 0; i < kControlCount; ++i) {
    const auto c = static_cast<Control>(i);
    if ((c == Control::lbl_Num) != numberLabel) continue;
    const QWidget* w = widget(c);
    if (const QPushButton* b = button(c)) {
      if (!ButtonCaptionFits(*b)) return false;
    } else if (const QLineEdit* e = lineEdit(c)) {
      // A field shows one line of what is typed inside its frame.
      const int frame = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e);
      if (e->fontMetrics().height() + 2 * frame > e->height()) return false;
    } else if (const QLabel* l = label(c)) {
      if (!LabelCaptionFits(*l)) return false;
      if (l->wordWrap()) {
        // The wrapped caption must stay in the window and clear of every other control,
        // shown or not: the hidden ones show in later steps.
        const QRect taken(l->pos(), QSize(l->width(), l->heightForWidth(l->width())));
        if (!rect().contains(taken)) return false;
        for (const QWidget* other : widgets_) {
          if (other != w && other->geometry().intersects(taken)) return false;
        }
      }
    }
  }
  return true;
}

void Form1::FitFonts() {
  // The number label has its own, larger font; every other control shares the window's.
  for (QWidget* owner : {static_cast<QWidget*>(this), widget(Control::lbl_Num)}) {
    const bool numberLabel = owner != this;
    QFont font = owner->font();
    double spacing = 100;
    while (!CaptionsFit(numberLabel) && ShrinkStep(font, spacing)) owner->setFont(font);
  }
  FitSizingLabels();
}

}  // namespace tarvex
