#pragma once

class QAccessibleInterface;
class QObject;

// The interface of a menu's entry that is switched on and off (see
// MenuEntries.cpp).
namespace Utils {
namespace Accessibility {

// Ours for a checkable entry of a popup menu ("Always on Top", "Show
// Offline Contacts"), or null for any other object.
QAccessibleInterface* newMenuEntryInterface(QObject* object);

}  // namespace Accessibility
}  // namespace Utils
