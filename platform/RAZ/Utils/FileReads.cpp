#include "RAZ/Utils/FileReads.h"

#include <QFile>
#include <QFileInfo>

#include <TP/Core/Logging.h>

#include <cerrno>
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

}  // namespace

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
