#include "RAZ/Databases/Comms.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalBlocker>
#include <QTimer>
#include <QUuid>

#include <TP/Core/Logging.h>

#include "RAZ/Utils/FileWrites.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace RAZ {
namespace Databases {

namespace {

const int kFormatVersion = 1;
const QString kVersion = QStringLiteral("version");
const QString kHistories = QStringLiteral("histories");
// Moves to the file of older records not known to be written there yet,
// by owner: {"id": the move's mark, "records": [...]}.
const QString kMoving = QStringLiteral("moving");

using Record = RAZ::Models::CallLog::Record;

QJsonObject toJson(const Record& r) {
  QJsonObject o;
  o.insert(QStringLiteral("contactId"), r.contactId);
  o.insert(QStringLiteral("address"), r.address);
  o.insert(QStringLiteral("name"), r.name);
  o.insert(QStringLiteral("direction"), r.direction);
  o.insert(QStringLiteral("kind"), r.kind);
  o.insert(QStringLiteral("start"), r.start.toUTC().toString(Qt::ISODateWithMs));
  o.insert(QStringLiteral("durationSec"), r.durationSec);
  o.insert(QStringLiteral("isNew"), r.isNew);
  if (!r.note.isEmpty()) o.insert(QStringLiteral("note"), r.note);
  // Written only when true: a history read by an earlier version lists the
  // call as an incoming one.
  if (r.declined) o.insert(QStringLiteral("declined"), true);
  if (r.answeredByChat) o.insert(QStringLiteral("answeredByChat"), true);
  // A listed room is written as it always was; the other places by number.
  if (r.room == RAZ::Models::CallLog::ListedRoom)
    o.insert(QStringLiteral("room"), true);
  else if (r.room != RAZ::Models::CallLog::NoRoom)
    o.insert(QStringLiteral("room"), r.room);
  return o;
}

// A record as stored; values out of their range fall back to the plain ones
// rather than reach the history's lists.
// Where a stored communication took place; anything unknown is a
// communication with one person.
int roomOf(const QJsonValue& v, int kind) {
  using RAZ::Models::CallLog;
  // Only a chat can have been in a listed room or with several people; a
  // personal room has its conference too.
  if (v.isBool())
    return v.toBool() && kind == CallLog::Chat ? CallLog::ListedRoom : CallLog::NoRoom;
  const int room = v.toInt(CallLog::NoRoom);
  switch (room) {
    case CallLog::OwnPersonalRoom:
    case CallLog::PersonalRoom:
      return room;
    case CallLog::ListedRoom:
    case CallLog::GroupChat:
      return kind == CallLog::Chat ? room : CallLog::NoRoom;
    default:
      return CallLog::NoRoom;
  }
}

Record fromJson(const QJsonObject& o) {
  Record r;
  r.contactId = o.value(QStringLiteral("contactId")).toInt();
  r.address = o.value(QStringLiteral("address")).toString();
  r.name = o.value(QStringLiteral("name")).toString();
  const int direction = o.value(QStringLiteral("direction")).toInt();
  r.direction =
      direction >= RAZ::Models::CallLog::Incoming && direction <= RAZ::Models::CallLog::Missed
          ? direction
          : RAZ::Models::CallLog::Incoming;
  const int kind = o.value(QStringLiteral("kind")).toInt();
  r.kind = kind >= RAZ::Models::CallLog::Audio && kind <= RAZ::Models::CallLog::Chat
               ? kind
               : RAZ::Models::CallLog::Audio;
  r.start = QDateTime::fromString(o.value(QStringLiteral("start")).toString(), Qt::ISODateWithMs)
                .toLocalTime();
  r.durationSec = qMax(0, o.value(QStringLiteral("durationSec")).toInt());
  r.isNew = o.value(QStringLiteral("isNew")).toBool();
  r.note = o.value(QStringLiteral("note")).toString();
  // Only an incoming call can have been declined.
  r.declined = r.direction == RAZ::Models::CallLog::Incoming &&
               r.kind != RAZ::Models::CallLog::Chat && o.value(QStringLiteral("declined")).toBool();
  r.answeredByChat = r.direction == RAZ::Models::CallLog::Incoming &&
                     r.kind != RAZ::Models::CallLog::Chat && !r.declined &&
                     o.value(QStringLiteral("answeredByChat")).toBool();
  r.room = roomOf(o.value(QStringLiteral("room")), r.kind);
  return r;
}

// Own addresses are compared as the service does: without regard to case.
QString ownerKey(const QString& address) { return address.trimmed().toLower(); }

// When a stored record began, to tell the newest; an unknown time is the
// oldest.
qint64 startOf(const QJsonObject& o) {
  const QString text = o.value(QStringLiteral("start")).toString();
  // What this program writes ("2024-05-06T07:08:09.010Z") is read at once:
  // a long history holds a hundred thousand of them.
  static const char form[] = "dddd-dd-ddTdd:dd:dd.dddZ";
  bool written = text.size() == int(sizeof form) - 1;
  for (int i = 0; written && i < text.size(); ++i)
    written = form[i] == 'd' ? text.at(i).isDigit() : text.at(i) == QLatin1Char(form[i]);
  if (written) {
    const auto number = [&text](int from, int length) {
      int n = 0;
      for (int i = from; i < from + length; ++i) n = n * 10 + text.at(i).digitValue();
      return n;
    };
    const QDate day(number(0, 4), number(5, 2), number(8, 2));
    const QTime time(number(11, 2), number(14, 2), number(17, 2), number(20, 3));
    if (day.isValid() && time.isValid())
      return (day.toJulianDay() - QDate(1970, 1, 1).toJulianDay()) * 86400000 +
             time.msecsSinceStartOfDay();
  }
  const QDateTime start = QDateTime::fromString(text, Qt::ISODateWithMs);
  return start.isValid() ? start.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
}

// Reads the JSON text `s` from `i` on, structure only: the text is known to
// be valid JSON (it was parsed before).
struct JsonScan {
  const QByteArray& s;
  int i = 0;

