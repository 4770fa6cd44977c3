#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace RAZ {
namespace Utils {

// Reads of files the program finds outside its data folder (the desktop's
// lists and entries, the icon it keeps, its own store of system settings):
// anything may lie there. A pipe would hold the read, and with it the
// start, for ever; a link to a device or a file grown without end would
// cost the time and memory of all it reads. So a file is read only when it
// is a regular file (after links) and no larger than a cap, and it is
// opened without waiting, so that one swapped for a pipe in between gives
// nothing rather than a wait.
namespace FileReads {

enum class Outcome { Read, Missing, Refused };

// Reads the whole of `path` into `data` when it is a regular file of at
// most `maxBytes`. Refused, with why in `problem` ("not a file", "larger
// than N bytes", or the system's reason) and logged, for anything else that
// is there, and for a file that cannot be read; `data` is then empty.
Outcome read(const QString& path, qint64 maxBytes, QByteArray* data, QString* problem = nullptr);

// Whether `path` may be opened without waiting: missing, or a regular file
// (after links). `problem` says why not.
bool openable(const QString& path, QString* problem = nullptr);

}  // namespace FileReads
}  // namespace Utils
}  // namespace RAZ
