// The error kinds of the calculation, each with its class name and message.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace calc {

class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}

  const std::string& Message() const noexcept { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }
  virtual const char* ClassName() const noexcept { return "Exception"; }

 private:
  std::string message_;
};

// A text that is not a number: "'TEXT' is not a valid floating point value".
class EConvertError : public Exception {
 public:
  // The words after the quoted text.
  static constexpr std::string_view kAfterText = " is not a valid floating point value";

  explicit EConvertError(std::string_view text);
  const char* ClassName() const noexcept override { return "EConvertError"; }
};

// A fault reported by the machine rather than by the program's own checks.
class EExternal : public Exception {
 public:
  using Exception::Exception;
  const char* ClassName() const noexcept override { return "EExternal"; }
};

class EMathError : public EExternal {
 public:
  using EExternal::EExternal;
  const char* ClassName() const noexcept override { return "EMathError"; }
};

class EInvalidOp : public EMathError {
 public:
  EInvalidOp() : EMathError("Invalid floating point operation") {}
  const char* ClassName() const noexcept override { return "EInvalidOp"; }
};

class EZeroDivide : public EMathError {
 public:
  EZeroDivide() : EMathError("Floating point division by zero") {}
  const char* ClassName() const noexcept override { return "EZeroDivide"; }
};

class EOverflow : public EMathError {
 public:
  EOverflow() : EMathError("Floating point overflow") {}
  const char* ClassName() const noexcept override { return "EOverflow"; }
};

}  // namespace calc
