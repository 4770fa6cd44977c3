#include "Models/PartyPickerModel.h"

#include <RAZ/Contacts/Contacts.h>
#include <RAZ/Controllers/CommunicationSession.h>

namespace Models {

PartyPickerModel::PartyPickerModel(RAZ::Controllers::CommunicationSession* session, SortField field,
                                   QObject* parent)
    : QSortFilterProxyModel(parent), m_session(session), m_field(field) {
  setDynamicSortFilter(true);
  sort(0);
}

void PartyPickerModel::setTyped(const QString& text) {
  const QString typed = text.trimmed();
  if (typed == m_typed) return;
  m_typed = typed;
  invalidate();
}

void PartyPickerModel::setSortField(SortField field) {
  if (field == m_field) return;
  m_field = field;
  invalidate();
}

bool PartyPickerModel::beginsWith(const QString& name, const QString& text) {
  if (text.isEmpty()) return true;
  for (int i = 0; i + text.size() <= name.size(); ++i) {
    // A word begins after anything that is neither letter nor digit
    // ("Anne-Marie", "O'Neill").
    if (i > 0 && name.at(i - 1).isLetterOrNumber()) continue;
    if (name.midRef(i).startsWith(text, Qt::CaseInsensitive)) return true;
  }
  return false;
}

bool PartyPickerModel::filterAcceptsRow(int row, const QModelIndex& parent) const {
  if (!sourceModel()) return false;
  const QModelIndex index = sourceModel()->index(row, 0, parent);
  const int party = m_session ? m_session->contactId() : -1;
  if (party > 0 && index.data(RAZ::Contacts::Contacts::IdRole).toInt() == party) return false;
  return m_typed.isEmpty() ||
         index.data(Qt::DisplayRole).toString().contains(m_typed, Qt::CaseInsensitive);
}

QString PartyPickerModel::sortKey(const QString& name) const {
  const QString simple = name.simplified().toLower();
  if (m_field == FirstName) return simple;
  const int space = simple.lastIndexOf(QLatin1Char(' '));
  return space < 0 ? simple : simple.mid(space + 1) + QLatin1Char(' ') + simple.left(space);
}

bool PartyPickerModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
  const QString a = left.data(Qt::DisplayRole).toString();
  const QString b = right.data(Qt::DisplayRole).toString();
  const bool aBegins = beginsWith(a, m_typed);
  const bool bBegins = beginsWith(b, m_typed);
  if (aBegins != bBegins) return aBegins;
  const int byName = QString::localeAwareCompare(sortKey(a), sortKey(b));
  if (byName != 0) return byName < 0;
  return left.row() < right.row();
}

}  // namespace Models
