/*
 * Qt finds the statically linked plugin by its key, which UseX11KeysTheme() puts into the
 * environment; the theme then answers one hint itself and leaves the rest to Qt's defaults.
 */
#include "x11_keys_theme.h"

#include <QtGui/qpa/qplatformtheme.h>
#include <QtGui/qpa/qplatformthemeplugin.h>

#include <QVariant>
#include <QtPlugin>

namespace {

// Has to be among the keys in x11_keys_theme.json too: Qt matches those before it calls create().
constexpr char kThemeName[] = "duocalc-x11-keys";

class X11KeysTheme : public QPlatformTheme {
 public:
  QVariant themeHint(ThemeHint hint) const override {
    if (hint == KeyboardScheme) return int(X11KeyboardScheme);
    return QPlatformTheme::themeHint(hint);
  }
};

}  // namespace

class X11KeysThemePlugin : public QPlatformThemePlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QPlatformThemeFactoryInterface_iid FILE "x11_keys_theme.json")

 public:
  QPlatformTheme* create(const QString& key, const QStringList&) override {
    return key == QLatin1String(kThemeName) ? new X11KeysTheme : nullptr;
  }
};

Q_IMPORT_PLUGIN(X11KeysThemePlugin)

void UseX11KeysTheme() { qputenv("QT_QPA_PLATFORMTHEME", kThemeName); }

#include "x11_keys_theme.moc"
