/*
 * Scales a stored layout in two steps. The font height follows the ratio of the resolutions; the
 * height then measured for that font sets the ratio for everything else, so that the controls keep
 * fitting their text.
 */
#include "layout.h"

#include <cmath>

namespace shell {
namespace {

int Scale(int value, int numerator, int denominator) {
  return static_cast<int>(std::lround(static_cast<double>(value) * numerator / denominator));
}

}  // namespace

FormLayout ScaleLayout(const FormLayout& layout, int pixels_per_inch,
                       const std::function<int(int font_height)>& measure_text_height) {
  FormLayout scaled = layout;
  // At the layout's own resolution nothing is measured or rounded, and edits keep their stored
  // height.
  if (pixels_per_inch == layout.pixels_per_inch) return scaled;

  scaled.font_height = Scale(layout.font_height, pixels_per_inch, layout.pixels_per_inch);
  const int text_height = measure_text_height(scaled.font_height);
  const auto scale = [&](int value) { return Scale(value, text_height, layout.text_height); };

  scaled.pixels_per_inch = pixels_per_inch;
  scaled.text_height = text_height;
  scaled.client_size = {scale(layout.client_size.width()), scale(layout.client_size.height())};
  for (ControlLayout& control : scaled.controls) {
    const QRect& stored = control.bounds;
    const int left = scale(stored.left());
    const int top = scale(stored.top());
    // Scaling edges instead of sizes keeps edges that met together after rounding. For left 24 and
    // width 225 at text height 16 instead of 13, the edges become 30 and 306, so the width is 276;
    // scaled by itself it would be 277.
    const int right = scale(stored.left() + stored.width());
    const int bottom = scale(stored.top() + stored.height());
    control.bounds = QRect(left, top, right - left, bottom - top);
    if (control.kind == ControlKind::kEdit) {
      control.bounds.setHeight(text_height + kEditBorderAllowance);
    }
  }
  return scaled;
}

}  // namespace shell
