#pragma once

class QAccessibleInterface;
class QObject;
class QQuickItem;

// What a reader is told that Qt tells it not at all or so that it drops
// it: arrivals, changes of text and of names (see Announcements.cpp).
namespace Utils {
namespace Accessibility {

// The dynamic property of an item whose interface a reader has asked for.
inline constexpr char kReaderAsked[] = "_zent_readerAsked";

// The interface of what tells a reader of an arrival, for `object` when
// it is one.
bool isArrival(QObject* object);
QAccessibleInterface* newArrivalInterface(QObject* arrival);

// A multi-line text field and a combo box's field tell a reader of every
// change, as Qt's single-line field does by itself.
void followTextEdit(QQuickItem* item);

// What changes of an item a reader must be told of and Qt Quick does not
// tell (or tells so that readers drop it): its name, and whether it can be
// used.
void followChanges(QQuickItem* item);

// The item took the keyboard in this turn of the event loop: what renames
// it before it is pressed is read with its focus, not told again.
void markJustFocused(QQuickItem* item);

}  // namespace Accessibility
}  // namespace Utils
