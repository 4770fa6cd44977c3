#pragma once

class QAccessibleInterface;
class QObject;

// The interfaces of a popup menu and its entries (see MenuEntries.cpp).
namespace Utils {
namespace Accessibility {

// Ours for a popup menu or an entry of one (a checkable one, such as
// "Always on Top", reads as a check box), or null for any other object.
QAccessibleInterface* newMenuInterface(QObject* object);

}  // namespace Accessibility
}  // namespace Utils
