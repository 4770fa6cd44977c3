#include "Utils/Accessibility/Announcements.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QWidget>

// Qt's private headers are not written for our warnings.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
#include <QtQuick/private/qquickaccessibleattached_p.h>
#include <QtQuick/private/qquickitem_p.h>
#pragma GCC diagnostic pop
#include <QtQuick/private/qquicktextedit_p.h>

#include "Utils/Accessibility.h"
#include "Utils/Accessibility/Common.h"
#include "libqml/items/ComboBoxAdapters.h"
#include "libqml/window/View.h"

namespace Utils {
namespace Accessibility {
namespace {

// The dynamic property that holds the text a reader was last told of.
const char kToldText[] = "_zent_toldText";

// The name and text property of what tells a reader of an arrival.
const char kArrivalName[] = "_zent_arrival";
const char kArrivalText[] = "_zent_arrivalText";

// What arrived in a transcript, as a reader hears it: a notification of its
// own, as readers speak one wherever their focus is (a text's change they
// speak only while the text has the focus, and the focus is mostly in the
// message field). It stands beside the transcript, no part of the tree a
// reader walks: it is only ever heard.
class ArrivalAccessible : public QAccessibleObject {
 public:
  explicit ArrivalAccessible(QObject* arrival) : QAccessibleObject(arrival) {}
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(object()->parent());
  }
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override { return QAccessible::State(); }
  QRect rect() const override {
    QAccessibleInterface* transcript = parent();
    return transcript ? transcript->rect() : QRect();
  }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? object()->property(kArrivalText).toString() : QString();
  }
};

// How long an arrival stays after it was told: a reader asks for its name
// once the event reaches it, moments later (seconds, when busy), and drops
// an event whose object is gone.
constexpr int kArrivalKeptMs = 60 * 1000;

// Each arrival is told by an object of its own, which keeps its text: a
// reader asks for the name after the program went on, and one object
// renamed for each would be read with the last text every time (a message
// and the file offered after it heard as the offer twice).
void tellNow(QObject* near, const QString& text) {
  auto* arrival = new QObject(near);
  arrival->setObjectName(QLatin1String(kArrivalName));
  arrival->setProperty(kArrivalText, text);
  QTimer::singleShot(kArrivalKeptMs, arrival, &QObject::deleteLater);
  if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(arrival)) {
    QAccessibleEvent shown(iface, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
  }
  emit announcements()->told(QAccessible::Alert, near, text);
}

// What is yet to be told, one a turn of the event loop, each on its own
// event; and what this burst told (a burst ends on a turn that has nothing
// left to tell): the same text twice in one (every service the network
// took says the same) is heard once.
struct Arrival {
  QPointer<QObject> near;
  QString text;
};
struct Arrivals {
  QList<Arrival> pending;
  QStringList told;
  bool telling = false;
};
Arrivals& arrivals() {
  static Arrivals queue;
  return queue;
}

void tellNextArrival() {
  Arrivals& queue = arrivals();
  while (!queue.pending.isEmpty()) {
    const Arrival next = queue.pending.takeFirst();
    if (!next.near) continue;
    tellNow(next.near, next.text);
    QTimer::singleShot(0, announcements(), [] { tellNextArrival(); });
    return;
  }
  queue.told.clear();
  queue.telling = false;
}

void tellArrival(QObject* near, const QString& text) {
  Arrivals& queue = arrivals();
  if (queue.told.contains(text)) return;
  queue.told << text;
  queue.pending << Arrival{near, text};
  if (queue.telling) return;
  queue.telling = true;
  tellNextArrival();
}

// Tells a reader what changed in the text of `item` since it was last told:
// what was added at the end (a message arriving, a letter typed) or the
// whole change. Only for an item a reader has met: reading a long
// transcript's text costs more than a message.
void tellTextChange(QQuickItem* item) {
  if (!item || (!QAccessible::isActive() && !item->property(kReaderAsked).toBool())) return;
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(item);
  if (!iface) return;
  const QString before = item->property(kToldText).toString();
  const QString now = iface->text(QAccessible::Value);
  if (now == before) return;
  item->setProperty(kToldText, now);
  if (now.startsWith(before)) {
    const QString added = now.mid(before.size());
    QAccessibleTextInsertEvent event(iface, before.size(), added);
    QAccessible::updateAccessibility(&event);
    emit announcements()->told(QAccessible::TextInserted, item, added);
  } else {
    QAccessibleTextUpdateEvent event(iface, 0, before, now);
    QAccessible::updateAccessibility(&event);
    emit announcements()->told(QAccessible::TextUpdated, item, now);
  }
}

}  // namespace

