#pragma once
// TNumIO2: a single-line input field for one number, drawn entirely by itself. An optional
// caption stands left of the text box (LeftText), optional spin buttons and a caption
// (RightText) right of it. Every key edit is checked against InputFormat while it is typed and
// refused when the text would no longer fit; a value outside RangeLow .. RangeHigh is accepted
// but shown in the warning colours. OnChange fires after every user edit, never after a change
// made in code.
//
// The picture is built in an off-screen bitmap of the control's size (Picture()) and copied to
// the form in one step. The caret blinks on the control's timer 1 while it has the focus.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "numctrl/numio2_error.h"
#include "numctrl/numio2_format.h"
#include "platform/gfx/bitmap.h"
#include "platform/ui/alignment.h"
#include "platform/ui/frame_style.h"
#include "platform/ui/win_control.h"

namespace stavik {

class TNumIO2 : public WinControl {
  STAVIK_CLASS_INFO()

 public:
  static constexpr int kCaretTimer = 1;
  static constexpr unsigned kCaretBlinkMs = 500;
  // The caret stops blinking, shown, after this many blinks without input (ten seconds), so
  // that a window nobody uses sleeps; a key or a click starts it again.
  static constexpr int kCaretBlinksBeforeRest = 20;
  // A refused key shows the warning colours this long, with a notice of what the field takes.
  static constexpr int kRefusalTimer = 2;
  static constexpr unsigned kRefusalFlashMs = 1200;
  // The longest text an edit or SetText may make: room for any number of every format (32
  // binary digits; a double's 17 digits with sign, point, exponent and leading zeros) with
  // plenty to spare, and a bound on the work of each key.
  static constexpr std::size_t kMaxTextLength = 64;

  explicit TNumIO2(Component* owner = nullptr);
  ~TNumIO2() override;

  // --- Layout and look -------------------------------------------------------------------
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);
  bool AutoSize() const { return auto_size_; }
  void SetAutoSize(bool value);
  int LeftSpace() const { return left_space_; }
  void SetLeftSpace(int value);  // negative ignored; at most the control's width
  int TextBoxWidth() const { return text_box_width_; }
  void SetTextBoxWidth(int value);
  const std::string& LeftText() const { return left_text_; }
  void SetLeftText(std::string value);
  TAlignment LeftTextAlignment() const { return left_text_alignment_; }
  void SetLeftTextAlignment(TAlignment value);
  const std::string& RightText() const { return right_text_; }
  void SetRightText(std::string value);
  TAlignment RightTextAlignment() const { return right_text_alignment_; }
  void SetRightTextAlignment(TAlignment value);
  TFrameStyle FrameStyle() const { return frame_style_; }
  void SetFrameStyle(TFrameStyle value);
  bool HideSelection() const { return hide_selection_; }
  void SetHideSelection(bool value);

  // --- Spin buttons ------------------------------------------------------------------------
  bool ButVisible() const { return but_visible_; }
  void SetButVisible(bool value);
  bool But3D() const { return but_3d_; }
  void SetBut3D(bool value);
  int ButWidth() const { return but_width_; }
  void SetButWidth(int value);  // clamped to 8 .. 50
  double ButIncrem() const { return but_increm_; }
  void SetButIncrem(double value);
  int ButSpace() const { return but_space_; }
  void SetButSpace(int value);  // clamped to 0 .. 50
  stavik::Color ButColor() const { return but_color_; }
  void SetButColor(stavik::Color value);

  // --- Colours ------------------------------------------------------------------------------
  stavik::Color ColorBoxBG() const { return color_box_bg_; }
  void SetColorBoxBG(stavik::Color value);
  stavik::Color ColorBoxText() const { return color_box_text_; }
  void SetColorBoxText(stavik::Color value);
  stavik::Color ColorOutBG() const { return color_out_bg_; }
  void SetColorOutBG(stavik::Color value);
  stavik::Color ColorOutText() const { return color_out_text_; }
  void SetColorOutText(stavik::Color value);
  TColorScheme ColorScheme() const { return color_scheme_; }
  void SetColorScheme(TColorScheme value);
  stavik::Color ColorWarnBG() const { return color_warn_bg_; }
  void SetColorWarnBG(stavik::Color value);
  stavik::Color ColorWarnText() const { return color_warn_text_; }
  void SetColorWarnText(stavik::Color value);
  // The frame colours the scheme chose: dark is always black.
  const FrameColors& FrameColorSet() const { return frame_colors_; }

