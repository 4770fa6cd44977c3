#include "Utils/Accessibility/MenuEntries.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QWidgetAction>
#include <QWindow>

// Qt reads every entry of a menu as a menu item, whether it switches
// something on and off or not, and the desktop's bridge has no role for a
// checkable one: a reader says "checked" of an entry that is on and
// nothing at all of one that is off, so the user cannot tell an entry that
// is off from one that switches nothing. A checkable entry reads as a
// check box instead, checked or not, pressed as a click on it is.
//
// An action may stand in several menus (the main window's and the tray's):
// its one interface belongs to the menu it shows in now, or else to the
// first that holds it. The menu's own interface, Qt's, lists it among its
// children as before; it only does not know its index.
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
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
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
  QAccessible::Role role() const override { return QAccessible::CheckBox; }
  QAccessible::State state() const override {
    QAccessible::State st;
    QMenu* menu = isValid() ? menuOf(m_action) : nullptr;
    if (!menu) {
      st.invalid = true;
      return st;
    }
    st.checkable = true;
    st.checked = m_action->isChecked();
    st.disabled = !m_action->isEnabled();
    st.focusable = m_action->isEnabled();
    st.invisible = !menu->isVisible() || !m_action->isVisible();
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
    if (!m_action || !m_action->isEnabled()) return QStringList();
    return {pressAction(), toggleAction()};
  }
  // As a click on the entry: the menus close, then the entry switches.
  void doAction(const QString& name) override {
    if (!actionNames().contains(name)) return;
    QPointer<QAction> action = m_action;
    while (QWidget* popup = QApplication::activePopupWidget()) {
      if (!popup->close()) break;
    }
    if (action) action->trigger();
  }
  QStringList keyBindingsForAction(const QString&) const override { return QStringList(); }

 private:
  QPointer<QAction> m_action;
};

}  // namespace

QAccessibleInterface* newMenuEntryInterface(QObject* object) {
  auto* action = qobject_cast<QAction*>(object);
  if (!action || qobject_cast<QWidgetAction*>(action) || !action->isCheckable() ||
      action->isSeparator() || action->menu() || !menuOf(action))
    return nullptr;
  return new MenuEntryAccessible(action);
}

}  // namespace Accessibility
}  // namespace Utils
