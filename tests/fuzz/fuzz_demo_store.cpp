// The demo service's store as the program finds it on disk: any bytes are
// read or refused without harm (no nesting deep enough to overflow the
// stack), and a store that reads holds each key once and is written back and
// read again unchanged.
#include <QSet>
#include <QStringList>

#include <RAZ/Demo/StoreFile.h>

#include "FuzzSupport.h"

ZENT_FUZZ_APPLICATION(QCoreApplication)

using namespace RAZ::Demo;

namespace {

// What the service keeps: maps holding each key once (a map read with a key
// twice, or a hash, is written back in an order Qt's hash seed or the
// reading decides), nested no deeper than the store allows.
// `depth`: the maps and lists this value is inside, and itself when it is one.
void checkKept(const QVariant& value, int depth) {
  if (value.userType() == QMetaType::QVariantHash) ZentFuzz::fail("a hash was read", QString());
  const bool container =
      value.userType() == QMetaType::QVariantMap || value.userType() == QMetaType::QVariantList;
  if (container && depth > StoreFile::kMaxDepth)
    ZentFuzz::fail("nested deeper than kept", QString());
  if (value.userType() == QMetaType::QVariantMap) {
    const QVariantMap map = value.toMap();
    const QStringList keys = map.keys();  // a key held twice is listed twice
    if (QSet<QString>(keys.begin(), keys.end()).size() != keys.size())
      ZentFuzz::fail("a key read twice", QString());
    for (const QVariant& inner : map) checkKept(inner, depth + 1);
  } else if (value.userType() == QMetaType::QVariantList) {
    for (const QVariant& inner : value.toList()) checkKept(inner, depth + 1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 1024 * 1024) return 0;
  QVariantMap read;
  if (!StoreFile::read(ZentFuzz::bytes(data, size), read)) {
    if (!read.isEmpty()) ZentFuzz::fail("a refused store gave data", QString());
    return 0;
  }
  checkKept(read, 1);
  // Compared as written: a value that is not a number equals nothing.
  const QByteArray written = StoreFile::write(read);
  QVariantMap again;
  if (!StoreFile::read(written, again)) ZentFuzz::fail("own store not read back", QString());
  if (StoreFile::write(again) != written) ZentFuzz::fail("store changed on the way", QString());
  return 0;
}
