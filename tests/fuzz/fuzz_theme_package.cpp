// A theme's resource package as a damaged download or disk may leave it: a
// package the check lets through registers, and its folders and files can
// be listed and read; one it refuses is never handed to Qt, which reads a
// registered package without any check of its own.
//
// The walk is the harness's own and keeps within the fuzzer's time: a
// package of a megabyte can hold tens of thousands of folders nested in one
// another (each looked up from the root again) or files each claiming a
// quarter of a gigabyte once unpacked. It lists so many entries, so deep,
// and reads so many bytes, and no more.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QResource>
#include <QVector>

#include "FuzzSupport.h"
#include "libqml/utils/Themes.h"

ZENT_FUZZ_APPLICATION(QCoreApplication)

namespace {

constexpr int kMaxEntries = 2000;
constexpr int kMaxDepth = 24;
constexpr qint64 kMaxBytesRead = 16 * 1024 * 1024;

void walk(const QString& root) {
  struct Folder {
    QString path;
    int depth;
  };
  QVector<Folder> folders{{root, 0}};
  int entries = 0;
  qint64 bytesLeft = kMaxBytesRead;
  while (!folders.isEmpty()) {
    const Folder folder = folders.takeLast();
    const QStringList names =
        QDir(folder.path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& name : names) {
      if (++entries > kMaxEntries) return;
      const QString path = folder.path + QLatin1Char('/') + name;
      if (QFileInfo(path).isDir()) {
        if (folder.depth < kMaxDepth) folders.append({path, folder.depth + 1});
        continue;
      }
      const QResource resource(path);
      const qint64 size = resource.uncompressedSize();
      if (size < 0 || size > bytesLeft) continue;
      bytesLeft -= size;
      QFile file(path);
      if (file.open(QIODevice::ReadOnly)) file.readAll();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 1024 * 1024) return 0;
  const QByteArray package = ZentFuzz::bytes(data, size);
  if (!Utils::Themes::isIntactPackage(package)) return 0;
  const QString root = QStringLiteral("/fuzz-theme");
  const auto* bytes = reinterpret_cast<const uchar*>(package.constData());
  if (!QResource::registerResource(bytes, root)) return 0;
  walk(QLatin1Char(':') + root);
  QResource::unregisterResource(bytes, root);
  return 0;
}
