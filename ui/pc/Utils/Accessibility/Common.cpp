#include "Utils/Accessibility/Common.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

// Qt's private headers are not written for our warnings.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
#include <QtQuick/private/qquickitem_p.h>
#pragma GCC diagnostic pop

#include "libqml/window/View.h"

namespace Utils {
namespace Accessibility {

void actLater(QAccessibleInterface* iface, QObject* target,
              std::function<void(QAccessibleInterface*)> act) {
  if (!iface || !target) return;
  // By id: the interface may be deleted before then (its object gone, or
  // a list's rows made anew), and the id then names none.
  const QAccessible::Id id = QAccessible::uniqueId(iface);
  QPointer<QObject> guard(target);
  // A posted call: calls posted one after another run in that order.
  QMetaObject::invokeMethod(
      target,
      [id, guard, act = std::move(act)] {
        if (!guard) return;
        QAccessibleInterface* now = QAccessible::accessibleInterface(id);
        if (now && now->isValid()) act(now);
      },
      Qt::QueuedConnection);
}

QML::View* viewOfScene(QObject* scene) {
  return qobject_cast<QML::View*>(scene->property(kSceneView).value<QObject*>());
}

bool isAccessibleItem(QQuickItem* item) {
  for (QObject* child : item->children())
    if (child->inherits("QQuickAccessibleAttached")) return !child->property("ignored").toBool();
  return false;
}

QQuickItem* focusedItem(QQuickWindow* scene) {
  QQuickItem* focus = scene ? scene->activeFocusItem() : nullptr;
  while (focus && !isAccessibleItem(focus)) focus = focus->parentItem();
  return focus;
}

bool isDrawn(QQuickItem* item) {
  return item->isVisible() && !QQuickItemPrivate::get(item)->culled;
}

bool isShownIn(QQuickItem* item, QML::View* view) {
  if (!view->isVisible()) return false;
  for (QQuickItem* i = item; i; i = i->parentItem())
    if (!isDrawn(i) || qFuzzyIsNull(i->opacity())) return false;
  return true;
}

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

QQuickItem* namedRoot(const QML::View* view) {
  QQuickItem* root = view ? view->rootObject() : nullptr;
  return root && isAccessibleItem(root) ? root : nullptr;
}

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

bool isPasswordInput(QQuickItem* item) {
  return item->inherits("QQuickTextInput") && item->property("echoMode").toInt() != 0;
}

}  // namespace Accessibility
}  // namespace Utils
