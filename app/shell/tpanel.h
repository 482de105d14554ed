// A panel: a raised one-pixel bevel around a face with a centred caption.
#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>

namespace shell {

// A label to Qt, so that with its line as buddy assistive technology hears
// it as that line's label; it paints itself.
class TPanel : public QLabel {
 public:
  explicit TPanel(QWidget* parent);

  const QString& Caption() const { return caption_; }
  void SetCaption(const QString& caption);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
};

}  // namespace shell
