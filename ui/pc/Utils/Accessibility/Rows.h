#pragma once

#include <QList>

class QAccessibleInterface;
class QQuickItem;

// The rows of a list that names them all to a reader, drawn or not.
namespace Utils {
namespace Accessibility {

// A list whose scene names every row of its model, drawn or not (by a
// function accessibleRow(rowData) giving its name, and a model role
// "accessibleHeadingRole" that is true of a heading: the contact list),
// lists them all to a reader as Qt's item views do: its size is its
// model's, and each row's place is its row. A list draws only the rows in
// view, and a reader counting what is drawn hears "7 items" of 13.
bool namesItsRows(QQuickItem* item);

int rowCount(QQuickItem* list);

// The drawn item of a row of such a list, when it has one a reader sees.
QQuickItem* drawnRow(QQuickItem* list, int row);

// What such a list holds for a reader besides its rows: what comes before
// them (its header) and after (what it says when empty).
struct RowsAround {
  QList<QQuickItem*> before, after;
};
RowsAround rowsAround(QQuickItem* list);

// What rowsAround(list).before holds, from the header alone.
QList<QQuickItem*> rowsBefore(QQuickItem* list);

// The interface of an undrawn row, made once per row and list and kept
// while the list lives (a reader holds it by its id).
QAccessibleInterface* undrawnRow(QQuickItem* list, int row);

// Whether `iface` is an undrawn row's, and then of which list and row.
bool isUndrawnRow(const QAccessibleInterface* iface, QQuickItem** list, int* row);

}  // namespace Accessibility
}  // namespace Utils
