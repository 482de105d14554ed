// Qt's start-up failures as one line on stderr and exit code 1.
#pragma once

#include <QtGlobal>

#include <string>
#include <vector>

namespace shell {

// While it is held, Qt's messages are kept back; a fatal one (no display, no
// platform plugin) prints "NAME: cannot start: REASON" with the first message
// as the reason and ends the process with exit code 1 instead of aborting.
// Release() passes the kept messages on and restores Qt's handler.
class StartupGuard {
 public:
  explicit StartupGuard(const char* program_name);
  ~StartupGuard();
  StartupGuard(const StartupGuard&) = delete;
  StartupGuard& operator=(const StartupGuard&) = delete;

  void Release();

 private:
  QtMessageHandler previous_handler_;
  bool held_ = true;
};

}  // namespace shell
