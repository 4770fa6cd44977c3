#include "Utils/Accessibility.h"

#include <algorithm>

#include <QAbstractItemModel>
#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QHash>
#include <QJSValue>
#include <QLabel>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>

#include <QtQuick/private/qaccessiblequickitem_p.h>
// Qt's private headers are not written for our warnings.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QtQuick/private/qquickaccessibleattached_p.h>
#include <QtQuick/private/qquickitem_p.h>
#pragma GCC diagnostic pop
#include <QtQuick/private/qquicktextedit_p.h>

#include "Widgets/Notifications/Notification.h"
#include "Widgets/Window.h"
#include "dialogs/MessageWindow.h"
#include "libqml/items/ComboBoxAdapters.h"
#include "libqml/items/WebView.h"
#include "libqml/window/View.h"
#include "libqml/window/Window.h"

namespace Utils {
namespace Accessibility {
namespace {

// The dynamic property of an offscreen scene window that names its view.
const char kSceneView[] = "_zent_sceneView";

QML::View* viewOfScene(QObject* scene) {
  return qobject_cast<QML::View*>(scene->property(kSceneView).value<QObject*>());
}

// Whether Qt Quick made the item one a screen reader sees (the scene gave
// it an Accessible role or name, or Qt did for a text), and the scene did
// not leave it out (Accessible.ignored: a picture its row's name says).
bool isAccessibleItem(QQuickItem* item) {
  for (QObject* child : item->children())
    if (child->inherits("QQuickAccessibleAttached")) return !child->property("ignored").toBool();
  return false;
}

// The item a screen reader is told has the focus: the one that takes the
// keys, or the nearest around it that a screen reader sees.
QQuickItem* focusedItem(QQuickWindow* scene) {
  QQuickItem* focus = scene ? scene->activeFocusItem() : nullptr;
  while (focus && !isAccessibleItem(focus)) focus = focus->parentItem();
  return focus;
}

// Whether the item is drawn at all: visible, and not a list's row kept
// aside for reuse (a list culls those, still visible, until a row scrolled
// in needs one: a heading of a list searched since would be read).
bool isDrawn(QQuickItem* item) {
  return item->isVisible() && !QQuickItemPrivate::get(item)->culled;
}

// Whether the user sees the item of `view`'s scene: the view is shown, the
// item and its ancestors are visible and none of them is fully transparent.
bool isShownIn(QQuickItem* item, QML::View* view) {
  if (!view->isVisible()) return false;
  for (QQuickItem* i = item; i; i = i->parentItem())
    if (!isDrawn(i) || qFuzzyIsNull(i->opacity())) return false;
  return true;
}

// The items of `item`'s subtree that a screen reader sees, nearest first:
// an item without an interface of its own passes its children on, as Qt's
// item interfaces do among themselves. What is hidden is left out with all
// it holds: a reader walking the tree meets only what the user could see
// (a scene keeps many alternatives, such as the call controls of a pane not
// shown, hidden beside the ones in use).
void accessibleItems(QQuickItem* item, QList<QQuickItem*>* out) {
  const auto childItems = item->childItems();
  for (QQuickItem* child : childItems) {
    if (!isDrawn(child)) continue;
    if (isAccessibleItem(child))
      *out << child;
    else
      accessibleItems(child, out);
  }
}

// The root item of a view's scene when the scene gave it a role or a name:
// the view itself then takes them, and lists what the root holds, so that a
// pane or a popup is one node named for what it shows rather than a nameless
// filler around a node that has the name.
QQuickItem* namedRoot(const QML::View* view) {
  QQuickItem* root = view ? view->rootObject() : nullptr;
  return root && isAccessibleItem(root) ? root : nullptr;
}

// Controls whose name says what they show: what they are drawn of (the
// label of a button, the glyph of a link) is not a part of its own.
bool isLeafRole(QAccessible::Role role) {
  switch (role) {
    case QAccessible::Button:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::Link:
    case QAccessible::PageTab:
    case QAccessible::Slider:
    case QAccessible::EditableText:
    case QAccessible::StaticText:
    case QAccessible::Heading:
    case QAccessible::Document:
      return true;
    default:
      return false;
  }
}

// A text input that shows what is typed as dots: a reader gets the dots
// too, never the text (Qt Quick would hand out what was typed).
bool isPasswordInput(QQuickItem* item) {
  return item->inherits("QQuickTextInput") && item->property("echoMode").toInt() != 0;
}

// A list whose scene names every row of its model, drawn or not (by a
// function accessibleRow(rowData) giving its name, and a model role
// "accessibleHeadingRole" that is true of a heading: the contact list),
// lists them all to a reader as Qt's item views do: its size is its
// model's, and each row's place is its row. A list draws only the rows in
// view, and a reader counting what is drawn hears "7 items" of 13.
bool namesItsRows(QQuickItem* item) {
  return item->metaObject()->indexOfMethod("accessibleRow(QVariant)") >= 0;
}

// The drawn item of a row of such a list, when it has one a reader sees.
QQuickItem* drawnRow(QQuickItem* list, int row) {
  QQuickItem* item = nullptr;
  QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, row));
  return item && isDrawn(item) && isAccessibleItem(item) ? item : nullptr;
}

// What such a list holds for a reader besides its rows: what comes before
// them (its header) and after (what it says when empty).
struct RowsAround {
  QList<QQuickItem*> before, after;
};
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

// What rowsAround(list).before holds, from the header alone.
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

int rowCount(QQuickItem* list) { return list ? list->property("count").toInt() : 0; }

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

// An interface with no object and no children of its own, which stands for
// a part of a widget or a list: a tab, an undrawn row.
class LeafAccessible : public QAccessibleInterface {
 public:
  QObject* object() const override { return nullptr; }
  QVector<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation) const override {
    return {};
  }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
};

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

