#include "tpanel.h"

#include <QPainter>

namespace shell {

TPanel::TPanel(QWidget* parent) : QLabel(parent) { setFocusPolicy(Qt::NoFocus); }

void TPanel::SetCaption(const QString& caption) {
  caption_ = caption;
  setAccessibleName(caption);
  update();
}

// Painted from the palette at every paint, so the panel follows the user's
// colour scheme: face in the button colour, the lit edge top and left, the
// shaded edge bottom and right.
void TPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect area = rect();
  painter.fillRect(area, palette().color(QPalette::Button));

  painter.setPen(palette().color(QPalette::Light));
  painter.drawLine(area.topLeft(), area.topRight());
  painter.drawLine(area.topLeft(), area.bottomLeft());
  painter.setPen(palette().color(QPalette::Dark));
  painter.drawLine(area.bottomLeft(), area.bottomRight());
  painter.drawLine(area.topRight(), area.bottomRight());

  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(area.adjusted(1, 1, -1, -1), Qt::AlignCenter | Qt::TextSingleLine, caption_);
}

}  // namespace shell
