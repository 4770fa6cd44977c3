// Chats and rooms as a user meets them on the demo service, through the
// windows only: a long chat that keeps its newest message in view, rooms
// joined with a wrong password, created, renamed and deleted, product links
// clicked before signing in, chats a contact starts, the parties of a room,
// and every text a remote party controls shown as text, never as markup.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QQuickItem>
#include <QQuickWidget>
#include <QScopeGuard>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWebFrame>
#include <QWebPage>
#include <QtTest>

#include <algorithm>
#include <functional>

#include <RAZ/Client.h>
#include <RAZ/Controllers/ChatInterface.h>
#include <RAZ/Controllers/CommsSessionController.h>
#include <RAZ/Controllers/CommunicationSession.h>
#include <RAZ/Controllers/XmppChatController.h>
#include <RAZ/Demo/ChatDemo.h>
#include <RAZ/Demo/Service.h>
#include <RAZ/Models/Timeline.h>
#include <RAZ/Sessions/SessionManagerBase.h>

#include "Application.h"
#include "DemoPeople.h"
#include "Models/LeftPaneButtonsModel.h"
#include "Scenario.h"
#include "TestSupport.h"
#include "Utils/ZentUrlHandler.h"
#include "Widgets/Notifications/CommunicationNotification.h"
#include "Widgets/Notifications/ContactMouseOver.h"
#include "dialogs/ConfigureRoom.h"
#include "dialogs/MessageWindow.h"
#include "dialogs/XmppPasswordDialog.h"
#include "libqml/components/CommunicationsWindow.h"
#include "libqml/components/CommunicationsWindowLayout.h"
#include "libqml/components/ContactCard.h"
#include "libqml/components/MainWindow.h"
#include "libqml/items/WebView.h"
#include "libqml/window/View.h"

using RAZ::Controllers::ChatInterface;
using RAZ::Controllers::CommunicationSession;
using RAZ::Demo::ChatDemo;
using Widgets::Conference::XmppPasswordDialog;
using ZentTest::activeMainScene;
using ZentTest::chatOf;
using ZentTest::Scenario;
using ZentTest::SceneDriver;
using ZentTest::sceneWith;
using ZentTest::send;

using namespace ZentTest::DemoPeople;

namespace {

const bool g_environment = Scenario::prepareWithControl("zent-scenario-chats-");

const char kTranscript[] = "transcriptView";
const char kSupportDesk[] = "Support desk";
const char kSupportJid[] = "support@conference.demo.zent";

RAZ::Sessions::SessionManagerBase* sessionManager() { return Scenario::app()->sessionManager(); }

RAZ::Controllers::CommsSessionController* comms() {
  return sessionManager() ? sessionManager()->commsSessionController() : nullptr;
}

QList<CommunicationSession*> openSessions() {
  return comms() ? comms()->commsList() : QList<CommunicationSession*>();
}

// A chat with the contact from the contact's menu, its transcript loaded.
QString openChatWith(const QString& name, QML::CommunicationsWindow** out) {
  QString problem = Scenario::chooseFromContactMenu(name, {QStringLiteral("Chat")});
  if (!problem.isEmpty()) return problem;
  problem = Scenario::waitForCommsWindow(name, out);
  if (!problem.isEmpty()) return problem;
  return SceneDriver::of(*out).waitVisible(QStringLiteral("messageInput"));
}

QDeclarativeWebView2* transcriptOf(SceneDriver chat) {
  return qobject_cast<QDeclarativeWebView2*>(chat.anyItem(QString::fromLatin1(kTranscript)));
}

// What the page runs: answers of the page's own script.
QVariant evaluate(SceneDriver chat, const QString& script) {
  QDeclarativeWebView2* web = transcriptOf(chat);
  if (!web || !web->page()) return QVariant();
  return web->page()->mainFrame()->evaluateJavaScript(script);
}

// The transcript shows the end of its page: scrolled as far as it goes.
// Deletes the chat's history from the window's options, answering Yes to
// the question that asks first.
QString deleteChatHistory(QML::CommunicationsWindow* window) {
  QString problem = ZentTest::clickIn(window, QStringLiteral("optionsMenuButton"));
  QMenu* menu = nullptr;
  if (problem.isEmpty()) problem = ZentTest::waitForMenu(&menu);
  if (!problem.isEmpty()) return problem;
  ZentTest::answerNextMessage(QDialogButtonBox::Yes);
  return ZentTest::triggerMenuEntry(menu, {QStringLiteral("Delete Chat History")});
}

QString showsTheEnd(SceneDriver chat) {
  QQuickItem* scene = chat.anyItem(QStringLiteral("chatWidget"));
  QQuickItem* web = chat.anyItem(QString::fromLatin1(kTranscript));
  if (!scene || !web) return QStringLiteral("no transcript");
  const bool ok = QTest::qWaitFor(
      [&] {
        const double max = scene->property("maxContentY").toDouble();
        return max > 0 && web->property("contentY").toDouble() >= max - 2;
      },
      ZentTest::kWaitMs);
  if (ok) return QString();
  return QStringLiteral("the transcript shows %1 of %2 (page %3, view %4)")
      .arg(web->property("contentY").toDouble())
      .arg(scene->property("maxContentY").toDouble())
      .arg(scene->property("contentHeight").toDouble())
      .arg(web->height());
}

// What the window shows of the transcript is the page as it is now at its
// scroll position: nothing half drawn, nothing left from before a scroll.
QString paintedAsThePage(SceneDriver chat) {
  QDeclarativeWebView2* web = transcriptOf(chat);
  if (!web || !web->page() || !chat.view()) return QStringLiteral("no transcript");
  const QRect area = web->mapRectToScene(QRectF(0, 0, web->width(), web->height())).toRect();
  QString last;
  const bool same = QTest::qWaitFor(
      [&] {
        const QImage shown =
            chat.view()->grabFramebuffer().copy(area).convertToFormat(QImage::Format_RGB32);
        QImage page(area.size(), QImage::Format_RGB32);
        page.fill(Qt::white);
        {
          QPainter painter(&page);
          web->page()->mainFrame()->render(&painter, QWebFrame::AllLayers,
                                           QRegion(QRect(QPoint(), area.size())));
        }
        int differing = 0;
        for (int y = 0; y < page.height(); ++y) {
          const auto* a = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
          const auto* b = reinterpret_cast<const QRgb*>(page.constScanLine(y));
          for (int x = 0; x < page.width(); ++x)
            if (qAbs(qGray(a[x]) - qGray(b[x])) > 48) ++differing;
        }
        last = QStringLiteral("%1 of %2 pixels differ")
                   .arg(differing)
                   .arg(page.width() * page.height());
        return differing * 500 <= page.width() * page.height();
      },
      ZentTest::kWaitMs);
  return same ? QString() : QStringLiteral("the transcript is not drawn as its page: ") + last;
}

// Opens the rooms list of the main window.
QString showRooms(SceneDriver main) {
  QString problem = activeMainScene().click(QStringLiteral("leftPaneButton1"));
  if (problem.isEmpty()) problem = main.waitVisible(QStringLiteral("roomRow"));
  activeMainScene();
  return problem;
}

// Double-clicks the room's row in the rooms list.
QString joinFromList(const QString& room) {
  SceneDriver main = activeMainScene();
  QString problem = showRooms(main);
  if (!problem.isEmpty()) return problem;
  QQuickItem* row = main.row(QStringLiteral("roomRow"), room, &problem);
  if (!row) return problem;
  return main.doubleClick(row);
}

XmppPasswordDialog* visiblePrompt() {
  return ZentTest::findWindow<XmppPasswordDialog>(
      [](XmppPasswordDialog* d) { return !d->hasAnswered(); });
}

QString waitForPrompt(XmppPasswordDialog** out) {
  return ZentTest::waitForWindow<XmppPasswordDialog>(
      out, [](XmppPasswordDialog* d) { return !d->hasAnswered(); });
}

// How many rows of the History view name `name`, and its newest row; the
// contacts are shown again after.
int historyRowsOf(const QString& name, QString* newest = nullptr) {
  SceneDriver main = activeMainScene();
  if (!main.click(QStringLiteral("leftPaneButton2")).isEmpty() ||
      !main.waitVisible(QStringLiteral("historyRow")).isEmpty())
    return -1;
  const QStringList all = ZentTest::allHistoryRows();
  if (newest) *newest = all.value(0);
  const int rows = all.filter(name).size();
  return main.click(QStringLiteral("leftPaneButton0")).isEmpty() ? rows : -1;
}

// Nothing is left running (a room not entered, a chat turned away): no
// session, no window, no row among the running communications.
QString nothingLeftRunning() {
  const bool gone = QTest::qWaitFor(
      [] {
        return openSessions().isEmpty() && !ZentTest::findWindow<QML::CommunicationsWindow>() &&
               !Scenario::mainScene().item(QStringLiteral("activeCommRow"));
      },
      ZentTest::kWaitMs);
  if (gone) return QString();
  return QStringLiteral("%1 sessions open; visible: %2")
      .arg(openSessions().size())
      .arg(ZentTest::describeWindows());
}

QString activeRowTexts() {
  QStringList texts;
  for (QQuickItem* row : Scenario::mainScene().items(QStringLiteral("activeCommRow")))
    texts << row->property("title").toString();
  return texts.join(QStringLiteral(" | "));
}

// The running communications list a row with `text` (and none with `not`).
QString waitForActiveRow(const QString& text, const QString& without = QString()) {
  const bool ok = QTest::qWaitFor(
      [&] {
        const QString rows = activeRowTexts();
        return rows.contains(text) && (without.isEmpty() || !rows.contains(without));
      },
      ZentTest::kWaitMs);
  return ok ? QString()
            : QStringLiteral("running communications: \"%1\", wanted \"%2\"")
                  .arg(activeRowTexts(), text);
}

ZentTest::MenuEntry entryOf(QMenu* menu, const QString& text) {
  for (const ZentTest::MenuEntry& e : ZentTest::menuEntries(menu))
    if (e.text == text) return e;
  return ZentTest::MenuEntry();
}

// Alice's one session, with one running row and one window, `open`.
QString aliceInOneWindow(const QPointer<QML::CommunicationsWindow>& open) {
  int built = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<QML::CommunicationsWindow*>(w)) ++built;
  if (open && open->isVisible() && built == 1 && openSessions().size() == 1 &&
      activeRowTexts() == kAliceName)
    return QString();
  return QStringLiteral("%1 windows (%2), %3 sessions, rows \"%4\"")
      .arg(built)
      .arg(open && open->isVisible() ? "the first shown" : "the first gone")
      .arg(openSessions().size())
      .arg(activeRowTexts());
}

// What the history recorded since `before` (its record ids then), as
// "contact direction kind" of each new record, oldest first.
QStringList historySince(const QSet<int>& before) {
  auto records = sessionManager()->callLog()->records();
  std::sort(records.begin(), records.end(),
            [](const auto& a, const auto& b) { return a.start < b.start; });
  QStringList told;
  for (const RAZ::Models::CallLog::Record& r : qAsConst(records))
    if (!before.contains(r.id))
      told << QStringLiteral("%1 %2 %3").arg(r.contactId).arg(r.direction).arg(r.kind);
  return told;
}

QSet<int> historyIds() {
  QSet<int> ids;
  const auto records = sessionManager()->callLog()->records();
  for (const RAZ::Models::CallLog::Record& r : records) ids.insert(r.id);
  return ids;
}

// A record of Alice's as historySince() tells it.
QString aliceRecord(int direction, int kind) {
  return QStringLiteral("%1 %2 %3").arg(kAlice).arg(direction).arg(kind);
}

// Her running row says her call is connected (beside a chat the window
// shows the call in its footer alone).
QString callActive() {
  return activeMainScene().waitText(QStringLiteral("activeCommDetails"),
                                    QStringLiteral("Call Active"));
}

// Selects the row (a click) and clicks the main window's button.
QString clickWithRowSelected(const QString& rowName, const QString& text, const QString& button) {
  SceneDriver main = activeMainScene();
  QString problem;
  if (!main.isVisible(button)) {
    problem = main.click(QStringLiteral("leftPaneButton0"));
    if (problem.isEmpty()) problem = main.waitVisible(button);
    if (!problem.isEmpty()) return problem;
  }
  QQuickItem* row = main.row(rowName, text, &problem);
  if (!row) return problem;
  problem = main.click(row);
  return problem.isEmpty() ? main.click(button) : problem;
}

// Her call ended from the window's footer: the chat goes on alone in
// that one window.
QString endCallKeepChat(const QPointer<QML::CommunicationsWindow>& open) {
  QString problem = ZentTest::clickIn(open, QStringLiteral("endButton"));
  if (problem.isEmpty() &&
      !QTest::qWaitFor(
          [] { return openSessions().size() == 1 && !openSessions().first()->callActive(); },
          ZentTest::kWaitMs))
    problem = QStringLiteral("the call goes on");
  if (problem.isEmpty()) problem = aliceInOneWindow(open);
  return problem.isEmpty() ? SceneDriver::of(open).waitVisible(QStringLiteral("messageInput"))
                           : problem;
}

