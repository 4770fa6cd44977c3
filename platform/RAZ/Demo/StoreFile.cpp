#include "RAZ/Demo/StoreFile.h"

#include <QDataStream>
#include <QMetaType>
#include <QSet>
#include <QVector>
#include <QtEndian>

namespace RAZ {
namespace Demo {
namespace StoreFile {

namespace {

const char kMagic[] = "zent-demo-service";
const int kVersion = 1;
const QDataStream::Version kStreamVersion = QDataStream::Qt_5_15;
const quint32 kNull = 0xFFFFFFFFu;

// Walks the bytes as Qt's data stream (version 5.15) writes a store, one
// value at a time with a stack of its own in place of recursion.
class Walk {
 public:
  explicit Walk(const QByteArray& bytes) : m_at(bytes.constData()), m_left(bytes.size()) {}

  bool store() {
    qint32 version = 0;
    if (!byteArray(kMagic) || !number(version) || version != kVersion) return false;
    return container(true) && values();
  }

 private:
  struct Open {
    quint32 left;
    bool keyed;  // a map's entries each begin with their key
    // A map's keys so far, as their bytes: Qt reads a key met twice into a
    // map holding both, which the store never writes, and which is written
    // back in another order than it was read.
    QSet<QByteArray> keys;
  };

  bool skip(qint64 n) {
    if (n < 0 || n > m_left) return false;
    m_at += n;
    m_left -= n;
    return true;
  }

  template <typename T>
  bool number(T& value) {
    if (m_left < qint64(sizeof(T))) return false;
    value = qFromBigEndian<T>(m_at);
    return skip(sizeof(T));
  }

  bool byteArray(const char* expected = nullptr) {
    quint32 size = 0;
    if (!number(size)) return false;
    if (size == kNull) return !expected;
    if (expected && (size != qstrlen(expected) || m_left < size ||
                     QByteArray::fromRawData(m_at, int(size)) != expected))
      return false;
    return skip(size);
  }

  // A text; its bytes in `bytes` when asked for (a null text reads as an
  // empty one, as Qt compares them).
  bool string(QByteArray* bytes = nullptr) {
    quint32 size = 0;
    if (!number(size)) return false;
    if (size == kNull) return true;
    // Two bytes a character: an odd length is no text.
    if (size % 2 != 0 || m_left < size) return false;
    if (bytes) *bytes = QByteArray(m_at, int(size));
    return skip(size);
  }

  bool container(bool keyed) {
    quint32 count = 0;
    if (!number(count) || m_open.size() >= kMaxDepth) return false;
    m_open.append({count, keyed, {}});
    return true;
  }

  // One value with its type and null mark; a container opens.
  bool variant() {
    quint32 type = 0;
    qint8 null = 0;
    if (!number(type) || !number(null)) return false;
    switch (type) {
      case QMetaType::UnknownType:
        return true;
      case QMetaType::Bool:
      case QMetaType::Char:
      case QMetaType::SChar:
      case QMetaType::UChar:
        return skip(1);
      case QMetaType::QChar:
      case QMetaType::Short:
      case QMetaType::UShort:
        return skip(2);
      case QMetaType::Int:
      case QMetaType::UInt:
      case QMetaType::QTime:
        return skip(4);
      case QMetaType::LongLong:
      case QMetaType::ULongLong:
      case QMetaType::Long:
      case QMetaType::ULong:
      case QMetaType::Double:
      case QMetaType::Float:  // as a double: the stream's default precision
      case QMetaType::QDate:
        return skip(8);
      case QMetaType::QDateTime: {
        qint8 timeSpec = 0;
        if (!skip(12) || !number(timeSpec)) return false;
        // The service keeps its times in local time or UTC. A time in a
        // named zone could name one this system does not know, and Qt
        // crashes writing such a time back: the store would crash every
        // start at its first change.
        return timeSpec == Qt::LocalTime || timeSpec == Qt::UTC;
      }
      case QMetaType::QString:
        return string();
      case QMetaType::QByteArray:
      case QMetaType::QUrl:
        return byteArray();
      case QMetaType::QStringList: {
        quint32 count = 0;
        if (!number(count)) return false;
        // Each string takes four bytes at least: a count beyond the file
        // ends at its end.
        for (quint32 i = 0; i < count; ++i)
          if (!string()) return false;
        return true;
      }
      // A hash is never stored: Qt reads it in an order its seed decides.
      case QMetaType::QVariantMap:
        return container(true);
      case QMetaType::QVariantList:
        return container(false);
      default:
        // Nothing else is ever stored; a type read by name could be anything.
        return false;
    }
  }

  bool values() {
    while (!m_open.isEmpty()) {
      Open& open = m_open.last();
      if (open.left == 0) {
        m_open.removeLast();
        continue;
      }
      --open.left;
      if (open.keyed) {
        QByteArray key;
        if (!string(&key) || open.keys.contains(key)) return false;
        open.keys.insert(key);
      }
      if (!variant()) return false;
    }
    return true;
  }

  const char* m_at;
  qint64 m_left;
  QVector<Open> m_open;
};

}  // namespace

bool read(const QByteArray& bytes, QVariantMap& data) {
  data.clear();
  if (bytes.size() > kMaxBytes || !Walk(bytes).store()) return false;
  QDataStream in(bytes);
  in.setVersion(kStreamVersion);
  QByteArray magic;
  qint32 version = 0;
  in >> magic >> version >> data;
  if (in.status() != QDataStream::Ok || magic != kMagic || version != kVersion) {
    data.clear();
    return false;
  }
  return true;
}

QByteArray write(const QVariantMap& data) {
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out.setVersion(kStreamVersion);
  out << QByteArray(kMagic) << qint32(kVersion) << data;
  return bytes;
}

}  // namespace StoreFile
}  // namespace Demo
}  // namespace RAZ