// The interface of an undrawn row, made once per row and list and kept
// while the list lives (a reader holds it by its id).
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

  // A reader moving the focus moves the keyboard there: into the item's
  // view, and its window, as a click would. Qt Quick's moves it only within
  // the scene, and the keyboard stays where it was.
  void doAction(const QString& name) override {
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
    if (auto* undrawn = dynamic_cast<const RowAccessible*>(child))
      return undrawn->list() == item() && undrawn->row() < rows
                 ? around.before.size() + undrawn->row()
                 : -1;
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

// The offscreen window of a view, in the view's place.
class SceneAccessible : public QAccessibleObject {
 public:
  SceneAccessible(QQuickWindow* scene, QML::View* view) : QAccessibleObject(scene), m_view(view) {}

  QQuickWindow* scene() const { return static_cast<QQuickWindow*>(object()); }

  bool isValid() const override { return QAccessibleObject::isValid() && m_view; }
  QWindow* window() const override {
    return m_view && m_view->window() ? m_view->window()->windowHandle() : nullptr;
  }
  QAccessibleInterface* parent() const override {
    return m_view ? QAccessible::queryAccessibleInterface(m_view.data()) : nullptr;
  }
  int childCount() const override { return items().size(); }
  QAccessibleInterface* child(int index) const override {
    const QList<QQuickItem*> list = items();
    return index >= 0 && index < list.size() ? QAccessible::queryAccessibleInterface(list.at(index))
                                             : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child) return -1;
    return items().indexOf(qobject_cast<QQuickItem*>(child->object()));
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const QList<QQuickItem*> list = items();
    // The topmost first: later items are painted over earlier ones.
    for (int i = list.size() - 1; i >= 0; --i) {
      QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(list.at(i));
      if (iface && !iface->state().invisible && iface->rect().contains(x, y)) return iface;
    }
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    QQuickItem* focus = focusedItem(scene());
    return focus ? QAccessible::queryAccessibleInterface(focus) : nullptr;
  }
  QAccessible::Role role() const override { return QAccessible::Client; }
  QAccessible::State state() const override {
    QAccessible::State st;
    if (!m_view || !m_view->isVisible()) {
      st.invisible = true;
      return st;
    }
    st.active = m_view->window()->isActiveWindow();
    return st;
  }
  QRect rect() const override {
    if (!m_view) return QRect();
    return QRect(m_view->mapToGlobal(QPoint(0, 0)), m_view->size());
  }
  QString text(QAccessible::Text) const override { return QString(); }

 private:
  QList<QQuickItem*> items() const {
    QList<QQuickItem*> list;
    if (QQuickItem* root = namedRoot(m_view))
      accessibleItems(root, &list);
    else if (QQuickItem* content = scene()->contentItem())
      accessibleItems(content, &list);
    return list;
  }

  QPointer<QML::View> m_view;
};

// A view: a plain widget of its window, or a popup window of its own, whose
// one child is its scene. A scene whose root item has a role or a name
// gives them to its view (a popup that is an alert, a pane named for what
// it holds).
class ViewAccessible : public QAccessibleWidget {
 public:
  explicit ViewAccessible(QML::View* view) : QAccessibleWidget(view) {}

