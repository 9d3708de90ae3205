#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "calc/calc_mod.h"
#include "calc/num_or_text.h"
#include "calc/window_ops.h"
#include "extras/display_view.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tarvex {

class Announcer;
class WindowExtras;

enum class WindowState { Normal, Minimised, Maximised };
enum class Alignment { Left, Right, Centre };
enum class FrameEdge { Left, Top, Width, Height };

// Sizes on the screen are in twips, 1/1440 inch.
struct ScreenSize {
  double width = 0;
  double height = 0;
};

// The one window: its eighteen controls, the operations the rest of the program performs on
// them, the load sequence with its layout, and the six click handlers. It owns the extras on
// top of the controls (cards, descriptions, the display's menu) and shows them, through
// DisplayView, what the display shows.
class Form1 : public QWidget, public WindowOps, public DisplayView {
  Q_OBJECT

 public:
  Form1();
  ~Form1() override;

  // Operations on the controls.
  std::string GetText(Control field) const override;
  void SetText(Control field, std::string_view text) override;
  void SetVisible(Control control, bool visible) override;
  void SetFocus(Control field) override;
  void ShowMessage(std::string_view text, std::string_view title) override;
  void SetLocked(Control field, bool locked);
  void SetBounds(Control control, float left, float top, float width, float height);
  void SetAlignment(Control label, Alignment alignment);

  // Operations on the window.
  void ShowWindow();
  ScreenSize GetScreenSize() const;
  void SetWindowBounds(FrameEdge edge, float twips);
  void SetScale(float left, float top, float right, float bottom);
  WindowState GetWindowState() const;
  void EndProgram();

  // The load sequence and its layout.
  void Form_Load();
  void netcalc();

  // Click handlers.
  void cmd_Go_Click();
  void cmd_Continue_click();
  void cmd_GetLC_click();
  void cmd_NewLC_Click();
  void cmd_StartOver_Click();
  void Command1_Click();

  // What the display shows (form1_shown.cpp).
  const std::optional<Design>& ShownDesign() const override;
  const std::optional<NoValues>& ShownNoValues() const override;
  unsigned ResultCount() const override { return resultCount_; }
  int ChosenNetwork() const override;
  std::optional<CheckedEntries> CheckedForQ() const override;
  std::string QFieldText() const override;
  QFont CardFont() const override;
  QPalette CardPalette() const override;

  QWidget* widget(Control control) const { return widgets_[static_cast<int>(control)]; }
  static const char* ControlName(Control control);

  // Test seams. Left empty, the real modal box and the real primary screen are used.
  std::function<void(std::string_view text, std::string_view title)> messageBoxSeam;
  std::function<ScreenSize()> screenSizeSeam;

  // The design values: the window owns them and lends them to the calculation by reference.
  NumOrText vRS, vRL, vNum, vFreq, vQ, vMinQ;

 private:
  void CreateControls();
  void ConnectHandlers();
  void FitSizingLabels();
  bool CaptionsFit(bool numberLabel) const;
  void FitFonts();
  void ShowPending();
  // Keeps what a check of the fields has just left in the design values.
  void NoteCheck();
  // Keeps the result that "Get LC" has just written, or takes the last one off once a prompt
  // replaces it on the display.
  void KeepResult(const std::optional<LcResult>& result);

  // Within one click the display field can be written several times (prompt, emptied, result,
  // result with instructions) and the focus moved twice; the user only ever sees the last text
  // and the last focus, so they are applied once, when the handler ends or before a message
  // box opens. GetText always gives the latest text. The pressed button, which a click may
  // hide, is hidden only after the focus has moved on: hidden while it held the focus, it
  // would pass the focus on to the next control in the tab order, and a screen reader would
  // start reading that one before the focus reached the field the click meant.
  class OneUpdatePerClick {
   public:
    explicit OneUpdatePerClick(Form1& form) : form_(form) { ++form_.updatesHeld_; }
    ~OneUpdatePerClick() {
      if (--form_.updatesHeld_ == 0) form_.ShowPending();
    }
    OneUpdatePerClick(const OneUpdatePerClick&) = delete;
    OneUpdatePerClick& operator=(const OneUpdatePerClick&) = delete;

   private:
    Form1& form_;
  };

  double TwipsPerPixelX() const;
  double TwipsPerPixelY() const;
  QLineEdit* lineEdit(Control field) const;
  QPushButton* button(Control control) const;
  QLabel* label(Control control) const;

  std::array<QWidget*, kControlCount> widgets_{};
  QPlainTextEdit* values_ = nullptr;
  // The display field stores its own paragraph breaks; the text as set, with its CR LF
  // breaks, is kept here and given back for as long as the field shows it unchanged.
  std::string valuesText_;
  QString valuesShown_;
  bool valuesPending_ = false;  // valuesText_ not yet handed to the field
  std::optional<Control> focusPending_;
  std::optional<Control> selectPending_;  // the field this click has put the focus in
  std::optional<Control> hidePending_;    // hidden by this click while it holds the focus
  std::string valuesSpoken_;              // the display's text when a reader last heard it
  int updatesHeld_ = 0;
  std::optional<CheckedEntries> lastCheck_;
  // The result the display shows and why it shows no values, kept from the click that wrote it
  // until a prompt replaces it ("New Number?" leaves the display, and so the result, as it is).
  std::optional<Design> shownDesign_;
  std::optional<NoValues> shownWhy_;
  unsigned resultCount_ = 0;

  // Maps the current scale to client pixels: pixel = (unit - origin) * pixelsPerUnit.
  double scaleOriginX_ = 0, scaleOriginY_ = 0;
  double pixelsPerUnitX_ = 1, pixelsPerUnitY_ = 1;
  bool shownOnce_ = false;
  bool fontsFitted_ = false;

  CalcMod calc_;
  std::unique_ptr<WindowExtras> extras_;
  std::unique_ptr<Announcer> announcer_;
};

}  // namespace tarvex
