#include "qt_translation.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace shell {
namespace {

// The locale of messages as the C library picks it: LC_ALL, then
// LC_MESSAGES, then LANG. Read at every call, so that a change made while
// the program runs is seen; QLocale::system() keeps what it read first.
QLocale MessagesLocale() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const QString name = qEnvironmentVariable(variable);
    if (!name.isEmpty()) return QLocale(name);
  }
  return QLocale::c();
}

}  // namespace

QtTranslation::QtTranslation() {
  // The window's places are fixed: a right-to-left translation must not mirror
  // them, as Qt would by itself for a layout direction left to it.
  QGuiApplication::setLayoutDirection(Qt::LeftToRight);
  Load();
}

QtTranslation::~QtTranslation() {
  if (installed_) QCoreApplication::removeTranslator(&translator_);
}

void QtTranslation::Load() {
  if (installed_) QCoreApplication::removeTranslator(&translator_);
  installed_ = translator_.load(MessagesLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                                QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
               QCoreApplication::installTranslator(&translator_);
}

}  // namespace shell
