// SIGTERM and SIGINT, the requests to end that stand for a log-off, turned
// into a call on the event loop.
#pragma once

#include <QObject>
#include <QSocketNotifier>

#include <functional>
#include <memory>

namespace shell {

// While it exists, SIGTERM and SIGINT only write a byte to a socket: the
// handler makes no Qt call. The event loop reads it and calls on_signal.
class TerminationSignals : public QObject {
 public:
  explicit TerminationSignals(std::function<void()> on_signal);
  ~TerminationSignals() override;

 private:
  std::function<void()> on_signal_;
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace shell
