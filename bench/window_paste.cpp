// Pasting a huge text into the input line: the window's whole handling
// against a bare QLineEdit's, and the evaluation's own share.
//   QT_QPA_PLATFORM=offscreen duocalc_window_paste
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

#include <cstdio>
#include <limits>
#include <string>

#include "calc/evaluate_input.h"
#include "tapplication.h"
#include "unit1.h"
#include "user_locale/load_number_format.h"

namespace {

// Milliseconds from the paste to the window having painted it, in a
// QLineEdit or in the window's own line.
template <typename Line>
double PasteMilliseconds(Line& edit, const QString& text) {
  edit.setText(QString());
  QApplication::processEvents();
  QGuiApplication::clipboard()->setText(text);
  QElapsedTimer timer;
  timer.start();
  QTest::keySequence(&edit, QKeySequence::Paste);
  QApplication::processEvents();
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  shell::TApplication application(QStringLiteral("duocalc"));
  application.CreateForm(Form1);
  Form1->show();
  QLineEdit bare;
  bare.setMaxLength(std::numeric_limits<int>::max());
  bare.show();
  if (!QTest::qWaitForWindowExposed(Form1) || !QTest::qWaitForWindowExposed(&bare)) return 1;

  std::printf("%-8s %14s %14s %14s %10s\n", "paste", "bare QLineEdit", "duocalc", "evaluation",
              "ratio");
  for (const int megabytes : {1, 10}) {
    const std::string input = "0." + std::string(megabytes * 1'000'000, '0') + "5*2";
    const QString text = QString::fromStdString(input);
    const double bare_ms = PasteMilliseconds(bare, text);
    const double window_ms = PasteMilliseconds(*Form1->Edit1, text);
    QElapsedTimer timer;
    timer.start();
    const auto output = calc::EvaluateInput(input, user_locale::LoadNumberFormat());
    const double evaluation_ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    std::printf("%5d MB %11.0f ms %11.0f ms %11.1f ms %9.2fx  (output %s)\n", megabytes, bare_ms,
                window_ms, evaluation_ms, window_ms / bare_ms,
                output ? std::string(output->View()).c_str() : "none");
  }
  return 0;
}