  QAccessible::Role role() const override {
    if (QAccessibleInterface* root = rootInterface()) {
      const QAccessible::Role own = root->role();
      if (own != QAccessible::NoRole && own != QAccessible::Client) return own;
    }
    return widget()->isWindow() ? QAccessible::Window : QAccessible::Client;
  }
  QString text(QAccessible::Text t) const override {
    const QString text = QAccessibleWidget::text(t);
    if (!text.isEmpty() || (t != QAccessible::Name && t != QAccessible::Description)) return text;
    QAccessibleInterface* root = rootInterface();
    return root ? root->text(t) : QString();
  }
  int childCount() const override { return scene() ? 1 : 0; }
  QAccessibleInterface* child(int index) const override { return index == 0 ? scene() : nullptr; }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child && child == scene() ? 0 : -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    QAccessibleInterface* s = scene();
    return s && s->rect().contains(x, y) ? s : nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    QAccessibleInterface* s = scene();
    return s ? s->focusChild() : nullptr;
  }
  QAccessible::State state() const override {
    QAccessible::State st = QAccessibleWidget::state();
    // The keyboard focus is on an item of the scene, which says so itself.
    if (focusChild()) st.focused = false;
    return st;
  }
  // What a press on an alert does: what its scene's root offers.
  QStringList actionNames() const override {
    QAccessibleInterface* root = rootInterface();
    QAccessibleActionInterface* actions = root ? root->actionInterface() : nullptr;
    return actions ? actions->actionNames() : QAccessibleWidget::actionNames();
  }
  void doAction(const QString& name) override {
    QAccessibleInterface* root = rootInterface();
    if (QAccessibleActionInterface* actions = root ? root->actionInterface() : nullptr)
      actions->doAction(name);
    else
      QAccessibleWidget::doAction(name);
  }

 private:
  QAccessibleInterface* rootInterface() const {
    QQuickItem* root = namedRoot(static_cast<QML::View*>(widget()));
    return root ? QAccessible::queryAccessibleInterface(root) : nullptr;
  }
  QAccessibleInterface* scene() const {
    auto* view = static_cast<QML::View*>(widget());
    return view && view->quickWindow() ? QAccessible::queryAccessibleInterface(view->quickWindow())
                                       : nullptr;
  }
};

// A window of ours: as a top-level window a frame or a dialog, named by its
// title; laid into another window (a dialog's body), a part of that one.
// The role follows the widget, which may be made before it is laid in.
class WindowAccessible : public QAccessibleWidget {
 public:
  WindowAccessible(QWidget* window, QAccessible::Role topLevelRole)
      : QAccessibleWidget(window), m_topLevelRole(topLevelRole) {}

  QAccessible::Role role() const override {
    if (!widget()->isWindow()) return QAccessible::Client;
    // A window that asks the user something is a dialog: a reader reads
    // what it says as it opens, where of a frame it reads the title alone.
    // Asked each time: the interface may be made while the window is still
    // being built, before it is the kind it will be.
    if (widget()->inherits("QML::PresenceRequestDialog")) return QAccessible::Dialog;
    return m_topLevelRole;
  }
  QString text(QAccessible::Text t) const override {
    auto* message = qobject_cast<Dialogs::MessageWindow*>(widget());
    if (message && t == QAccessible::Description) return message->messageLabel()->text();
    const QString text = QAccessibleWidget::text(t);
    // A message without a title is named by what it says.
    if (message && t == QAccessible::Name && text.isEmpty()) return message->messageLabel()->text();
    return text;
  }

 private:
  QAccessible::Role m_topLevelRole;
};

// A toast (why a call ended, where a call went): a notification named by
// what it says, which readers speak as it shows; it never takes the
// keyboard from what the user does, and an alert is spoken only when it
// does.
class ToastAccessible : public QAccessibleWidget {
 public:
  explicit ToastAccessible(Widgets::Notifications::Notification* toast)
      : QAccessibleWidget(toast, QAccessible::Notification) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name)
      return static_cast<Widgets::Notifications::Notification*>(widget())->text();
    return QAccessibleWidget::text(t);
  }
};

// The dynamic property that holds the text a reader was last told of.
const char kToldText[] = "_zent_toldText";

// The dynamic property of an item whose interface a reader has asked for.
const char kReaderAsked[] = "_zent_readerAsked";

// The name and text property of what tells a reader of an arrival.
const char kArrivalName[] = "_zent_arrival";
const char kArrivalText[] = "_zent_arrivalText";

