#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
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

// Clears the place of a file this program opens, locks or replaces in its
// own folders (a lock file, above all: Qt's lock reads what lies in its
// place, and waits on a pipe, or reads a device without end): true when
// `path` is missing or a regular file (after links). Anything else there (a
// pipe, a device, a socket, a folder, a link to one of those or to nothing)
// is moved aside, the link itself and never what it points to, as
// "<path>.notafile" (with the time added when that name is taken), logged
// and listed in setAside(); true then, with its new name in `aside`. False,
// logged, when it could not be moved: the caller leaves it alone and does
// not open it.
bool clearForFile(const QString& path, QString* aside = nullptr);

// What clearForFile() moved aside in this run, as "<path>" -> "<aside>",
// oldest first; takeSetAside() also forgets them, so that each is told once.
QList<QPair<QString, QString>> takeSetAside();

}  // namespace FileReads
}  // namespace Utils
}  // namespace RAZ
