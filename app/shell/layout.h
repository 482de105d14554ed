// A window's stored layout as data, and its scaling to the screen.
#pragma once

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

namespace shell {

enum class ControlKind { kEdit, kPanel };

struct ControlLayout {
  const char* name;
  ControlKind kind;
  QRect bounds;  // left, top, width, height
  int tab_order;
  const char* caption;  // panels only
};

struct FormLayout {
  QString caption;
  QSize client_size;
  QColor color;
  int font_height;  // pixels, without internal leading
  const char* font_name;
  int pixels_per_inch;  // the resolution the layout was made for
  int text_height;      // height of "0" in the form's font then
  std::vector<ControlLayout> controls;
};

// Edits are as high as their font's character height plus 8 border heights.
inline constexpr int kEditBorderAllowance = 8;

// The layout at a screen resolution: the font height becomes
// font_height * pixels_per_inch / layout.pixels_per_inch, rounded, and every
// position and size is scaled by H / text_height, where H is the measured
// height of "0" in that font (given the font height); widths and heights
// through the right and bottom edges. An edit's height follows its font.
FormLayout ScaleLayout(const FormLayout& layout, int pixels_per_inch,
                       const std::function<int(int font_height)>& measure_text_height);

}  // namespace shell
