#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QMessageBox>

#include "accessible_line.h"
#include "result_notification.h"
#include "tedit.h"
#include "tform.h"

namespace shell {
namespace {

// The label in which a message box shows its icon, by the name Qt gives it.
bool IsMessageBoxIcon(const QObject& object) {
  return object.objectName() == QLatin1String("qt_msgboxex_icon_label") &&
         qobject_cast<const QMessageBox*>(object.parent()) != nullptr;
}

// The icon keeps Qt's image role and its image, and gains a name: a picture
// with no name is announced as nothing at all.
class NamedIcon : public QAccessibleWidget, public QAccessibleImageInterface {
 public:
  NamedIcon(QLabel& icon, const QString& name)
      : QAccessibleWidget(&icon, QAccessible::Graphic, name) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ImageInterface) return static_cast<QAccessibleImageInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString imageDescription() const override { return text(QAccessible::Name); }
  QSize imageSize() const override { return Icon().pixmap().deviceIndependentSize().toSize(); }
  QPoint imagePosition() const override { return rect().topLeft(); }

 private:
  const QLabel& Icon() const { return *static_cast<const QLabel*>(object()); }
};

QAccessibleInterface* ShellInterface(const QString&, QObject* object) {
  // Qt exposes a plain top-level widget as a filler; a form is the
  // application's frame, which Qt names by its title.
  if (auto* form = dynamic_cast<TForm*>(object); form && form->isWindow()) {
    return new QAccessibleWidget(form, QAccessible::Window);
  }
  if (auto* line = dynamic_cast<TEdit*>(object)) return new AccessibleLine(*line);
  if (auto* notification = dynamic_cast<ResultNotification*>(object)) {
    return new QAccessibleWidget(notification, QAccessible::Notification);
  }
  // The program's boxes show the stop icon, which says "error".
  if (auto* icon = qobject_cast<QLabel*>(object); icon && IsMessageBoxIcon(*icon)) {
    const auto* box = static_cast<const QMessageBox*>(icon->parent());
    if (box->icon() == QMessageBox::Critical) return new NamedIcon(*icon, QStringLiteral("Error"));
  }
  return nullptr;
}

}  // namespace

void InstallAccessibility() { QAccessible::installFactory(ShellInterface); }

}  // namespace shell
