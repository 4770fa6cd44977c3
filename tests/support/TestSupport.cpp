#include "TestSupport.h"

#include "dialogs/MessageWindow.h"
#include "libqml/QmlRegistration.h"

#include <RAZ/Settings.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ZentTest {
namespace {

QMutex g_mutex;
QStringList g_messages;
QStringList g_fatalPatterns = {
    QStringLiteral("QObject::connect: No such signal"),
    QStringLiteral("QObject::connect: No such slot"),
    QStringLiteral("QObject::connect: Cannot connect"),
    QStringLiteral("QObject::connect: Parentheses expected"),
    QStringLiteral("QObject::connect: Cannot queue arguments"),
};
QtMessageHandler g_previous = nullptr;

void handler(QtMsgType type, const QMessageLogContext& ctx, const QString& msg) {
  bool fatal = false;
  {
    QMutexLocker lock(&g_mutex);
    g_messages << msg;
    for (const QString& p : g_fatalPatterns) {
      if (msg.contains(p)) {
        fatal = true;
        break;
      }
    }
  }
  if (g_previous) g_previous(type, ctx, msg);
  if (!fatal && type != QtDebugMsg && type != QtInfoMsg && isSceneWarning(msg)) {
    // A scene that runs on past a failed binding shows something other than
    // it should. Within a test function the test fails and goes on, so the
    // rest of the run still reports; elsewhere the run ends, failed.
    QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() == app->thread() && QTest::currentTestFunction()) {
      QTest::qFail(qPrintable(QStringLiteral("scene warning: ") + msg), __FILE__, __LINE__);
      return;
    }
    std::fprintf(stderr, "FATAL scene warning: %s\n", qPrintable(msg));
    std::_Exit(1);
  }
  if (fatal) {
    std::fprintf(stderr, "FATAL test message: %s\n", qPrintable(msg));
    // QFAIL only works inside a test function; a broken connection may be
    // reported from anywhere, so make it impossible to miss.
    std::abort();
  }
}

}  // namespace

bool isSceneWarning(const QString& message) {
  // What the engine reports of a scene of ours: its address, then the line.
  // A scene that cannot be found at all names no line and stays allowed.
  static const QRegularExpression scene(QStringLiteral("^qrc:/\\S+\\.qml:\\d+"));
  return scene.match(message).hasMatch();
}

QStringList takeSceneWarnings() {
  QStringList out;
  for (const QString& m : takeMessages())
    if (isSceneWarning(m)) out << m;
  return out;
}

void installStrictMessageHandler() {
  // Never chain to ourselves: that would recurse forever.
  QtMessageHandler current = qInstallMessageHandler(handler);
  if (current != handler) g_previous = current;
}

int runTests(QObject* testObject, int argc, char** argv) {
  QTest::qInit(testObject, argc, argv);
  // QtTest's handler is in place now, and hands what it does not log to the
  // one it found (ours): ours goes in front and passes every message on.
  const QtMessageHandler outer = g_previous;
  installStrictMessageHandler();
  int result = QTest::qRun();
  // Something that put a handler of its own in place (the program's logging)
  // took the strict one away for the rest of the run: install it again
  // after that, as Scenario::start does.
  if (qInstallMessageHandler(handler) != handler) {
    std::fprintf(stderr, "FAIL: the strict message handler was replaced during the run\n");
    if (result == 0) result = 1;
  }
  // Puts back the handler QtTest found, ours; chaining on to QtTest's, which
  // chains back to ours once its run is over, would never end.
  QTest::qCleanup();
  g_previous = outer;
  return result;
}

QStringList takeMessages() {
  QMutexLocker lock(&g_mutex);
  QStringList out;
  out.swap(g_messages);
  return out;
}

void addFatalPattern(const QString& pattern) {
  QMutexLocker lock(&g_mutex);
  g_fatalPatterns << pattern;
}

void initScenes() {
  QStandardPaths::setTestModeEnabled(true);
  QML::registerTypes();
}

void useSettingsFolders(const QString& root) {
  for (int s = RAZ::Settings::User; s <= RAZ::Settings::Proxy; ++s) {
    const QString dir = root + QStringLiteral("/scope%1").arg(s);
    QDir().mkpath(dir);
    RAZ::Settings::setPath(RAZ::Settings::SettingsType(s), dir);
  }
}

bool writeFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

SmallDisk::SmallDisk(const QString& folder, int kib) : m_folder(folder) {
  QDir().mkpath(folder);
  const QByteArray options = "size=" + QByteArray::number(kib) + "k,mode=0700";
  if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) == 0)
    m_mounted = true;
  else
    m_skipReason = QStringLiteral("a small disk cannot be mounted here (%1): %2")
                       .arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
}

SmallDisk::~SmallDisk() {
  if (!m_mounted) return;
  free();
  ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
}

bool SmallDisk::fill() {
  const QByteArray name = QFile::encodeName(m_folder + QStringLiteral("/.filler"));
  const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) return errno == ENOSPC;
  const QByteArray block(4096, 'f');
  bool full = false;
  for (;;) {
    // A partial write took what fitted; the next one says why no more does.
    if (::write(fd, block.constData(), size_t(block.size())) >= 0) continue;
    full = errno == ENOSPC;
    break;
  }
  ::close(fd);
  return full;
}

