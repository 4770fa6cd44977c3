#include "Utils/Accessibility/Rows.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QHash>
#include <QJSValue>
#include <QPointer>
#include <QQuickItem>
#include <QVector>

#include "Utils/Accessibility/Common.h"

namespace Utils {
namespace Accessibility {
namespace {

QAbstractItemModel* modelOf(QQuickItem* list) {
  return list ? qobject_cast<QAbstractItemModel*>(list->property("model").value<QObject*>())
              : nullptr;
}

// The model role whose true value makes a row of such a list a heading, as
// the list names it ("accessibleHeadingRole"); -1 when it names none. Looked
// up once per model: a model may build its role names anew when asked.
const char kHeadingRole[] = "_zent_headingRole";
int headingRole(QQuickItem* list, QAbstractItemModel* model) {
  const QString name = list->property("accessibleHeadingRole").toString();
  const QVariantList known = model->property(kHeadingRole).toList();
  if (known.size() == 2 && known.at(0).toString() == name) return known.at(1).toInt();
  const int role = name.isEmpty() ? -1 : model->roleNames().key(name.toUtf8(), -1);
  model->setProperty(kHeadingRole, QVariantList{name, role});
  return role;
}

// A row of such a list that it has not drawn: named as the scene names it,
// off screen until the list scrolls to it.
class RowAccessible : public LeafAccessible {
 public:
  RowAccessible(QQuickItem* list, int row) : m_list(list), m_row(row) {}

  int row() const { return m_row; }
  QQuickItem* list() const { return m_list; }

  bool isValid() const override { return m_list && m_row < rowCount(m_list); }
  QWindow* window() const override {
    QAccessibleInterface* p = parent();
    return p ? p->window() : nullptr;
  }
  QAccessibleInterface* parent() const override {
    return m_list ? QAccessible::queryAccessibleInterface(m_list.data()) : nullptr;
  }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? name() : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return QRect(); }
  // Read from the one model role the list names for its headings, never
  // from the whole row: a reader asks every row its role as the list takes
  // the focus, and a book of 10,000 would keep the program from answering
  // for seconds.
  QAccessible::Role role() const override {
    QAbstractItemModel* model = modelOf(m_list);
    const int heading = model ? headingRole(m_list, model) : -1;
    if (heading < 0) return QAccessible::ListItem;
    return model->index(m_row, 0).data(heading).toBool() ? QAccessible::Heading
                                                         : QAccessible::ListItem;
  }
  QAccessible::State state() const override {
    QAccessible::State st;
    st.offscreen = true;
    return st;
  }

 private:
  QString name() const {
    QAbstractItemModel* model = modelOf(m_list);
    if (!model) return QString();
    const QModelIndex index = model->index(m_row, 0);
    QVariantMap data;
    const auto roles = model->roleNames();
    for (auto it = roles.begin(); it != roles.end(); ++it)
      data.insert(QString::fromLatin1(it.value()), index.data(it.key()));
    QVariant result;
    QMetaObject::invokeMethod(m_list.data(), "accessibleRow", Q_RETURN_ARG(QVariant, result),
                              Q_ARG(QVariant, data));
    if (result.userType() == qMetaTypeId<QJSValue>()) result = result.value<QJSValue>().toVariant();
    return result.toString();
  }

  QPointer<QQuickItem> m_list;
  int m_row;
};

}  // namespace

bool namesItsRows(QQuickItem* item) {
  return item->metaObject()->indexOfMethod("accessibleRow(QVariant)") >= 0;
}

int rowCount(QQuickItem* list) { return list ? list->property("count").toInt() : 0; }

QQuickItem* drawnRow(QQuickItem* list, int row) {
  QQuickItem* item = nullptr;
  QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, row));
  return item && isDrawn(item) && isAccessibleItem(item) ? item : nullptr;
}

RowsAround rowsAround(QQuickItem* list) {
  RowsAround around;
  auto* content = list->property("contentItem").value<QQuickItem*>();
  auto* header = list->property("headerItem").value<QQuickItem*>();
  QList<QQuickItem*> all;
  accessibleItems(list, &all);
  for (QQuickItem* i : qAsConst(all)) {
    if (header && (i == header || header->isAncestorOf(i)))
      around.before << i;
    else if (!content || !content->isAncestorOf(i))
      around.after << i;
  }
  return around;
}

QList<QQuickItem*> rowsBefore(QQuickItem* list) {
  QList<QQuickItem*> before;
  auto* header = list->property("headerItem").value<QQuickItem*>();
  if (!header || !isDrawn(header)) return before;
  if (isAccessibleItem(header))
    before << header;
  else
    accessibleItems(header, &before);
  return before;
}

QAccessibleInterface* undrawnRow(QQuickItem* list, int row) {
  static QHash<QQuickItem*, QVector<RowAccessible*>> made;
  auto it = made.find(list);
  if (it == made.end()) {
    it = made.insert(list, {});
    QObject::connect(list, &QObject::destroyed, [list] {
      const QVector<RowAccessible*> rows = made.take(list);
      // At exit Qt deletes every interface itself.
      if (QCoreApplication::closingDown()) return;
      for (RowAccessible* r : rows)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(r));
    });
  }
  while (it->size() <= row) it->append(new RowAccessible(list, it->size()));
  return it->at(row);
}

bool isUndrawnRow(const QAccessibleInterface* iface, QQuickItem** list, int* row) {
  auto* undrawn = dynamic_cast<const RowAccessible*>(iface);
  if (!undrawn) return false;
  *list = undrawn->list();
  *row = undrawn->row();
  return true;
}

}  // namespace Accessibility
}  // namespace Utils
