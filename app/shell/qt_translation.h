// Qt's own texts, such as the lines' context menu, in the user's language.
#pragma once

#include <QTranslator>

namespace shell {

// While it exists, Qt's translation for the user's language is installed,
// where one is: Load() at start-up and again on each locale change that Qt
// reports. The window's own texts are no translations and stay as they are.
class QtTranslation {
 public:
  // Needs the QApplication to exist.
  QtTranslation();
  ~QtTranslation();
  QtTranslation(const QtTranslation&) = delete;
  QtTranslation& operator=(const QtTranslation&) = delete;

  // Installs the translation for the locale the environment names now, or
  // none when Qt has none for it.
  void Load();

 private:
  QTranslator translator_;
  bool installed_ = false;
};

}  // namespace shell
