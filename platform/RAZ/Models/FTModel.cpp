#include "RAZ/Models/FTModel.h"

#include <QMetaMethod>
#include <QUuid>

#include <TP/Core/Logging.h>

#include "RAZ/Models/ChatModel.h"

namespace RAZ {
namespace Models {

using RAZ::Data::FTAdapter;

FTModel::FTModel(QObject* parent) : QObject(parent) {}

QString FTModel::newTransferId() {
  // Transfers kept from earlier runs come back with their ids: a count
  // started afresh at every run would give a new transfer an old one's id.
  return QStringLiteral("ft-") + QUuid::createUuid().toString(QUuid::Id128);
}

FTModel::~FTModel() = default;

FTAdapter* FTModel::getFt(const QString& id) const {
  for (const auto& t : m_transfers)
    if (t && t->getId() == id) return t;
  return nullptr;
}

FTAdapter* FTModel::getLastFt() const {
  for (int i = m_transfers.size() - 1; i >= 0; --i)
    if (m_transfers.at(i)) return m_transfers.at(i);
  return nullptr;
}

QList<FTAdapter*> FTModel::getTransfersFrom(int age) const {
  // A chat's files go with its messages: the same periods, the recent
  // conversation included.
  const QDateTime from = RAZ::Models::ChatModel::cutOff(age);
  QList<FTAdapter*> out;
  for (const auto& t : m_transfers)
    if (t && (!from.isValid() || t->getTime() >= from)) out << t;
  return out;
}

void FTModel::addTransfer(FTAdapter* transfer) {
  if (!transfer) return;
  transfer->setParent(this);
  m_transfers.append(transfer);
  emit newFTAdded(transfer);
}

void FTModel::addHistory(FTAdapter* transfer) {
  if (!transfer) return;
  if (getFt(transfer->getId())) {
    delete transfer;
    return;
  }
  transfer->setParent(this);
  int at = m_transfers.size();
  while (at > 0 &&
         (!m_transfers.at(at - 1) || transfer->getTime() < m_transfers.at(at - 1)->getTime()))
    --at;
  m_transfers.insert(at, transfer);
}

void FTModel::deleteHistory() {
  for (const auto& t : qAsConst(m_transfers))
    if (t) t->deleteLater();
  m_transfers.clear();
}

void FTModel::acceptFtClicked(const QVariant& id) {
  FTAdapter* ft = getFt(id.toString());
  if (!ft) {
    TP_LOG("RAZ::Models::FTModel::acceptFtClicked", TP::Core::Logging::LevelWarning)
        << "No transfer " << id.toString();
    return;
  }
  static const QMetaMethod ask = QMetaMethod::fromSignal(&FTModel::askSaveLocation);
  if (ft->getDirection() == FTAdapter::Receiving && isSignalConnected(ask)) {
    connect(ft, &FTAdapter::accepted, this, &FTModel::onTransferAccepted, Qt::UniqueConnection);
    emit askSaveLocation(ft);
    return;
  }
  emit acceptRequested(ft);
}

void FTModel::onTransferAccepted() {
  if (auto* ft = qobject_cast<FTAdapter*>(sender())) emit acceptRequested(ft);
}

void FTModel::cancelFtClicked(const QVariant& id) {
  FTAdapter* ft = getFt(id.toString());
  if (!ft) {
    TP_LOG("RAZ::Models::FTModel::cancelFtClicked", TP::Core::Logging::LevelWarning)
        << "No transfer " << id.toString();
    return;
  }
  ft->cancel();
}

}  // namespace Models
}  // namespace RAZ
