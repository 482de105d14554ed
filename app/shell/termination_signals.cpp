/*
 * Carries a signal from its handler to the Qt event loop through a socket pair. The handler writes
 * to one end; a notifier on the other empties it and calls the stored function. The pair belongs
 * to the file, since a handler is given no object, so only one instance may exist at a time.
 * Handlers are installed after the sockets are open and removed before they are closed.
 */
#include "termination_signals.h"

#include <sys/socket.h>
#include <unistd.h>

#include <csignal>

namespace shell {
namespace {

int signal_sockets[2] = {-1, -1};

void WriteSignalByte(int) {
  const char byte = 1;
  // Nothing to do if the socket is full: a byte is already waiting.
  [[maybe_unused]] const ssize_t written = write(signal_sockets[0], &byte, 1);
}

void Handle(int signal_number, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(signal_number, &action, nullptr);
}

}  // namespace

TerminationSignals::TerminationSignals(std::function<void()> on_signal)
    : on_signal_(std::move(on_signal)) {
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, signal_sockets) != 0) {
    // Without sockets no handler is installed, and the signals keep their former effect.
    return;
  }
  notifier_ = std::make_unique<QSocketNotifier>(signal_sockets[1], QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, [this] {
    char bytes[16];
    // Emptied completely, so several waiting signals make one call.
    while (read(signal_sockets[1], bytes, sizeof bytes) > 0) {
    }
    on_signal_();
  });
  Handle(SIGTERM, WriteSignalByte);
  Handle(SIGINT, WriteSignalByte);
}

TerminationSignals::~TerminationSignals() {
  Handle(SIGTERM, SIG_DFL);
  Handle(SIGINT, SIG_DFL);
  notifier_.reset();
  for (int& socket : signal_sockets) {
    if (socket >= 0) close(socket);
    socket = -1;
  }
}

}  // namespace shell
