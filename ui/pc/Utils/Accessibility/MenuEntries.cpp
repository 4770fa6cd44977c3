#include "Utils/Accessibility/MenuEntries.h"
#include "Utils/Accessibility/Common.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QWindow>

// Qt reads every entry of a menu as a menu item, whether it switches
// something on and off or not, and the desktop's bridge has no role for a
// checkable one, nor passes on that it can be checked: a reader says
// "checked" of an entry that is on and nothing at all of one that is off,
// so the user cannot tell an entry that is off from one that switches
// nothing. A checkable entry reads as a check box instead, checked or not,
// pressed as a click on it is.
//
// Qt's own menu knows the place of an entry only while it reads as a menu
// item or a separator, and a reader takes an entry with no place for one
// already gone and says nothing of it. So a popup menu's interface is ours
// too, and so is every entry's: the same as Qt's but for the checkable
// ones' role.
//
// An action may stand in several menus (the main window's and the tray's):
// its one interface belongs to the menu it shows in now, or else to the
// first that holds it.
namespace Utils {
namespace Accessibility {
namespace {

QMenu* menuOf(const QAction* action) {
  QMenu* first = nullptr;
  const auto widgets = action->associatedWidgets();
  for (QWidget* widget : widgets) {
    auto* menu = qobject_cast<QMenu*>(widget);
    if (!menu) continue;
    if (menu->isVisible()) return menu;
    if (!first) first = menu;
  }
  return first;
}

// The entry's text as a reader says it: without the marks of its mnemonic.
QString withoutMnemonic(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (int i = 0; i < text.size(); ++i) {
    if (text.at(i) == QLatin1Char('&')) {
      if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&')) out += text.at(++i);
      continue;
    }
    out += text.at(i);
  }
  return out;
}

class MenuAccessible : public QAccessibleWidget {
 public:
  explicit MenuAccessible(QMenu* menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}

  QMenu* menu() const { return static_cast<QMenu*>(widget()); }

  int childCount() const override { return menu()->actions().size(); }
  QAccessibleInterface* child(int index) const override {
    const auto actions = menu()->actions();
    if (index < 0 || index >= actions.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(actions.at(index));
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    auto* action = child ? qobject_cast<QAction*>(child->object()) : nullptr;
    return action ? menu()->actions().indexOf(action) : -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    QAction* action = menu()->actionAt(menu()->mapFromGlobal(QPoint(x, y)));
    return action && !action->isSeparator() ? QAccessible::queryAccessibleInterface(action)
                                            : nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    QAction* current = menu()->activeAction();
    return current ? QAccessible::queryAccessibleInterface(current) : nullptr;
  }
  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name && !menu()->title().isEmpty())
      return withoutMnemonic(menu()->title());
    return QAccessibleWidget::text(kind);
  }
  // A submenu hangs under the entry that opens it.
  QAccessibleInterface* parent() const override {
    if (QAction* opener = menu()->menuAction()) {
      if (QMenu* owner = menuOf(opener))
        if (owner != menu()) return QAccessible::queryAccessibleInterface(opener);
    }
    return QAccessibleWidget::parent();
  }
};

class MenuEntryAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  explicit MenuEntryAccessible(QAction* action) : m_action(action) {}

  bool isValid() const override { return m_action && menuOf(m_action); }
  QObject* object() const override { return m_action; }
  QWindow* window() const override {
    QMenu* menu = isValid() ? menuOf(m_action) : nullptr;
    return menu ? menu->windowHandle() : nullptr;
  }
  QAccessibleInterface* parent() const override {
    QMenu* menu = isValid() ? menuOf(m_action) : nullptr;
    return menu ? QAccessible::queryAccessibleInterface(menu) : nullptr;
  }
  // An entry that opens a submenu holds it.
  QAccessibleInterface* child(int index) const override {
    return index == 0 && childCount() == 1 ? QAccessible::queryAccessibleInterface(m_action->menu())
                                           : nullptr;
  }
  int childCount() const override { return m_action && m_action->menu() ? 1 : 0; }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child && childCount() == 1 && child->object() == m_action->menu() ? 0 : -1;
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  QString text(QAccessible::Text kind) const override {
    if (!m_action) return QString();
    switch (kind) {
      case QAccessible::Name:
        return withoutMnemonic(m_action->text());
      case QAccessible::Description:
        return m_action->statusTip();
      case QAccessible::Accelerator:
        return m_action->shortcut().toString(QKeySequence::NativeText);
      default:
        return QString();
    }
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    QMenu* menu = isValid() ? menuOf(m_action) : nullptr;
    if (!menu) return QRect();
    const QRect at = menu->actionGeometry(m_action);
    return QRect(menu->mapToGlobal(at.topLeft()), at.size());
  }
  QAccessible::Role role() const override {
    if (!m_action) return QAccessible::NoRole;
    if (m_action->isSeparator()) return QAccessible::Separator;
    return m_action->isCheckable() && !m_action->menu() ? QAccessible::CheckBox
                                                        : QAccessible::MenuItem;
  }
  QAccessible::State state() const override {
    QAccessible::State st;
    QMenu* menu = isValid() ? menuOf(m_action) : nullptr;
    if (!menu) {
      st.invalid = true;
      return st;
    }
    st.checkable = m_action->isCheckable();
    st.checked = m_action->isChecked();
    st.disabled = !m_action->isEnabled();
    st.focusable = m_action->isEnabled() && !m_action->isSeparator();
    st.invisible = !menu->isVisible() || !m_action->isVisible();
    st.hasPopup = m_action->menu() != nullptr;
    if (menu->isVisible() && menu->activeAction() == m_action) {
      st.focused = true;
      st.hotTracked = true;
    }
    return st;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
  }
  QStringList actionNames() const override {
    if (!m_action || !m_action->isEnabled() || m_action->isSeparator()) return QStringList();
    if (m_action->menu()) return {showMenuAction()};
    if (m_action->isCheckable()) return {pressAction(), toggleAction()};
    return {pressAction()};
  }
  // As a click on the entry, on the next turn as every reader action of
  // ours: what an entry does may ask a question, and the reader would hang
  // on its answer until that question closed.
  void doAction(const QString& name) override {
    actLater(this, m_action, [name](QAccessibleInterface* iface) {
      static_cast<MenuEntryAccessible*>(iface)->actNow(name);
    });
  }
  QStringList keyBindingsForAction(const QString&) const override { return QStringList(); }

 private:
  // A submenu opens; anything else closes the menus, then does what it does.
  void actNow(const QString& name) {
    if (!actionNames().contains(name)) return;
    QMenu* menu = menuOf(m_action);
    if (m_action->menu()) {
      if (menu) menu->setActiveAction(m_action);
      return;
    }
    QPointer<QAction> action = m_action;
    while (QWidget* popup = QApplication::activePopupWidget()) {
      if (!popup->close()) break;
    }
    if (action) action->trigger();
  }

  QPointer<QAction> m_action;
};

}  // namespace

QAccessibleInterface* newMenuInterface(QObject* object) {
  if (auto* menu = qobject_cast<QMenu*>(object)) return new MenuAccessible(menu);
  auto* action = qobject_cast<QAction*>(object);
  if (!action || !menuOf(action)) return nullptr;
  return new MenuEntryAccessible(action);
}

}  // namespace Accessibility
}  // namespace Utils