// The History view from its top, where the newest entry is (an earlier
// visit may have left it further down), and that entry, Alice's,
// double-clicked.
QString openAlicesNewestEntry() {
  SceneDriver main = activeMainScene();
  QString problem = main.click(QStringLiteral("leftPaneButton2"));
  if (problem.isEmpty()) problem = main.waitVisible(QStringLiteral("historyRow"));
  if (QQuickItem* list = main.anyItem(QStringLiteral("historyList")))
    QMetaObject::invokeMethod(list, "positionViewAtBeginning");
  QList<QQuickItem*> rows = main.items(QStringLiteral("historyRow"));
  std::sort(rows.begin(), rows.end(), [](QQuickItem* a, QQuickItem* b) {
    return a->mapToScene(QPointF(0, 0)).y() < b->mapToScene(QPointF(0, 0)).y();
  });
  if (!problem.isEmpty() || !ZentTest::historyRows().value(0).contains(kAliceName))
    return QStringLiteral("%1 the history shows: %2")
        .arg(problem, ZentTest::historyRows().join('\n'));
  return main.doubleClick(rows.first());
}

// A call with Alice started by `route`: her call (it rings in), the
// contact's Call or Video Call, the call button with her row of that name
// chosen, her card, or her call in the history.
QString callAlice(const QString& route) {
  if (route == QLatin1String("her call")) {
    const QString answer = Scenario::control("incoming-call 101");
    return answer == QLatin1String("ok") ? QString() : answer;
  }
  if (route.startsWith(QLatin1String("contact's ")))
    return Scenario::chooseFromContactMenu(kAliceName, {route.mid(10)}, kAliceWork);
  if (route.endsWith(QLatin1String("Row")))
    return clickWithRowSelected(route, kAliceName, QStringLiteral("callButton"));
  if (route == QLatin1String("card")) {
    QString problem = Scenario::chooseFromContactMenu(kAliceName, {"View Profile"});
    QML::ContactCard* card = nullptr;
    if (problem.isEmpty()) problem = ZentTest::waitForWindow<QML::ContactCard>(&card);
    if (problem.isEmpty()) problem = ZentTest::clickIn(card, QStringLiteral("action2"));
    if (card) card->close();
    return problem;
  }
  return openAlicesNewestEntry();
}

// The window closed: its session ends and the window goes.
QString closeEndsAll(const QPointer<QML::CommunicationsWindow>& open) {
  open->close();
  return QTest::qWaitFor([&open] { return openSessions().isEmpty() && !open; }, ZentTest::kWaitMs)
             ? QString()
             : QStringLiteral("%1 sessions left").arg(openSessions().size());
}

// Two rows of a flag: without it, then with it.
void flagRows(const char* column, const char* without, const char* with) {
  QTest::addColumn<bool>(column);
  QTest::newRow(without) << false;
  QTest::newRow(with) << true;
}

// The window's participants are those named, no more.
QString hasTheParties(QWidget* window, const QStringList& names) {
  SceneDriver parties;
  QString problem = sceneWith(window, QStringLiteral("participantRow"), &parties);
  for (const QString& name : names)
    if (problem.isEmpty() &&
        !QTest::qWaitFor(
            [&] { return parties.row(QStringLiteral("participantRow"), name) != nullptr; },
            ZentTest::kWaitMs))
      problem = name + QStringLiteral(" is not among the participants");
  const int shown = parties.items(QStringLiteral("participantRow")).size();
  if (problem.isEmpty() && shown != names.size())
    problem = QStringLiteral("%1 participants").arg(shown);
  return problem;
}

// The messages logged since the last call that contain `text`.
QStringList loggedWith(const QString& text) {
  QStringList found;
  for (const QString& m : ZentTest::takeMessages())
    if (m.contains(text)) found << m;
  return found;
}

}  // namespace

class ScenarioChatsTest : public ZentTest::ScenarioTestObject {
  Q_OBJECT

 public:
  ScenarioChatsTest() : ScenarioTestObject(g_environment) {}

 private slots:
  void initTestCase() {
    QVERIFY(g_environment);
    REQUIRE(Scenario::start());
    REQUIRE(Scenario::signIn());
  }