  // --- Number and text ---------------------------------------------------------------------
  bool Beep() const { return beep_; }
  void SetBeep(bool value) { beep_ = value; }
  TDecPSep DecPlaceSep() const { return dec_place_sep_; }
  void SetDecPlaceSep(TDecPSep value);
  int FixPointDecPlaces() const { return fix_point_dec_places_; }
  void SetFixPointDecPlaces(int value);  // <= 0 ignored; at most 15
  TInFormat InputFormat() const { return input_format_; }
  void SetInputFormat(TInFormat value);
  double RangeHigh() const { return range_high_; }
  void SetRangeHigh(double value);
  double RangeLow() const { return range_low_; }
  void SetRangeLow(double value);
  bool ReadOnly() const { return read_only_; }
  void SetReadOnly(bool value);
  const std::string& Text() const { return text_; }
  // A non-empty text that does not fit the format, or is longer than kMaxTextLength, is
  // ignored. Does not fire OnChange.
  void SetText(std::string value);
  double Value() const;
  // Writes the value in the current format. Does not fire OnChange; the caret stays where it
  // is unless the new text is shorter.
  void SetValue(double value);
  // True when Value() is the number the text shows. False for a text that is no number yet
  // (empty, a lone sign or point), for a whole number beyond the 32-bit range (it reads as the
  // nearest end of that range) and for a number too large for a double.
  bool ValueMatchesText() const;
  // Outside RangeLow .. RangeHigh, or a value that does not match the text: the field shows
  // the warning colours.
  bool OutOfRange() const;
  // True for a moment after a refused key or paste, while the box shows the warning colours.
  bool Refusing() const { return refusing_; }
  // What the field takes, for the notice of a refused `key`: "Whole numbers only" and the
  // like, with advice of its own for an E in a decimal field and for Enter; in English (the
  // notice looks its translation up).
  std::string_view TakesText(int key) const;

  // --- Caret and selection (the selection is SelStart .. SelEnd - 1) -------------------------
  int CaretPos() const { return caret_pos_; }
  int SelStart() const { return sel_start_; }
  int SelEnd() const { return sel_end_; }
  void SetSelStart(int value);
  void SetSelEnd(int value);
  std::string SelectedText() const;
  bool CaretVisible() const { return caret_visible_; }
  bool ShiftDown() const { return shift_down_; }
  bool CtrlDown() const { return ctrl_down_; }
  int MouseZone() const { return mouse_zone_; }
  // The character index nearest to x (control coordinates) by the average character width.
  int CaretIndexAt(int x);
  // How far a text wider than its box is scrolled to the left, in pixels, so that the caret
  // stays visible; 0 while the text fits.
  int ScrollOffset() const { return scroll_; }
  // Shows the caret and blinks it afresh after input; starts a rested caret again.
  void WakeCaret();
  // Stops and restarts the blinking with the caret shown. Throws EQSKNumIO2Error when no
  // timer is available.
  void RestartCaret();

  // Copies the settings, text and state of another field (not the spin buttons, Enabled or
  // the events). Any other source throws ComponentError.
  void Assign(const Persistent& source);
  void AssignTo(Persistent& destination) const;

  NotifyEvent OnChange;

  // --- Picture -------------------------------------------------------------------------------
  // Draws the whole field into Picture() now.
  void PaintPicture();
  const Bitmap& Picture() const { return picture_; }

  // --- Input ---------------------------------------------------------------------------------
  void KeyDown(int& key, ShiftState shift) override;
  void KeyUp(int& key, ShiftState shift) override;
  void MouseDown(MouseButton button, ShiftState shift, int x, int y) override;
  void MouseMove(ShiftState shift, int x, int y) override;
  void Click() override;
  bool MouseWheel(ShiftState shift, int delta, Point at) override;
  void DoEnter() override;
  void DoExit() override;
  void TimerTick(int id) override;
  // Writes the value as the user would type it, and fires OnChange.
  bool SetAccessibleValue(double value) override;

 protected:
  void Paint(Canvas& canvas) override;
  // A spin button when it shows its arrows, else an entry; named by its caption.
  void DescribeAccessible(AccessibleInfo& info) const override;
  void EnabledChanged() override { Invalidate(); }
  void FontChanged() override { Invalidate(); }

 private:
  NumIO2Format Format() const { return {input_format_, dec_place_sep_, fix_point_dec_places_}; }
  bool TextFits(std::string_view text) const { return NumIO2TextFits(text, Format()); }
  // Keeps caret and selection inside the text.
  void ClampCaretAndSelection();
  bool HasSelection() const { return sel_start_ < sel_end_; }

