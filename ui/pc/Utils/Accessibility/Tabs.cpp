#include "Utils/Accessibility/Tabs.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QVector>
#include <QWindow>

#include "Utils/Accessibility/Common.h"

namespace Utils {
namespace Accessibility {
namespace {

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
    actLater(this, m_bar, [name](QAccessibleInterface* iface) {
      auto* tab = static_cast<TabAccessible*>(iface);
      if (name == pressAction() && tab->m_bar->isTabEnabled(tab->m_index))
        tab->m_bar->setCurrentIndex(tab->m_index);
    });
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QPointer<QTabBar> m_bar;
  int m_index;
};

// A widget tab bar: its tabs as ours.
class TabBarAccessible : public LaterActions<QAccessibleWidget> {
 public:
  explicit TabBarAccessible(QTabBar* bar) : LaterActions(bar, QAccessible::PageTabList) {}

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
class TabWidgetAccessible : public LaterActions<QAccessibleWidget> {
 public:
  explicit TabWidgetAccessible(QTabWidget* tabs) : LaterActions(tabs) {}
  QAccessible::State state() const override {
    QAccessible::State st = QAccessibleWidget::state();
    if (static_cast<QTabWidget*>(widget())->tabBar()->hasFocus()) st.focused = false;
    return st;
  }
};

}  // namespace

QAccessibleInterface* newTabBarInterface(QTabBar* bar) { return new TabBarAccessible(bar); }

QAccessibleInterface* newTabWidgetInterface(QTabWidget* tabs) {
  return new TabWidgetAccessible(tabs);
}

}  // namespace Accessibility
}  // namespace Utils