// What arrived in a transcript, as a reader hears it: a notification of its
// own, as readers speak one wherever their focus is (a text's change they
// speak only while the text has the focus, and the focus is mostly in the
// message field). It stands beside the transcript, no part of the tree a
// reader walks: it is only ever heard.
class ArrivalAccessible : public QAccessibleObject {
 public:
  explicit ArrivalAccessible(QObject* arrival) : QAccessibleObject(arrival) {}
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(object()->parent());
  }
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override { return QAccessible::State(); }
  QRect rect() const override {
    QAccessibleInterface* transcript = parent();
    return transcript ? transcript->rect() : QRect();
  }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? object()->property(kArrivalText).toString() : QString();
  }
};

void tellArrival(QObject* transcript, const QString& text) {
  QObject* arrival =
      transcript->findChild<QObject*>(QLatin1String(kArrivalName), Qt::FindDirectChildrenOnly);
  if (!arrival) {
    arrival = new QObject(transcript);
    arrival->setObjectName(QLatin1String(kArrivalName));
  }
  arrival->setProperty(kArrivalText, text);
  if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(arrival)) {
    QAccessibleEvent named(iface, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent shown(iface, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
  }
  emit announcements()->told(QAccessible::Alert, transcript, text);
}

// Tells a reader what changed in the text of `item` since it was last told:
// what was added at the end (a message arriving, a letter typed) or the
// whole change. Only for an item a reader has met: reading a long
// transcript's text costs more than a message.
void tellTextChange(QQuickItem* item) {
  if (!item || (!QAccessible::isActive() && !item->property(kReaderAsked).toBool())) return;
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(item);
  if (!iface) return;
  const QString before = item->property(kToldText).toString();
  const QString now = iface->text(QAccessible::Value);
  if (now == before) return;
  item->setProperty(kToldText, now);
  if (now.startsWith(before)) {
    const QString added = now.mid(before.size());
    QAccessibleTextInsertEvent event(iface, before.size(), added);
    QAccessible::updateAccessibility(&event);
    emit announcements()->told(QAccessible::TextInserted, item, added);
  } else {
    QAccessibleTextUpdateEvent event(iface, 0, before, now);
    QAccessible::updateAccessibility(&event);
    emit announcements()->told(QAccessible::TextUpdated, item, now);
  }
}

// A multi-line text field and a combo box's field tell a reader of every
// change, as Qt's single-line field does by itself.
void followTextEdit(QQuickItem* item) {
  if (item->property(kToldText).isValid()) return;
  if (auto* edit = qobject_cast<QQuickTextEdit*>(item)) {
    edit->setProperty(kToldText, edit->text());
    QObject::connect(edit, &QQuickTextEdit::textChanged, edit, [edit] { tellTextChange(edit); });
  } else if (auto* combo = qobject_cast<QML::QComboBoxQmlAdapter*>(item)) {
    combo->setProperty(kToldText, combo->text());
    QObject::connect(combo, &QML::QComboBoxQmlAdapter::textChanged, combo,
                     [combo] { tellTextChange(combo); });
  }
}

// The dynamic property of an item that holds the name a reader knows it by.
const char kKnownName[] = "_zent_knownName";

QQuickAccessibleAttached* attachedOf(QQuickItem* item) {
  for (QObject* child : item->children())
    if (auto* attached = qobject_cast<QQuickAccessibleAttached*>(child)) return attached;
  return nullptr;
}

// Whether the item takes the keys where a reader is: its view has the
// keyboard in the active window.
bool hasReaderFocus(QQuickItem* item) {
  QQuickWindow* scene = item->window();
  QML::View* view = scene ? viewOfScene(scene) : nullptr;
  return view && view->hasFocus() && view->window()->isActiveWindow() && focusedItem(scene) == item;
}

// Whether a reader is to hear that the item's name changed, wherever its
// focus is: the item takes the keys (Hold that now says Resume, Sign In
// that says Cancel), or its scene marks it as one whose every change
// matters ("accessibleLive": how a call stands, the user's own presence).
// Qt's bridge tells of a new name by handing over the object where a
// reader expects the name, and readers drop the event: told as an arrival
// is, the change is heard.
bool nameChangeIsHeard(QQuickItem* item) {
  QQuickWindow* scene = item->window();
  QML::View* view = scene ? viewOfScene(scene) : nullptr;
  if (!view || !isShownIn(item, view)) return false;
  return item->property("accessibleLive").toBool() || hasReaderFocus(item);
}

// The changes of this turn of the event loop, told together once it ends:
// a press of Hold renames the button and the call's state at once, and a
// second announcement would cut the first short.
struct NameChange {
  QPointer<QQuickItem> item;
  QString name;
  bool hadFocus;
};

QList<NameChange>& pendingNameChanges() {
  static QList<NameChange> pending;
  return pending;
}

void tellNameChanges() {
  const QList<NameChange> changes = pendingNameChanges();
  pendingNameChanges().clear();
  QQuickItem* near = nullptr;
  QStringList names;
  for (const NameChange& change : changes) {
    if (!change.item || !nameChangeIsHeard(change.item)) continue;
    // The keyboard came back to it since (a menu closed): a reader reads
    // the new name with the focus.
    if (!change.hadFocus && hasReaderFocus(change.item)) continue;
    if (!near) near = change.item;
    if (!names.contains(change.name)) names << change.name;
  }
  if (near) tellArrival(near, names.join(QStringLiteral(". ")));
}

// The dynamic property of an item that took the keyboard in this turn of
// the event loop and has not been pressed since: a reader asks for its
// name as it is told of the focus, and hears the new one then (Sign In
// turning into Cancel as it takes the keyboard from the password field).
const char kJustFocused[] = "_zent_justFocused";

// A key or a click meant for an item comes after its focus was told: what
// it renames then is news.
class PressWatcher : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::MouseButtonPress:
        watched->setProperty(kJustFocused, QVariant());
        break;
      default:
        break;
    }
    return false;
  }
};