  // Key handling (numio2_keys.cpp).
  // `pasted` receives what a paste inserted (trimmed), for the notice should it be refused.
  bool HandleCtrlKey(int key, std::string& pasted);
  bool HandlePlainKey(int key);
  // The character a key inserts, or 0 for keys that insert nothing.
  char InsertedCharacter(int key) const;
  void InsertAtCaret(std::string_view characters);
  // Removes the selection; an emptied text becomes the zero of the format, selected.
  void DeleteSelection();
  // Removes the selection only, to make room for what replaces it.
  void RemoveSelectedCharacters();
  void SelectDecimalAfterCaret();
  // Selects the whole text with the caret at its end (Ctrl+A, a double click, entering by Tab).
  void SelectAll();
  // Selects the zero an emptied field was given, so that the next key replaces it: the whole
  // text, or in a fixed-point field its integer digits.
  void SelectZero();
  void CollapseSelection();
  // Moves the caret to `to`; with `extend` the selection stretches from its other end (or
  // from the caret) to there, otherwise it ends.
  void MoveCaret(int to, bool extend);
  bool HandleNavigationKey(int key, bool whole_text);
  enum class Refusal : std::uint8_t { kKey, kPaste, kTooLong };
  // Keeps the text, beeps when Beep is on, shows the warning colours for a moment and a notice
  // saying what the field takes. `key` chooses the notice; `pasted` is the refused paste.
  void Refuse(Refusal refusal, int key, std::string_view pasted = {});
  std::string RefusalNotice(Refusal refusal, int key, std::string_view pasted) const;

  // Painting (numio2_paint.cpp).
  void DrawCaptions(Canvas& canvas, int y0, int button_space);
  void DrawSpinButtons(Canvas& canvas);
  void DrawBox(Canvas& canvas);
  void DrawBoxText(Canvas& canvas, int y0, int text_width);
  void DrawCaretAndSelection(Canvas& canvas, int text_width);
  int TextOffset(int text_width) const;  // x of the text inside the box, relative to LeftSpace
  bool TextOverflows(int text_width) const { return text_width > BoxWidth() - 8; }
  // Scrolls a text wider than the box so that the caret lies inside it.
  void ScrollCaretIntoView(Canvas& canvas, int text_width);
  int CharacterX(Canvas& canvas, int index, int text_width);

  bool InSpinColumn(int x, int y) const;
  // Adds `steps` times ButIncrem to the value, as presses of the spin buttons do, and fires
  // OnChange.
  void Step(int steps);
  // TextBoxWidth as the geometry uses it: any width beyond the largest control paints the same,
  // and keeping it there lets the sums of positions never overflow.
  int BoxWidth() const { return std::clamp(text_box_width_, -kMaxCoordinate, kMaxCoordinate); }

  // Layout and look.
  TAlignment alignment_ = taCenter;
  bool auto_size_ = false;
  int left_space_ = 35;
  int text_box_width_ = 80;
  std::string left_text_;
  TAlignment left_text_alignment_ = taRightJustify;
  std::string right_text_;
  TAlignment right_text_alignment_ = taLeftJustify;
  TFrameStyle frame_style_ = fsLowered;
  bool hide_selection_ = true;

  // Spin buttons.
  bool but_visible_ = false;
  bool but_3d_ = true;
  int but_width_ = 18;
  double but_increm_ = 1.0;
  int but_space_ = 3;
  stavik::Color but_color_ = kColorSilver;

  // Colours.
  stavik::Color color_box_bg_ = kColorWhite;
  stavik::Color color_box_text_ = kColorBlack;
  stavik::Color color_out_bg_ = kColorBtnFace;
  stavik::Color color_out_text_ = kColorBlack;
  TColorScheme color_scheme_ = csBWG;
  FrameColors frame_colors_ = FrameColorsOf(csBWG);
  stavik::Color color_warn_bg_ = 0x6088FFF0;  // pale yellow; the top byte carries no meaning
  stavik::Color color_warn_text_ = kColorRed;

  // Number and text.
  bool beep_ = false;
  TDecPSep dec_place_sep_ = dsBoth;
  int fix_point_dec_places_ = 2;
  TInFormat input_format_ = itFloat;
  double range_high_ = 1.7e308;
  double range_low_ = -1.7e308;
  bool read_only_ = false;
  std::string text_;

  // Editing state.
  int caret_pos_ = 0;
  int sel_start_ = 0;
  int sel_end_ = 0;
  bool caret_visible_ = false;
  bool shift_down_ = false;
  bool ctrl_down_ = false;
  int mouse_zone_ = 0;
  bool focusing_by_click_ = false;  // a click places the caret; entering otherwise selects all
  int wheel_rest_ = 0;              // wheel movement short of a whole notch
  bool keep_selection_ = false;     // the key just handled made the selection on purpose
  bool refusing_ = false;           // the warning colours of a refused key are showing
  int blinks_ = 0;                  // caret blinks since the last input
  int scroll_ = 0;                  // see ScrollOffset

  Bitmap picture_;
};

}  // namespace stavik
