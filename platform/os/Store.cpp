#include "os/Store.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <RAZ/Settings.h>
#include <RAZ/Utils/FileReads.h>
#include <RAZ/Utils/FileWrites.h>
#include <TP/Core/Logging.h>

namespace Os {
namespace Store {
namespace {

QString g_path;

// Registry paths use back-slashes; QSettings groups use slashes. Slashes
// inside a registry key name are not separators there, so they are escaped.
QString groupFor(const QString& key) {
  QString k = key;
  k.replace(QLatin1Char('%'), QStringLiteral("%25"));
  k.replace(QLatin1Char('/'), QStringLiteral("%2F"));
  k.replace(QLatin1Char('\\'), QLatin1Char('/'));
  while (k.endsWith(QLatin1Char('/'))) k.chop(1);
  return k;
}

QString nameFor(const QString& name) {
  QString n = name.isEmpty() ? QStringLiteral("Default") : name;
  n.replace(QLatin1Char('%'), QStringLiteral("%25"));
  n.replace(QLatin1Char('/'), QStringLiteral("%2F"));
  return n;
}

// Null when something other than a file lies in the store's place: Qt
// would open a pipe and wait for ever, before any window. The store then
// reads empty and keeps nothing, and the refused write says why.
QSettings* open() {
  const QString path = filePath();
  QString problem;
  if (!RAZ::Utils::FileReads::openable(path, &problem)) {
    TP_LOG("Os::Store::open", TP::Core::Logging::LevelWarning)
        << "Not read, and left as it is: " << path << " (" << problem << ")";
    return nullptr;
  }
  QDir().mkpath(QFileInfo(path).absolutePath());
  // The user's own file: replaced whole, never left half written, read up
  // to the settings' cap.
  return new QSettings(path, RAZ::Settings::safeIniFormat());
}

void refuseWrite() {
  QString problem;
  RAZ::Utils::FileReads::openable(filePath(), &problem);
  RAZ::Utils::FileWrites::recordFailure(QDir::toNativeSeparators(filePath()), problem);
}

}  // namespace

QString filePath() {
  if (!g_path.isEmpty()) return g_path;
  const QString env = qEnvironmentVariable("ZENT_OS_STORE");
  if (!env.isEmpty()) return env;
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/zent/os-store.ini");
}

void setFilePath(const QString& path) { g_path = path; }

QString problem() {
  QString why;
  return RAZ::Utils::FileReads::openable(filePath(), &why) ? QString() : why;
}

QVariant value(const QString& key, const QString& name, const QVariant& defaultValue) {
  QScopedPointer<QSettings> s(open());
  if (!s) return defaultValue;
  return s->value(groupFor(key) + QLatin1Char('/') + nameFor(name), defaultValue);
}

void setValue(const QString& key, const QString& name, const QVariant& value) {
  QScopedPointer<QSettings> s(open());
  if (!s) return refuseWrite();
  s->setValue(groupFor(key) + QLatin1Char('/') + nameFor(name), value);
  RAZ::Settings::syncPrivate(*s);
}

bool contains(const QString& key, const QString& name) {
  QScopedPointer<QSettings> s(open());
  if (!s) return false;
  return s->contains(groupFor(key) + QLatin1Char('/') + nameFor(name));
}

void removeKey(const QString& key) {
  QScopedPointer<QSettings> s(open());
  if (!s) return refuseWrite();
  s->remove(groupFor(key));
  RAZ::Settings::syncPrivate(*s);
}

}  // namespace Store
}  // namespace Os
