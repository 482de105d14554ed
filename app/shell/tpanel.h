// A panel: a raised one-pixel bevel around a face with a centred caption.
#pragma once

#include <QString>
#include <QWidget>

namespace shell {

class TPanel : public QWidget {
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
