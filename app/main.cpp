// duocalc: the calculator's window.
#include <QApplication>
#include <QIcon>

#include <cstddef>
#include <optional>
#include <span>

#include "accessibility.h"
#include "exception.h"
#include "help_and_version.h"
#include "startup_failure.h"
#include "startup_guard.h"
#include "tapplication.h"
#include "termination_signals.h"
#include "unit1.h"
#include "utf8_character_type.h"

int main(int argc, char** argv) {
  const std::span<const char* const> command_line(argv, static_cast<std::size_t>(argc));
  // argc may be 0, and subspan(1) of an empty span is undefined, so an empty command line is
  // passed on as it is.
  if (const std::optional<int> status =
          AnswerHelpOrVersion(command_line.empty() ? command_line : command_line.subspan(1))) {
    return *status;
  }
  // Held only while the QApplication is constructed; Release() follows as soon as that has
  // succeeded.
  shell::StartupGuard startup_guard("duocalc");
  shell::UseUtf8CharacterType();
  QApplication qt(argc, argv);
  startup_guard.Release();
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/duocalc-32.png")));
  shell::InstallAccessibility();

  shell::TApplication application(QCoreApplication::applicationFilePath());
  // Declared after application, so it is destroyed first: the lambda holds a reference to
  // application and must not outlive it.
  const shell::TerminationSignals termination([&application] { application.Terminate(); });
  // A form that fails to be made leaves Form1 unset.
  try {
    // Exceptions are caught here so that a failed start becomes an exit status and Run() is not
    // reached without a form.
    application.CreateForm(Form1);
  } catch (const std::exception& error) {
    return shell::ReportStartupFailure(error);
  } catch (...) {
    return shell::ReportStartupFailure(shell::Exception("Unknown error"));
  }
  return application.Run();
}
