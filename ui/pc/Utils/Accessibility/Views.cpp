#include "Utils/Accessibility/Views.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include "Utils/Accessibility.h"
#include "Utils/Accessibility/Announcements.h"
#include "Utils/Accessibility/Common.h"
#include "Utils/Accessibility/SceneItems.h"
#include "libqml/window/View.h"

namespace Utils {
namespace Accessibility {
namespace {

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
  // The root's interface, ours, does it later itself.
  void doAction(const QString& name) override {
    QAccessibleInterface* root = rootInterface();
    QAccessibleActionInterface* actions = root ? root->actionInterface() : nullptr;
    if (actions && isItemInterface(root)) {
      actions->doAction(name);
      return;
    }
    actLater(this, widget(), [name](QAccessibleInterface* iface) {
      auto* view = static_cast<ViewAccessible*>(iface);
      QAccessibleInterface* now = view->rootInterface();
      if (QAccessibleActionInterface* rootActions = now ? now->actionInterface() : nullptr)
        rootActions->doAction(name);
      else
        view->QAccessibleWidget::doAction(name);
    });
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

}  // namespace

QAccessibleInterface* newViewInterface(QML::View* view) { return new ViewAccessible(view); }

QAccessibleInterface* newSceneInterface(QQuickWindow* scene, QML::View* view) {
  return new SceneAccessible(scene, view);
}

bool isSceneInterface(QAccessibleInterface* iface) {
  return dynamic_cast<SceneAccessible*>(iface) != nullptr;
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

}  // namespace Accessibility
}  // namespace Utils