  bool at(char c) const { return i < s.size() && s.at(i) == c; }
  void space() {
    while (i < s.size() &&
           (s.at(i) == ' ' || s.at(i) == '\n' || s.at(i) == '\r' || s.at(i) == '\t'))
      ++i;
  }
  // A string: its text between the quotes, escapes as written.
  bool string(QByteArray* text) {
    space();
    if (!at('"')) return false;
    const int from = ++i;
    // Most of a history's text is in strings: their ends are looked for,
    // not walked to.
    const char* d = s.constData();
    for (;;) {
      const void* quote = std::memchr(d + i, '"', size_t(s.size() - i));
      if (!quote) return false;
      i = int(static_cast<const char*>(quote) - d);
      int escapes = 0;
      while (i - escapes > from && d[i - escapes - 1] == '\\') ++escapes;
      if (escapes % 2 == 0) break;
      ++i;
    }
    if (text) *text = s.mid(from, i - from);
    ++i;
    return true;
  }
  bool value() {
    space();
    if (at('"')) return string(nullptr);
    if (at('{') || at('[')) {
      int depth = 0;
      do {
        if (at('"')) {
          if (!string(nullptr)) return false;
          continue;
        }
        if (at('{') || at('[')) ++depth;
        if (at('}') || at(']')) --depth;
        ++i;
      } while (depth > 0 && i < s.size());
      return depth == 0;
    }
    while (i < s.size() && !strchr(",]} \t\r\n", s.at(i))) ++i;
    return true;
  }
  // Into the value of `key` of the object that begins here.
  bool member(const QByteArray& key) {
    space();
    if (!at('{')) return false;
    ++i;
    for (;;) {
      QByteArray name;
      if (!string(&name)) return false;
      space();
      if (!at(':')) return false;
      ++i;
      if (name == key) return true;
      if (!value()) return false;
      space();
      if (!at(',')) return false;
      ++i;
    }
  }
};

// Where each entry of the history of `owner` lies in a database's text, in
// order; empty when that cannot be told (an owner written with escapes).
QVector<QPair<int, int>> historyRanges(const QByteArray& raw, const QByteArray& owner) {
  JsonScan scan{raw};
  QVector<QPair<int, int>> ranges;
  if (!scan.member(kHistories.toUtf8()) || !scan.member(owner)) return ranges;
  scan.space();
  if (!scan.at('[')) return ranges;
  ++scan.i;
  scan.space();
  if (scan.at(']')) return ranges;
  for (;;) {
    scan.space();
    const int from = scan.i;
    if (!scan.value()) return {};
    ranges << qMakePair(from, scan.i);
    scan.space();
    if (scan.at(']')) return ranges;
    if (!scan.at(',')) return {};
    ++scan.i;
  }
}

// The line of `file` around `at` (without its end), with where it starts.
// A line holds one move: up to its records, read whole.
QByteArray lineAround(QFile& file, qint64 at, qint64* start) {
  const qint64 piece = 64 * 1024;
  qint64 from = at;
  // Back to the end of the line before, a piece at a time.
  while (from > 0) {
    const qint64 begin = qMax<qint64>(0, from - piece);
    if (!file.seek(begin)) return QByteArray();
    const QByteArray text = file.read(from - begin);
    const int newline = text.lastIndexOf('\n');
    if (newline >= 0) {
      from = begin + newline + 1;
      break;
    }
    from = begin;
  }
  QByteArray line;
  if (!file.seek(from)) return QByteArray();
  for (;;) {
    const QByteArray text = file.read(piece);
    const int newline = text.indexOf('\n');
    line += newline >= 0 ? text.left(newline) : text;
    if (newline >= 0 || text.size() < piece) break;
  }
  *start = from;
  return line;
}

// Whether `line` is a move written whole: its records end it, so a line cut
// short by an end of the program or a full disk is no move at all, whatever
// its head says.
bool wholeMove(const QByteArray& line, const QByteArray& id) {
  const QJsonObject move = QJsonDocument::fromJson(line).object();
  return move.value(QStringLiteral("records")).isArray() &&
         (id.isEmpty() || move.value(QStringLiteral("move")).toString().toUtf8() == id);
}

// Whether the file of older records holds the move `id` whole: looked for
// from its end, where the last move lies, a piece at a time. Its mark alone
// is no proof: the head of a move is written before its records.
bool olderHolds(const QString& path, const QByteArray& id) {
  const QFileInfo info(path);
  if (!info.isFile()) return false;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray needle = "\"move\":\"" + id + '"';
  const qint64 piece = 1024 * 1024;
  qint64 end = file.size();
  while (end > 0) {
    const qint64 from = qMax<qint64>(0, end - piece);
    // Each piece reaches into the next, so a mark across two is found.
    const qint64 length = qMin<qint64>(end - from + needle.size(), file.size() - from);
    if (!file.seek(from)) return false;
    const QByteArray text = file.read(length);
    for (int at = text.lastIndexOf(needle); at >= 0;
         at = at > 0 ? text.lastIndexOf(needle, at - 1) : -1) {
      qint64 start = 0;
      if (wholeMove(lineAround(file, from + at, &start), id)) return true;
    }
    end = from;
  }
  return false;
}

}  // namespace

Comms::Comms(QObject* parent) : QObject(parent) {
  m_saveTimer = new QTimer(this);
  m_saveTimer->setSingleShot(true);
  m_saveTimer->setInterval(0);
  connect(m_saveTimer, &QTimer::timeout, this, [this] { save(); });
  m_retryTimer = new QTimer(this);
  m_retryTimer->setObjectName(QStringLiteral("historyRetry"));
  m_retryTimer->setSingleShot(true);
  m_retryTimer->setInterval(kRetryMs);
  connect(m_retryTimer, &QTimer::timeout, this, [this] { save(); });
}

Comms::~Comms() {
  // The last attempt: nobody is left to be told of its failure.
  const QSignalBlocker quiet(this);
  if (m_saveTimer->isActive() || m_pending) save();
}

bool Comms::Initialize(const QString& path,
                       TP::Core::Refcounting::SmartPtr<RAZ::Adapters::FactoryPtr> factory,
                       RAZ::MediaEngine::CallControllerBase* callController) {
  Q_UNUSED(callController);
  reset();
  if (path.isEmpty() || !factory) {
    TP_LOG("RAZ::Databases::Comms::Initialize", TP::Core::Logging::LevelError)
        << "No database " << (path.isEmpty() ? "path" : "adapter factory");
    return false;
  }
  const QFileInfo info(path);
  // A folder made here holds the history: the user's alone, as the data folder.
  if (!RAZ::Utils::makePrivatePath(info.absolutePath())) {
    TP_LOG("RAZ::Databases::Comms::Initialize", TP::Core::Logging::LevelError)
        << "Cannot create the folder of the database " << path;
    return false;
  }
  m_factory = factory;
  m_path = info.absoluteFilePath();
  // A copy half-written when the program was killed is of no use now.
  RAZ::Utils::FileWrites::removeLeftovers(m_path);
  load();
  // A database that is not there yet is there from now on, empty.
  const bool present = QFileInfo::exists(m_path) && QFileInfo(m_path).size() > 0;
  if (!present && !save()) {
    m_factory = nullptr;
    m_path.clear();
    m_records.clear();
    m_others = QJsonObject();
    m_stored = false;
    return false;
  }
  emit databaseChanged();
  return true;
}

QString Comms::ownAddress() const { return m_factory ? m_factory->ownAddress() : QString(); }

void Comms::reset() {
  if (m_saveTimer->isActive() || m_pending) save();
  m_saveTimer->stop();
  m_retryTimer->stop();
  m_pending = false;
  if (m_log) disconnect(m_log, nullptr, this, nullptr);
  m_log = nullptr;
  m_records.clear();
  m_others = QJsonObject();
  m_stored = false;
  m_othersMoving = QJsonObject();
  m_trimmed = false;
  m_olderFromFile = 0;
  m_olderToTell = 0;
  m_olderRead = QJsonArray();
  m_olderIds.clear();
  m_factory = nullptr;
  m_loadProblem = LoadProblem::None;
  m_loadProblemDetail.clear();
  m_keptAs.clear();
  m_saveBlocked = false;
  setPath(QString());
}

void Comms::setPath(const QString& path) {
  if (m_path == path) return;
  m_path = path;
  emit databaseChanged();
}

void Comms::keepUnreadFile(LoadProblem problem, const QString& detail) {
  m_loadProblem = problem;
  m_loadProblemDetail = detail;
  QString aside = m_path + QStringLiteral(".unreadable");
  // An earlier unreadable file may hold what this one lost: never replace it.
  if (QFileInfo::exists(aside) || QFileInfo(aside).isSymLink())
    aside += QLatin1Char('.') +
             QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmsszzz"));
  // A plain rename: it works for a file we may not read and for a folder.
  const bool moved =
      std::rename(QFile::encodeName(m_path).constData(), QFile::encodeName(aside).constData()) == 0;
  m_saveBlocked = !moved;
  m_keptAs = moved ? aside : m_path;
  TP_LOG("RAZ::Databases::Comms::load", TP::Core::Logging::LevelError)
      << "The communications database " << m_path << " could not be read ("
      << static_cast<int>(problem) << ": " << detail << "); "
      << (moved ? "kept aside as " + aside
                : QStringLiteral("it could not be moved aside and is never written over"));
}

void Comms::load() {
  const QFileInfo info(m_path);
  // A dangling link or anything else in the file's place counts as there.
  if (!info.exists() && !info.isSymLink()) return;
  QFile file(m_path);
  if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
    keepUnreadFile(LoadProblem::CannotOpen,
                   info.isFile() ? file.errorString() : QStringLiteral("not a file"));
    return;
  }
  if (file.size() > kMaxFileSize) {
    file.close();
    keepUnreadFile(LoadProblem::TooLarge, QString::number(info.size()));
    return;
  }
  const QByteArray raw = file.readAll();
  const bool readWell = file.error() == QFileDevice::NoError;
  const QString readError = file.errorString();
  file.close();
  if (!readWell) {
    keepUnreadFile(LoadProblem::CannotOpen, readError);
    return;
  }
  // Earlier versions left an empty file: no history was ever kept in it.
  if (raw.isEmpty()) return;
  QJsonParseError error{};
  const QJsonDocument doc = QJsonDocument::fromJson(raw, &error);
  if (!doc.isObject() || doc.object().value(kVersion).toInt() != kFormatVersion ||
      !doc.object().value(kHistories).isObject()) {
    keepUnreadFile(LoadProblem::NotADatabase,
                   error.error != QJsonParseError::NoError ? error.errorString() : QString());
    return;
  }
  m_others = doc.object().value(kHistories).toObject();
  m_othersMoving = doc.object().value(kMoving).toObject();
  const QString owner = ownerKey(ownAddress());
  // A move the program was ended in: the file of older records holds it
  // already, or it is made again (at the first write).
  const QJsonObject moving = m_othersMoving.take(owner).toObject();
  const QJsonArray movingRecords = moving.value(QStringLiteral("records")).toArray();
  if (!movingRecords.isEmpty()) {
    const QByteArray id = moving.value(QStringLiteral("id")).toString().toUtf8();
    if (id.isEmpty() || !olderHolds(olderPath(), id)) {
      for (const QJsonValue& r : movingRecords)
        if (r.isObject()) m_olderRead.append(r);
    }
    // Either way the database is written again without it.
    m_trimmed = true;
  }
  const QJsonValue mine = m_others.take(owner);
  // Without a history of the user's, a move left is still made: at the
  // first write, which comes at once (keepHistory).
  if (!mine.isArray()) return;
  const QJsonArray stored = mine.toArray();
  QList<QJsonObject> records;
  QList<int> positions;  // of each record in the file's list
  for (int i = 0; i < stored.size(); ++i) {
    if (!stored.at(i).isObject()) continue;
    records << stored.at(i).toObject();
    positions << i;
  }
  // Only the newest are read: each costs time at every sign-in. A file that
  // holds more (from before the history was bounded, or not in time order)
  // has the others moved aside now, and is written again bounded as soon as
  // the history is kept (keepHistory).
  QVector<bool> kept(records.size(), true);
  if (records.size() > RAZ::Models::CallLog::kKeptRecords) {
    QVector<qint64> starts;
    starts.reserve(records.size());
    for (const QJsonObject& o : qAsConst(records)) starts << startOf(o);
    kept = RAZ::Models::CallLog::keptByTime(starts);
  }
  QList<int> older;
  for (int i = 0; i < records.size(); ++i) {
    if (kept.at(i))
      m_records.append(fromJson(records.at(i)));
    else
      older << i;
  }
  if (!older.isEmpty()) {
    m_trimmed = true;
    QList<int> olderPositions;
    for (int i : qAsConst(older)) olderPositions << positions.at(i);
    if (moveOlderAtLoad(raw, olderPositions, stored.size())) {
      m_olderToTell = older.size();
    } else {
      // Moved at the first write, which comes at once (keepHistory).
      m_olderFromFile = older.size();
      for (int i : qAsConst(older)) m_olderRead.append(records.at(i));
    }
  }
  // The history as read counts as stored, even when it holds no record.
  m_stored = true;
}