PressWatcher* pressWatcher() {
  static PressWatcher* watcher = new PressWatcher;
  return watcher;
}

void markJustFocused(QQuickItem* item) {
  item->setProperty(kJustFocused, true);
  QTimer::singleShot(0, item, [item] { item->setProperty(kJustFocused, QVariant()); });
}

void nameChanged(QQuickItem* item, const QString& name) {
  const QString before = item->property(kKnownName).toString();
  const QString now = name.trimmed();
  item->setProperty(kKnownName, now);
  // The first name an item is given, as its scene is built, is no change.
  if (before.isEmpty() || now.isEmpty() || now == before) return;
  if (item->property(kJustFocused).toBool()) return;
  if (!QQuickItemPrivate::get(item)->componentComplete || !nameChangeIsHeard(item)) return;
  if (pendingNameChanges().isEmpty())
    QTimer::singleShot(0, announcements(), [] { tellNameChanges(); });
  pendingNameChanges() << NameChange{item, now, hasReaderFocus(item)};
}

// What changes of an item a reader must be told of and Qt Quick does not
// tell (or tells so that readers drop it): its name, and whether it can be
// used.
void followChanges(QQuickItem* item) {
  if (item->property(kKnownName).isValid()) return;
  QQuickAccessibleAttached* attached = attachedOf(item);
  if (!attached) return;
  item->setProperty(kKnownName, attached->name().trimmed());
  QObject::connect(attached, &QQuickAccessibleAttached::nameChanged, item,
                   [item, attached] { nameChanged(item, attached->name()); });
  item->installEventFilter(pressWatcher());
  QObject::connect(item, &QQuickItem::activeFocusChanged, item, [item](bool focused) {
    if (focused) markJustFocused(item);
  });
  const QMetaObject* meta = item->metaObject();
  const int expanded = meta->indexOfProperty("accessibleExpanded");
  // The scene declares the property, so its change signal is known only by
  // name here: connected by signature, as SIGNAL() would write it.
  if (expanded >= 0 && meta->property(expanded).hasNotifySignal()) {
    const QByteArray changed = QByteArray::number(QSIGNAL_CODE) +
                               meta->property(expanded).notifySignal().methodSignature();
    QObject::connect(item, changed.constData(), announcements(), SLOT(expansionChanged()));
  }
  QObject::connect(item, &QQuickItem::enabledChanged, item, [item] {
    QAccessible::State changed;
    changed.disabled = true;
    QAccessibleStateChangeEvent event(item, changed);
    QAccessible::updateAccessibility(&event);
  });
}

// The program: its top-level windows as the user sees them. Qt lists every
// top-level QWindow, and so the offscreen window behind each scene as a
// nameless frame of its own; those are parts of their views, not windows.
// Nor are the windows kept hidden for later (a call window before its
// call, a question already answered): a reader would count them among the
// program's windows and walk into what nobody sees.
class ApplicationAccessible : public QAccessibleApplication {
 public:
  int childCount() const override { return windows().size(); }
  QAccessibleInterface* child(int index) const override {
    const QObjectList list = windows();
    return index >= 0 && index < list.size() ? QAccessible::queryAccessibleInterface(list.at(index))
                                             : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child ? windows().indexOf(child->object()) : -1;
  }

