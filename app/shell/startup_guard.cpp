/*
 * Collects Qt's messages during start-up in variables of the file, because a Qt message handler is
 * a plain function that carries no object. The constructor installs the handler; Release() or the
 * destructor restores the earlier one and replays what was kept, in order.
 */
#include "startup_guard.h"

#include <QString>

#include <cstdio>
#include <cstdlib>

namespace shell {
namespace {

// The context's strings are Qt's static ones, so keeping the pointers is safe.
struct KeptMessage {
  QtMsgType type;
  const char* file;
  int line;
  const char* function;
  const char* category;
  QString text;
};

const char* guarded_program = "";
std::vector<KeptMessage> kept_messages;

QString FirstLine(const QString& text) { return text.section(u'\n', 0, 0).trimmed(); }

void KeepMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    const QString reason =
        kept_messages.empty() ? FirstLine(text) : FirstLine(kept_messages.front().text);
    std::fprintf(stderr, "%s: cannot start: %s\n", guarded_program, qPrintable(reason));
    // Ends the process without destructors or exit handlers, and before control returns to Qt,
    // which would abort.
    std::_Exit(1);
  }
  kept_messages.push_back(
      {type, context.file, context.line, context.function, context.category, text});
}

}  // namespace

StartupGuard::StartupGuard(const char* program_name) {
  // Only the pointer is kept, so the name must stay valid while messages are held.
  guarded_program = program_name;
  previous_handler_ = qInstallMessageHandler(KeepMessage);
}

StartupGuard::~StartupGuard() { Release(); }

void StartupGuard::Release() {
  if (!held_) return;
  held_ = false;
  // Restored before the replay: qt_message_output calls the installed handler, and KeepMessage
  // would append to the vector being walked.
  qInstallMessageHandler(previous_handler_);
  for (const KeptMessage& message : kept_messages) {
    const QMessageLogContext context(message.file, message.line, message.function,
                                     message.category);
    qt_message_output(message.type, context, message.text);
  }
  kept_messages.clear();
}

}  // namespace shell
