#include "Utils/Accessibility/SceneItems.h"

#include <algorithm>

#include <QAccessible>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWidget>

#include <QtQuick/private/qaccessiblequickitem_p.h>

#include "Utils/Accessibility/Common.h"
#include "Utils/Accessibility/Rows.h"
#include "libqml/items/ComboBoxAdapters.h"
#include "libqml/items/WebView.h"
#include "libqml/window/View.h"

namespace Utils {
namespace Accessibility {
namespace {

// An item of a view's scene: Qt Quick's interface, but shown or hidden as
// the user sees it. Qt Quick takes an item for hidden whenever its window
// is, and the offscreen window of a view never is shown: every item would
// be said to be hidden. Here an item is shown when its view is, it and its
// ancestors are visible and none of them is fully transparent; it is off
// screen when it lies wholly outside what its clipping ancestors and its
// view show (a row scrolled away).
//
// Qt Quick may make an item's interface before the item is placed in its
// scene (while a screen reader runs, as the scene is built), so the item's
// view is looked up when asked; an item of any other window keeps Qt
// Quick's answer.
class ItemAccessible : public QAccessibleQuickItem {
 public:
  explicit ItemAccessible(QQuickItem* item) : QAccessibleQuickItem(item) {}

  QAccessible::State state() const override {
    QAccessible::State st = QAccessibleQuickItem::state();
    // Qt Quick never says an item is disabled: a greyed button would read
    // as one to press.
    st.disabled = !item()->isEnabled();
    QML::View* view = item()->window() ? viewOfScene(item()->window()) : nullptr;
    if (!view) return st;
    st.invisible = !isShownIn(item(), view);
    st.offscreen = !st.invisible && !onScreen(view);
    // Qt Quick says so of every focus scope around the focused item too;
    // a screen reader wants the one item that takes the keys. The scene
    // keeps its own focus while the keyboard is elsewhere (another view, a
    // widget): only the view that has it has an item that does.
    st.focused = !st.invisible && view->hasFocus() && item() == focusedItem(item()->window());
    // Qt Quick has no state for what opens and closes: the scene says it
    // (a group's heading).
    if (item()->property("accessibleExpandable").toBool()) {
      st.expandable = true;
      st.expanded = item()->property("accessibleExpanded").toBool();
      st.collapsed = !st.expanded;
    }
    return st;
  }

  // Where the item is on the screen: where its view shows it. Qt Quick
  // maps through the scene's offscreen window, which stays where the view
  // first showed (before its window was framed) and never follows the
  // window as it moves: a magnifier or a reader's mouse review would point
  // beside the item.
  QRect rect() const override {
    QML::View* view = item()->window() ? viewOfScene(item()->window()) : nullptr;
    if (!view) return QAccessibleQuickItem::rect();
    const QRect qtQuick = QAccessibleQuickItem::rect();
    if (qtQuick.isNull()) return qtQuick;
    // Its size as Qt Quick gives it; its place from where the view is now.
    const QPoint inScene = item()->mapToScene(QPointF(0, 0)).toPoint();
    return QRect(view->mapToGlobal(inScene), qtQuick.size());
  }

  void doAction(const QString& name) override {
    actLater(this, item(), [name](QAccessibleInterface* iface) {
      static_cast<ItemAccessible*>(iface)->act(name);
    });
  }

  // A reader moving the focus moves the keyboard there: into the item's
  // view, and its window, as a click would. Qt Quick's moves it only within
  // the scene, and the keyboard stays where it was.
  void act(const QString& name) {
    QML::View* view = item()->window() ? viewOfScene(item()->window()) : nullptr;
    if (name != setFocusAction() || !view) {
      QAccessibleQuickItem::doAction(name);
      return;
    }
    item()->forceActiveFocus(Qt::OtherFocusReason);
    if (!view->window()->isActiveWindow()) view->activateWindow();
    view->setFocus(Qt::OtherFocusReason);
  }

  // The children a reader walks: the shown accessible items below, none
  // for a control its name describes whole; of a list that names its rows,
  // every row.
  int childCount() const override {
    if (!namesItsRows(item())) return children().size();
    const RowsAround around = rowsAround(item());
    return around.before.size() + rowCount(item()) + around.after.size();
  }
  QAccessibleInterface* child(int index) const override {
    if (namesItsRows(item())) return rowChild(index);
    const QList<QQuickItem*> list = children();
    return index >= 0 && index < list.size() ? QAccessible::queryAccessibleInterface(list.at(index))
                                             : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child) return -1;
    if (namesItsRows(item())) return indexOfRowChild(child);
    return children().indexOf(qobject_cast<QQuickItem*>(child->object()));
  }
  // The nearest accessible item above, or the scene when that is the root
  // item its view speaks for.
  QAccessibleInterface* parent() const override {
    QAccessibleInterface* parent = QAccessibleQuickItem::parent();
    QML::View* view = item()->window() ? viewOfScene(item()->window()) : nullptr;
    if (parent && view && parent->object() && parent->object() == namedRoot(view))
      return QAccessible::queryAccessibleInterface(item()->window());
    return parent;
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value && hasOwnText()) return content();
    const QString text = QAccessibleQuickItem::text(t);
    // Qt Quick keeps a password field's name to itself, though the name
    // says what the field is for, never what it holds: the scene gives it
    // again as the field's own "accessibleName".
    if (t == QAccessible::Name && text.isEmpty())
      return item()->property("accessibleName").toString();
    return text;
  }
  QVariant currentValue() const override {
    if (isPasswordInput(item())) return content();
    return QAccessibleQuickItem::currentValue();
  }