 private:
  // As Qt lists them (what each top-level window's interface stands for),
  // less the scenes' own windows.
  static QObjectList windows() {
    QObjectList list;
    const auto all = QGuiApplication::topLevelWindows();
    for (QWindow* w : all) {
      if (w->type() == Qt::Popup || w->type() == Qt::Desktop) continue;
      if (w->property(kSceneView).isValid() || !w->isVisible()) continue;
      QAccessibleInterface* root = w->accessibleRoot();
      if (root && root->object() && !list.contains(root->object())) list << root->object();
    }
    return list;
  }
};

// A tab of a widget tab bar. Qt's own says the current tab has the focus
// whether or not its bar has it: a dialog opened on its OK button is read
// with two controls focused (OK and the "General" tab). Ours has the focus
// when its bar has it.
class TabAccessible : public LeafAccessible, public QAccessibleActionInterface {
 public:
  TabAccessible(QTabBar* bar, int index) : m_bar(bar), m_index(index) {}

  int index() const { return m_index; }
  QTabBar* bar() const { return m_bar; }

  bool isValid() const override { return m_bar && m_index < m_bar->count(); }
  QWindow* window() const override {
    return m_bar && m_bar->window() ? m_bar->window()->windowHandle() : nullptr;
  }
  QAccessibleInterface* parent() const override {
    return m_bar ? QAccessible::queryAccessibleInterface(m_bar.data()) : nullptr;
  }
  QString text(QAccessible::Text t) const override {
    if (!isValid()) return QString();
    if (t == QAccessible::Name) {
      // A mnemonic's '&' is not read; a doubled one is a '&' shown.
      QString name = m_bar->tabText(m_index);
      name.replace(QLatin1String("&&"), QString(QChar(1)));
      name.remove(QLatin1Char('&'));
      return name.replace(QChar(1), QLatin1Char('&'));
    }
    if (t == QAccessible::Description) return m_bar->tabToolTip(m_index);
    return QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return QRect();
    const QRect r = m_bar->tabRect(m_index);
    return QRect(m_bar->mapToGlobal(r.topLeft()), r.size());
  }
  QAccessible::Role role() const override { return QAccessible::PageTab; }
  QAccessible::State state() const override {
    QAccessible::State st;
    if (!isValid()) {
      st.invisible = true;
      return st;
    }
    st.invisible = !m_bar->isVisible() || !m_bar->isTabVisible(m_index);
    st.offscreen = !st.invisible && !m_bar->rect().intersects(m_bar->tabRect(m_index));
    st.disabled = !m_bar->isEnabled() || !m_bar->isTabEnabled(m_index);
    st.focusable = true;
    st.selectable = true;
    st.selected = m_index == m_bar->currentIndex();
    st.focused = st.selected && m_bar->hasFocus();
    return st;
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                             : nullptr;
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override {
    if (name == pressAction() && isValid() && m_bar->isTabEnabled(m_index))
      m_bar->setCurrentIndex(m_index);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QPointer<QTabBar> m_bar;
  int m_index;
};

// A widget tab bar: its tabs as ours.
class TabBarAccessible : public QAccessibleWidget {
 public:
  explicit TabBarAccessible(QTabBar* bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}

  QTabBar* bar() const { return static_cast<QTabBar*>(widget()); }
  int childCount() const override { return bar()->count(); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= bar()->count()) return nullptr;
    while (m_tabs.size() <= index) m_tabs.append(new TabAccessible(bar(), m_tabs.size()));
    return m_tabs.at(index);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    auto* tab = dynamic_cast<const TabAccessible*>(child);
    return tab && tab->bar() == bar() && tab->index() < bar()->count() ? tab->index() : -1;
  }
  QAccessibleInterface* focusChild() const override {
    return bar()->hasFocus() ? child(bar()->currentIndex()) : nullptr;
  }
  QAccessible::State state() const override {
    QAccessible::State st = QAccessibleWidget::state();
    // The current tab says so itself.
    if (bar()->hasFocus()) st.focused = false;
    return st;
  }
  ~TabBarAccessible() override {
    // At exit Qt deletes every interface itself.
    if (QCoreApplication::closingDown()) return;
    for (TabAccessible* tab : qAsConst(m_tabs))
      QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(tab));
  }

 private:
  mutable QVector<TabAccessible*> m_tabs;
};

// A widget tab widget: its bar is its focus proxy, so Qt says it has the
// focus whenever its bar has; the tab there says so itself.
class TabWidgetAccessible : public QAccessibleWidget {
 public:
  explicit TabWidgetAccessible(QTabWidget* tabs) : QAccessibleWidget(tabs) {}
  QAccessible::State state() const override {
    QAccessible::State st = QAccessibleWidget::state();
    if (static_cast<QTabWidget*>(widget())->tabBar()->hasFocus()) st.focused = false;
    return st;
  }
};

