/*
 * Builds a line edit's context menu from the state of the line and the clipboard at the time of
 * the call. Whether an entry is enabled is settled then and not updated, so a later showing needs
 * a new menu. The entries act on the line itself when they are chosen.
 */
#include "line_menu.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMimeData>
#include <QStyleHints>

#include <functional>

#include "tedit.h"

namespace shell {
namespace {

// Qt's own line edit's text, which Qt's translations hold.
QString Translated(const char* text) { return QCoreApplication::translate("QLineEdit", text); }

void AddAction(QMenu& menu, const char* text, QKeySequence::StandardKey shortcut, bool enabled,
               std::function<void()> run) {
  QString label = Translated(text);
  // UnknownKey marks an entry that has no shortcut to show, such as Delete.
  if (shortcut != QKeySequence::UnknownKey &&
      QGuiApplication::styleHints()->showShortcutsInContextMenus()) {
    // Qt shows what follows a tab in the menu's shortcut column. This is display only: the action
    // is given no shortcut of its own.
    label += QLatin1Char('\t') + QKeySequence(shortcut).toString(QKeySequence::NativeText);
  }
  QAction* action = menu.addAction(label);
  action->setEnabled(enabled);
  QObject::connect(action, &QAction::triggered, std::move(run));
}

}  // namespace

QMenu* NewLineMenu(TEdit& line) {
  // As the line's child, the menu goes at the latest with the line, which the actions hold by
  // reference.
  auto* menu = new QMenu(&line);
  const bool selected = line.hasSelectedText();
  const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
  const bool all_selected = line.selectionStart() == 0 && line.selectionEnd() == line.text().size();
  AddAction(*menu, "&Undo", QKeySequence::Undo, line.isUndoAvailable(), [&line] { line.undo(); });
  AddAction(*menu, "&Redo", QKeySequence::Redo, line.isRedoAvailable(), [&line] { line.redo(); });
  menu->addSeparator();
  AddAction(*menu, "Cu&t", QKeySequence::Cut, selected, [&line] { line.cut(); });
  AddAction(*menu, "&Copy", QKeySequence::Copy, selected, [&line] { line.copy(); });
  // The clipboard's data can be null, so the pointer is tested first.
  AddAction(*menu, "&Paste", QKeySequence::Paste, clipboard && clipboard->hasText(),
            [&line] { line.paste(); });
  AddAction(*menu, "Delete", QKeySequence::UnknownKey, selected, [&line] { line.del(); });
  menu->addSeparator();
  AddAction(*menu, "Select All", QKeySequence::SelectAll, !line.text().isEmpty() && !all_selected,
            [&line] { line.selectAll(); });
  return menu;
}

}  // namespace shell
