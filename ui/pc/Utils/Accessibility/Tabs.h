#pragma once

class QAccessibleInterface;
class QTabBar;
class QTabWidget;

// The interfaces of a widget tab bar, its tabs and its tab widget (see
// Tabs.cpp).
namespace Utils {
namespace Accessibility {

QAccessibleInterface* newTabBarInterface(QTabBar* bar);
QAccessibleInterface* newTabWidgetInterface(QTabWidget* tabs);

}  // namespace Accessibility
}  // namespace Utils