QAccessibleInterface* factory(const QString& className, QObject* object) {
  Q_UNUSED(className);
  if (!object) return nullptr;
  if (object->objectName() == QLatin1String(kArrivalName)) return new ArrivalAccessible(object);
  if (object == qApp) return new ApplicationAccessible;
  if (auto* bar = qobject_cast<QTabBar*>(object)) return new TabBarAccessible(bar);
  if (auto* tabs = qobject_cast<QTabWidget*>(object)) return new TabWidgetAccessible(tabs);
  if (auto* view = qobject_cast<QML::View*>(object)) return new ViewAccessible(view);
  if (auto* window = qobject_cast<QML::Window*>(object))
    return new WindowAccessible(window, QAccessible::Window);
  if (auto* window = qobject_cast<Widgets::Window*>(object))
    return new WindowAccessible(window, QAccessible::Dialog);
  if (auto* toast = qobject_cast<Widgets::Notifications::Notification*>(object))
    return new ToastAccessible(toast);
  // A plain dialog laid into another window (a message window's body) is
  // part of that window, not a second dialog without a name.
  if (object->metaObject() == &QDialog::staticMetaObject)
    return new WindowAccessible(static_cast<QDialog*>(object), QAccessible::Dialog);
  if (auto* scene = qobject_cast<QQuickWindow*>(object)) {
    if (QML::View* view = viewOfScene(scene)) return new SceneAccessible(scene, view);
    return nullptr;
  }
  if (auto* item = qobject_cast<QQuickItem*>(object)) {
    if (!isAccessibleItem(item)) return nullptr;
    item->setProperty(kReaderAsked, true);
    followTextEdit(item);
    followChanges(item);
    return new ItemAccessible(item);
  }
  return nullptr;
}

// Items whose interfaces Qt Quick made before ours was asked get ours.
void replaceItemInterfaces(QQuickItem* item) {
  const auto childItems = item->childItems();
  for (QQuickItem* child : childItems) {
    if (isAccessibleItem(child)) {
      QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(child);
      if (iface && !dynamic_cast<ItemAccessible*>(iface))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
      followChanges(child);
    }
    replaceItemInterfaces(child);
  }
}

// Who hears the program's accessibility events after us: a handler
// installed before ours (a test's), or else the desktop's bridge.
QAccessible::UpdateHandler g_nextUpdateHandler = nullptr;

void handOn(QAccessibleEvent* event) {
  if (g_nextUpdateHandler) {
    g_nextUpdateHandler(event);
    return;
  }
  QPlatformIntegration* platform = QGuiApplicationPrivate::platformIntegration();
  if (QPlatformAccessibility* bridge = platform ? platform->accessibility() : nullptr)
    bridge->notifyAccessibilityUpdate(event);
}

QString dotted(const QString& text) { return QString(text.size(), QLatin1Char('*')); }