void Comms::keepHistory(RAZ::Models::CallLog* log) {
  if (m_log) disconnect(m_log, nullptr, this, nullptr);
  m_log = log;
  m_olderIds.clear();
  if (!log || !hasDatabase()) return;
  if (m_stored) {
    log->replaceAll(m_records);
    if (m_trimmed) scheduleSave();
  } else {
    // Nothing stored for the user yet: the service's list is the start.
    m_records = log->records();
    scheduleSave();
  }
  connect(log, &RAZ::Models::CallLog::recordAdded, this, &Comms::historyChanged);
  connect(log, &RAZ::Models::CallLog::recordChanged, this, &Comms::historyChanged);
  connect(log, &RAZ::Models::CallLog::recordsReplaced, this, &Comms::historyChanged);
}

void Comms::historyChanged() {
  // The records are copied at each change: the list may be gone by the time
  // the write is made (the session ends in the same turn).
  if (m_log) m_records = m_log->records();
  scheduleSave();
}

void Comms::scheduleSave() {
  if (!hasDatabase()) return;
  m_pending = true;
  m_saveTimer->start();
}

bool Comms::save() {
  m_saveTimer->stop();
  if (!hasDatabase()) return false;
  if (m_saveBlocked) {
    // Nothing can be written until the unread file is dealt with.
    m_pending = false;
    TP_LOG("RAZ::Databases::Comms::save", TP::Core::Logging::LevelError)
        << "The unreadable database is still in place: not overwritten";
    return false;
  }
  if (m_olderToTell > 0) {
    const int moved = m_olderToTell;
    m_olderToTell = 0;
    emit historyMovedAside(moved, olderPath());
  }
  // What goes beyond the newest is moved to the file of older records.
  // The database is written first, holding the move under a mark of its
  // own; then the move is appended with that mark. Ended between the two,
  // the next start finds the mark in the file of older records (the move
  // is not made again) or not (it is made): nothing is lost, nothing is
  // written there twice.
  QList<Record> older;
  const QList<Record> kept = RAZ::Models::CallLog::newestKept(m_records, &older);
  QJsonArray moving = m_olderRead;
  QList<int> movingIds;
  for (const Record& r : qAsConst(older)) {
    if (m_olderIds.contains(r.id)) continue;
    moving.append(toJson(r));
    movingIds << r.id;
  }
  const QString owner = ownerKey(ownAddress());
  const QString moveId =
      moving.isEmpty() ? QString() : QUuid::createUuid().toString(QUuid::WithoutBraces);
  QJsonObject histories = m_others;
  QJsonArray records;
  for (const Record& r : kept) records.append(toJson(r));
  histories.insert(owner, records);
  QJsonObject root;
  root.insert(kVersion, kFormatVersion);
  root.insert(kHistories, histories);
  QJsonObject movingByOwner = m_othersMoving;
  if (!moving.isEmpty())
    movingByOwner.insert(
        owner, QJsonObject{{QStringLiteral("id"), moveId}, {QStringLiteral("records"), moving}});
  if (!movingByOwner.isEmpty()) root.insert(kMoving, movingByOwner);
  const QByteArray text = QJsonDocument(root).toJson(QJsonDocument::Compact);

  // Written whole into a temporary that is the user's alone from its first
  // byte, then renamed over the database: a failure leaves the old one.
  const RAZ::Utils::FailureWatch watch;
  if (!RAZ::Utils::FileWrites::replace(m_path, text)) {
    TP_LOG("RAZ::Databases::Comms::save", TP::Core::Logging::LevelError)
        << "Cannot write the communications database " << m_path
        << (m_pending ? ": the changes stay pending" : "");
    // What could not be written is written at the next change, on the
    // timer, or when the database closes: nothing of it is dropped.
    if (m_pending) {
      m_retryTimer->start();
      emit saveFailed(watch.failureShown());
    }
    return false;
  }
  for (int id : qAsConst(movingIds)) m_olderIds.insert(id);
  if (!moving.isEmpty()) {
    bool created = false;
    const RAZ::Utils::FailureWatch olderWatch;
    if (appendOlder(QJsonDocument(moving).toJson(QJsonDocument::Compact), moveId.toUtf8(),
                    &created)) {
      const int fromFile = m_olderFromFile;
      m_olderFromFile = 0;
      m_olderRead = QJsonArray();
      if (fromFile > 0 || created) emit historyMovedAside(moving.size(), olderPath());
    } else {
      // The database keeps them, and they are moved at the next write.
      m_olderRead = moving;
      emit olderNotSaved(olderWatch.failureShown());
    }
  }
  m_pending = false;
  m_retryTimer->stop();
  return true;
}

