// The stored layout of the calculator's window, made for 96 pixels per inch.
#pragma once

#include "layout.h"

// Built on the first call; every later call gives a reference to the same constant object, so the
// data must be copied before it is scaled. The bounds hold only together with pixels_per_inch 96
// and text_height 13, the two divisors ScaleLayout uses: change one alone and everything is scaled
// wrongly.
inline const shell::FormLayout& Form1Layout() {
  static const shell::FormLayout layout{
      .caption = QStringLiteral(
          u"4 alapm\u00FBveletes sz\u00E1mol\u00F3g\u00E9p, amely k\u00E9t sz\u00E1mot tud kezelni "
          u"egy be\u00EDr\u00F3mez\u00F5ben"),
      .client_size = {678, 261},
      .color = QColor(160, 160, 164),
      .font_height = 11,
      .font_name = "MS Sans Serif",
      .pixels_per_inch = 96,
      .text_height = 13,
      .controls =
          {
              {"Edit1", shell::ControlKind::kEdit, QRect(24, 128, 225, 21), 0, nullptr},
              {"Edit2", shell::ControlKind::kEdit, QRect(432, 128, 225, 21), 1, nullptr},
              {"Panel1", shell::ControlKind::kPanel, QRect(24, 80, 225, 41), 2, "Input"},
              {"Panel2", shell::ControlKind::kPanel, QRect(432, 80, 225, 41), 3, "Output"},
          },
  };
  return layout;
}
