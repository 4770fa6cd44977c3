#include "RAZ/Utils/FileReads.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

#include <TP/Core/Logging.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace RAZ {
namespace Utils {
namespace FileReads {

namespace {

FileReads::Outcome refuse(const QString& path, const QString& why, QString* problem) {
  if (problem) *problem = why;
  TP_LOG("RAZ::Utils::FileReads::read", TP::Core::Logging::LevelWarning)
      << "Not read, and left as it is: " << path << " (" << why << ")";
  return Outcome::Refused;
}

QMutex& setAsideMutex() {
  static QMutex m;
  return m;
}

QList<QPair<QString, QString>>& setAsideList() {
  static QList<QPair<QString, QString>> list;
  return list;
}

}  // namespace

bool clearForFile(const QString& path, QString* aside) {
  if (openable(path)) return true;
  const QFileInfo info(path);
  QString to = path + QStringLiteral(".notafile");
  if (QFileInfo::exists(to) || QFileInfo(to).isSymLink())
    to += QLatin1Char('.') +
          QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmsszzz"));
  const QString what = info.isSymLink() ? QStringLiteral("a link to no file")
                       : info.isDir()   ? QStringLiteral("a folder")
                                        : QStringLiteral("not a file");
  // A rename moves the entry itself: nothing in its place is opened.
  if (std::rename(QFile::encodeName(path).constData(), QFile::encodeName(to).constData()) != 0) {
    TP_LOG("RAZ::Utils::FileReads::clearForFile", TP::Core::Logging::LevelError)
        << path << " is " << what << " and could not be moved aside ("
        << QString::fromLocal8Bit(std::strerror(errno)) << "): it is left as it is, unopened";
    return false;
  }
  TP_LOG("RAZ::Utils::FileReads::clearForFile", TP::Core::Logging::LevelError)
      << path << " was " << what << ": moved aside as " << to;
  {
    QMutexLocker lock(&setAsideMutex());
    setAsideList() << qMakePair(path, to);
  }
  if (aside) *aside = to;
  return true;
}

QList<QPair<QString, QString>> takeSetAside() {
  QMutexLocker lock(&setAsideMutex());
  QList<QPair<QString, QString>> list;
  list.swap(setAsideList());
  return list;
}

bool openable(const QString& path, QString* problem) {
  const QFileInfo info(path);
  if (!info.exists() && !info.isSymLink()) return true;
  if (info.isFile()) return true;
  if (problem) *problem = QStringLiteral("not a file");
  return false;
}

Outcome read(const QString& path, qint64 maxBytes, QByteArray* data, QString* problem) {
  data->clear();
  const QFileInfo info(path);
  if (!info.exists() && !info.isSymLink()) return Outcome::Missing;
  if (!info.isFile()) return refuse(path, QStringLiteral("not a file"), problem);
  QFile file;
#ifdef Q_OS_UNIX
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return Outcome::Missing;
    return refuse(path, QString::fromLocal8Bit(std::strerror(errno)), problem);
  }
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    return refuse(path, QStringLiteral("not a file"), problem);
  }
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return refuse(path, file.errorString(), problem);
  }
#else
  file.setFileName(path);
  if (!file.open(QIODevice::ReadOnly)) return refuse(path, file.errorString(), problem);
#endif
  const QByteArray text = file.read(maxBytes + 1);
  if (file.error() != QFileDevice::NoError) return refuse(path, file.errorString(), problem);
  if (text.size() > maxBytes)
    return refuse(path, QStringLiteral("larger than %1 bytes").arg(maxBytes), problem);
  *data = text;
  return Outcome::Read;
}

}  // namespace FileReads
}  // namespace Utils
}  // namespace RAZ