// Every event goes to the bridge through here. Qt's widget line edit puts
// what was typed or deleted into its text events as it is, password or not
// (a dialog's password field, for every key), and the bridge sends those to
// every process of the session: of any password field, widget or scene, a
// reader is told the dots, as it reads them.
void passOnToReaders(QAccessibleEvent* event) {
  QAccessibleInterface* iface = event->accessibleInterface();
  // Qt tells of a view taking the keyboard after the item in its scene
  // that has it: a reader would land on a nameless filler and say the
  // window around it again (a dialog heard three times as it opens). The
  // item is told again once the view has the keyboard (viewFocused).
  if (event->type() == QAccessible::Focus && iface && qobject_cast<QML::View*>(iface->object()) &&
      iface->focusChild())
    return;
  // A widget tab bar taking the keyboard is told as its bar, a list with
  // no entry: a reader hears "page tab list" and not which tab. The tab
  // that has the keyboard is told instead, as Qt tells it when the
  // current tab changes under the keyboard.
  if (event->type() == QAccessible::Focus && iface && qobject_cast<QTabBar*>(iface->object())) {
    if (QAccessibleInterface* tab = iface->focusChild()) {
      QAccessibleEvent onTab(tab, QAccessible::Focus);
      handOn(&onTab);
      return;
    }
  }
  // A menu opened over a window takes the keyboard from it: Qt says the
  // window became inactive and active again, and the bridge tells a reader
  // of a window activated, whose name breaks into the entry it reads.
  QWidget* popup = QApplication::activePopupWidget();
  if (event->type() == QAccessible::StateChanged && popup && iface && iface->object() != popup &&
      static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().active)
    return;
  if (!iface || !iface->isValid() || !iface->state().passwordEdit) {
    handOn(event);
    return;
  }
  switch (event->type()) {
    case QAccessible::TextInserted: {
      auto* told = static_cast<QAccessibleTextInsertEvent*>(event);
      QAccessibleTextInsertEvent safe(iface, told->changePosition(), dotted(told->textInserted()));
      safe.setCursorPosition(told->cursorPosition());
      handOn(&safe);
      break;
    }
    case QAccessible::TextRemoved: {
      auto* told = static_cast<QAccessibleTextRemoveEvent*>(event);
      QAccessibleTextRemoveEvent safe(iface, told->changePosition(), dotted(told->textRemoved()));
      safe.setCursorPosition(told->cursorPosition());
      handOn(&safe);
      break;
    }
    case QAccessible::TextUpdated: {
      auto* told = static_cast<QAccessibleTextUpdateEvent*>(event);
      QAccessibleTextUpdateEvent safe(iface, told->changePosition(), dotted(told->textRemoved()),
                                      dotted(told->textInserted()));
      safe.setCursorPosition(told->cursorPosition());
      handOn(&safe);
      break;
    }
    case QAccessible::ValueChanged: {
      auto* told = static_cast<QAccessibleValueChangeEvent*>(event);
      QAccessibleValueChangeEvent safe(iface, dotted(told->value().toString()));
      handOn(&safe);
      break;
    }
    default:
      handOn(event);
      break;
  }
}

}  // namespace

void install() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(factory);
  g_nextUpdateHandler = QAccessible::installUpdateHandler(passOnToReaders);
}

void registerScene(QML::View* view, QQuickWindow* scene) {
  if (!scene) return;
  scene->setProperty(kSceneView, QVariant::fromValue<QObject*>(view));
  // Qt asks the factories last installed first, and Qt Quick installs its
  // own (which answers for every QQuickWindow) when the first scene is
  // loaded: come before it again.
  QAccessible::removeFactory(factory);
  QAccessible::installFactory(factory);
  // An interface Qt made for the scene before (while a screen reader runs,
  // as the view is built) gives way to ours.
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(scene);
  if (iface && !dynamic_cast<SceneAccessible*>(iface))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
  if (QQuickItem* content = scene->contentItem()) replaceItemInterfaces(content);
}

void textChanged(QQuickItem* item) { tellTextChange(item); }

void notify(QObject* near, const QString& text) {
  if (near && !text.trimmed().isEmpty()) tellArrival(near, text.trimmed());
}

void announce(QWidget* popup) {
  if (!popup || !popup->isWindow()) return;
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(popup);
  if (!iface) return;
  const QAccessible::Role role = iface->role();
  if (role != QAccessible::AlertMessage && role != QAccessible::Notification) return;
  QAccessibleEvent event(iface, QAccessible::Alert);
  QAccessible::updateAccessibility(&event);
  emit announcements()->told(QAccessible::Alert, popup, iface->text(QAccessible::Name));
}

void viewFocused(QML::View* view) {
  if (!view || !QAccessible::isActive()) return;
  // The item takes the keyboard back with its view (a menu closed): what
  // the menu's choice renames now is read with the focus told below.
  if (QQuickItem* item = focusedItem(view->quickWindow())) markJustFocused(item);
  // After Qt's own event for the view, which follows its focus-in.
  QTimer::singleShot(0, view, [view] {
    if (!view->hasFocus()) return;
    if (QQuickItem* item = focusedItem(view->quickWindow())) {
      QAccessibleEvent event(item, QAccessible::Focus);
      QAccessible::updateAccessibility(&event);
    }
  });
}

Announcements* announcements() {
  static Announcements* instance = new Announcements;
  return instance;
}

void Announcements::expansionChanged() {
  auto* item = qobject_cast<QQuickItem*>(sender());
  if (!item) return;
  QAccessible::State changed;
  changed.expanded = true;
  changed.collapsed = true;
  QAccessibleStateChangeEvent event(item, changed);
  QAccessible::updateAccessibility(&event);
  // The desktop's bridge passes on no change of these states: the reader
  // on the heading hears it told.
  if (hasReaderFocus(item))
    tellArrival(item,
                item->property("accessibleExpanded").toBool() ? tr("expanded") : tr("collapsed"));
}

}  // namespace Accessibility
}  // namespace Utils
