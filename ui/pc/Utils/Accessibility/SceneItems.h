#pragma once

class QAccessibleInterface;
class QQuickItem;

// The interfaces of a scene's items (see SceneItems.cpp).
namespace Utils {
namespace Accessibility {

QAccessibleInterface* newItemInterface(QQuickItem* item);
bool isItemInterface(QAccessibleInterface* iface);

}  // namespace Accessibility
}  // namespace Utils