  void cleanup() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if ((qobject_cast<XmppPasswordDialog*>(w) || qobject_cast<Dialogs::ConfigureRoom*>(w) ||
           qobject_cast<Dialogs::DeleteRoomDialog*>(w) || qobject_cast<QFileDialog*>(w)) &&
          w->isVisible())
        w->close();
    ScenarioTestObject::cleanup();
  }

  // A chat taller than its window keeps showing its newest message: each
  // message sent or received and a file offered is drawn at the end of the
  // page, in view, with a scroll bar beside it.
  void longChatKeepsTheNewestMessageInView() {
    REQUIRE(Scenario::signIn());
    ZentTest::takeMessages();
    QML::CommunicationsWindow* window = nullptr;
    REQUIRE(openChatWith(kAliceName, &window));
    // The window as it first comes up: the page soon outgrows it.
    SceneDriver chat = SceneDriver::of(window);
    ChatInterface* alice = chatOf(window);
    QVERIFY(alice);
    QVERIFY(!chat.isVisible(QStringLiteral("transcriptScrollBar")));
    // The history choices stand centred above the transcript.
    REQUIRE(chat.waitVisible(QStringLiteral("historyChoice0")));
    QQuickItem* first = chat.item(QStringLiteral("historyChoice0"));
    QQuickItem* lastChoice = chat.item(QStringLiteral("historyChoice3"));
    QVERIFY(first && lastChoice);
    QCOMPARE(lastChoice->property("text").toString(), QString("All History"));
    QQuickItem* pane = chat.anyItem(QStringLiteral("chatWidget"));
    const double left = first->mapToItem(pane, QPointF(0, 0)).x();
    const double right = lastChoice->mapToItem(pane, QPointF(lastChoice->width(), 0)).x();
    QVERIFY2(
        qAbs((left + right) / 2 - pane->width() / 2) <= 2,
        qPrintable(
            QStringLiteral("choices span %1..%2 in %3").arg(left).arg(right).arg(pane->width())));
    for (int i = 1; i <= 12; ++i) {
      const QString said = QStringLiteral("Line %1 from the user").arg(i);
      REQUIRE(send(chat, said));
      REQUIRE(chat.waitPageText(kTranscript, said));
      const QString answer = QStringLiteral("Answer %1 from Alice").arg(i);
      ChatDemo::receiveMessage(alice, QString(), answer);
      REQUIRE(chat.waitPageText(kTranscript, answer));
    }
    REQUIRE(chat.waitVisible(QStringLiteral("transcriptScrollBar")));
    REQUIRE(showsTheEnd(chat));
    // The newest message lies inside what the view shows.
    const QString last = QStringLiteral("The very last line");
    REQUIRE(send(chat, last));
    REQUIRE(chat.waitPageText(kTranscript, last));
    REQUIRE(showsTheEnd(chat));
    QTRY_COMPARE_WITH_TIMEOUT(chat.anyItem(kTranscript)->opacity(), 1.0, ZentTest::kWaitMs);
    REQUIRE(paintedAsThePage(chat));
    QQuickItem* web = chat.anyItem(kTranscript);
    const double bottom =
        evaluate(chat,
                 QStringLiteral("(function(){var n=document.body.lastElementChild;"
                                "return n.getBoundingClientRect().bottom+window.scrollY;})()"))
            .toDouble();
    QVERIFY2(bottom <= web->property("contentY").toDouble() + web->height() + 2,
             qPrintable(QStringLiteral("last entry ends at %1, view shows %2..%3")
                            .arg(bottom)
                            .arg(web->property("contentY").toDouble())
                            .arg(web->property("contentY").toDouble() + web->height())));
    // A file offered by the party comes into view too.
    QVERIFY(ChatDemo::offerFile(alice, QStringLiteral("minutes.txt"), 4096));
    REQUIRE(chat.waitPageText(kTranscript, QStringLiteral("minutes.txt")));
    REQUIRE(showsTheEnd(chat));
    REQUIRE(paintedAsThePage(chat));
    // The scroll bar's handle sits at its end.
    QQuickItem* bar = chat.item(QStringLiteral("transcriptScrollBar"));
    QQuickItem* handle = chat.item(QStringLiteral("transcriptScrollHandle"));
    QVERIFY(bar && handle);
    QTRY_VERIFY_WITH_TIMEOUT(handle->y() + handle->height() >= bar->height() - 2,
                             ZentTest::kWaitMs);
    // The scroll bar came up beside a page it narrows: no binding loop.
    QCOMPARE(ZentTest::takeSceneWarnings(), QStringList());
  }

  // A wrong room password is said so in a new prompt titled with the room's
  // name; Esc, or closing the prompt, leaves nothing of the room behind; the
  // right password lets the user in.
  void wrongRoomPasswordExplainsItself() {
    REQUIRE(Scenario::signIn());
    // The main window at the screen's right edge, away from its middle.
    QWidget* main = Scenario::mainWindow();
    const QPoint mainAt = main->pos();
    const QRect area = main->screen()->availableGeometry();
    main->move(area.right() - main->frameGeometry().width(), area.top() + 10);
    REQUIRE(joinFromList(kSupportDesk));
    XmppPasswordDialog* prompt = nullptr;
    REQUIRE(waitForPrompt(&prompt));
    QCOMPARE(prompt->windowTitle(), QString(kSupportDesk));
    QTRY_VERIFY_WITH_TIMEOUT(prompt->isActiveWindow(), ZentTest::kWaitMs);
    auto* edit = prompt->findChild<QLineEdit*>(QStringLiteral("passwordEdit"));
    QVERIFY(edit);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget*>(edit),
                              ZentTest::kWaitMs);
    REQUIRE(ZentTest::liesOver(prompt, Scenario::mainWindow()));
    // No empty room window while the password is asked for.
    QVERIFY(!ZentTest::findWindow<QML::CommunicationsWindow>());
    QTest::keyClicks(edit, QStringLiteral("wrong"));
    QTest::keyClick(edit, Qt::Key_Return);
    QPointer<XmppPasswordDialog> first(prompt);
    QTRY_VERIFY_WITH_TIMEOUT(!first || !first->isVisible(), ZentTest::kWaitMs);
    XmppPasswordDialog* again = nullptr;
    REQUIRE(waitForPrompt(&again));
    QCOMPARE(again->windowTitle(), QString(kSupportDesk));
    auto* reason = again->findChild<QLabel*>(QStringLiteral("errorLabel"));
    QVERIFY(reason);
    QCOMPARE(reason->text(), QString("Incorrect password"));
    QVERIFY(reason->isVisible());
    // Over the window the first came up over, though that one has gone.
    QVERIFY2(main->frameGeometry().contains(again->frameGeometry().center()),
             qPrintable(ZentTest::describeWindows()));
    main->move(mainAt);
    QVERIFY(!ZentTest::findWindow<QML::CommunicationsWindow>());

    // Esc: the user gives up; the room is left.
    QTRY_VERIFY_WITH_TIMEOUT(again->isActiveWindow(), ZentTest::kWaitMs);
    QTest::keyClick(again->findChild<QLineEdit*>(QStringLiteral("passwordEdit")), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!visiblePrompt(), ZentTest::kWaitMs);
    REQUIRE(nothingLeftRunning());

    // The prompt closed from its frame (the close shortcut): the same.
    REQUIRE(joinFromList(kSupportDesk));
    REQUIRE(waitForPrompt(&prompt));
    QTRY_VERIFY_WITH_TIMEOUT(prompt->isActiveWindow(), ZentTest::kWaitMs);
    QTest::keySequence(prompt, QKeySequence::Close);
    QTRY_VERIFY_WITH_TIMEOUT(!visiblePrompt(), ZentTest::kWaitMs);
    REQUIRE(nothingLeftRunning());

    // Cancel: the same. Asking to join once more while the password is asked
    // for shows no window of the room the user is not in yet.
    REQUIRE(joinFromList(kSupportDesk));
    REQUIRE(waitForPrompt(&prompt));
    REQUIRE(joinFromList(kSupportDesk));
    QCoreApplication::processEvents();  // the service's answer to the second request
    QCoreApplication::processEvents();
    QVERIFY(!ZentTest::findWindow<QML::CommunicationsWindow>());
    QCOMPARE(visiblePrompt(), prompt);
    REQUIRE(ZentTest::clickButton(prompt, QStringLiteral("cancelButton")));
    REQUIRE(nothingLeftRunning());

    // The right password: the room's window, named for the room.
    REQUIRE(joinFromList(kSupportDesk));
    REQUIRE(waitForPrompt(&prompt));
    REQUIRE(ZentTest::typeInto(prompt->findChild<QLineEdit*>(QStringLiteral("passwordEdit")),
                               QStringLiteral("demo-room")));
    REQUIRE(ZentTest::clickButton(prompt, QStringLiteral("okButton")));
    QML::CommunicationsWindow* room = nullptr;
    REQUIRE(Scenario::waitForCommsWindow(kSupportDesk, &room));
    REQUIRE(waitForActiveRow(kSupportDesk));
  }

  // Add Room: only the Create Room dialog, over the main window, its name
  // field focused; Enter creates the room, whose window and rows carry its
  // name. Edit Room from the room window's options renames it everywhere;
  // a double click on its running row brings the window back; a deleted
  // room's row goes.
  void roomsKeepTheirNames() {
    REQUIRE(Scenario::signIn());
    SceneDriver main = activeMainScene();
    REQUIRE(main.click(QStringLiteral("addButton")));
    QMenu* menu = nullptr;
    REQUIRE(ZentTest::waitForMenu(&menu));
    REQUIRE(ZentTest::triggerMenuEntry(menu, {QStringLiteral("Add Room")}));
    Dialogs::ConfigureRoom* create = nullptr;
    REQUIRE(ZentTest::waitForWindow<Dialogs::ConfigureRoom>(&create));
    QCOMPARE(create->windowTitle(), QString("Create Room"));
    // Nothing of the room before it exists.
    QVERIFY(!ZentTest::findWindow<QML::CommunicationsWindow>());
    REQUIRE(ZentTest::liesOver(create, Scenario::mainWindow()));
    QTRY_VERIFY_WITH_TIMEOUT(create->isActiveWindow(), ZentTest::kWaitMs);
    QLineEdit* name = create->findChild<QLineEdit*>(QStringLiteral("nameEdit"));
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget*>(name),
                              ZentTest::kWaitMs);
    QCOMPARE(QAccessible::queryAccessibleInterface(name)->text(QAccessible::Name),
             QStringLiteral("Name"));
    QTest::keyClicks(name, QStringLiteral("Design review"));
    QTest::keyClick(name, Qt::Key_Return);
    QML::CommunicationsWindow* room = nullptr;
    REQUIRE(Scenario::waitForCommsWindow(QStringLiteral("Design review"), &room));
    REQUIRE(
        waitForActiveRow(QStringLiteral("Design review"), QStringLiteral("Group Communications")));
    REQUIRE(showRooms(main));
    QString problem;
    QVERIFY2(main.row(QStringLiteral("roomRow"), QStringLiteral("Design review"), &problem),
             qPrintable(problem));

    // Edit Room from the room window's options: over that window, focused.
    REQUIRE(ZentTest::clickIn(room, QStringLiteral("optionsMenuButton")));
    REQUIRE(ZentTest::waitForMenu(&menu));
    QVERIFY2(entryOf(menu, QStringLiteral("Edit Room")).enabled,
             qPrintable(ZentTest::menuTexts(menu).join(", ")));
    REQUIRE(ZentTest::triggerMenuEntry(menu, {QStringLiteral("Edit Room")}));
    Dialogs::ConfigureRoom* edit = nullptr;
    REQUIRE(ZentTest::waitForWindow<Dialogs::ConfigureRoom>(
        &edit, [](Dialogs::ConfigureRoom* d) { return !d->isCreationMode(); }));
    QCOMPARE(edit->windowTitle(), QString("Edit Room"));
    REQUIRE(ZentTest::liesOver(edit, room));
    QTRY_VERIFY_WITH_TIMEOUT(edit->isActiveWindow(), ZentTest::kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(
        QApplication::focusWidget(),
        static_cast<QWidget*>(edit->findChild<QLineEdit*>(QStringLiteral("nameEdit"))),
        ZentTest::kWaitMs);
    edit->findChild<QLineEdit*>(QStringLiteral("nameEdit"))->selectAll();
    QTest::keyClicks(edit->findChild<QLineEdit*>(QStringLiteral("nameEdit")),
                     QStringLiteral("Design board"));
    REQUIRE(ZentTest::clickButton(edit, QStringLiteral("editButton")));
    REQUIRE(waitForActiveRow(QStringLiteral("Design board"), QStringLiteral("Design review")));
    // Opened again, it leaves on Esc, as on Ctrl+W, with nothing changed.
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Escape), QKeySequence(QKeySequence::Close)}) {
      REQUIRE(ZentTest::clickIn(room, QStringLiteral("optionsMenuButton")));
      REQUIRE(ZentTest::waitForMenu(&menu));
      REQUIRE(ZentTest::triggerMenuEntry(menu, {QStringLiteral("Edit Room")}));
      Dialogs::ConfigureRoom* again = nullptr;
      REQUIRE(ZentTest::waitForWindow<Dialogs::ConfigureRoom>(
          &again, [](Dialogs::ConfigureRoom* d) { return !d->isCreationMode(); }));
      QTRY_VERIFY_WITH_TIMEOUT(again->isActiveWindow(), ZentTest::kWaitMs);
      QPointer<Dialogs::ConfigureRoom> open(again);
      QTest::keySequence(QApplication::focusWidget(), keys);
      QTRY_VERIFY2_WITH_TIMEOUT(!open || !open->isVisible(), qPrintable(keys.toString()),
                                ZentTest::kWaitMs);
    }
    QTRY_VERIFY_WITH_TIMEOUT(room->windowTitle().contains(QStringLiteral("Design board")),
                             ZentTest::kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(
        main.row(QStringLiteral("roomRow"), QStringLiteral("Design board")) &&
            !main.row(QStringLiteral("roomRow"), QStringLiteral("Design review")),
        ZentTest::kWaitMs);

    // Put away, then brought back by a double click on its running row.
    room->hide();
    activeMainScene();
    QQuickItem* running = main.row(QStringLiteral("activeCommRow"), QStringLiteral("Design board"));
    QVERIFY(running);
    REQUIRE(main.doubleClick(running));
    QTRY_VERIFY_WITH_TIMEOUT(room->isVisible() && room->isActiveWindow(), ZentTest::kWaitMs);

    // Deleted from the rooms list: the question names the room; its rows go.
    const QString jid = chatOf(room)->roomJid();
    main = activeMainScene();
    QQuickItem* row = main.row(QStringLiteral("roomRow"), QStringLiteral("Design board"), &problem);
    QVERIFY2(row, qPrintable(problem));
    REQUIRE(main.rightClick(row));
    REQUIRE(ZentTest::waitForMenu(&menu));
    REQUIRE(ZentTest::triggerMenuEntry(menu, {QStringLiteral("Delete Room")}));
    Dialogs::DeleteRoomDialog* confirm = nullptr;
    REQUIRE(ZentTest::waitForWindow<Dialogs::DeleteRoomDialog>(&confirm));
    REQUIRE(ZentTest::liesOver(confirm, Scenario::mainWindow()));
    QTRY_VERIFY_WITH_TIMEOUT(confirm->isActiveWindow(), ZentTest::kWaitMs);
    // The keyboard starts on Cancel, the default drawn; Esc leaves as it does.
    auto* keep = confirm->findChild<QPushButton*>(QStringLiteral("noButton"));
    QVERIFY(keep && keep->isDefault());
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(keep));
    QVERIFY(!confirm->findChild<QPushButton*>(QStringLiteral("yesButton"))->isDefault());
    QPointer<Dialogs::DeleteRoomDialog> asked(confirm);
    QTest::keyClick(keep, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!asked || !asked->isVisible(), ZentTest::kWaitMs);
    QVERIFY(sessionManager()->xmppChatController()->hasRoom(jid));
    REQUIRE(main.rightClick(row));
    REQUIRE(ZentTest::waitForMenu(&menu));
    REQUIRE(ZentTest::triggerMenuEntry(menu, {QStringLiteral("Delete Room")}));
    REQUIRE(ZentTest::waitForWindow<Dialogs::DeleteRoomDialog>(&confirm));
    QTRY_VERIFY_WITH_TIMEOUT(confirm->isActiveWindow(), ZentTest::kWaitMs);
    REQUIRE(ZentTest::clickButton(confirm, QStringLiteral("yesButton")));
    QTRY_VERIFY_WITH_TIMEOUT(!main.row(QStringLiteral("roomRow"), QStringLiteral("Design board")),
                             ZentTest::kWaitMs);
    QVERIFY(!sessionManager()->xmppChatController()->hasRoom(jid));
    // The window the user still has open says so, and takes no more text.
    SceneDriver roomChat = SceneDriver::of(room);
    REQUIRE(roomChat.waitText(QStringLiteral("roomGoneWarning"),
                              QStringLiteral("Chat room no longer exists")));
    QQuickItem* input = roomChat.item(QStringLiteral("messageInput"));
    QVERIFY(input && input->property("readOnly").toBool());

    // Left, the room is in the history; joining it from there says that
    // it is gone, and opens nothing.
    Scenario::tidy();
    QTRY_VERIFY_WITH_TIMEOUT(!ZentTest::findWindow<QML::CommunicationsWindow>(), ZentTest::kWaitMs);
    main = activeMainScene();
    REQUIRE(main.click(
        QStringLiteral("leftPaneButton%1").arg(Models::LeftPaneButtonsModel::HistoryButton)));
    QQuickItem* entry = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(
        (entry = main.row(QStringLiteral("historyRow"), QStringLiteral("Design"))) != nullptr,
        qPrintable(ZentTest::historyRows().join(" | ")), ZentTest::kWaitMs);
    REQUIRE(main.rightClick(entry));
    REQUIRE(ZentTest::waitForMenu(&menu));
    REQUIRE(ZentTest::triggerMenuEntry(menu, {QStringLiteral("Join Room")}));
    Dialogs::MessageWindow* gone = nullptr;
    REQUIRE(ZentTest::waitForWindow<Dialogs::MessageWindow>(&gone));
    QCOMPARE(gone->windowTitle(), QString("Error joining room"));
    QCOMPARE(gone->messageLabel()->text(), QString("Chat room no longer exists"));
    QPointer<Dialogs::MessageWindow> shown(gone);
    REQUIRE(ZentTest::clickButton(gone, QStringLiteral("OK")));
    QTRY_VERIFY_WITH_TIMEOUT(!shown || !shown->isVisible(), ZentTest::kWaitMs);
    QVERIFY(!ZentTest::findWindow<QML::CommunicationsWindow>());
    REQUIRE(activeMainScene().click(
        QStringLiteral("leftPaneButton%1").arg(Models::LeftPaneButtonsModel::ContactsButton)));
  }

  // The service keeps its rooms as the user left them: a room created
  // and configured is listed after signing out and in again, its Edit Room
  // shows its name, and once deleted it does not come back.
  void roomsOutliveTheSession() {
    REQUIRE(Scenario::signIn());
    SceneDriver main = activeMainScene();
    REQUIRE(main.click(QStringLiteral("addButton")));
    QMenu* menu = nullptr;
    REQUIRE(ZentTest::waitForMenu(&menu));
    REQUIRE(ZentTest::triggerMenuEntry(menu, {QStringLiteral("Add Room")}));
    Dialogs::ConfigureRoom* create = nullptr;
    REQUIRE(ZentTest::waitForWindow<Dialogs::ConfigureRoom>(&create));
    QLineEdit* name = create->findChild<QLineEdit*>(QStringLiteral("nameEdit"));
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget*>(name),
                              ZentTest::kWaitMs);
    QTest::keyClicks(name, QStringLiteral("Night shift"));
    QTest::keyClick(name, Qt::Key_Return);
    QML::CommunicationsWindow* room = nullptr;
    REQUIRE(Scenario::waitForCommsWindow(QStringLiteral("Night shift"), &room));
    Scenario::tidy();

    auto roomMenu = [&main, &menu](const QString& rowName) {
      main = activeMainScene();
      QString problem = showRooms(main);
      QQuickItem* row =
          problem.isEmpty() ? main.row(QStringLiteral("roomRow"), rowName, &problem) : nullptr;
      if (row) problem = main.rightClick(row);
      return problem.isEmpty() ? ZentTest::waitForMenu(&menu) : problem;
    };
    REQUIRE(Scenario::signOut());
    REQUIRE(Scenario::signIn());
    REQUIRE(roomMenu(QStringLiteral("Night shift")));
    REQUIRE(ZentTest::triggerMenuEntry(menu, {QStringLiteral("Edit Room")}));
    Dialogs::ConfigureRoom* edit = nullptr;
    REQUIRE(ZentTest::waitForWindow<Dialogs::ConfigureRoom>(
        &edit, [](Dialogs::ConfigureRoom* d) { return !d->isCreationMode(); }));
    QTRY_COMPARE_WITH_TIMEOUT(edit->findChild<QLineEdit*>(QStringLiteral("nameEdit"))->text(),
                              QStringLiteral("Night shift"), ZentTest::kWaitMs);
    REQUIRE(ZentTest::clickButton(edit, QStringLiteral("cancelButton")));

    REQUIRE(roomMenu(QStringLiteral("Night shift")));
    REQUIRE(ZentTest::triggerMenuEntry(menu, {QStringLiteral("Delete Room")}));
    Dialogs::DeleteRoomDialog* confirm = nullptr;
    REQUIRE(ZentTest::waitForWindow<Dialogs::DeleteRoomDialog>(&confirm));
    REQUIRE(ZentTest::clickButton(confirm, QStringLiteral("yesButton")));
    QTRY_VERIFY_WITH_TIMEOUT(!main.row(QStringLiteral("roomRow"), QStringLiteral("Night shift")),
                             ZentTest::kWaitMs);
    REQUIRE(Scenario::signOut());
    REQUIRE(Scenario::signIn());
    main = activeMainScene();
    REQUIRE(showRooms(main));
    QVERIFY(main.row(QStringLiteral("roomRow"), kReleasePlanning));
    QVERIFY(!main.row(QStringLiteral("roomRow"), QStringLiteral("Night shift")));
  }

  // A product link that arrives while nobody is signed in (as a second
  // start delivers it) is carried out once the user signs in.
  void linkBeforeSignInIsCarriedOutAfter() {
    REQUIRE(Scenario::signOut());
    const QString payload =
        Utils::ZentUrlHandler::encodePayload(QString(), kReleaseJid, QString(), QString());
    emit Scenario::app()->messageReceived(
        Application::secondInstanceMessage({QStringLiteral("zent"), "--zent:" + payload}));
    QVERIFY(!ZentTest::findWindow<QML::CommunicationsWindow>());
    REQUIRE(Scenario::signIn());
    QML::CommunicationsWindow* room = nullptr;
    // The room of the list, by its name.
    REQUIRE(Scenario::waitForCommsWindow(kReleasePlanning, &room));
    QVERIFY(!ZentTest::findWindow<Dialogs::MessageWindow>(
        [](Dialogs::MessageWindow* m) { return m->windowTitle() == "Failed to Join Room"; }));
  }

  // Every kind of My Room link works on the demo service: the user's own
  // copied invitation carries the chat room and its owner; a chat link, an
  // owner's link and a link with a call each open the room, titled; a link
  // with a call only does nothing.
  void everyMyRoomLinkKindWorks() {
    REQUIRE(Scenario::signIn());
    SceneDriver main = activeMainScene();
    REQUIRE(main.click(QStringLiteral("leftPaneButton1")));
    REQUIRE(main.waitVisible(QStringLiteral("myRoomRow")));
    main = activeMainScene();
    QApplication::clipboard()->clear();
    REQUIRE(main.rightClick(QStringLiteral("myRoomRow")));
    QMenu* menu = nullptr;
    REQUIRE(ZentTest::waitForMenu(&menu));
    REQUIRE(ZentTest::triggerMenuEntry(menu, {QStringLiteral("Copy My Room Invitation")}));
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::clipboard()->text().contains("zent:"),
                             ZentTest::kWaitMs);
    const QString invitation = QApplication::clipboard()->text();
    const int at = invitation.indexOf(QStringLiteral("zent:"));
    QString own = invitation.mid(at + 5).section(QRegularExpression(QStringLiteral("\\s")), 0, 0);
    const QString attributes = QString::fromLatin1(QByteArray::fromBase64(own.toLatin1()));
    QVERIFY2(attributes.contains(QStringLiteral("chat=\"myroom.carol@")), qPrintable(attributes));
    QVERIFY2(attributes.contains(QStringLiteral("jid=\"")), qPrintable(attributes));
    QVERIFY2(attributes.contains(QStringLiteral("call=\"")), qPrintable(attributes));

    struct Link {
      QString what, call, chat, webcollab, jid, title;
    };
    const QList<Link> links = {
        {"chat room", "", kReleaseJid, "", "", kReleasePlanning},
        {"chat room and share", "", "myroom.alice.moreno@conference.demo.zent", "share-alice", "",
         kAliceName},
        {"owner", "", "", "", "alice.moreno@demo.zent", kAliceName},
        {"call and chat", "sip:4477120@demo.zent", "myroom.alice.moreno@conference.demo.zent", "",
         "", kAliceName},
    };
    for (const Link& l : links) {
      const QString payload =
          Utils::ZentUrlHandler::encodePayload(l.call, l.chat, l.webcollab, l.jid);
      emit Scenario::app()->messageReceived(QStringLiteral("--zent:") + payload);
      QML::CommunicationsWindow* room = nullptr;
      QString problem = Scenario::waitForCommsWindow(l.title, &room);
      QVERIFY2(problem.isEmpty(), qPrintable(l.what + ": " + problem));
      QVERIFY2(!ZentTest::findWindow<Dialogs::MessageWindow>(), qPrintable(l.what));
      Scenario::tidy();
      QTRY_VERIFY_WITH_TIMEOUT(!ZentTest::findWindow<QML::CommunicationsWindow>(),
                               ZentTest::kWaitMs);
    }
    // The user's own invitation opens the user's own room; its call, the
    // room's own conference, is asked about first.
    ZentTest::answerNextMessage(QDialogButtonBox::No);
    emit Scenario::app()->messageReceived(QStringLiteral("--zent:") + own);
    QTRY_VERIFY2_WITH_TIMEOUT(!openSessions().isEmpty(), qPrintable(attributes), ZentTest::kWaitMs);
    QML::CommunicationsWindow* mine = nullptr;
    REQUIRE(ZentTest::waitForWindow<QML::CommunicationsWindow>(&mine));
    QVERIFY2(!mine->windowTitle().isEmpty(), qPrintable(ZentTest::describeWindows()));
    QVERIFY2(mine->windowTitle().contains(QStringLiteral("My Room")),
             qPrintable(ZentTest::describeWindows()));
    Scenario::tidy();
    // A call alone names no room: nothing opens, nothing is said.
    emit Scenario::app()->messageReceived(
        QStringLiteral("--zent:") +
        Utils::ZentUrlHandler::encodePayload("sip:4477120@demo.zent", "", "", ""));
    QCoreApplication::processEvents();
    QVERIFY(openSessions().isEmpty());
    QVERIFY(!ZentTest::findWindow<Dialogs::MessageWindow>());
  }

  // A contact who is online starts a chat: the popup, then the window shows
  // the first message, no offline notice, and the party's typing notice by
  // name; reading the chat logs no error.
  void incomingChatFromAnOnlineContact() {
    REQUIRE(Scenario::signIn());
    ZentTest::takeMessages();
    QVERIFY(Scenario::demo().incomingSession(kInes, CommunicationSession::KindChat));
    QML::CommunicationNotification* popup = nullptr;
    REQUIRE(ZentTest::waitForWindow<QML::CommunicationNotification>(&popup));
    SceneDriver note(popup);
    REQUIRE(note.waitText(QStringLiteral("title"), kInesName));
    QML::CommunicationsWindow* window = nullptr;
    // A click on the popup accepts the chat.
    REQUIRE(note.click(QStringLiteral("line")));
    REQUIRE(Scenario::waitForCommsWindow(kInesName, &window));
    SceneDriver chat = SceneDriver::of(window);
    ChatInterface* ines = chatOf(window);
    QVERIFY(ines);
    QTRY_VERIFY_WITH_TIMEOUT(!chat.pageText(kTranscript).trimmed().isEmpty(), ZentTest::kWaitMs);
    QVERIFY2(chat.pageText(kTranscript).contains(ines->getLastMessage()),
             qPrintable(chat.pageText(kTranscript)));
    QVERIFY(!chat.isVisible(QStringLiteral("offlineWarning")));
    QVERIFY2(!chat.pageText(kTranscript).contains(QStringLiteral("is not connected")),
             qPrintable(chat.pageText(kTranscript)));
    ChatDemo::setTypers(ines, {ines->peer()});
    REQUIRE(chat.waitText(QStringLiteral("statusText"), QStringLiteral("Ines Haddad is typing")));
    QVERIFY2(!chat.text(QStringLiteral("statusText")).contains(QStringLiteral("sip:")),
             qPrintable(chat.text(QStringLiteral("statusText"))));
    ChatDemo::setTypers(ines, {});
    ChatDemo::receiveMessage(ines, QString(), QStringLiteral("Are you there?"));
    REQUIRE(chat.waitPageText(kTranscript, QStringLiteral("Are you there?")));
    QVERIFY2(!chat.pageText(kTranscript).contains(QStringLiteral("sip:ines")),
             qPrintable(chat.pageText(kTranscript)));
    // A file offer names the party as its messages do; its entry, File
    // Size and all, is in view above the bar the offer brings.
    QVERIFY(ChatDemo::offerFile(ines, QStringLiteral("agenda.pdf"), 2048));
    REQUIRE(chat.waitPageText(kTranscript, QStringLiteral("agenda.pdf")));
    REQUIRE(chat.waitVisible(QStringLiteral("offerBar")));
    REQUIRE(showsTheEnd(chat));
    QVERIFY2(!chat.pageText(kTranscript).contains(QStringLiteral("ines.haddad@")),
             qPrintable(chat.pageText(kTranscript)));
    // Seen messages are marked read without an error.
    const QStringList noMethod = loggedWith(QStringLiteral("No such method"));
    QVERIFY2(noMethod.isEmpty(), qPrintable(noMethod.join('\n')));
  }

  // However many files wait to be answered, the bar of offers keeps to two
  // rows in a chat at its opening size and scrolls: the conversation keeps
  // its room and its newest entry in view, the newest offer shows, and an
  // earlier one comes into view as its button takes the keyboard.
  void manyOffersLeaveTheConversationItsRoom() {
    REQUIRE(Scenario::signIn());
    QML::CommunicationsWindow* window = nullptr;
    REQUIRE(openChatWith(kAliceName, &window));
    SceneDriver chat = SceneDriver::of(window);
    const QString said =
        QStringLiteral("Before the files %1").arg(QDateTime::currentMSecsSinceEpoch());
    REQUIRE(send(chat, said));
    REQUIRE(chat.waitPageText(kTranscript, said));
    const int offers = 5;
    for (int i = 0; i < offers; ++i)
      QCOMPARE(Scenario::control("offer-file 101"), QStringLiteral("ok"));
    QTRY_COMPARE_WITH_TIMEOUT(chat.items(QStringLiteral("offerRow")).size(), offers,
                              ZentTest::kWaitMs);
    QQuickItem* bar = chat.item(QStringLiteral("offerBar"));
    QQuickItem* list = chat.item(QStringLiteral("offerList"));
    QQuickItem* web = chat.anyItem(QString::fromLatin1(kTranscript));
    QVERIFY(bar && list && web);
    const double row = chat.items(QStringLiteral("offerRow")).first()->height();
    QVERIFY2(bar->height() <= 2 * row + 0.5 && web->height() >= bar->height() - 0.5,
             qPrintable(QStringLiteral("offers %1, row %2, transcript %3")
                            .arg(bar->height())
                            .arg(row)
                            .arg(web->height())));
    REQUIRE(chat.waitVisible(QStringLiteral("offerScrollBar")));
    // The newest offer is the one in view, and so is the transcript's end.
    QList<QQuickItem*> rows = chat.items(QStringLiteral("offerRow"));
    std::sort(rows.begin(), rows.end(),
              [](QQuickItem* a, QQuickItem* b) { return a->y() < b->y(); });
    const auto inView = [&](QQuickItem* r) {
      const double top = r->y() - list->property("contentY").toDouble();
      return top >= -0.5 && top + r->height() <= list->height() + 0.5;
    };
    QTRY_VERIFY_WITH_TIMEOUT(inView(rows.last()), ZentTest::kWaitMs);
    QVERIFY(!inView(rows.first()));
    REQUIRE(showsTheEnd(chat));
    const double bottom =
        evaluate(chat,
                 QStringLiteral("(function(){var n=document.body.lastElementChild;"
                                "return n.getBoundingClientRect().bottom+window.scrollY;})()"))
            .toDouble();
    QVERIFY2(bottom <= web->property("contentY").toDouble() + web->height() + 2,
             qPrintable(QStringLiteral("last entry ends at %1, view shows %2..%3")
                            .arg(bottom)
                            .arg(web->property("contentY").toDouble())
                            .arg(web->property("contentY").toDouble() + web->height())));
    // Tab from the message field reaches the first offer's buttons, which
    // bring their row into view.
    REQUIRE(chat.focus(QStringLiteral("messageInput")));
    QQuickItem* first = nullptr;
    // Each Tab goes where the keyboard is, pane after pane of the window.
    for (int press = 0; press < 60 && !first; ++press) {
      QWidget* keyboard = QApplication::focusWidget();
      QVERIFY(keyboard);
      QTest::keyClick(keyboard, Qt::Key_Tab);
      for (QQuickItem* up = rows.first()->window()->activeFocusItem(); up; up = up->parentItem())
        if (up == rows.first()) first = up;
    }
    QVERIFY2(first, "Tab never reached the first offer");
    QVERIFY(inView(rows.first()));
    // Declined, an offer gives its row up.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QQuickItem* decline = rows.first()->window()->activeFocusItem();
    QVERIFY(decline && rows.first()->isAncestorOf(decline));
    QCOMPARE(decline->objectName(), QStringLiteral("offerDeclineButton"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTRY_COMPARE_WITH_TIMEOUT(chat.items(QStringLiteral("offerRow")).size(), offers - 1,
                              ZentTest::kWaitMs);
  }

  // A chat a party starts shows its popup before any window is built for
  // it (the first of a session would otherwise wait for the window's
  // scenes and web engine); the window follows by itself, and showing it
  // from the running communications' row puts the popup away.
  void incomingChatPopupComesBeforeItsWindow() {
    REQUIRE(Scenario::signIn());
    // Built ones, shown or not.
    const auto windows = [] {
      int count = 0;
      for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QML::CommunicationsWindow*>(w)) ++count;
      return count;
    };
    const int before = windows();
    QVERIFY(Scenario::demo().incomingSession(kInes, CommunicationSession::KindChat));
    QPointer<QML::CommunicationNotification> popup;
    for (int turn = 0; turn < 100 && !popup; ++turn) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* note = qobject_cast<QML::CommunicationNotification*>(w)) popup = note;
      QCOMPARE(windows(), before);
    }
    QVERIFY(popup);
    QCOMPARE(popup->type(), QML::CommunicationNotification::ChatNotification);
    REQUIRE(SceneDriver(popup).waitText(QStringLiteral("title"), kInesName));
    QTRY_COMPARE_WITH_TIMEOUT(windows(), before + 1, ZentTest::kWaitMs);
    QVERIFY(popup && popup->isVisible());
    // The chat is told that its window exists but has not been shown.
    QVERIFY(!openSessions().isEmpty() && openSessions().last()->getChatInterface());
    QVERIFY(!openSessions().last()->getChatInterface()->windowShown());
    SceneDriver main = Scenario::mainScene();
    REQUIRE(main.waitVisible(QStringLiteral("activeCommRow")));
    QString problem;
    QQuickItem* row = main.row(QStringLiteral("activeCommRow"), kInesName, &problem);
    QVERIFY2(row, qPrintable(problem));
    REQUIRE(main.doubleClick(row));
    QML::CommunicationsWindow* window = nullptr;
    REQUIRE(Scenario::waitForCommsWindow(kInesName, &window));
    QTRY_VERIFY_WITH_TIMEOUT(!popup || !popup->isVisible(), ZentTest::kWaitMs);
    Scenario::tidy();
  }

  // A chat turned away in its popup, by its × or by Esc once Ctrl+Shift+A
  // gave the popup the keyboard, is over: no running row without a name,
  // no session, no window is left of it.
  void anIgnoredChatLeavesNothing_data() { flagRows("byKeyboard", "the popup's x", "Esc"); }
  void anIgnoredChatLeavesNothing() {
    QFETCH(bool, byKeyboard);
    REQUIRE(Scenario::signIn());
    const int listed = historyRowsOf(QStringLiteral("Katja Weber"));
    QVERIFY(listed >= 0);
    QCOMPARE(Scenario::control("incoming-chat 302"), QStringLiteral("ok"));
    QML::CommunicationNotification* popup = nullptr;
    REQUIRE(ZentTest::waitForWindow<QML::CommunicationNotification>(&popup));
    QPointer<QML::CommunicationNotification> guard(popup);
    SceneDriver note(popup);
    REQUIRE(note.waitText(QStringLiteral("title"), QStringLiteral("Katja Weber")));
    REQUIRE(Scenario::mainScene().waitVisible(QStringLiteral("activeCommRow")));
    if (byKeyboard) {
      Scenario::mainWindow()->activateWindow();
      QTRY_VERIFY(Scenario::mainWindow()->isActiveWindow());
      QTest::keySequence(QApplication::focusWidget(), QKeySequence(QStringLiteral("Ctrl+Shift+A")));
      QTRY_VERIFY(popup->isActiveWindow());
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    } else {
      REQUIRE(note.click(QStringLiteral("ignoreButton")));
    }
    QTRY_VERIFY_WITH_TIMEOUT(!guard, ZentTest::kWaitMs);
    REQUIRE(nothingLeftRunning());
    // Nor a row in the history: nothing was said in it.
    QCOMPARE(historyRowsOf(QStringLiteral("Katja Weber")), listed);
  }

  // A chat the user took part in is listed in the history however it ends:
  // with End Chat from its running row's menu or its "more" button's, with
  // its window closed, or by signing out; the newest row is the chat. One
  // the party began counts once its window was seen, opened from its
  // running row, though the user wrote nothing.
  void anEndedChatIsInTheHistory_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("partyBegan");
    QTest::newRow("running row's menu") << "activeCommRow" << false;
    QTest::newRow("running row's more button") << "activeCommMoreButton" << false;
    QTest::newRow("window closed") << "close" << false;
    QTest::newRow("signed out") << "signOut" << false;
    QTest::newRow("the party's, opened from its row") << "activeCommRow" << true;
  }
  void anEndedChatIsInTheHistory() {
    QFETCH(QString, how);
    QFETCH(bool, partyBegan);
    REQUIRE(Scenario::signIn());
    const int listed = historyRowsOf(kAliceName);
    QVERIFY(listed >= 0);
    QML::CommunicationsWindow* window = nullptr;
    if (partyBegan) {
      QCOMPARE(Scenario::control("incoming-chat 101"), QStringLiteral("ok"));
      SceneDriver main = activeMainScene();
      QQuickItem* row = nullptr;
      QTRY_VERIFY_WITH_TIMEOUT((row = main.row(QStringLiteral("activeCommRow"), kAliceName)),
                               ZentTest::kWaitMs);
      REQUIRE(main.doubleClick(row));
      REQUIRE(Scenario::waitForCommsWindow(kAliceName, &window));
    } else {
      REQUIRE(openChatWith(kAliceName, &window));
      REQUIRE(send(SceneDriver::of(window), QStringLiteral("until later")));
    }
    if (how == QLatin1String("close")) {
      window->close();
    } else if (how == QLatin1String("signOut")) {
      REQUIRE(Scenario::signOut());
      REQUIRE(Scenario::signIn());
    } else {
      SceneDriver main = activeMainScene();
      REQUIRE(main.waitVisible(how));
      REQUIRE(how == QLatin1String("activeCommRow") ? main.rightClick(how) : main.click(how));
      QMenu* menu = nullptr;
      REQUIRE(ZentTest::waitForMenu(&menu));
      REQUIRE(ZentTest::triggerMenuEntry(menu, {QStringLiteral("End Chat")}));
    }
    REQUIRE(nothingLeftRunning());
    QString newest;
    QTRY_COMPARE_WITH_TIMEOUT(historyRowsOf(kAliceName, &newest), listed + 1, ZentTest::kWaitMs);
    QVERIFY2(newest.contains(kAliceName), qPrintable(newest));
  }

  // While the service is lost a chat, or a room's, says why nothing goes
  // out: its footer reads "Chat unavailable" and a party's presence is no
  // longer told in the title. What the user typed stays, more can be typed,
  // and Enter keeps it until the service is back, when Enter sends it.
  void aChatKeepsItsTextWhileTheServiceIsLost_data() { flagRows("room", "a chat", "a room"); }
  void aChatKeepsItsTextWhileTheServiceIsLost() {
    QFETCH(bool, room);
    const QString party = room ? kReleasePlanning : kAliceName;
    REQUIRE(Scenario::signIn());
    QML::CommunicationsWindow* window = nullptr;
    if (room) {
      REQUIRE(joinFromList(party));
      REQUIRE(Scenario::waitForCommsWindow(party, &window));
    } else {
      REQUIRE(openChatWith(party, &window));
    }
    QPointer<QML::CommunicationsWindow> guard(window);
    SceneDriver chat, footer;
    REQUIRE(sceneWith(window, QStringLiteral("messageInput"), &chat));
    REQUIRE(sceneWith(window, QStringLiteral("footerText"), &footer));
    const QString title = window->windowTitle();
    QVERIFY2(room || title.contains(QStringLiteral("(Available)")), qPrintable(title));
    const QString said =
        QStringLiteral("Written before %1").arg(QDateTime::currentMSecsSinceEpoch());
    REQUIRE(chat.focus(QStringLiteral("messageInput")));
    REQUIRE(chat.type(said));

    QCOMPARE(Scenario::control("lose-service"), QStringLiteral("ok"));
    {
      // The service comes back however the test ends.
      const auto back = qScopeGuard([] { Scenario::control("restore-service"); });
      REQUIRE(footer.waitText(QStringLiteral("footerText"), QStringLiteral("Chat unavailable")));
      if (!room)
        QTRY_COMPARE_WITH_TIMEOUT(guard->windowTitle(),
                                  party + QStringLiteral(" (Presence unavailable)"),
                                  ZentTest::kWaitMs);
      REQUIRE(chat.type(QStringLiteral(", and after")));
      REQUIRE(chat.press(Qt::Key_Return));
      QCOMPARE(chat.text(QStringLiteral("messageInput")), said + QStringLiteral(", and after"));
      QVERIFY(!chat.pageText(kTranscript).contains(said));
    }
    QTRY_VERIFY_WITH_TIMEOUT(Scenario::app()->client()->isXmppConnected(), ZentTest::kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(
        footer.text(QStringLiteral("footerText")) != QStringLiteral("Chat unavailable"),
        ZentTest::kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(guard->windowTitle(), title, ZentTest::kWaitMs);
    REQUIRE(chat.press(Qt::Key_Return));
    REQUIRE(chat.waitPageText(kTranscript, said + QStringLiteral(", and after")));
    QVERIFY(chat.text(QStringLiteral("messageInput")).isEmpty());
  }

  // The room's parties have a menu and, resting on one, a card; the user's
  // own owned room without a conference number warns about it.
  void roomPartiesHaveMenuAndCard() {
    REQUIRE(Scenario::signIn());
    ZentTest::takeMessages();
    REQUIRE(joinFromList(kReleasePlanning));
    QML::CommunicationsWindow* room = nullptr;
    REQUIRE(Scenario::waitForCommsWindow(kReleasePlanning, &room));
    SceneDriver scene = SceneDriver::of(room);
    SceneDriver parties;
    REQUIRE(sceneWith(room, QStringLiteral("participantRow"), &parties));
    QString problem;
    QQuickItem* alice = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        (alice = parties.row(QStringLiteral("participantRow"), kAliceName, &problem)),
        ZentTest::kWaitMs);
    // Resting the pointer on a party of the window the user works in shows
    // its card.
    room->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(room->isActiveWindow(), ZentTest::kWaitMs);
    REQUIRE(parties.hover(alice));
    // The card is a tool window of its own, which the window keeps.
    QTRY_VERIFY_WITH_TIMEOUT(
        room->participantMouseOver() && room->participantMouseOver()->isVisible(),
        ZentTest::kWaitMs);
    QVERIFY2(room->participantMouseOver()->isVisible(), "no card");
    // With Show Profile Photos the row and the card show the party's
    // picture (the initials here); without, neither does.
    auto pictured = [&] {
      QQuickItem* avatar = nullptr;
      for (QQuickItem* item : parties.items(QStringLiteral("participantAvatar")))
        if (alice->isAncestorOf(item)) avatar = item;
      QQuickItem* card = room->participantMouseOver()
                             ? SceneDriver::of(room->participantMouseOver())
                                   .anyItem(QStringLiteral("mouseOverPicture"))
                             : nullptr;
      return QStringLiteral("%1 %2").arg(avatar != nullptr).arg(card && card->isVisible());
    };
    QCOMPARE(pictured(), QStringLiteral("1 1"));
    QVERIFY(parties.row(QStringLiteral("participantAvatar"), QStringLiteral("AM")));
    const QStringList photos{"Sort Contacts", "Show Profile Photos"};
    REQUIRE(Scenario::chooseFromWindowMenu(photos));
    auto shown = qScopeGuard([&photos] { Scenario::chooseFromWindowMenu(photos); });
    REQUIRE(parties.waitHidden(QStringLiteral("participantAvatar")));
    room->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(room->isActiveWindow(), ZentTest::kWaitMs);
    // Another party first, so that resting on Alice again is a new rest.
    for (QQuickItem* other : parties.items(QStringLiteral("participantRow")))
      if (other != alice) REQUIRE(parties.hover(other));
    REQUIRE(parties.hover(alice));
    QTRY_VERIFY_WITH_TIMEOUT(
        room->participantMouseOver() && room->participantMouseOver()->isVisible() &&
            room->participantMouseOver()->contact() ==
                alice->property("member").value<QObject*>()->property("contact").value<QObject*>(),
        ZentTest::kWaitMs);
    QCOMPARE(pictured(), QStringLiteral("0 0"));
    shown.dismiss();
    REQUIRE(Scenario::chooseFromWindowMenu(photos));
    REQUIRE(parties.waitVisible(QStringLiteral("participantAvatar")));
    room->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(room->isActiveWindow(), ZentTest::kWaitMs);
    // A right click opens the party's menu, and puts the card away.
    REQUIRE(parties.rightClick(alice));
    QMenu* menu = nullptr;
    REQUIRE(ZentTest::waitForMenu(&menu));
    QVERIFY2(!ZentTest::menuTexts(menu).isEmpty(), "the party's menu is empty");
    QVERIFY(!room->participantMouseOver() || !room->participantMouseOver()->isVisible());
    ZentTest::closeMenus();
    // A reply comes from a member, never from the user.
    REQUIRE(send(scene, QStringLiteral("Anyone here?")));
    REQUIRE(scene.waitPageText(kTranscript, QStringLiteral("Noted, thanks.")));
    QVERIFY(loggedWith(QStringLiteral("No such method")).isEmpty());
  }

  // A contact selected before the rooms were looked at keeps its menu when
  // the contacts come back.
  void selectedContactKeepsItsMenuAfterTheRooms() {
    REQUIRE(Scenario::signIn());
    QMenu* menu = nullptr;
    REQUIRE(Scenario::openContactMenu(kAliceName, &menu));
    ZentTest::closeMenus();
    REQUIRE(showRooms(activeMainScene()));
    REQUIRE(Scenario::openContactMenu(kAliceName, &menu));
    QVERIFY2(ZentTest::menuTexts(menu).contains(QStringLiteral("Chat")),
             qPrintable(ZentTest::menuTexts(menu).join(", ")));
  }

  // The user's own room, without a conference number of the user's: the
  // window says where to give one.
  void ownRoomWithoutConferenceNumberWarns() {
    REQUIRE(Scenario::signIn());
    QVERIFY(Scenario::demo().setOwnConferenceNumber(QString()));
    REQUIRE(joinFromList(kReleasePlanning));
    QML::CommunicationsWindow* room = nullptr;
    REQUIRE(Scenario::waitForCommsWindow(kReleasePlanning, &room));
    SceneDriver scene = SceneDriver::of(room);
    REQUIRE(scene.waitText(QStringLiteral("conferenceWarning"),
                           QStringLiteral("Audio conference information has not been provided")));
    Scenario::tidy();
    QTRY_VERIFY_WITH_TIMEOUT(!ZentTest::findWindow<QML::CommunicationsWindow>(), ZentTest::kWaitMs);
    QVERIFY(Scenario::demo().setOwnConferenceNumber(QStringLiteral("+1 555 0100")));
    REQUIRE(joinFromList(kReleasePlanning));
    REQUIRE(Scenario::waitForCommsWindow(kReleasePlanning, &room));
    scene = SceneDriver::of(room);
    REQUIRE(scene.waitVisible(QStringLiteral("messageInput")));
    QVERIFY(!scene.isVisible(QStringLiteral("conferenceWarning")));
  }

  // Send File opens in the user's documents, not in the program's data.
  void sendFileOpensInDocuments() {
    REQUIRE(Scenario::signIn());
    QML::CommunicationsWindow* window = nullptr;
    REQUIRE(openChatWith(kAliceName, &window));
    SceneDriver chat = SceneDriver::of(window);
    REQUIRE(chat.waitVisible(QStringLiteral("sendFileButton")));
    // A home without a documents folder: the home folder itself.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QVERIFY(!documents.isEmpty());
    QDir(documents).removeRecursively();
    REQUIRE(chat.click(QStringLiteral("sendFileButton")));
    QFileDialog* dialog = nullptr;
    REQUIRE(ZentTest::waitForWindow<QFileDialog>(&dialog));
    QCOMPARE(QDir(dialog->directory()).canonicalPath(), QDir::home().canonicalPath());
    dialog->reject();
    QTRY_VERIFY_WITH_TIMEOUT(!ZentTest::findWindow<QFileDialog>(), ZentTest::kWaitMs);
    QVERIFY(QDir().mkpath(documents));
    REQUIRE(chat.click(QStringLiteral("sendFileButton")));
    REQUIRE(ZentTest::waitForWindow<QFileDialog>(&dialog));
    QCOMPARE(QDir(dialog->directory()).canonicalPath(), QDir(documents).canonicalPath());
    dialog->reject();
  }

  // A file the user sends stays the user's entry, in the chat opened anew
  // too, as a file received does: the page renames a party's
  // headers by the party's id, and the header of one's own file must not
  // carry the partner's, or it reads as sent by the partner after a page
  // load (a history choice).
  void sentFileStaysTheUsers() {
    REQUIRE(Scenario::signIn());
    QML::CommunicationsWindow* window = nullptr;
    REQUIRE(openChatWith(kAliceName, &window));
    SceneDriver chat = SceneDriver::of(window);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("minutes-for-alice.txt"));
    {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("minutes\n");
    }
    REQUIRE(chat.click(QStringLiteral("sendFileButton")));
    QFileDialog* dialog = nullptr;
    REQUIRE(ZentTest::waitForWindow<QFileDialog>(&dialog));
    auto* fileName = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(fileName);
    REQUIRE(ZentTest::typeInto(fileName, path));
    QTest::keyClick(fileName, Qt::Key_Return);
    REQUIRE(chat.waitPageText(kTranscript, QStringLiteral("minutes-for-alice.txt")));
    const QString partner =
        chatOf(window)->peer().remove(QRegExp(QStringLiteral("[^a-zA-Z0-9_\\-]")));
    // Each of the user's own headers as its classes and its name.
    const QString ownHeaders = QStringLiteral(
        "(function(){var s=document.querySelectorAll('.local_sender .sender'),o=[];"
        "for(var i=0;i<s.length;++i)o.push(s[i].className+'='+s[i].textContent);"
        "return o.join('|');})()");
    const auto problem = [&]() -> QString {
      const QString headers = evaluate(chat, ownHeaders).toString();
      if (headers.isEmpty()) return QStringLiteral("no header of the user's");
      for (const QString& header : headers.split(QLatin1Char('|')))
        if (header.section(QLatin1Char('='), 0, 0).split(QLatin1Char(' ')).contains(partner) ||
            header.section(QLatin1Char('='), 1) == QLatin1String(kAliceName))
          return QStringLiteral("the partner's header on the user's file: ") + headers;
      return QString();
    };
    QVERIFY2(problem().isEmpty(), qPrintable(problem()));
    REQUIRE(chat.click(QStringLiteral("historyChoice3")));
    REQUIRE(chat.waitPageText(kTranscript, QStringLiteral("minutes-for-alice.txt")));
    QVERIFY2(problem().isEmpty(), qPrintable(problem()));

    // The files sent and received are the contact's: there again, as the
    // messages are, when the chat opens anew.
    QCOMPARE(Scenario::control("offer-file 101"), QStringLiteral("ok"));
    REQUIRE(chat.waitVisible(QStringLiteral("offerText")));
    const QString offered = chat.text(QStringLiteral("offerText")).section(QLatin1String(": "), 1);
    REQUIRE(chat.waitPageText(kTranscript, offered));
    window->close();
    QTRY_VERIFY_WITH_TIMEOUT(!ZentTest::findWindow<QML::CommunicationsWindow>(), ZentTest::kWaitMs);
    Scenario::tidy();
    REQUIRE(openChatWith(kAliceName, &window));
    SceneDriver again = SceneDriver::of(window);
    for (const QString& choice : {QString(), QStringLiteral("historyChoice3")}) {
      if (!choice.isEmpty()) REQUIRE(again.click(choice));
      REQUIRE(again.waitPageText(kTranscript, QStringLiteral("minutes-for-alice.txt")));
      REQUIRE(again.waitPageText(kTranscript, offered));
    }
  }

  // The files sent and received in a chat are kept with its messages: after
  // the program and the service start anew the chat shows them again, at
  // once and under All History, the received one still to open; a file of
  // the new run is an entry of its own; Delete Chat History takes them too.
  void filesOutliveARestart() {
    REQUIRE(Scenario::signIn());
    QML::CommunicationsWindow* window = nullptr;
    REQUIRE(openChatWith(kAliceName, &window));
    SceneDriver chat = SceneDriver::of(window);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString stamp = QString::number(QDateTime::currentMSecsSinceEpoch());
    const QString sent = QStringLiteral("sent-%1.txt").arg(stamp);
    {
      QFile file(folder.filePath(sent));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("agenda\n");
    }
    const auto answerFileDialog = [](const QString& path) -> QString {
      QFileDialog* dialog = nullptr;
      QString problem = ZentTest::waitForWindow<QFileDialog>(&dialog);
      if (!problem.isEmpty()) return problem;
      auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      if (!name) return QStringLiteral("the file dialog has no name field");
      problem = ZentTest::typeInto(name, path);
      if (problem.isEmpty()) QTest::keyClick(name, Qt::Key_Return);
      return problem;
    };
    REQUIRE(chat.click(QStringLiteral("sendFileButton")));
    REQUIRE(answerFileDialog(folder.filePath(sent)));
    REQUIRE(chat.waitPageText(kTranscript, QStringLiteral("File sent")));
    QCOMPARE(Scenario::control("offer-file 101"), QStringLiteral("ok"));
    REQUIRE(chat.waitVisible(QStringLiteral("offerText")));
    const QString offered = chat.text(QStringLiteral("offerText")).section(QLatin1String(": "), 1);
    REQUIRE(chat.click(QStringLiteral("offerAcceptButton")));
    REQUIRE(answerFileDialog(folder.filePath(QStringLiteral("received-%1.txt").arg(stamp))));
    REQUIRE(chat.waitPageText(kTranscript, QStringLiteral("File received, click to open")));
    const QString received = chat.pageText(kTranscript);

    // The page's transfer entries, each by its id.
    const auto entries = [](SceneDriver page) {
      return evaluate(page,
                      QStringLiteral("(function(){var e=document.querySelectorAll('.filetransfer'),"
                                     "o=[];for(var i=0;i<e.length;++i)o.push(e[i].id);"
                                     "return o.join(' ');})()"))
          .toString()
          .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    };
    const auto restart = [] {
      Scenario::tidy();
      QString problem = Scenario::signOut();
      if (!problem.isEmpty()) return problem;
      Scenario::demo().reloadStore();
      return Scenario::signIn();
    };
    REQUIRE(restart());
    REQUIRE(openChatWith(kAliceName, &window));
    SceneDriver again = SceneDriver::of(window);
    for (const QString& choice : {QString(), QStringLiteral("historyChoice3")}) {
      if (!choice.isEmpty()) REQUIRE(again.click(choice));
      REQUIRE(again.waitPageText(kTranscript, offered));
      const QString page = again.pageText(kTranscript);
      QVERIFY2(page.contains(sent) && page.contains(QStringLiteral("File sent")), qPrintable(page));
      QVERIFY2(page.contains(QStringLiteral("File received, click to open")), qPrintable(page));
      QVERIFY2(!page.contains(QStringLiteral("Offered file")), qPrintable(page));
    }
    QVERIFY(received.contains(offered));
    QVERIFY(!again.isVisible(QStringLiteral("offerBar")));
    // A file offered in the new run takes no earlier file's place.
    const QStringList before = entries(again);
    QCOMPARE(Scenario::control("offer-file 101"), QStringLiteral("ok"));
    REQUIRE(again.waitVisible(QStringLiteral("offerText")));
    const QString next = again.text(QStringLiteral("offerText")).section(QLatin1String(": "), 1);
    REQUIRE(again.waitPageText(kTranscript, next));
    const QStringList after = entries(again);
    QCOMPARE(after.size(), before.size() + 1);
    QCOMPARE(QSet<QString>(after.begin(), after.end()).size(), after.size());
    REQUIRE(again.waitPageText(kTranscript, sent));

    // Deleted with the chat's history, the files are gone after a restart too.
    REQUIRE(deleteChatHistory(window));
    QTRY_VERIFY_WITH_TIMEOUT(!again.pageText(kTranscript).contains(sent), ZentTest::kWaitMs);
    REQUIRE(restart());
    REQUIRE(openChatWith(kAliceName, &window));
    SceneDriver emptied = SceneDriver::of(window);
    REQUIRE(emptied.click(QStringLiteral("historyChoice3")));
    const QString said = QStringLiteral("after the files went %1").arg(stamp);
    REQUIRE(send(emptied, said));
    REQUIRE(emptied.waitPageText(kTranscript, said));
    const QString page = emptied.pageText(kTranscript);
    QVERIFY2(!page.contains(sent) && !page.contains(offered) && !page.contains(next),
             qPrintable(page));
    QVERIFY2(entries(emptied).isEmpty(), qPrintable(entries(emptied).join(' ')));
  }

  // What was written in a chat is there again, under a history choice, once
  // its window closed, and after the service started anew.
  void chatHistoryOutlivesItsWindow() {
    REQUIRE(Scenario::signIn());
    QML::CommunicationsWindow* window = nullptr;
    REQUIRE(openChatWith(kAliceName, &window));
    const QString words =
        QStringLiteral("words to find again %1").arg(QDateTime::currentMSecsSinceEpoch());
    REQUIRE(send(SceneDriver::of(window), words));
    REQUIRE(SceneDriver::of(window).waitPageText(kTranscript, words));
    window->close();
    QTRY_VERIFY_WITH_TIMEOUT(!ZentTest::findWindow<QML::CommunicationsWindow>(), ZentTest::kWaitMs);
    Scenario::tidy();
    // Opened again, the chat goes on from the recent conversation, before
    // and after the service starts anew.
    REQUIRE(openChatWith(kAliceName, &window));
    REQUIRE(SceneDriver::of(window).waitPageText(kTranscript, words));
    Scenario::tidy();
    Scenario::demo().reloadStore();
    REQUIRE(openChatWith(kAliceName, &window));
    SceneDriver chat = SceneDriver::of(window);
    REQUIRE(chat.waitPageText(kTranscript, words));
    REQUIRE(chat.click(QStringLiteral("historyChoice0")));
    REQUIRE(chat.waitPageText(kTranscript, words));

    // Deleted from the window's options, it is gone from the service too.
    REQUIRE(deleteChatHistory(window));
    QTRY_VERIFY_WITH_TIMEOUT(!chat.pageText(kTranscript).contains(words), ZentTest::kWaitMs);
    Scenario::tidy();
    Scenario::demo().reloadStore();
    REQUIRE(openChatWith(kAliceName, &window));
    const QString later = QStringLiteral("written after the deletion");
    REQUIRE(send(SceneDriver::of(window), later));
    REQUIRE(SceneDriver::of(window).waitPageText(kTranscript, later));
    Scenario::tidy();
    REQUIRE(openChatWith(kAliceName, &window));
    SceneDriver again = SceneDriver::of(window);
    REQUIRE(again.click(QStringLiteral("historyChoice3")));
    REQUIRE(again.waitPageText(kTranscript, later));
    QVERIFY2(!again.pageText(kTranscript).contains(words), qPrintable(again.pageText(kTranscript)));

    // The chat's row in the history opens the chat again: no call.
    Scenario::tidy();
    QTRY_VERIFY_WITH_TIMEOUT(!ZentTest::findWindow<QML::CommunicationsWindow>(), ZentTest::kWaitMs);
    REQUIRE(openAlicesNewestEntry());
    REQUIRE(Scenario::waitForCommsWindow(kAliceName, &window));
    REQUIRE(SceneDriver::of(window).waitVisible(QStringLiteral("messageInput")));
    QVERIFY(window->getSession() && !window->getSession()->callActive());
    QVERIFY(!window->getSession()->getCall());
    REQUIRE(activeMainScene().click(QStringLiteral("leftPaneButton0")));
  }

  // A chat Ines starts and the chats the user starts with her are one
  // conversation: while her chat's window is open, what she writes shows
  // there, in no second window; the emoticon picker takes Esc before the
  // window; and after the program and the service start anew, her chat
  // shows its recent messages and All History holds every one she wrote.
  void aPartysChatsAreOneConversation() {
    REQUIRE(Scenario::signIn());
    QCOMPARE(Scenario::control("incoming-chat 204"), QStringLiteral("ok"));
    QML::CommunicationNotification* popup = nullptr;
    REQUIRE(ZentTest::waitForWindow<QML::CommunicationNotification>(&popup));
    REQUIRE(SceneDriver(popup).click(QStringLiteral("line")));
    QML::CommunicationsWindow* window = nullptr;
    REQUIRE(Scenario::waitForCommsWindow(kInesName, &window));
    SceneDriver chat = SceneDriver::of(window);
    const QString greeting = QStringLiteral("Hi, have you got a minute?");
    REQUIRE(chat.waitPageText(kTranscript, greeting));
    const QString reply =
        QStringLiteral("a reply to Ines %1").arg(QDateTime::currentMSecsSinceEpoch());
    REQUIRE(send(chat, reply));
    REQUIRE(chat.waitPageText(kTranscript, QStringLiteral("Sounds good.")));
    // What she wrote in earlier chats today shows too.
    const int greetings = chat.pageText(kTranscript).count(greeting) + 1;

    QCOMPARE(Scenario::control("incoming-chat 204"), QStringLiteral("ok"));
    QTRY_COMPARE_WITH_TIMEOUT(chat.pageText(kTranscript).count(greeting), greetings,
                              ZentTest::kWaitMs);
    QCOMPARE(openSessions().size(), 1);
    int built = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<QML::CommunicationsWindow*>(w)) ++built;
    QCOMPARE(built, 1);
    QVERIFY(!ZentTest::findWindow<QML::CommunicationNotification>());

    QPointer<QML::CommunicationsWindow> open(window);
    REQUIRE(chat.click(QStringLiteral("smileyButton")));
    REQUIRE(chat.waitVisible(QStringLiteral("smileyGrid")));
    REQUIRE(chat.press(Qt::Key_Escape));
    REQUIRE(chat.waitHidden(QStringLiteral("smileySelector")));
    QVERIFY(open && open->isVisible());
    QVERIFY(!ZentTest::findWindow<Dialogs::MessageWindow>());
    QCOMPARE(openSessions().size(), 1);

    Scenario::tidy();
    QTRY_VERIFY_WITH_TIMEOUT(!ZentTest::findWindow<QML::CommunicationsWindow>(), ZentTest::kWaitMs);
    REQUIRE(Scenario::signOut());
    Scenario::demo().reloadStore();
    REQUIRE(Scenario::signIn());
    QMenu* menu = nullptr;
    REQUIRE(ZentTest::searchContactMenu(kInesName, &menu));
    REQUIRE(ZentTest::triggerMenuEntry(menu, {QStringLiteral("Chat")}));
    REQUIRE(Scenario::waitForCommsWindow(kInesName, &window));
    REQUIRE(ZentTest::searchContacts(QString()));
    SceneDriver again = SceneDriver::of(window);
    REQUIRE(again.waitPageText(kTranscript, reply));
    QCOMPARE(again.pageText(kTranscript).count(greeting), greetings);
    REQUIRE(again.click(QStringLiteral("historyChoice3")));
    REQUIRE(again.waitPageText(kTranscript, reply));
    QCOMPARE(again.pageText(kTranscript).count(greeting), greetings);
  }

  // Chat in the favourites' menu opens one chat with every favourite: each
  // is listed by name among its participants, and an answer is signed with
  // its writer's name, never with a chat address.
  void favouritesChatNamesItsParticipants() {
    REQUIRE(Scenario::signIn());
    const QStringList showFavourites{"Sort Contacts", "Show Favorites Group"};
    REQUIRE(Scenario::chooseFromWindowMenu(showFavourites));
    struct HideAgain {
      QStringList entry;
      ~HideAgain() { (void)Scenario::chooseFromWindowMenu(entry); }
    } hideAgain{showFavourites};
    SceneDriver main = activeMainScene();
    REQUIRE(main.click(QStringLiteral("leftPaneButton0")));
    QQuickItem* header = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        (header = main.row(QStringLiteral("groupHeaderName"), QStringLiteral("Favorites"))),
        ZentTest::kWaitMs);
    REQUIRE(main.rightClick(header));
    QMenu* menu = nullptr;
    REQUIRE(ZentTest::waitForMenu(&menu));
    REQUIRE(ZentTest::triggerMenuEntry(menu, {QStringLiteral("Chat")}));
    QML::CommunicationsWindow* window = nullptr;
    REQUIRE(ZentTest::waitForWindow<QML::CommunicationsWindow>(&window));
    REQUIRE(hasTheParties(window, {kAliceName, kInesName}));
    SceneDriver chat = SceneDriver::of(window);
    REQUIRE(chat.waitVisible(QStringLiteral("messageInput")));
    REQUIRE(send(chat, QStringLiteral("Lunch at noon?")));
    REQUIRE(chat.waitPageText(kTranscript, QStringLiteral("Noted, thanks.")));
    const QString page = chat.pageText(kTranscript);
    QVERIFY2(page.contains(kAliceName), qPrintable(page));
    QVERIFY2(!page.contains(QLatin1Char('@')), qPrintable(page));
  }

  // An address written without its scheme, a host with a path, links to
  // the web as a "www." one does, never to something of the page's own.
  void aBareAddressWithAPathIsALink() {
    REQUIRE(Scenario::signIn());
    QML::CommunicationsWindow* window = nullptr;
    REQUIRE(openChatWith(kAliceName, &window));
    SceneDriver chat = SceneDriver::of(window);
    ChatDemo::receiveMessage(chatOf(window), QString(),
                             QStringLiteral("see example.com/path and www.example.org"));
    REQUIRE(chat.waitPageText(kTranscript, QStringLiteral("see example.com/path")));
    const QString links =
        evaluate(chat, QStringLiteral("Array.prototype.map.call(document.querySelectorAll("
                                      "'#messagelist a'), function(a) { return a.href + ' ' + "
                                      "a.textContent; }).join('|')"))
            .toString();
    QVERIFY2(links.contains(QStringLiteral("http://example.com/path example.com/path")) &&
                 links.contains(QStringLiteral("http://www.example.org/ www.example.org")),
             qPrintable(links));
  }

  // A contact dropped on the window of a chat with one party, or on its
  // running row and "Chat" chosen, starts a group chat of that party and the
  // contact, which both are in from its start; the chat with the one party
  // goes on.
  void aContactDroppedOnAChatStartsAGroupChat_data() {
    flagRows("onTheRow", "on the window", "on the running row");
  }
  void aContactDroppedOnAChatStartsAGroupChat() {
    QFETCH(bool, onTheRow);
    REQUIRE(Scenario::signIn());
    QML::CommunicationsWindow* alice = nullptr;
    REQUIRE(openChatWith(kAliceName, &alice));
    QPointer<QML::CommunicationsWindow> first(alice);
    QMimeData data;
    data.setData(QStringLiteral("application/zent.contact"), QByteArray::number(kFelix));
    data.setText(QString::number(kFelix));
    QWidget* target = alice;
    QPoint at = alice->rect().center();
    if (onTheRow) {
      SceneDriver main = activeMainScene();
      QString problem;
      QQuickItem* row = main.row(QStringLiteral("activeCommRow"), kAliceName, &problem);
      QVERIFY2(row, qPrintable(problem));
      REQUIRE(main.centreOf(row, &at));
      target = main.view();
    }
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QVERIFY2(enter.isAccepted() || move.isAccepted(), "the chat refuses the contact");
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    if (onTheRow) {
      Dialogs::MessageWindow* question = nullptr;
      REQUIRE(ZentTest::waitForWindow<Dialogs::MessageWindow>(&question));
      QCOMPARE(question->windowTitle(), QString("Chat room"));
      REQUIRE(ZentTest::clickButton(question, QStringLiteral("Chat")));
    }
    QML::CommunicationsWindow* group = nullptr;
    REQUIRE(ZentTest::waitForWindow<QML::CommunicationsWindow>(
        &group, [&first](QML::CommunicationsWindow* w) { return w != first.data(); }));
    REQUIRE(hasTheParties(group, {kAliceName, kFelixName}));
    QVERIFY(chatOf(group) && chatOf(group)->isGroupChat());
    QVERIFY(first && first->isVisible() && chatOf(first) && !chatOf(first)->isGroupChat());
    Scenario::tidy();
  }

  // A screen Alice offers to share while her chat is open is offered in
  // that chat: one running row, one window. Declined, the chat goes on as
  // it was; accepted, the share shows in her chat's window.
  void aShareJoinsTheOpenChat() {
    REQUIRE(Scenario::signIn());
    QML::CommunicationsWindow* window = nullptr;
    REQUIRE(openChatWith(kAliceName, &window));
    QPointer<QML::CommunicationsWindow> open(window);
    SceneDriver chat = SceneDriver::of(window);
    for (const QString& answer : {QStringLiteral("noButton"), QStringLiteral("yesButton")}) {
      QCOMPARE(Scenario::control("incoming-share 101"), QStringLiteral("ok"));
      QML::CommunicationNotification* popup = nullptr;
      REQUIRE(ZentTest::waitForWindow<QML::CommunicationNotification>(&popup));
      QCOMPARE(popup->type(), QML::CommunicationNotification::WebcollabNotification);
      QVERIFY(openSessions().value(0) && openSessions().value(0)->webCollabActive());
      REQUIRE(aliceInOneWindow(open));
      // The chat goes on as it was while the question waits.
      QVERIFY(!open->pane(QML::CommsLayout::SharePane)->isVisible());
      QPointer<QML::CommunicationNotification> asked(popup);
      REQUIRE(SceneDriver::of(popup).click(answer));
      QTRY_VERIFY_WITH_TIMEOUT(!asked || !asked->isVisible(), ZentTest::kWaitMs);
      REQUIRE(aliceInOneWindow(open));
      QVERIFY(open->isVisible());
      if (answer == QLatin1String("noButton"))
        QTRY_VERIFY_WITH_TIMEOUT(!openSessions().value(0)->webCollabActive(), ZentTest::kWaitMs);
    }
    SceneDriver viewer(qobject_cast<QQuickWidget*>(open->pane(QML::CommsLayout::SharePane)));
    REQUIRE(viewer.waitVisible(QStringLiteral("shareFrames")));
    REQUIRE(aliceInOneWindow(open));
    // The chat goes on beside it.
    const QString said =
        QStringLiteral("I see your screen %1").arg(QDateTime::currentMSecsSinceEpoch());
    REQUIRE(send(chat, said));
    REQUIRE(chat.waitPageText(kTranscript, said));
  }

  // However the user asks for a chat with somebody whose chat is open, the
  // contact's Chat, the chat button or the chat's row in the history, that
  // window comes forward: no second window, no second running row.
  void aChatAskedForAgainComesForward() {
    REQUIRE(Scenario::signIn());
    QML::CommunicationsWindow* window = nullptr;
    REQUIRE(openChatWith(kAliceName, &window));
    window->close();
    QTRY_VERIFY_WITH_TIMEOUT(!ZentTest::findWindow<QML::CommunicationsWindow>(), ZentTest::kWaitMs);
    Scenario::tidy();  // the chat's row in the history
    REQUIRE(openChatWith(kAliceName, &window));
    QPointer<QML::CommunicationsWindow> open(window);
    const auto asked = [&](const std::function<QString()>& ask) -> QString {
      Scenario::mainWindow()->activateWindow();
      if (!QTest::qWaitFor([] { return Scenario::mainWindow()->isActiveWindow(); },
                           ZentTest::kWaitMs))
        return QStringLiteral("the main window did not come forward");
      QString problem = ask();
      if (!problem.isEmpty()) return problem;
      if (!QTest::qWaitFor([&] { return open && open->isActiveWindow(); }, ZentTest::kWaitMs))
        return QStringLiteral("the open chat did not come forward");
      return aliceInOneWindow(open);
    };
    REQUIRE(asked([] { return Scenario::chooseFromContactMenu(kAliceName, {"Chat"}); }));
    REQUIRE(asked([] {
      return clickWithRowSelected(QStringLiteral("contactRow"), kAliceName,
                                  QStringLiteral("chatButton"));
    }));
    REQUIRE(asked(openAlicesNewestEntry));
    REQUIRE(activeMainScene().click(QStringLiteral("leftPaneButton0")));
  }

  // A call to or from Alice while her chat is open runs in the chat's
  // session, however it starts: her call, the contact's Call and Video
  // Call, the call button on her contact, her card, her call in the
  // history, the call button on the chat's running row. One running row,
  // one window, where the call is answered and ended while the chat goes
  // on; the history tells each call.
  void aCallJoinsTheOpenChat() {
    REQUIRE(Scenario::signIn());
    QML::CommunicationsWindow* window = nullptr;
    REQUIRE(openChatWith(kAliceName, &window));
    QPointer<QML::CommunicationsWindow> open(window);
    using Log = RAZ::Models::CallLog;
    for (const QString& route : QStringList{"her call", "contact's Call", "contact's Video Call",
                                            "contactRow", "card", "history", "activeCommRow"}) {
      const bool hers = route == QLatin1String("her call");
      const auto check = [&route](const QString& problem) {
        return problem.isEmpty() ? problem : route + QStringLiteral(": ") + problem;
      };
      const QSet<int> before = historyIds();
      REQUIRE(check(callAlice(route)));
      if (hers) {
        // Her call rings in the chat's window, which comes forward.
        SceneDriver footer;
        REQUIRE(check(sceneWith(open, QStringLiteral("answerButton"), &footer)));
        QTRY_VERIFY_WITH_TIMEOUT(open->isActiveWindow(), ZentTest::kWaitMs);
        REQUIRE(check(aliceInOneWindow(open)));
        REQUIRE(check(footer.click(QStringLiteral("answerButton"))));
      }
      REQUIRE(check(callActive()));
      REQUIRE(check(aliceInOneWindow(open)));
      REQUIRE(check(endCallKeepChat(open)));
      const int kind = route.contains(QLatin1String("Video")) ? Log::Video : Log::Audio;
      QCOMPARE(historySince(before),
               QStringList{aliceRecord(hers ? Log::Incoming : Log::Outgoing, kind)});
    }
    // The chat went on all along; closed, it ends and is told as a chat.
    const QSet<int> before = historyIds();
    REQUIRE(closeEndsAll(open));
    QCOMPARE(historySince(before), QStringList{aliceRecord(Log::Outgoing, Log::Chat)});
  }

  // A chat with Alice while her call runs joins the call's session,
  // however it starts: the contact's Chat, the chat button on her contact
  // or on the call's running row, her message. The call ends and the chat
  // stays in the window; the history tells the call and the chat.
  void aChatJoinsTheRunningCall_data() {
    QTest::addColumn<QString>("how");  // a row whose chat button is clicked, or how else
    QTest::newRow("contact's Chat") << "contact's Chat";
    QTest::newRow("chat button") << "contactRow";
    QTest::newRow("running row") << "activeCommRow";
    QTest::newRow("her message") << "her message";
  }
  void aChatJoinsTheRunningCall() {
    QFETCH(QString, how);
    using Log = RAZ::Models::CallLog;
    const bool hers = how == QLatin1String("her message");
    REQUIRE(Scenario::signIn());
    const QSet<int> before = historyIds();
    QML::CommunicationsWindow* window = nullptr;
    REQUIRE(ZentTest::callAndWaitForAnswer(kAliceName, kAliceWork, &window));
    QPointer<QML::CommunicationsWindow> open(window);
    if (hers) {
      QCOMPARE(Scenario::control("incoming-chat 101"), QStringLiteral("ok"));
    } else if (how == QLatin1String("contact's Chat")) {
      REQUIRE(Scenario::chooseFromContactMenu(kAliceName, {"Chat"}));
    } else {
      REQUIRE(clickWithRowSelected(how, kAliceName, QStringLiteral("chatButton")));
    }
    SceneDriver chat;
    REQUIRE(sceneWith(open, QStringLiteral("messageInput"), &chat));
    if (hers) REQUIRE(chat.waitPageText(kTranscript, QStringLiteral("Hi, have you got a minute?")));
    REQUIRE(aliceInOneWindow(open));
    REQUIRE(endCallKeepChat(open));
    REQUIRE(closeEndsAll(open));
    QCOMPARE(historySince(before),
             (QStringList{aliceRecord(Log::Outgoing, Log::Audio),
                          aliceRecord(hers ? Log::Incoming : Log::Outgoing, Log::Chat)}));
  }

  // Alice calls and, while it rings, the user opens her chat: the chat
  // shows in the call's window, which the popup's Answer then takes up.
  // Closing the window, asked first, ends the call and the chat together.
  void aRingingCallAndItsChatShareOneWindow() {
    REQUIRE(Scenario::signIn());
    using Log = RAZ::Models::CallLog;
    const QSet<int> before = historyIds();
    QCOMPARE(Scenario::control("incoming-call 101"), QStringLiteral("ok"));
    QML::CommunicationNotification* popup = nullptr;
    REQUIRE(Scenario::waitForCallPopup(&popup));
    QML::CommunicationsWindow* window = nullptr;
    REQUIRE(openChatWith(kAliceName, &window));
    QPointer<QML::CommunicationsWindow> open(window);
    REQUIRE(aliceInOneWindow(open));
    REQUIRE(SceneDriver(popup).click(QStringLiteral("audioButton")));
    REQUIRE(callActive());
    REQUIRE(aliceInOneWindow(open));
    ZentTest::answerNextMessage(QDialogButtonBox::Yes);
    REQUIRE(closeEndsAll(open));
    QCOMPARE(historySince(before), (QStringList{aliceRecord(Log::Incoming, Log::Audio),
                                                aliceRecord(Log::Outgoing, Log::Chat)}));
  }

  // Markup and script from another party are shown as the text they are,
  // wherever that party's text appears: a message, a party's name, a room's
  // name and subject, a file's name, a typing notice.
  void remoteTextsShowAsText() {
    const QStringList corpus = {
        QStringLiteral("<b>x</b>"),
        QStringLiteral("<script>document.title='owned'</script>"),
        QStringLiteral("<img src=x onerror=\"document.body.setAttribute('data-owned','1')\">"),
        QStringLiteral("<a href=\"javascript:document.title='owned'\">click</a>"),
        QStringLiteral("\"'><i>q</i>"),
        QStringLiteral("&amp;&lt;b&gt;&#60;"),
        QStringLiteral("\u202Egpj.exe\u202C <u>u</u>"),
    };
    REQUIRE(Scenario::signIn());
    // Messages, file offers and typing notices in a one-to-one chat.
    QML::CommunicationsWindow* window = nullptr;
    REQUIRE(openChatWith(kAliceName, &window));
    SceneDriver chat = SceneDriver::of(window);
    ChatInterface* alice = chatOf(window);
    QVERIFY(alice);
    for (const QString& text : corpus) {
      ChatDemo::receiveMessage(alice, QString(), QStringLiteral("message ") + text);
      REQUIRE(chat.waitPageText(kTranscript, QStringLiteral("message ") + text));
      QVERIFY(ChatDemo::offerFile(alice, text + QStringLiteral(".txt"), 100));
      REQUIRE(chat.waitPageText(kTranscript, text + QStringLiteral(".txt")));
      // A typing notice with the party's own name for itself.
      // (A party is known by its address, which letter case does not change.)
      ChatDemo::setTypers(alice, {text});
      REQUIRE(chat.waitText(QStringLiteral("statusText"), text.toLower()));
      ChatDemo::setTypers(alice, {});
    }
    expectNothingInterpreted(chat);
    Scenario::tidy();

    // A room: a party's name, its messages and typing, the room's name and
    // subject.
    REQUIRE(joinFromList(kReleasePlanning));
    QML::CommunicationsWindow* room = nullptr;
    REQUIRE(Scenario::waitForCommsWindow(kReleasePlanning, &room));
    SceneDriver scene = SceneDriver::of(room);
    ChatInterface* roomChat = chatOf(room);
    QVERIFY(roomChat);
    SceneDriver parties;
    REQUIRE(sceneWith(room, QStringLiteral("participantRow"), &parties));
    for (int i = 0; i < corpus.size(); ++i) {
      const QString text = corpus.at(i);
      const QString jid = QStringLiteral("stranger%1@demo.zent").arg(i);
      QVERIFY(ChatDemo::enterRoom(roomChat, jid, QStringLiteral("name ") + text));
      REQUIRE(scene.waitPageText(kTranscript, QStringLiteral("name ") + text));
      ChatDemo::receiveMessage(roomChat, jid, QStringLiteral("said ") + text);
      REQUIRE(scene.waitPageText(kTranscript, QStringLiteral("said ") + text));
      QString problem;
      QTRY_VERIFY2_WITH_TIMEOUT(
          parties.row(QStringLiteral("participantRow"), QStringLiteral("name ") + text, &problem),
          qPrintable(problem), ZentTest::kWaitMs);
      ChatDemo::setTypers(roomChat, {jid});
      REQUIRE(scene.waitText(QStringLiteral("statusText"), QStringLiteral("name ") + text));
      ChatDemo::setTypers(roomChat, {});
      QVERIFY(ChatDemo::changeRoom(roomChat, QStringLiteral("room ") + text,
                                   QStringLiteral("subject ") + text));
      QTRY_VERIFY_WITH_TIMEOUT(room->windowTitle().contains(QStringLiteral("room ") + text),
                               ZentTest::kWaitMs);
      REQUIRE(waitForActiveRow(QStringLiteral("room ") + text));
      SceneDriver main = activeMainScene();
      REQUIRE(showRooms(main));
      QTRY_VERIFY2_WITH_TIMEOUT(
          main.row(QStringLiteral("roomRow"), QStringLiteral("subject ") + text, &problem),
          qPrintable(problem), ZentTest::kWaitMs);
    }
    expectNothingInterpreted(scene);
  }

 private:
  // The page holds no element that a remote text could have made, and no
  // script of one ran.
  void expectNothingInterpreted(SceneDriver chat) {
    const QString probe = QStringLiteral(
        "(function(){var b=document.body;"
        "return [b.querySelectorAll('b,i,u,script:not([src]),img[src=x],a[href^=javascript]')"
        ".length, b.getAttribute('data-owned')||'', document.title].join('|');})()");
    const QString found = evaluate(chat, probe).toString();
    QVERIFY2(found.startsWith(QStringLiteral("0||")) && !found.contains(QStringLiteral("owned")),
             qPrintable(found));
  }
};

ZENT_TEST_MAIN(ScenarioChatsTest, Application)
#include "tst_scenario_chats.moc"
