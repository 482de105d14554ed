// The baseline for duocalc's start-up: a bare Qt window with two line edits.
#include <QApplication>
#include <QLineEdit>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("bare window"));
  window.resize(678, 261);
  QLineEdit input(&window);
  input.setGeometry(24, 128, 225, 21);
  QLineEdit output(&window);
  output.setGeometry(432, 128, 225, 21);
  window.show();
  return QApplication::exec();
}