void followTextEdit(QQuickItem* item) {
  if (item->property(kToldText).isValid()) return;
  if (auto* edit = qobject_cast<QQuickTextEdit*>(item)) {
    edit->setProperty(kToldText, edit->text());
    QObject::connect(edit, &QQuickTextEdit::textChanged, edit, [edit] { tellTextChange(edit); });
  } else if (auto* combo = qobject_cast<QML::QComboBoxQmlAdapter*>(item)) {
    combo->setProperty(kToldText, combo->text());
    QObject::connect(combo, &QML::QComboBoxQmlAdapter::textChanged, combo,
                     [combo] { tellTextChange(combo); });
  }
}

namespace {

// The dynamic property of an item that holds the name a reader knows it by.
const char kKnownName[] = "_zent_knownName";

QQuickAccessibleAttached* attachedOf(QQuickItem* item) {
  for (QObject* child : item->children())
    if (auto* attached = qobject_cast<QQuickAccessibleAttached*>(child)) return attached;
  return nullptr;
}

// Whether the item takes the keys where a reader is: its view has the
// keyboard in the active window.
bool hasReaderFocus(QQuickItem* item) {
  QQuickWindow* scene = item->window();
  QML::View* view = scene ? viewOfScene(scene) : nullptr;
  return view && view->hasFocus() && view->window()->isActiveWindow() && focusedItem(scene) == item;
}

// Whether a reader is to hear that the item's name changed, wherever its
// focus is: the item takes the keys (Hold that now says Resume, Sign In
// that says Cancel), or its scene marks it as one whose every change
// matters ("accessibleLive": how a call stands, the user's own presence).
// Qt's bridge tells of a new name by handing over the object where a
// reader expects the name, and readers drop the event: told as an arrival
// is, the change is heard.
bool nameChangeIsHeard(QQuickItem* item) {
  QQuickWindow* scene = item->window();
  QML::View* view = scene ? viewOfScene(scene) : nullptr;
  if (!view || !isShownIn(item, view)) return false;
  return item->property("accessibleLive").toBool() || hasReaderFocus(item);
}

// The changes of this turn of the event loop, told together once it ends:
// a press of Hold renames the button and the call's state at once, and a
// second announcement would cut the first short.
struct NameChange {
  QPointer<QQuickItem> item;
  QString name;
  bool hadFocus;
};

QList<NameChange>& pendingNameChanges() {
  static QList<NameChange> pending;
  return pending;
}

void tellNameChanges() {
  const QList<NameChange> changes = pendingNameChanges();
  pendingNameChanges().clear();
  QQuickItem* near = nullptr;
  QStringList names;
  for (const NameChange& change : changes) {
    if (!change.item || !nameChangeIsHeard(change.item)) continue;
    // The keyboard came back to it since (a menu closed): a reader reads
    // the new name with the focus.
    if (!change.hadFocus && hasReaderFocus(change.item)) continue;
    if (!near) near = change.item;
    if (!names.contains(change.name)) names << change.name;
  }
  if (near) tellArrival(near, names.join(QStringLiteral(". ")));
}

// The dynamic property of an item that took the keyboard in this turn of
// the event loop and has not been pressed since: a reader asks for its
// name as it is told of the focus, and hears the new one then (Sign In
// turning into Cancel as it takes the keyboard from the password field).
const char kJustFocused[] = "_zent_justFocused";

// A key or a click meant for an item comes after its focus was told: what
// it renames then is news.
class PressWatcher : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::MouseButtonPress:
        watched->setProperty(kJustFocused, QVariant());
        break;
      default:
        break;
    }
    return false;
  }
};

