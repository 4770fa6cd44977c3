#include "Utils/Accessibility/Windows.h"

#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QLabel>
#include <QWindow>

#include "Utils/Accessibility/Common.h"
#include "Widgets/Notifications/Notification.h"
#include "dialogs/MessageWindow.h"

namespace Utils {
namespace Accessibility {
namespace {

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

// A window of ours: as a top-level window a frame or a dialog, named by its
// title; laid into another window (a dialog's body), a part of that one.
// The role follows the widget, which may be made before it is laid in.
class WindowAccessible : public LaterActions<QAccessibleWidget> {
 public:
  WindowAccessible(QWidget* window, QAccessible::Role topLevelRole)
      : LaterActions(window), m_topLevelRole(topLevelRole) {}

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
class ToastAccessible : public LaterActions<QAccessibleWidget> {
 public:
  explicit ToastAccessible(Widgets::Notifications::Notification* toast)
      : LaterActions(toast, QAccessible::Notification) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name)
      return static_cast<Widgets::Notifications::Notification*>(widget())->text();
    return QAccessibleWidget::text(t);
  }
};

}  // namespace

QAccessibleInterface* newApplicationInterface() { return new ApplicationAccessible; }

QAccessibleInterface* newWindowInterface(QWidget* window, QAccessible::Role topLevelRole) {
  return new WindowAccessible(window, topLevelRole);
}

QAccessibleInterface* newToastInterface(Widgets::Notifications::Notification* toast) {
  return new ToastAccessible(toast);
}

}  // namespace Accessibility
}  // namespace Utils
