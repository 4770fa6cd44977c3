#pragma once

#include <QAccessible>

class QAccessibleInterface;
class QWidget;

namespace Widgets {
namespace Notifications {
class Notification;
}
}  // namespace Widgets

// The interfaces of the program and its top-level windows (see Windows.cpp).
namespace Utils {
namespace Accessibility {

QAccessibleInterface* newApplicationInterface();
// `topLevelRole` is the window's role while it is a top-level window.
QAccessibleInterface* newWindowInterface(QWidget* window, QAccessible::Role topLevelRole);
QAccessibleInterface* newToastInterface(Widgets::Notifications::Notification* toast);

}  // namespace Accessibility
}  // namespace Utils
