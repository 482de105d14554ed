// A notification that tells assistive technology each new text of a line.
#pragma once

#include <QLineEdit>
#include <QWidget>

namespace shell {

// Screen readers speak a notification when it shows, wherever the focus is,
// but keep silent about text that changes in a control without the focus.
// The notice is named with the line's new text and reported as shown at each
// change the user did not type into the line; it stays hidden and paints
// nothing.
class ResultNotice : public QWidget {
 public:
  ResultNotice(QWidget& parent, const QLineEdit& line);

 private:
  void Announce(const QString& text);

  const QLineEdit& line_;
};

}  // namespace shell