  // A password's text is its dots; a transcript's is what its page shows;
  // a combo box's what its field shows (the name typed at sign-in).
  QString text(int startOffset, int endOffset) const override {
    if (!hasOwnText()) return QAccessibleQuickItem::text(startOffset, endOffset);
    return content().mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override {
    if (!hasOwnText()) return QAccessibleQuickItem::characterCount();
    return content().size();
  }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                           int* end) const override {
    if (!hasOwnText()) return QAccessibleQuickItem::textBeforeOffset(offset, type, start, end);
    return QAccessibleTextInterface::textBeforeOffset(offset, type, start, end);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                          int* end) const override {
    if (!hasOwnText()) return QAccessibleQuickItem::textAfterOffset(offset, type, start, end);
    return QAccessibleTextInterface::textAfterOffset(offset, type, start, end);
  }
  QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                       int* end) const override {
    if (!hasOwnText()) return QAccessibleQuickItem::textAtOffset(offset, type, start, end);
    return QAccessibleTextInterface::textAtOffset(offset, type, start, end);
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface && (isWebView() || isComboBox()))
      return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleQuickItem::interface_cast(t);
  }

 private:
  QList<QQuickItem*> children() const {
    QList<QQuickItem*> list;
    if (isLeafRole(role())) return list;
    accessibleItems(item(), &list);
    // A list makes its rows in whatever order it needs them (a new entry
    // at the top is made last): a reader takes them in the order shown.
    if (role() == QAccessible::List)
      std::stable_sort(list.begin(), list.end(), [](QQuickItem* a, QQuickItem* b) {
        const QPointF pa = a->mapToScene(QPointF(0, 0)), pb = b->mapToScene(QPointF(0, 0));
        return pa.y() < pb.y() || (qFuzzyCompare(pa.y(), pb.y()) && pa.x() < pb.x());
      });
    return list;
  }
  // A reader asks for every row in turn: what lies after the rows is
  // looked for only when asked for, the header alone walked for the rest.
  QAccessibleInterface* rowChild(int index) const {
    const QList<QQuickItem*> before = rowsBefore(item());
    const int rows = rowCount(item());
    if (index < 0) return nullptr;
    if (index < before.size()) return QAccessible::queryAccessibleInterface(before.at(index));
    index -= before.size();
    if (index < rows) {
      QQuickItem* drawn = drawnRow(item(), index);
      return drawn ? QAccessible::queryAccessibleInterface(drawn) : undrawnRow(item(), index);
    }
    index -= rows;
    const RowsAround around = rowsAround(item());
    return index < around.after.size()
               ? QAccessible::queryAccessibleInterface(around.after.at(index))
               : nullptr;
  }
  int indexOfRowChild(const QAccessibleInterface* child) const {
    const RowsAround around = rowsAround(item());
    const int rows = rowCount(item());
    QQuickItem* list = nullptr;
    int undrawn = -1;
    if (isUndrawnRow(child, &list, &undrawn))
      return list == item() && undrawn < rows ? around.before.size() + undrawn : -1;
    auto* object = qobject_cast<QQuickItem*>(child->object());
    if (!object) return -1;
    if (around.before.contains(object)) return around.before.indexOf(object);
    if (around.after.contains(object))
      return around.before.size() + rows + around.after.indexOf(object);
    // A drawn row: its place in the model is the index its list gave it.
    QQmlContext* context = qmlContext(object);
    bool ok = false;
    const int row = context ? context->contextProperty(QStringLiteral("index")).toInt(&ok) : -1;
    return ok && row >= 0 && row < rows && drawnRow(item(), row) == object
               ? around.before.size() + row
               : -1;
  }
  bool isWebView() const { return qobject_cast<QDeclarativeWebView2*>(item()) != nullptr; }
  // Our combo boxes are painted: Qt Quick knows of no text in them.
  bool isComboBox() const { return qobject_cast<QML::QComboBoxQmlAdapter*>(item()) != nullptr; }
  bool hasOwnText() const { return isPasswordInput(item()) || isWebView() || isComboBox(); }
  QString content() const {
    // The text of a web view item (the chat transcript) comes through its
    // engine: the program itself never calls the web engine by name.
    if (auto* web = qobject_cast<QDeclarativeWebView2*>(item())) return web->plainText();
    if (auto* combo = qobject_cast<QML::QComboBoxQmlAdapter*>(item())) return combo->text();
    return item()->property("displayText").toString();
  }
  bool onScreen(QML::View* view) const {
    const QRectF own = item()->mapRectToScene(QRectF(0, 0, item()->width(), item()->height()));
    QRectF visible(0, 0, view->width(), view->height());
    for (QQuickItem* i = item()->parentItem(); i; i = i->parentItem())
      if (i->clip()) visible &= i->mapRectToScene(QRectF(0, 0, i->width(), i->height()));
    return own.intersects(visible) || (own.isEmpty() && visible.contains(own.topLeft()));
  }
};

}  // namespace

QAccessibleInterface* newItemInterface(QQuickItem* item) { return new ItemAccessible(item); }

bool isItemInterface(QAccessibleInterface* iface) {
  return dynamic_cast<ItemAccessible*>(iface) != nullptr;
}

}  // namespace Accessibility
}  // namespace Utils
