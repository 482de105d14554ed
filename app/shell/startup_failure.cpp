/*
 * Composes the report of a failed start and picks its outlet: a modal box when a QApplication
 * exists, stderr otherwise.
 */
#include "startup_failure.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "error_text/error_text.h"
#include "exception.h"

namespace shell {
namespace {

// The window layer's errors name themselves through the virtual ClassName; for others the dynamic
// type's name is demangled. If demangling fails, the mangled name is given.
std::string ClassNameOf(const std::exception& error) {
  if (const auto* own = dynamic_cast<const Exception*>(&error)) return own->ClassName();
  int status = 0;
  // __cxa_demangle allocates its result with malloc, so free must release it.
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(typeid(error).name(), nullptr, nullptr, &status), &std::free);
  return status == 0 && demangled ? demangled.get() : typeid(error).name();
}

}  // namespace

std::string StartupFailureText(const std::exception& error, const std::string& module,
                               const void* address) {
  char address_text[32];
  // Padded with zeros to sixteen hexadecimal digits: null gives 0000000000000000.
  std::snprintf(address_text, sizeof address_text, "%016llX",
                static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(address)));
  return "Exception " + ClassNameOf(error) + " in module " + module + " at " + address_text +
         ".\r\n" + error_text::ErrorDisplayText(error.what()) + "\r\n";
}

int ReportStartupFailure(const std::exception& error) {
  // A C++ error carries no fault address; the text keeps its place.
  const std::string text = StartupFailureText(
      error, QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString(), nullptr);
  // Widgets need a QApplication: with no application object yet, or a plain QCoreApplication, the
  // cast gives null.
  if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Application Error"),
                    QString::fromLocal8Bit(text), QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
  } else {
    std::fputs(text.c_str(), stderr);
  }
  return 1;
}

}  // namespace shell
