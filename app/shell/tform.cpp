/*
 * Builds a fixed-size window from a stored layout scaled to the screen, and centres and focuses it
 * when it is first shown. The constructor fills layout_, which Place() searches by name while it
 * collects the tab stops. ApplyTabOrder() has to follow the last Place(), as it sorts and links
 * what was collected. The first setVisible(true) relies on that order for the initial focus, and
 * event() centres the window once more when its frame is known.
 */
#include "tform.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "exception.h"
#include "tapplication.h"

namespace shell {
namespace {

QFont FormFont(const char* name, int pixel_height) {
  QFont font{QString::fromUtf8(name)};
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixel_height);
  return font;
}

// The height a line of text such as "0" takes in the font: ascent plus
// descent, whatever the glyph.
int TextHeight(const char* font_name, int pixel_height) {
  return QFontMetrics(FormFont(font_name, pixel_height)).height();
}

}  // namespace

TForm::TForm(TApplication& application, const FormLayout& stored_layout)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      application_(application) {
  // Without a screen the layout's own resolution is used; a fractional one is rounded, so 95.6
  // gives 96.
  const int pixels_per_inch = static_cast<int>(std::lround(
      QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->logicalDotsPerInchY()
                                       : stored_layout.pixels_per_inch));
  layout_ = ScaleLayout(stored_layout, pixels_per_inch, [&](int font_height) {
    return TextHeight(stored_layout.font_name, font_height);
  });

  setWindowTitle(layout_.caption);
  setFixedSize(layout_.client_size);
  setFont(FormFont(layout_.font_name, layout_.font_height));
  QPalette fixed_background = palette();
  fixed_background.setColor(QPalette::Window, layout_.color);
  setPalette(fixed_background);
  setAutoFillBackground(true);
}

std::function<void(std::exception_ptr fault)> TForm::FaultReporter() const {
  // Captures the application, not the form, so the function may outlive the form but not the
  // application. The fault must not be null: rethrowing a null exception_ptr is undefined.
  return [&application = application_](std::exception_ptr fault) {
    try {
      std::rethrow_exception(fault);
    } catch (const std::exception& error) {
      application.HandleException(error);
    } catch (...) {
      application.HandleException(Exception("Unknown error"));
    }
  };
}

const ControlLayout& TForm::Place(QWidget& control, const char* name) {
  const auto stored =
      std::find_if(layout_.controls.begin(), layout_.controls.end(),
                   [&](const ControlLayout& c) { return std::strcmp(c.name, name) == 0; });
  if (stored == layout_.controls.end()) throw Exception(std::string("No layout for ") + name);
  control.setObjectName(QString::fromUtf8(name));
  control.setGeometry(stored->bounds);
  // The focus policy is read here, so a control needs it set before it is placed; a TPanel, with
  // Qt::NoFocus from its constructor, gets no tab stop.
  if (control.focusPolicy() != Qt::NoFocus) tab_stops_.emplace_back(stored->tab_order, &control);
  return *stored;
}

void TForm::ApplyTabOrder() {
  std::sort(tab_stops_.begin(), tab_stops_.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 1; i < tab_stops_.size(); ++i) {
    setTabOrder(tab_stops_[i - 1].second, tab_stops_[i].second);
  }
}

void TForm::setVisible(bool visible) {
  if (visible && !shown_before_) {
    // Set before the window is shown, because event() ignores moves and resizes until then.
    shown_before_ = true;
    PlaceOnDesktop();
    QWidget::setVisible(true);
    if (!tab_stops_.empty()) tab_stops_.front().second->setFocus(Qt::ActiveWindowFocusReason);
    return;
  }
  QWidget::setVisible(visible);
}

// The frame of a window is known only once the window manager has put it on;
// the first move or resize after that centres the window again with it.
bool TForm::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  if (!frame_known_ && shown_before_ && windowHandle() &&
      (event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
      !windowHandle()->frameMargins().isNull()) {
    // Set first, since the move in PlaceOnDesktop() can raise another Move event, which would
    // otherwise centre the window again from within.
    frame_known_ = true;
    PlaceOnDesktop();
  }
  return handled;
}

// Centred on the whole virtual desktop, frame and title bar included, never
// above or left of the primary monitor's origin.
void TForm::PlaceOnDesktop() {
  const QScreen* primary = QGuiApplication::primaryScreen();
  if (!primary) return;
  const QRect desktop = primary->virtualGeometry();
  const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
  const int outer_width = width() + frame.left() + frame.right();
  const int outer_height = height() + frame.top() + frame.bottom();
  // An outer width of 680 on a desktop of 1920 gives (1920 - 680) / 2 = 620; on one of 640 it
  // gives -20, which becomes 0.
  const int x = std::max(0, (desktop.width() - outer_width) / 2);
  const int y = std::max(0, (desktop.height() - outer_height) / 2);
  move(primary->geometry().topLeft() + QPoint(x, y));
}

}  // namespace shell