void SmallDisk::free() { QFile::remove(m_folder + QStringLiteral("/.filler")); }

bool useTemporaryHome(const QByteArray& instancePrefix, bool cLocale) {
  static QTemporaryDir* home = new QTemporaryDir();
  const QByteArray path = home->path().toLocal8Bit();
  qputenv("HOME", path);
  qputenv("XDG_DATA_HOME", path + "/share");
  qputenv("XDG_CONFIG_HOME", path + "/config");
  qputenv("XDG_CACHE_HOME", path + "/cache");
  QDir().mkpath(home->path() + "/run");
  QFile::setPermissions(home->path() + "/run",
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  qputenv("XDG_RUNTIME_DIR", path + "/run");
  if (cLocale) {
    qputenv("LANG", "C");
    qputenv("LC_ALL", "C");
  }
  qputenv("ZENT_INSTANCE_ID",
          instancePrefix + QByteArray::number(QCoreApplication::applicationPid()));
  return home->isValid();
}

void answerNextMessage(QDialogButtonBox::StandardButton button,
                       std::function<void(Dialogs::MessageWindow*)> shown) {
  auto* timer = new QTimer(qApp);
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, qApp, [timer, button, shown] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* m = qobject_cast<Dialogs::MessageWindow*>(w);
      if (!m || !m->isVisible() || !m->buttonBox()->button(button)) continue;
      timer->stop();
      timer->deleteLater();
      if (shown) shown(m);
      m->buttonBox()->button(button)->click();
      return;
    }
  });
  timer->start();
}

namespace {
// Where a link of `kind` at `path` points; empty for what is no link.
QString notAFileTarget(const QString& path, const QString& kind) {
  const QDir beside = QFileInfo(path).absoluteDir();
  if (kind == "zero") return QStringLiteral("/dev/zero");
  if (kind == "pipelink") return beside.filePath("pipe");
  if (kind == "dangling") return beside.filePath("none");
  return QString();
}
}  // namespace

QString makeNotAFile(const QString& path, const QString& kind) {
  const QString target = notAFileTarget(path, kind);
  const QString pipe = kind == "pipe" ? path : target;
  bool made = QDir().mkpath(QFileInfo(path).absolutePath());
  if (made && kind.startsWith("pipe"))
    made = ::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0;
  if (made && !target.isEmpty()) made = QFile::link(target, path);
  if (made && kind == "folder") made = QDir().mkpath(path);
  return made ? QString() : QStringLiteral("%1 not made at %2").arg(kind, path);
}

QString notAFileMovedAside(const QString& path, const QString& kind) {
  const QString aside = path + ".notafile";
  struct stat status {};
  if (::lstat(QFile::encodeName(aside).constData(), &status) != 0)
    return aside + QStringLiteral(": nothing moved there");
  const bool same = kind == "pipe" ? S_ISFIFO(status.st_mode)
                    : kind == "folder"
                        ? S_ISDIR(status.st_mode)
                        : S_ISLNK(status.st_mode) &&
                              QFileInfo(aside).symLinkTarget() == notAFileTarget(path, kind);
  return same ? QString() : aside + QStringLiteral(": not the %1 made there").arg(kind);
}

void addNotAFileRows(const QStringList& kinds) {
  static const QMap<QString, const char*> names{{"pipe", "a pipe"},
                                                {"zero", "a link to /dev/zero"},
                                                {"pipelink", "a link to a pipe"},
                                                {"dangling", "a link to nothing"},
                                                {"folder", "a folder"}};
  QTest::addColumn<QString>("kind");
  for (const QString& kind : kinds) QTest::newRow(names.value(kind)) << kind;
}

QString runChild(const QStringList& arguments, QByteArray* output) {
  QProcess child;
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  child.start(QCoreApplication::applicationFilePath(), arguments);
  const bool ended = child.waitForFinished(kWaitMs);
  if (!ended) child.kill();
  if (output) *output = child.readAllStandardOutput();
  if (!ended) return arguments.join(' ') + QStringLiteral(": held, never ended");
  if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
    return arguments.join(' ') + QStringLiteral(": ended with %1").arg(child.exitCode());
  return QString();
}

RAZ::Utils::Credentials::UserCredentials demoAccount(const QString& user, const QString& password) {
  RAZ::Utils::Credentials::CredentialsData data;
  data.setUsername(user);
  data.setPassword(password);
  RAZ::Utils::Credentials::UserCredentials credentials;
  credentials.setCredentials(0, data);
  return credentials;
}

struct Watchdog::Private {
  std::mutex mutex;
  std::condition_variable done;
  bool disarmed = false;
  std::thread thread;
};

Watchdog::Watchdog() : d(new Private) {
  d->thread = std::thread([p = d] {
    std::unique_lock<std::mutex> lock(p->mutex);
    if (!p->done.wait_for(lock, std::chrono::milliseconds(kWaitMs), [p] { return p->disarmed; }))
      qFatal("held for good: the watched call never returned");
  });
}

Watchdog::~Watchdog() {
  {
    std::lock_guard<std::mutex> lock(d->mutex);
    d->disarmed = true;
  }
  d->done.notify_one();
  d->thread.join();
  delete d;
}

}  // namespace ZentTest