QString Comms::olderPath() const {
  return m_path.isEmpty() ? QString() : m_path + QStringLiteral(".older");
}

bool Comms::moveOlderAtLoad(const QByteArray& raw, const QList<int>& older, int records) {
  const QVector<QPair<int, int>> ranges = historyRanges(raw, ownerKey(ownAddress()).toUtf8());
  if (ranges.size() != records) {
    TP_LOG("RAZ::Databases::Comms::load", TP::Core::Logging::LevelWarning)
        << "The older records are moved aside at the next write";
    return false;
  }
  QByteArray text;
  text.reserve(int(qMin<qint64>(raw.size(), std::numeric_limits<int>::max() / 2)));
  text += '[';
  for (int i = 0; i < older.size(); ++i) {
    if (i) text += ',';
    const QPair<int, int>& r = ranges.at(older.at(i));
    text.append(raw.constData() + r.first, r.second - r.first);
  }
  text += ']';
  // Its mark is its text's digest: a start ended after the move but before
  // the database was written without them finds the same records, the
  // same mark in the file of older records, and does not move them again.
  const QByteArray mark = QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex();
  if (olderHolds(olderPath(), mark)) return true;
  bool created = false;
  return appendOlder(text, mark, &created);
}

bool Comms::appendOlder(const QByteArray& records, const QByteArray& id, bool* created) {
  const QString path = olderPath();
  const QFileInfo info(path);
  const bool missing = !info.exists() && !info.isSymLink();
  QFile file(path);
  QString reason;
  bool open = false;
  if (missing) {
    open = RAZ::Utils::FileWrites::createExclusive(file, 0600, &reason);
  } else if (!info.isFile()) {
    // Opening anything else (a pipe) could wait for ever.
    reason = QStringLiteral("not a file");
  } else {
    open = file.open(QIODevice::ReadWrite | QIODevice::Append);
    if (!open) reason = file.errorString();
    // Only ever the user's, whatever made it otherwise.
    if (open) file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  }
  if (!open) {
    RAZ::Utils::FileWrites::recordFailure(path, reason);
    TP_LOG("RAZ::Databases::Comms::appendOlder", TP::Core::Logging::LevelError)
        << "Cannot open " << path << " (" << reason << "): the database keeps its older records";
    return false;
  }
  // A move cut short by an end of the program (its records never whole)
  // is no move: it is made again from the database, so its remains go.
  qint64 before = file.size();
  QByteArray head;
  if (before > 0 && file.seek(before - 1)) {
    char last = 0;
    if (file.getChar(&last) && last != '\n') {
      qint64 start = 0;
      const QByteArray line = lineAround(file, before - 1, &start);
      if (!wholeMove(line, QByteArray()) && file.resize(start))
        before = start;
      else
        head += '\n';
    }
  }
  // Nothing was kept there yet (a write that failed left it as it was).
  *created = before == 0;
  file.seek(before);
  const QByteArray owner =
      QJsonDocument(QJsonArray{ownerKey(ownAddress())}).toJson(QJsonDocument::Compact);
  head += "{\"owner\":" + owner.mid(1, owner.size() - 2) + ",\"move\":\"" + id + "\",\"records\":";
  bool written = RAZ::Utils::FileWrites::write(file, head, &reason, path) &&
                 RAZ::Utils::FileWrites::write(file, records, &reason, path) &&
                 RAZ::Utils::FileWrites::write(file, "}\n", &reason, path);
#ifdef Q_OS_UNIX
  if (written && ::fsync(file.handle()) != 0) {
    written = false;
    RAZ::Utils::FileWrites::recordFailure(path, QString::fromLocal8Bit(std::strerror(errno)));
  }
#endif
  // An append that failed is undone: the move stays in the database, and
  // what was written of it is no move a later start could take as made.
  if (!written) {
    const bool undone = file.resize(before);
    if (undone && before == 0 && missing) {
      file.close();
      QFile::remove(path);
    }
  }
  if (!written)
    TP_LOG("RAZ::Databases::Comms::appendOlder", TP::Core::Logging::LevelError)
        << "Cannot write " << path << ": the database keeps its older records";
  return written;
}

}  // namespace Databases
}  // namespace RAZ
