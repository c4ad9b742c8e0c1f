/*
 * Turns a caption into lines and draws them. CaptionOf optionally strips accelerator marks.
 * BreakLines splits the text at CR, LF or CR LF and, with word wrap, wraps each paragraph by
 * measured width. MeasureCaption and DrawCaption then size or paint those lines with the canvas
 * font. Drawing saves the canvas state, clips to the box and restores the state at the end, so the
 * caller's pen, brush and clip survive.
 */
#include "platform/stdctrls/text_layout.h"

#include <algorithm>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/canvas.h"
#include "platform/stdctrls/draw3d.h"

namespace stavik {
namespace {

std::vector<std::string_view> SplitAtLineBreaks(std::string_view text) {
  std::vector<std::string_view> paragraphs;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    paragraphs.push_back(text.substr(start, i - start));
    // CR LF is one break: skipping the LF keeps it from ending an extra empty paragraph. "a\r\nb"
    // gives "a", "b", while "a\n\nb" gives "a", "", "b".
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  // The rest after the last break is a paragraph too, so an empty text or a trailing break yields
  // an empty last line.
  paragraphs.push_back(text.substr(start));
  return paragraphs;
}

void WrapParagraph(Canvas& canvas, std::string_view paragraph, int width,
                   std::vector<std::string>& lines) {
  std::string line;
  std::size_t pos = 0;
  while (pos < paragraph.size()) {
    const std::size_t word_end = std::min(paragraph.find(' ', pos), paragraph.size());
    const std::string_view word = paragraph.substr(pos, word_end - pos);
    std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
    // A word joins the current line unless the line is non-empty and would then exceed width, so
    // an over-wide word still starts its own line.
    if (!line.empty() && canvas.TextWidth(candidate) > width) {
      lines.push_back(std::move(line));
      line = std::string(word);
    } else {
      line = std::move(candidate);
    }
    // Runs of spaces are skipped, so a wrapped line never starts with a space.
    pos = word_end;
    while (pos < paragraph.size() && paragraph[pos] == ' ') ++pos;
  }
  lines.push_back(std::move(line));
}

std::vector<std::string> LinesOf(Canvas& canvas, const CaptionText& caption, int width,
                                 const TextBoxStyle& style) {
  return BreakLines(canvas, caption.text, width, style.word_wrap);
}

CaptionText CaptionOf(std::string_view caption, const TextBoxStyle& style) {
  if (style.show_accelerator) return StripAccelerator(caption);
  return {std::string(caption), -1};
}

}  // namespace

Canvas& MeasuringCanvas(const Font& font) {
  // One 1-pixel bitmap serves all calls and its font is overwritten each time, hence a returned
  // canvas lasts only until the next call.
  static Bitmap surface(1, 1);
  Canvas& canvas = surface.GetCanvas();
  canvas.font() = font;
  return canvas;
}

CaptionText StripAccelerator(std::string_view caption) {
  CaptionText result;
  result.text.reserve(caption.size());
  for (std::size_t i = 0; i < caption.size(); ++i) {
    // A lone trailing '&' stays as text, "&&" gives one '&' and marks nothing, and the first real
    // mark wins. "&Save && E&xit" gives "Save & Exit" with underline_index 0.
    if (caption[i] == '&' && i + 1 < caption.size()) {
      ++i;
      if (caption[i] != '&' && result.underline_index < 0) {
        result.underline_index = int(result.text.size());
      }
    }
    result.text.push_back(caption[i]);
  }
  return result;
}

std::vector<std::string> BreakLines(Canvas& canvas, std::string_view text, int width,
                                    bool word_wrap) {
  std::vector<std::string> lines;
  for (std::string_view paragraph : SplitAtLineBreaks(text)) {
    if (word_wrap) {
      WrapParagraph(canvas, paragraph, width, lines);
    } else {
      lines.emplace_back(paragraph);
    }
  }
  return lines;
}

Size MeasureCaption(Canvas& canvas, std::string_view caption, int wrap_width,
                    const TextBoxStyle& style) {
  const std::vector<std::string> lines =
      LinesOf(canvas, CaptionOf(caption, style), wrap_width, style);
  int widest = 0;
  for (const std::string& line : lines) widest = std::max(widest, canvas.TextWidth(line));
  return {widest, canvas.TextHeight("") * int(lines.size())};
}

void DrawCaption(Canvas& canvas, const Rect& box, std::string_view caption,
                 const TextBoxStyle& style) {
  const CaptionText text = CaptionOf(caption, style);
  const std::vector<std::string> lines = LinesOf(canvas, text, box.Width(), style);
  const int line_height = canvas.TextHeight("");
  const int total_height = line_height * int(lines.size());
  int y = box.top;
  // A block taller than the box starts above it and is clipped. Box height 30 with three 14-pixel
  // lines gives y = top + (30 - 42) / 2 = top - 6.
  if (style.layout == tlCenter) y += (box.Height() - total_height) / 2;
  if (style.layout == tlBottom) y = box.bottom - total_height;

  const CanvasState saved = canvas.SaveState();
  canvas.IntersectClipRect(box);
  canvas.brush().style = BrushStyle::kClear;
  // underline_index counts into the unbroken text, so the mark is drawn only when that text is a
  // single line.
  const bool underline_shown = text.underline_index >= 0 && lines.size() == 1;
  for (const std::string& line : lines) {
    const int width = canvas.TextWidth(line);
    int x = box.left;
    if (style.align == taRightJustify) x = box.right - width;
    if (style.align == taCenter) x = box.left + (box.Width() - width) / 2;
    if (style.enabled) {
      canvas.TextOut(x, y, line);
    } else {
      DrawEmbossedText(canvas, x, y, line);
    }
    if (underline_shown) {
      const std::string_view view = line;
      // The line runs from the width of the text before the marked character to the width
      // including it, one pixel under the ascent.
      const int from = x + canvas.TextWidth(view.substr(0, text.underline_index));
      const int to = x + canvas.TextWidth(view.substr(0, text.underline_index + 1));
      const int under = y + canvas.GetTextMetrics().ascent + 1;
      canvas.pen().color = style.enabled ? canvas.font().color : kColorBtnShadow;
      canvas.pen().style = PenStyle::kSolid;
      canvas.pen().width = 1;
      canvas.MoveTo(from, under);
      canvas.LineTo(to, under);
    }
    y += line_height;
  }
  canvas.RestoreState(saved);
}

}  // namespace stavik
