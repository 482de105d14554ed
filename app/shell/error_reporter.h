// What a control needs from the window that owns it: a place for the errors
// that leave its handlers, so that none travels on through Qt's frames.
#pragma once

#include <exception>

namespace shell {

class ErrorReporter {
 public:
  virtual void ReportError(const std::exception& error) = 0;

 protected:
  ~ErrorReporter() = default;
};

}  // namespace shell
