/*
 * Makes a title from a path by string cutting alone; the file system is not asked.
 */
#include "application_title.h"

namespace shell {

QString ApplicationTitleFromPath(const QString& executable_path) {
  // Without a "/", lastIndexOf gives -1 and mid(0) keeps the whole string.
  QString name = executable_path.mid(executable_path.lastIndexOf(u'/') + 1);
  name.truncate(name.indexOf(u'.') < 0 ? name.size() : name.indexOf(u'.'));
  return name.left(1) + name.mid(1).toLower();
}

}  // namespace shell
