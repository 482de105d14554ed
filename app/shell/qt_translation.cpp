#include "qt_translation.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace shell {
namespace {

// The locale of messages as the C library picks it: LC_ALL, then
// LC_MESSAGES, then LANG. A reload comes with each QEvent::LocaleChange that
// reaches the application or a top-level window (LocaleChangeFilter), and
// reads the variables again rather than QLocale::system(), which keeps what
// it read first. Nothing outside the process can change its environment and
// the program never does after start-up, so a reload names the same locale:
// it changes something only when that locale's translation has been
// installed since, or when the process itself changed the variables, as the
// tests do.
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
