// Texts as windows show them, cut on screen only: a caption longer than the window system
// takes ends the program, and the layout of a very long label or line costs minutes. Files,
// edit boxes and qzrun keep the whole text.
#pragma once

#include <QString>
#include <string_view>

namespace ScreenText {

inline constexpr std::size_t CaptionLength = 255;
inline constexpr std::size_t LabelLength = 1000;
inline constexpr std::size_t QuotedLineLength = 1000;

// A window's caption: at most its first 255 characters.
QString caption(std::string_view bytes);
// A label's or a list line's text: at most its first 1,000 characters.
QString label(std::string_view bytes);
// A message box's or the parse-error window's text, shown with its line breaks: every line
// longer than 1,000 characters is cut there, and "..." marks the cut.
QString quoted(std::string_view bytes);

}  // namespace ScreenText
