#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QList>
#include <QVector>

#include <functional>

class QObject;
class QQuickItem;
class QQuickWindow;

namespace QML {
class View;
}

// What the interfaces of Utils/Accessibility.h share: how a scene's items
// are seen, and the interface of a part that has no object of its own.
namespace Utils {
namespace Accessibility {

// The dynamic property of an offscreen scene window that names its view.
inline constexpr char kSceneView[] = "_zent_sceneView";

QML::View* viewOfScene(QObject* scene);

// Whether Qt Quick made the item one a screen reader sees (the scene gave
// it an Accessible role or name, or Qt did for a text), and the scene did
// not leave it out (Accessible.ignored: a picture its row's name says).
bool isAccessibleItem(QQuickItem* item);

// The item a screen reader is told has the focus: the one that takes the
// keys, or the nearest around it that a screen reader sees.
QQuickItem* focusedItem(QQuickWindow* scene);

// Whether the item is drawn at all: visible, and not a list's row kept
// aside for reuse (a list culls those, still visible, until a row scrolled
// in needs one: a heading of a list searched since would be read).
bool isDrawn(QQuickItem* item);

// Whether the user sees the item of `view`'s scene: the view is shown, the
// item and its ancestors are visible and none of them is fully transparent.
bool isShownIn(QQuickItem* item, QML::View* view);

// The items of `item`'s subtree that a screen reader sees, nearest first:
// an item without an interface of its own passes its children on, as Qt's
// item interfaces do among themselves. What is hidden is left out with all
// it holds: a reader walking the tree meets only what the user could see
// (a scene keeps many alternatives, such as the call controls of a pane not
// shown, hidden beside the ones in use).
void accessibleItems(QQuickItem* item, QList<QQuickItem*>* out);

// The root item of a view's scene when the scene gave it a role or a name:
// the view itself then takes them, and lists what the root holds, so that a
// pane or a popup is one node named for what it shows rather than a nameless
// filler around a node that has the name.
QQuickItem* namedRoot(const QML::View* view);

// Controls whose name says what they show: what they are drawn of (the
// label of a button, the glyph of a link) is not a part of its own.
bool isLeafRole(QAccessible::Role role);

// A text input that shows what is typed as dots: a reader gets the dots
// too, never the text (Qt Quick would hand out what was typed).
bool isPasswordInput(QQuickItem* item);

// Does a reader's action on a later turn of the event loop, and lets the
// reader have its answer at once: the desktop's bridge answers the reader
// only when the action returns, and an action that opens a modal window (a
// question) returns only when that window closes, while the reader waits
// and stops speaking. `act` is handed the interface again, when it and the
// object it acts on (`target`) are still there by then; actions asked one
// after another are done in the order asked.
void actLater(QAccessibleInterface* iface, QObject* target,
              std::function<void(QAccessibleInterface*)> act);

// A widget's interface whose own actions (Qt's: taking the focus) are done
// as every reader action of ours is.
template <class Base>
class LaterActions : public Base {
 public:
  using Base::Base;
  void doAction(const QString& name) override {
    actLater(this, this->object(), [name](QAccessibleInterface* iface) {
      static_cast<LaterActions*>(iface)->Base::doAction(name);
    });
  }
};

// An interface with no object and no children of its own, which stands for
// a part of a widget or a list: a tab, an undrawn row.
class LeafAccessible : public QAccessibleInterface {
 public:
  QObject* object() const override { return nullptr; }
  QVector<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation) const override {
    return {};
  }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
};

}  // namespace Accessibility
}  // namespace Utils
