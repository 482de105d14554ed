// Where Qt cannot announce (before 6.8), a notification that a screen reader
// speaks when it is reported shown, wherever the focus is.
#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>

namespace shell {

// Its one label holds the result: the text that the screen reader speaks
// after the role and shows on a braille display. A label counts only while it
// is showing, so the notification is shown, but takes no room, no focus and
// paints nothing.
class ResultNotification : public QWidget {
 public:
  explicit ResultNotification(QWidget& parent);

  void Show(const QString& result);

 private:
  QLabel* text_;
};

}  // namespace shell
