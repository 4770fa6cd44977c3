#pragma once

#include <QPointer>
#include <QSortFilterProxyModel>
#include <QString>

namespace RAZ {
namespace Controllers {
class CommunicationSession;
}
}  // namespace RAZ

namespace Models {

// The contacts a call can be handed to, joined with or parked on: the list
// without the party already on the call, narrowed to the names that hold
// the typed text (any letter case). The names that begin with it, or have a
// word that does, come first, since the first row is the one Enter picks:
// "In" is Ines Haddad before Greta Lindqvist. Within each part the rows keep
// the list's order by first or last name.
class PartyPickerModel : public QSortFilterProxyModel {
  Q_OBJECT

 public:
  enum SortField { FirstName = 0, LastName = 1 };

  PartyPickerModel(RAZ::Controllers::CommunicationSession* session, SortField field,
                   QObject* parent = nullptr);

  // An empty text lists every contact.
  void setTyped(const QString& text);
  QString typed() const { return m_typed; }
  void setSortField(SortField field);

  // Whether `name`, or one of its words, begins with `text` (any letter case).
  static bool beginsWith(const QString& name, const QString& text);

 protected:
  bool filterAcceptsRow(int row, const QModelIndex& parent) const override;
  bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

 private:
  QString sortKey(const QString& name) const;

  QPointer<RAZ::Controllers::CommunicationSession> m_session;
  SortField m_field;
  QString m_typed;
};

}  // namespace Models
