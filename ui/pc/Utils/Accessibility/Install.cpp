#include "Utils/Accessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTabBar>
#include <QTabWidget>

// Qt's private headers are not written for our warnings.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#pragma GCC diagnostic pop

#include "Utils/Accessibility/Announcements.h"
#include "Utils/Accessibility/Common.h"
#include "Utils/Accessibility/MenuEntries.h"
#include "Utils/Accessibility/SceneItems.h"
#include "Utils/Accessibility/Tabs.h"
#include "Utils/Accessibility/Views.h"
#include "Utils/Accessibility/Windows.h"
#include "Widgets/Notifications/Notification.h"
#include "Widgets/Window.h"
#include "libqml/window/View.h"
#include "libqml/window/Window.h"

// Which interface each object gets, and how every event reaches a reader.
namespace Utils {
namespace Accessibility {
namespace {

QAccessibleInterface* factory(const QString& className, QObject* object) {
  Q_UNUSED(className);
  if (!object) return nullptr;
  if (isArrival(object)) return newArrivalInterface(object);
  if (object == qApp) return newApplicationInterface();
  if (QAccessibleInterface* menu = newMenuInterface(object)) return menu;
  if (auto* bar = qobject_cast<QTabBar*>(object)) return newTabBarInterface(bar);
  if (auto* tabs = qobject_cast<QTabWidget*>(object)) return newTabWidgetInterface(tabs);
  if (auto* view = qobject_cast<QML::View*>(object)) return newViewInterface(view);
  if (auto* window = qobject_cast<QML::Window*>(object))
    return newWindowInterface(window, QAccessible::Window);
  if (auto* window = qobject_cast<Widgets::Window*>(object))
    return newWindowInterface(window, QAccessible::Dialog);
  if (auto* toast = qobject_cast<Widgets::Notifications::Notification*>(object))
    return newToastInterface(toast);
  // A plain dialog laid into another window (a message window's body) is
  // part of that window, not a second dialog without a name.
  if (object->metaObject() == &QDialog::staticMetaObject)
    return newWindowInterface(static_cast<QDialog*>(object), QAccessible::Dialog);
  if (auto* scene = qobject_cast<QQuickWindow*>(object)) {
    if (QML::View* view = viewOfScene(scene)) return newSceneInterface(scene, view);
    return nullptr;
  }
  if (auto* item = qobject_cast<QQuickItem*>(object)) {
    if (!isAccessibleItem(item)) return nullptr;
    item->setProperty(kReaderAsked, true);
    followTextEdit(item);
    followChanges(item);
    return newItemInterface(item);
  }
  return nullptr;
}

// Items whose interfaces Qt Quick made before ours was asked get ours.
void replaceItemInterfaces(QQuickItem* item) {
  const auto childItems = item->childItems();
  for (QQuickItem* child : childItems) {
    if (isAccessibleItem(child)) {
      QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(child);
      if (iface && !isItemInterface(iface))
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
  if (iface && !isSceneInterface(iface))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
  if (QQuickItem* content = scene->contentItem()) replaceItemInterfaces(content);
}

}  // namespace Accessibility
}  // namespace Utils