PressWatcher* pressWatcher() {
  static PressWatcher* watcher = new PressWatcher;
  return watcher;
}

}  // namespace

void markJustFocused(QQuickItem* item) {
  item->setProperty(kJustFocused, true);
  QTimer::singleShot(0, item, [item] { item->setProperty(kJustFocused, QVariant()); });
}

namespace {

void nameChanged(QQuickItem* item, const QString& name) {
  const QString before = item->property(kKnownName).toString();
  const QString now = name.trimmed();
  item->setProperty(kKnownName, now);
  // The first name an item is given, as its scene is built, is no change.
  if (before.isEmpty() || now.isEmpty() || now == before) return;
  if (item->property(kJustFocused).toBool()) return;
  if (!QQuickItemPrivate::get(item)->componentComplete || !nameChangeIsHeard(item)) return;
  if (pendingNameChanges().isEmpty())
    QTimer::singleShot(0, announcements(), [] { tellNameChanges(); });
  pendingNameChanges() << NameChange{item, now, hasReaderFocus(item)};
}

}  // namespace

void followChanges(QQuickItem* item) {
  if (item->property(kKnownName).isValid()) return;
  QQuickAccessibleAttached* attached = attachedOf(item);
  if (!attached) return;
  item->setProperty(kKnownName, attached->name().trimmed());
  QObject::connect(attached, &QQuickAccessibleAttached::nameChanged, item,
                   [item, attached] { nameChanged(item, attached->name()); });
  item->installEventFilter(pressWatcher());
  QObject::connect(item, &QQuickItem::activeFocusChanged, item, [item](bool focused) {
    if (focused) markJustFocused(item);
  });
  const QMetaObject* meta = item->metaObject();
  const int expanded = meta->indexOfProperty("accessibleExpanded");
  // The scene declares the property, so its change signal is known only by
  // name here: connected by signature, as SIGNAL() would write it.
  if (expanded >= 0 && meta->property(expanded).hasNotifySignal()) {
    const QByteArray changed = QByteArray::number(QSIGNAL_CODE) +
                               meta->property(expanded).notifySignal().methodSignature();
    QObject::connect(item, changed.constData(), announcements(), SLOT(expansionChanged()));
  }
  QObject::connect(item, &QQuickItem::enabledChanged, item, [item] {
    QAccessible::State changed;
    changed.disabled = true;
    QAccessibleStateChangeEvent event(item, changed);
    QAccessible::updateAccessibility(&event);
  });
}

bool isArrival(QObject* object) { return object->objectName() == QLatin1String(kArrivalName); }

QAccessibleInterface* newArrivalInterface(QObject* arrival) {
  return new ArrivalAccessible(arrival);
}

void textChanged(QQuickItem* item) { tellTextChange(item); }

void notify(QObject* near, const QString& text) {
  if (near && !text.trimmed().isEmpty()) tellArrival(near, text.trimmed());
}

void announce(QWidget* popup) {
  if (!popup || !popup->isWindow()) return;
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(popup);
  if (!iface) return;
  const QAccessible::Role role = iface->role();
  if (role != QAccessible::AlertMessage && role != QAccessible::Notification) return;
  QAccessibleEvent event(iface, QAccessible::Alert);
  QAccessible::updateAccessibility(&event);
  emit announcements()->told(QAccessible::Alert, popup, iface->text(QAccessible::Name));
}

Announcements* announcements() {
  static Announcements* instance = new Announcements;
  return instance;
}

void Announcements::expansionChanged() {
  auto* item = qobject_cast<QQuickItem*>(sender());
  if (!item) return;
  QAccessible::State changed;
  changed.expanded = true;
  changed.collapsed = true;
  QAccessibleStateChangeEvent event(item, changed);
  QAccessible::updateAccessibility(&event);
  // The desktop's bridge passes on no change of these states: the reader
  // on the heading hears it told.
  if (hasReaderFocus(item))
    tellArrival(item,
                item->property("accessibleExpanded").toBool() ? tr("expanded") : tr("collapsed"));
}

}  // namespace Accessibility
}  // namespace Utils
