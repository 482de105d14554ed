// The baseline for the input line at any length: Qt's own line edit with no
// length limit, placed where duocalc's input line is; every change writes
// the text's length into a second line, placed where duocalc's output is.
#include <QApplication>
#include <QLineEdit>
#include <QWidget>

#include <limits>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("bare line"));
  window.setFixedSize(678, 261);
  QLineEdit input(&window);
  input.setGeometry(24, 128, 225, 21);
  input.setMaxLength(std::numeric_limits<int>::max());
  QLineEdit output(&window);
  output.setGeometry(432, 128, 225, 21);
  QObject::connect(&input, &QLineEdit::textChanged,
                   [&](const QString& text) { output.setText(QString::number(text.size())); });
  window.show();
  return QApplication::exec();
}
