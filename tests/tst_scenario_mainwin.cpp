// The main window as a user meets it on the demo service, through its
// scene and its menus: the call-settings toolbar with the services' state,
// "Call Settings..." following the service, the edit menus of the search
// and dial fields, the active call's "more" button, My Room in the rooms
// list, the banners of the history and the directory, the rooms button
// after the service returns, the left pane's tooltips, the directory view,
// profile photos, the availability menu's pictures, the Add Group dialog
// while the service is away, and a day's history, seen marks and location
// after a restart (a history that cannot be read is kept aside and said).
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDataStream>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QQuickItem>
#include <QQuickWidget>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

#include <RAZ/Client.h>
#include <RAZ/Contacts/Contacts.h>
#include <RAZ/Controllers/CommunicationSession.h>
#include <RAZ/Databases/Comms.h>
#include <RAZ/Demo/Service.h>
#include <RAZ/Models/Timeline.h>
#include <RAZ/Sessions/SessionManagerBase.h>
#include <RAZ/Settings.h>
#include <RAZ/Utils/Path.h>

#include "Application.h"
#include "DemoPeople.h"
#include "Models/LeftPaneButtonsModel.h"
#include "Providers/MenuActionProvider.h"
#include "Scenario.h"
#include "SceneDriver.h"
#include "SessionScope.h"
#include "TestSupport.h"
#include "Utils/AppPaths.h"
#include "Widgets/Notifications/CommunicationNotification.h"
#include "Widgets/Notifications/ContactMouseOver.h"
#include "dialogs/InputWidget.h"
#include "dialogs/LocationPublish.h"
#include "dialogs/MessageWindow.h"
#include "libqml/components/CallSettings.h"
#include "libqml/components/CommunicationsWindow.h"
#include "libqml/components/MainWindow.h"
#include "libqml/items/QmlToolTip.h"
#include "libqml/window/View.h"

using ZentTest::SceneDriver;

namespace {

const bool g_environment = ZentTest::Scenario::prepareWithControl("zent-test-scenario-mainwin-");

// A browser plug-in in every folder of the test's home that a web engine
// scans for plug-ins, and in the folders its variables name, laid before
// any web view exists: the paths it lies at.
const QStringList g_pluginProbes = [] {
  const QString home = QDir::homePath();
  qputenv("QTWEBKIT_PLUGIN_PATH", QFile::encodeName(home + QStringLiteral("/webkit-plugins")));
  qputenv("MOZ_PLUGIN_PATH", QFile::encodeName(home + QStringLiteral("/moz-plugins")));
  QStringList laid;
  for (const char* folder :
       {"/.mozilla/plugins", "/.netscape/plugins", "/webkit-plugins", "/moz-plugins"}) {
    const QString path = home + QLatin1String(folder) + QStringLiteral("/libprobe.so");
    QDir().mkpath(QFileInfo(path).path());
    if (QFile::copy(QStringLiteral(ZENT_PLUGIN_PROBE_LIBRARY), path)) laid << path;
  }
  return laid;
}();

RAZ::Demo::Service& demo() { return RAZ::Demo::Service::instance(); }

const int kBruno = 102;  // a demo contact

// The texts of the menu that opens next, closed again.
QString menuOf(QStringList* texts, QList<ZentTest::MenuEntry>* entries = nullptr) {
  QMenu* menu = nullptr;
  const QString problem = ZentTest::waitForMenu(&menu);
  if (!problem.isEmpty()) return problem;
  *texts = ZentTest::menuTexts(menu);
  if (entries) *entries = ZentTest::menuEntries(menu);
  ZentTest::closeMenus();
  return QString();
}

bool entryEnabled(const QList<ZentTest::MenuEntry>& entries, const QString& text) {
  for (const ZentTest::MenuEntry& e : entries)
    if (e.text == text) return e.enabled;
  return false;
}

// Right-clicks the row with the pointer on it, as a user does, and waits
// for its menu, which must open there.
QString rowMenu(SceneDriver s, QQuickItem* row, QMenu** menu) {
  QPoint centre;
  QString problem = s.centreOf(row, &centre);
  if (!problem.isEmpty()) return problem;
  const QPoint pointer = s.view()->mapToGlobal(centre);
  QCursor::setPos(pointer);
  problem = s.rightClick(row);
  if (problem.isEmpty()) problem = ZentTest::waitForMenu(menu);
  if (!problem.isEmpty()) return problem;
  // Below the pointer, or above it where the screen ends.
  const QRect shown = (*menu)->geometry();
  if (qAbs(shown.x() - pointer.x()) > 2 || pointer.y() < shown.top() - 2 ||
      pointer.y() > shown.bottom() + 2)
    QDebug(&problem) << "the menu opened at" << shown << "the row was clicked at" << pointer;
  return problem;
}

// Waits for a row of the error banner that says `title`.
QString waitForBannerRow(const SceneDriver& scene, const QString& title) {
  if (QTest::qWaitFor([&] { return scene.row(QStringLiteral("errorRow"), title) != nullptr; }))
    return QString();
  return QStringLiteral("no banner row \"%1\"").arg(title);
}

}  // namespace

class TestScenarioMainWindow : public ZentTest::ScenarioTestObject {
  Q_OBJECT

 public:
  TestScenarioMainWindow() : ScenarioTestObject(g_environment) {}

 public slots:
  // Where the desktop would have opened a mail link.
  void openMail(const QUrl& url) { m_mails << url; }

 private:
  QList<QUrl> m_mails;
  using Scenario = ZentTest::Scenario;

  SceneDriver scene() { return Scenario::mainScene(); }
  QML::MainWindow* mainWindow() { return app()->mainWindow(); }
  static Application* app() { return static_cast<Application*>(qApp); }

  // Opens the options menu of the main window's bottom bar.
  QString optionsMenu(QList<ZentTest::MenuEntry>* entries) {
    SceneDriver s = scene();
    const QString clicked = s.click(QStringLiteral("optionsButton"));
    if (!clicked.isEmpty()) return clicked;
    QStringList texts;
    return menuOf(&texts, entries);
  }

  // The own presence chosen from its menu, as the user does.
  static QString choosePresence(SceneDriver s, const QString& state) {
    QString problem = s.click(QStringLiteral("ownPresenceText"));
    QMenu* menu = nullptr;
    if (problem.isEmpty()) problem = ZentTest::waitForMenu(&menu);
    if (problem.isEmpty()) problem = ZentTest::triggerMenuEntry(menu, {state});
    return problem.isEmpty() ? s.waitText(QStringLiteral("ownPresenceText"), state) : problem;
  }

 private slots:
  void init() { REQUIRE(Scenario::signIn()); }
  void cleanup() {
    Scenario::tidy();
    demo().failCallLogRetrieval(false);
    REQUIRE(Scenario::signOut());
  }

  // The main window's web views load no browser plug-in from any folder
  // where one may lie, not even for a script that asks for the plug-in
  // lists: nobody chose that code, and this process holds the user's
  // passwords.
  void webViewsLoadNoBrowserPlugIn() {
    QCOMPARE(g_pluginProbes.size(), 4);
    SceneDriver s = scene();
    REQUIRE(s.waitPageText(QStringLiteral("bannerView"), QStringLiteral("Zent demo service")));
    QVariant lists;
    QVERIFY(QMetaObject::invokeMethod(
        s.item(QStringLiteral("bannerView")), "evaluateJavaScript", Q_RETURN_ARG(QVariant, lists),
        Q_ARG(QString,
              QStringLiteral("navigator.plugins.length + ' ' + navigator.mimeTypes.length + "
                             "' ' + Object.getOwnPropertyDescriptor(Navigator.prototype, "
                             "'plugins').get.call(navigator).length"))));
    QCOMPARE(lists.toString(), QStringLiteral("0 0 0"));
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QString mapped = QString::fromLocal8Bit(maps.readAll());
    QVERIFY(mapped.contains(QLatin1String("libzent_webengine.so")));
    for (const QString& probe : g_pluginProbes)
      QVERIFY2(!mapped.contains(probe), qPrintable(probe));
  }

  // The toolbar shows every service the configuration offers, lit while the
  // service is on, each with its picture; Do Not Disturb switches in a click.
  void toolbarShowsTheServices() {
    SceneDriver s = scene();
    REQUIRE(s.waitVisible(QStringLiteral("callSettingsToolbar")));
    for (const char* name : {"callSettingsButton", "anywhereButton", "remoteOfficeButton",
                             "forwardingButton", "doNotDisturbButton"})
      REQUIRE(s.waitVisible(QString::fromLatin1(name)));
    // The demo account forwards when busy and rings its mobile anywhere.
    QTRY_VERIFY(s.item(QStringLiteral("forwardingButton"))->property("active").toBool());
    QTRY_VERIFY(s.item(QStringLiteral("anywhereButton"))->property("active").toBool());
    QQuickItem* dnd = s.item(QStringLiteral("doNotDisturbButton"));
    QVERIFY(!dnd->property("active").toBool());
    REQUIRE(s.click(dnd));
    QTRY_VERIFY(dnd->property("active").toBool());
    REQUIRE(s.click(dnd));
    QTRY_VERIFY(!dnd->property("active").toBool());
    // Each button shows the theme's picture, none the fallback sign.
    for (QQuickItem* picture : s.items(QStringLiteral("toolbarPicture")))
      QCOMPARE(picture->property("status").toInt(), 1 /* Image.Ready */);
    QVERIFY(s.items(QStringLiteral("toolbarPicture")).size() >= 5);
    // The forwarding menu lists the configured options, the busy one on.
    REQUIRE(s.click(QStringLiteral("forwardingButton")));
    QStringList texts;
    QList<ZentTest::MenuEntry> entries;
    REQUIRE(menuOf(&texts, &entries));
    QCOMPARE(texts,
             QStringList({"Call Forward Always", "Call Forward Busy", "Call Forward No Answer",
                          "Call Forward Not Reachable", "Configure..."}));
    QVERIFY(entries.at(1).checked);
  }

  // "Call Settings..." is there while the service is, and opens one window.
  void callSettingsFollowTheService() {
    QList<ZentTest::MenuEntry> entries;
    REQUIRE(optionsMenu(&entries));
    QVERIFY(entryEnabled(entries, QStringLiteral("Call Settings...")));
    QVERIFY(demo().loseService());
    QTRY_VERIFY(!scene().isEnabled(QStringLiteral("callSettingsButton")));
    REQUIRE(optionsMenu(&entries));
    QVERIFY(!entryEnabled(entries, QStringLiteral("Call Settings...")));
    QVERIFY(demo().restoreService());
    QTRY_VERIFY(scene().isEnabled(QStringLiteral("callSettingsButton")));
    REQUIRE(optionsMenu(&entries));
    QVERIFY(entryEnabled(entries, QStringLiteral("Call Settings...")));
    // The call settings live on the XSI connection alone: without it the
    // entry goes grey while calls and chat stay; it comes back with it.
    QCOMPARE(Scenario::control("lose-xsi"), QStringLiteral("ok"));
    QAction* callSettings =
        app()->menuActionProvider()->action(Providers::MenuActionProvider::CallSettings);
    QTRY_VERIFY(!callSettings->isEnabled());
    // The toolbar's gear would open the window into a server error; the
    // services it switches are out of reach alike, rather than taking a
    // key that does nothing.
    const QStringList toolbar({"callSettingsButton", "anywhereButton", "remoteOfficeButton",
                               "forwardingButton", "doNotDisturbButton"});
    for (const QString& button : toolbar)
      QTRY_VERIFY2(!scene().isEnabled(button), qPrintable(button));
    QVERIFY(!scene().item(QStringLiteral("doNotDisturbButton"))->activeFocusOnTab());
    REQUIRE(optionsMenu(&entries));
    QVERIFY(!entryEnabled(entries, QStringLiteral("Call Settings...")));
    QCOMPARE(Scenario::control("restore-xsi"), QStringLiteral("ok"));
    QTRY_VERIFY(callSettings->isEnabled());
    for (const QString& button : toolbar)
      QTRY_VERIFY2(scene().isEnabled(button), qPrintable(button));
    REQUIRE(optionsMenu(&entries));
    QVERIFY(entryEnabled(entries, QStringLiteral("Call Settings...")));
    REQUIRE(scene().click(QStringLiteral("optionsButton")));
    QMenu* menu = nullptr;
    REQUIRE(ZentTest::waitForMenu(&menu));
    REQUIRE(ZentTest::triggerMenuEntry(menu, {QStringLiteral("Call Settings...")}));
    QML::CallSettings* window = nullptr;
    REQUIRE(ZentTest::waitForWindow<QML::CallSettings>(&window));
    int windows = 0;
    for (QWidget* w : ZentTest::visibleWindows())
      if (qobject_cast<QML::CallSettings*>(w)) ++windows;
    QCOMPARE(windows, 1);
    window->close();
  }

  // The search field's menu offers the edit entries with nothing selected;
  // the dial field's menu edits the dial field.
  void textFieldsHaveEditMenus() {
    SceneDriver s = scene();
    QApplication::clipboard()->setText(QStringLiteral("555"));
    REQUIRE(s.rightClick(QStringLiteral("searchField")));
    QStringList texts;
    REQUIRE(menuOf(&texts));
    QVERIFY2(texts.contains(QStringLiteral("Paste")), qPrintable(texts.join('|')));
    QVERIFY(texts.contains(QStringLiteral("Select All")));

    REQUIRE(s.click(QStringLiteral("leftPaneButton3")));  // the dial pad
    REQUIRE(s.waitVisible(QStringLiteral("dialField")));
    REQUIRE(s.focus(QStringLiteral("dialField")));
    REQUIRE(s.type(QStringLiteral("1234")));
    REQUIRE(s.waitText(QStringLiteral("dialField"), QStringLiteral("1234")));
    REQUIRE(s.rightClick(QStringLiteral("dialField")));
    QMenu* menu = nullptr;
    REQUIRE(ZentTest::waitForMenu(&menu));
    QVERIFY(!ZentTest::menuTexts(menu).contains(QStringLiteral("Cut")));
    REQUIRE(ZentTest::triggerMenuEntry(menu, {QStringLiteral("Select All")}));
    REQUIRE(s.rightClick(QStringLiteral("dialField")));
    REQUIRE(ZentTest::waitForMenu(&menu));
    REQUIRE(ZentTest::triggerMenuEntry(menu, {QStringLiteral("Cut")}));
    QTRY_COMPARE(QApplication::clipboard()->text(), QString("1234"));
    QTRY_COMPARE(s.text(QStringLiteral("dialField")), QString());
    REQUIRE(s.rightClick(QStringLiteral("dialField")));
    REQUIRE(ZentTest::waitForMenu(&menu));
    REQUIRE(ZentTest::triggerMenuEntry(menu, {QStringLiteral("Paste")}));
    REQUIRE(s.waitText(QStringLiteral("dialField"), QStringLiteral("1234")));
  }

  // An active call has a "more" button with its own commands; the rooms
  // list starts with My Room and its menu.
  void activeCallAndMyRoomRows() {
    SceneDriver s = scene();
    // A chat with a contact, started from the contact's menu.
    REQUIRE(s.click(QStringLiteral("leftPaneButton0")));
    QQuickItem* alice = nullptr;
    QTRY_VERIFY((alice = s.row(QStringLiteral("contactRow"), QStringLiteral("Alice Moreno"))));
    REQUIRE(s.click(alice, Qt::RightButton));
    QMenu* contactMenu = nullptr;
    REQUIRE(ZentTest::waitForMenu(&contactMenu));
    REQUIRE(ZentTest::triggerMenuEntry(contactMenu, {QStringLiteral("Chat")}));
    REQUIRE(s.waitVisible(QStringLiteral("activeCommMoreButton")));
    REQUIRE(s.click(QStringLiteral("activeCommMoreButton")));
    QStringList texts;
    REQUIRE(menuOf(&texts));
    // Its own commands come first: ending the chat.
    QVERIFY2(texts.value(0) == QStringLiteral("End Chat"), qPrintable(texts.join('|')));

    REQUIRE(s.click(QStringLiteral("leftPaneButton1")));  // rooms
    REQUIRE(s.waitVisible(QStringLiteral("myRoomRow")));
    REQUIRE(s.rightClick(QStringLiteral("myRoomRow")));
    REQUIRE(menuOf(&texts));
    QCOMPARE(texts.mid(0, 2), QStringList({"Join My Room", "Copy My Room Invitation"}));
  }

  // The history and the corporate directory report their failures in the
  // banner, and take them back when they recover.
  void historyAndDirectoryBanners() {
    SceneDriver s = scene();
    QVERIFY(demo().failCallLogRetrieval(true));
    REQUIRE(s.click(
        QStringLiteral("leftPaneButton%1").arg(Models::LeftPaneButtonsModel::HistoryButton)));
    REQUIRE(waitForBannerRow(s, QStringLiteral("Error retrieving history")));
    QVERIFY(demo().failCallLogRetrieval(false));
    REQUIRE(s.click(QStringLiteral("leftPaneButton0")));
    REQUIRE(s.click(QStringLiteral("leftPaneButton2")));
    REQUIRE(s.waitHidden(QStringLiteral("errorBanner")));

    QVERIFY(demo().reportLdapCredentialsError(true));
    REQUIRE(waitForBannerRow(s, QStringLiteral("Corporate Directory (LDAP) Error")));
    REQUIRE(s.click(QStringLiteral("errorMoreLink")));
    Dialogs::MessageWindow* more = nullptr;
    REQUIRE(ZentTest::waitForWindow<Dialogs::MessageWindow>(&more));
    QCOMPARE(more->windowTitle(), QString("Corporate Directory (LDAP) Error"));
    more->close();
    QVERIFY(demo().reportLdapCredentialsError(false));
    REQUIRE(s.waitHidden(QStringLiteral("errorBanner")));
  }

  // A lost chat service names what is missing; in offline mode chat is no
  // loss and only the calls are reported.
  void chatBannerNamesWhatIsMissing() {
    SceneDriver s = scene();
    QVERIFY(demo().loseService());
    REQUIRE(waitForBannerRow(s, QStringLiteral("Chat unavailable")));
    QQuickItem* chatRow = s.row(QStringLiteral("errorRow"), QStringLiteral("Chat unavailable"));
    QVERIFY(chatRow);
    QQuickItem* link = nullptr;
    for (QQuickItem* l : s.items(QStringLiteral("errorMoreLink")))
      if (chatRow->isAncestorOf(l)) link = l;
    QVERIFY(link);
    REQUIRE(s.click(link));
    // Another banner's explanation may still be open: wait for this one's.
    Dialogs::MessageWindow* more = nullptr;
    const auto explanation = [&more] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* m = qobject_cast<Dialogs::MessageWindow*>(w);
        if (m && m->isVisible() &&
            m->messageLabel()->text().contains(QStringLiteral("Chat and Presence unavailable")))
          more = m;
      }
      return more != nullptr;
    };
    QTRY_VERIFY_WITH_TIMEOUT(explanation(), ZentTest::kWaitMs);
    more->close();
    QVERIFY(demo().restoreService());
    REQUIRE(s.waitHidden(QStringLiteral("errorBanner")));

    // Offline by choice, then the service goes.
    REQUIRE(s.click(QStringLiteral("ownPresenceText")));
    QMenu* menu = nullptr;
    REQUIRE(ZentTest::waitForMenu(&menu));
    for (QAction* a : menu->actions()) QVERIFY2(!a->icon().isNull(), qPrintable(a->text()));
    REQUIRE(ZentTest::triggerMenuEntry(menu, {QStringLiteral("Offline")}));
    REQUIRE(s.waitText(QStringLiteral("ownPresenceText"), QStringLiteral("Offline")));
    QVERIFY(demo().loseService());
    REQUIRE(waitForBannerRow(s, QStringLiteral("Calls unavailable")));
    QVERIFY(!s.row(QStringLiteral("errorRow"), QStringLiteral("Chat unavailable")));
    // Chosen, Offline still reads so.
    QVERIFY(s.text(QStringLiteral("ownPresenceText")).startsWith(QStringLiteral("Offline")));
    QVERIFY(demo().restoreService());
    // Available again: the service keeps the choice for the next sign-in.
    REQUIRE(choosePresence(s, QStringLiteral("Available")));
  }

  // The service keeps the presence the user chose with the account: Away
  // is Away again after signing out and in, and after a restart. While the
  // service is lost the own presence is not known, and reads as the
  // contacts' do; it is back with the service.
  void ownPresenceIsKeptByTheService() {
    REQUIRE(Scenario::signOut());
    REQUIRE(Scenario::signIn(QStringLiteral("pia")));
    SceneDriver s = scene();
    REQUIRE(s.waitText(QStringLiteral("ownPresenceText"), QStringLiteral("Available")));
    REQUIRE(choosePresence(s, QStringLiteral("Away")));
    for (bool restart : {false, true}) {
      REQUIRE(Scenario::signOut());
      if (restart) demo().reloadStore();
      REQUIRE(Scenario::signIn(QStringLiteral("pia")));
      s = scene();
      REQUIRE(s.waitText(QStringLiteral("ownPresenceText"), QStringLiteral("Away")));
    }
    QVERIFY(demo().loseService());
    REQUIRE(s.waitText(QStringLiteral("ownPresenceText"), QStringLiteral("Presence unavailable")));
    QTRY_VERIFY(s.row(QStringLiteral("contactRow"), QStringLiteral("Presence unavailable")));
    QVERIFY(demo().restoreService());
    REQUIRE(s.waitText(QStringLiteral("ownPresenceText"), QStringLiteral("Away")));
  }

  // The rooms button comes back with the service; the left pane's buttons
  // say what they are on hover.
  void leftPaneAfterServiceReturns() {
    SceneDriver s = scene();
    QVERIFY(s.isEnabled(QStringLiteral("leftPaneButton1")));
    QVERIFY(demo().loseService());
    QTRY_VERIFY(!s.isEnabled(QStringLiteral("leftPaneButton1")));
    QVERIFY(demo().restoreService());
    QTRY_VERIFY(s.isEnabled(QStringLiteral("leftPaneButton1")));

    REQUIRE(s.hover(s.item(QStringLiteral("leftPaneButton2"))));
    QML::ToolTipView* tip = nullptr;
    REQUIRE(ZentTest::waitForWindow<QML::ToolTipView>(&tip));
    QCOMPARE(tip->text(), QString("Communication History"));
  }

  // The directory view lists the enterprise directory in groups of its own,
  // sorted as the contact list is; a search of the own contacts is headed
  // "Own Contacts".
  void directoryViewListsTheDirectory() {
    SceneDriver s = scene();
    REQUIRE(s.click(QStringLiteral("leftPaneButton0")));
    REQUIRE(s.focus(QStringLiteral("searchField")));
    REQUIRE(s.type(QStringLiteral("a")));
    QTRY_VERIFY(s.row(QStringLiteral("contactRow"), QStringLiteral("Own Contacts")));
    QVERIFY(!s.row(QStringLiteral("contactRow"), QStringLiteral("Directory")));
    REQUIRE(s.press(Qt::Key_Escape));

    REQUIRE(s.click(QStringLiteral("leftPaneButton4")));  // directory
    QTRY_VERIFY(s.row(QStringLiteral("contactRow"), QStringLiteral("Directory")));
    QVERIFY(!s.row(QStringLiteral("contactRow"), QStringLiteral("Own Contacts")));
    // The directory's group carries the service's mark; the own contacts'
    // does not.
    QStringList marked;
    for (RAZ::Contacts::IGroup* group : mainWindow()->findChildren<RAZ::Contacts::IGroup*>())
      if (group->getBoolOption()) marked << group->getName();
    QCOMPARE(marked, QStringList{QStringLiteral("Directory")});
    QCOMPARE(RAZ::Settings(RAZ::Settings::User).value("mainWindow/leftpane").toString(),
             QString("directory"));
    // The field takes what a name, number or address needs, and no more;
    // the directory narrows once typing pauses, not at each key.
    QAbstractItemModel* listed = mainWindow()->contactModel();
    const int whole = listed->rowCount();
    REQUIRE(s.focus(QStringLiteral("searchField")));
    REQUIRE(s.type(QString(300, QLatin1Char('q'))));
    QCOMPARE(s.text(QStringLiteral("searchField")).size(), 256);
    QCOMPARE(listed->rowCount(), whole);
    QTRY_VERIFY(listed->rowCount() < whole);
    REQUIRE(s.press(Qt::Key_Escape));
    QTRY_COMPARE(listed->rowCount(), whole);
  }

  // The favourites header opens its menu: a call and a chat with the
  // favourites. The group of those in no group reads "All Contacts".
  void groupHeadersNameTheirGroupsAndOpenMenus() {
    const QStringList showFavourites{"Sort Contacts", "Show Favorites Group"};
    REQUIRE(Scenario::chooseFromWindowMenu(showFavourites));
    SceneDriver s = scene();
    REQUIRE(s.click(QStringLiteral("leftPaneButton0")));
    QQuickItem* header = nullptr;
    QTRY_VERIFY((header = s.row(QStringLiteral("groupHeaderName"), QStringLiteral("Favorites"))));
    REQUIRE(s.rightClick(header));
    QStringList texts;
    REQUIRE(menuOf(&texts));
    QCOMPARE(texts, QStringList({"Call", "Chat"}));
    REQUIRE(Scenario::chooseFromWindowMenu(showFavourites));

    QMenu* menu = nullptr;
    REQUIRE(Scenario::openContactMenu(QStringLiteral("Alice Moreno"), &menu));
    REQUIRE(ZentTest::triggerMenuEntry(menu, {"Remove from Group", "Team"}));
    // Down the list to her, at its end.
    const QString others = QStringLiteral("All Contacts");
    REQUIRE(s.focus(QStringLiteral("searchField")));
    auto reached = [&] {
      QQuickItem* alice = s.row(QStringLiteral("contactRow"), QStringLiteral("Alice Moreno"));
      return alice && alice->property("selected").toBool();
    };
    for (int row = 0; row < 100 && !reached(); ++row) REQUIRE(s.press(Qt::Key_Down));
    QVERIFY(s.row(QStringLiteral("groupHeaderName"), others));
    REQUIRE(s.press(Qt::Key_Menu));
    REQUIRE(ZentTest::waitForMenu(&menu));
    REQUIRE(ZentTest::triggerMenuEntry(menu, {"Add to Group", "Team"}));
    QTRY_VERIFY(!s.row(QStringLiteral("groupHeaderName"), others));
  }

  // What the search field holds is marked in the names it found, contacts'
  // and rooms', in their own letters.
  void searchTextIsMarkedInNames() {
    SceneDriver s = scene();
    REQUIRE(s.click(QStringLiteral("leftPaneButton0")));
    REQUIRE(ZentTest::searchContacts(QStringLiteral("BER")));
    QQuickItem* jonas = nullptr;
    QTRY_VERIFY((jonas = s.row(QStringLiteral("contactRow"), QStringLiteral("Jonas Weber"))));
    const QRegularExpression marked(QStringLiteral("^Jonas We<span style=\"[^\"]+\">ber</span>$"));
    QQuickItem* name = nullptr;
    for (QQuickItem* label : s.items(QStringLiteral("contactName")))
      if (jonas->isAncestorOf(label)) name = label;
    QVERIFY(name);
    QVERIFY2(marked.match(name->property("text").toString()).hasMatch(),
             qPrintable(name->property("text").toString()));
    REQUIRE(ZentTest::searchContacts(QString()));

    REQUIRE(s.click(QStringLiteral("leftPaneButton1")));  // rooms
    REQUIRE(s.focus(QStringLiteral("searchField")));
    REQUIRE(s.type(QStringLiteral("plan")));
    REQUIRE(s.waitText(QStringLiteral("roomName"), QStringLiteral("Release <span style=")));
    QVERIFY(s.text(QStringLiteral("roomName")).endsWith(QStringLiteral(">plan</span>ning")));
    REQUIRE(ZentTest::searchContacts(QString()));
  }

  // The next session opens on the directory view with the directory listed,
  // and a history filter this version does not know stays stored.
  void nextSessionKeepsViewAndFilter() {
    REQUIRE(scene().click(QStringLiteral("leftPaneButton4")));
    RAZ::Settings(RAZ::Settings::User).setValue("timeline/filterFlag", 7);
    REQUIRE(Scenario::signOut());
    REQUIRE(Scenario::signIn());
    SceneDriver s = scene();
    QCOMPARE(mainWindow()->activeView(), QString("directoryView"));
    QTRY_VERIFY(s.row(QStringLiteral("contactRow"), QStringLiteral("Directory")));
    QCOMPARE(RAZ::Settings(RAZ::Settings::User).value("timeline/filterFlag").toInt(), 7);
    QCOMPARE(mainWindow()->getTimelineFilterFlag(), 0);
  }

  // Signed in with the pointer resting where the list comes up, the list
  // starts at its top, its first group's heading first, and a banner that
  // comes before the pointer moves leaves it there. Once the pointer is
  // brought to a row, a banner that comes or goes leaves that row under it.
  void listStartsAtItsTopUnderThePointer() {
    SceneDriver s = scene();
    REQUIRE(s.waitVisible(QStringLiteral("contactRow")));
    QQuickItem* list = s.item(QStringLiteral("contactList"));
    QVERIFY(list);
    const QPoint over = s.view()->mapToGlobal(
        list->mapToScene(QPointF(list->width() / 2, list->height() / 3)).toPoint());
    REQUIRE(Scenario::signOut());
    const QPoint before = QCursor::pos();
    auto away = qScopeGuard([before] {
      Scenario::control("restore-service");
      QCursor::setPos(before);
    });
    QCursor::setPos(over);
    REQUIRE(Scenario::signIn());
    s = scene();
    REQUIRE(s.waitVisible(QStringLiteral("groupHeaderName")));
    list = s.item(QStringLiteral("contactList"));
    QVERIFY(list);
    QVERIFY(list->contains(list->mapFromGlobal(QPointF(QCursor::pos()))));
    QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
    auto atTop = [&] {
      if (list->property("contentY").toReal() != list->property("originY").toReal())
        return QStringLiteral("the list is scrolled to %1")
            .arg(list->property("contentY").toReal());
      // The row at the list's top edge is the first group's heading.
      for (QQuickItem* row : s.items(QStringLiteral("contactRow")))
        if (row->contains(row->mapFromItem(list, QPointF(list->width() / 2, 1))))
          return row->property("header").toBool() && row->mapToItem(list, QPointF(0, 0)).y() == 0
                     ? QString()
                     : QStringLiteral("the top row is %1")
                           .arg(row->property("header").toBool()
                                    ? QStringLiteral("a heading, moved")
                                    : QStringLiteral("a contact"));
      return QStringLiteral("no row at the top");
    };
    REQUIRE(atTop());
    const qreal listTop = list->mapToScene(QPointF(0, 0)).y();
    QCOMPARE(Scenario::control("lose-service"), QStringLiteral("ok"));
    REQUIRE(waitForBannerRow(s, QStringLiteral("Chat unavailable")));
    QTRY_VERIFY(list->mapToScene(QPointF(0, 0)).y() > listTop);
    REQUIRE(atTop());

    QCOMPARE(Scenario::control("restore-service"), QStringLiteral("ok"));
    QTRY_COMPARE(list->mapToScene(QPointF(0, 0)).y(), listTop);
    REQUIRE(atTop());

    // Brought to a row, the pointer keeps it as a banner comes.
    QQuickItem* row = nullptr;
    for (QQuickItem* shown : s.items(QStringLiteral("contactRow")))
      if (!shown->property("header").toBool() &&
          list->contains(list->mapFromItem(shown, QPointF(0, shown->height() * 2))))
        row = shown;
    QVERIFY(row);
    REQUIRE(s.hover(row));
    const QPointF pointer = row->mapToScene(QPointF(row->width() / 2, row->height() / 2));
    QCOMPARE(Scenario::control("lose-service"), QStringLiteral("ok"));
    QTRY_VERIFY(list->mapToScene(QPointF(0, 0)).y() > listTop);
    QVERIFY(row->contains(row->mapFromScene(pointer)));
  }

  // Show Profile Photos shows and hides the pictures (or initials) of the
  // contacts, of the history's parties and of the card shown while the
  // pointer rests on a contact.
  void profilePhotosFollowTheMenu() {
    using Buttons = Models::LeftPaneButtonsModel;
    SceneDriver s = scene();
    const QString history = QStringLiteral("leftPaneButton%1").arg(Buttons::HistoryButton);
    const QString contacts = QStringLiteral("leftPaneButton%1").arg(Buttons::ContactsButton);
    QVERIFY(demo().missedCall(kBruno));
    // Whether the card of a contact rested on shows a picture.
    auto cardShowsPicture = [&](bool* shows) {
      QString problem = s.click(contacts);
      if (problem.isEmpty()) problem = s.waitVisible(QStringLiteral("contactRow"));
      QQuickItem* row =
          s.row(QStringLiteral("contactRow"), QStringLiteral("Bruno Keller"), &problem);
      if (!row) return problem;
      // Off the row first: resting on it again is a new rest.
      problem = s.hover(s.item(QStringLiteral("searchField")));
      if (problem.isEmpty()) problem = s.hover(row);
      if (!problem.isEmpty()) return problem;
      QML::ContactMouseOver* card = mainWindow()->contactMouseOver();
      if (!QTest::qWaitFor([card] { return card && card->isVisible(); }, ZentTest::kWaitMs))
        return QStringLiteral("no card");
      SceneDriver cardScene(card);
      QQuickItem* picture = cardScene.anyItem(QStringLiteral("mouseOverPicture"));
      if (!picture) return QStringLiteral("the card has no picture item");
      *shows = picture->isVisible() && picture->width() > 0;
      // Off the row, the card goes.
      problem = s.hover(s.item(QStringLiteral("searchField")));
      if (problem.isEmpty() && !QTest::qWaitFor([card] { return !card->isVisible(); }))
        problem = QStringLiteral("the card stays");
      return problem;
    };
    const QStringList photos{"Sort Contacts", "Show Profile Photos"};
    // Whatever happens below, the tests after this one see the photos.
    auto shown = qScopeGuard([&photos] {
      if (!RAZ::Settings(RAZ::Settings::User).value("contactlist/showProfilePhotos").toBool())
        Scenario::chooseFromWindowMenu(photos);
    });
    for (const bool on : {true, false, true}) {
      REQUIRE(s.click(contacts));
      REQUIRE(on ? s.waitVisible(QStringLiteral("contactAvatar"))
                 : s.waitHidden(QStringLiteral("contactAvatar")));
      bool shows = !on;
      REQUIRE(cardShowsPicture(&shows));
      QCOMPARE(shows, on);
      REQUIRE(s.click(history));
      REQUIRE(s.waitVisible(QStringLiteral("historyRow")));
      REQUIRE(on ? s.waitVisible(QStringLiteral("historyAvatar"))
                 : s.waitHidden(QStringLiteral("historyAvatar")));
      // Bruno's missed call shows his initials.
      if (on) QVERIFY(s.row(QStringLiteral("historyAvatar"), QStringLiteral("BK")));
      REQUIRE(Scenario::chooseFromWindowMenu(photos));
    }
    // A chat's popup draws who writes as the lists do: the picture (a file
    // of this machine) while they show photos, else the initials.
    using ZentTest::DemoPeople::kAlice;
    QTemporaryDir dir;
    QImage face(40, 40, QImage::Format_RGB32);
    face.fill(Qt::darkCyan);
    const QString file = dir.filePath(QStringLiteral("alice.png"));
    QVERIFY(face.save(file));
    QVERIFY(demo().setContactPicture(kAlice, file));
    auto noPicture = qScopeGuard([] { demo().setContactPicture(kAlice, QString()); });
    QVERIFY(demo().incomingSession(kAlice, RAZ::Controllers::CommunicationSession::KindChat));
    QML::CommunicationNotification* popup = nullptr;
    REQUIRE(ZentTest::waitForWindow<QML::CommunicationNotification>(&popup));
    QPointer<QQuickItem> picture = SceneDriver(popup).anyItem(QStringLiteral("partyPicture"));
    QPointer<QQuickItem> initials = SceneDriver(popup).anyItem(QStringLiteral("partyInitials"));
    QVERIFY(picture && initials);
    // Off, as the menu was left above.
    QTRY_VERIFY_WITH_TIMEOUT(initials && initials->isVisible(), ZentTest::kWaitMs);
    QCOMPARE(picture->width(), 0.0);
    // Back as it was: on, the popup following at once.
    REQUIRE(Scenario::chooseFromWindowMenu(photos));
    QTRY_VERIFY_WITH_TIMEOUT(picture && picture->width() > 0, ZentTest::kWaitMs);
    QVERIFY(!initials->isVisible());
    Scenario::tidy();
    REQUIRE(s.click(contacts));
  }

  // A contact and a running call chosen together (the second with Ctrl, in
  // either order) are both chosen again when the contacts come back from
  // the dial pad.
  void dialPadKeepsBothSelections() {
    using namespace ZentTest::DemoPeople;
    using Buttons = Models::LeftPaneButtonsModel;
    QML::CommunicationsWindow* call = nullptr;
    REQUIRE(ZentTest::callAndWaitForAnswer(kAliceName, kAliceWork, &call));
    const QString contacts = QStringLiteral("leftPaneButton%1").arg(Buttons::ContactsButton);
    const QString dialPad = QStringLiteral("leftPaneButton%1").arg(Buttons::DialpadButton);
    for (const bool callFirst : {false, true}) {
      SceneDriver main = ZentTest::activeMainScene();
      REQUIRE(main.click(contacts));
      QString problem;
      QQuickItem* bruno = nullptr;
      QTRY_VERIFY2_WITH_TIMEOUT(
          (bruno = main.row(QStringLiteral("contactRow"), kBrunoName, &problem)),
          qPrintable(problem), ZentTest::kWaitMs);
      QQuickItem* running = main.row(QStringLiteral("activeCommRow"), kAliceName, &problem);
      QVERIFY2(running, qPrintable(problem));
      // Another contact alone first: what the round before chose goes.
      REQUIRE(main.click(main.row(QStringLiteral("contactRow"), kAliceName)));
      QTRY_VERIFY(!running->property("selected").toBool());
      REQUIRE(main.click(callFirst ? running : bruno));
      REQUIRE(main.click(callFirst ? bruno : running, Qt::LeftButton, Qt::ControlModifier));
      auto bothSelected = [&] {
        QQuickItem* contact = main.row(QStringLiteral("contactRow"), kBrunoName);
        QQuickItem* session = main.row(QStringLiteral("activeCommRow"), kAliceName);
        return contact && session && contact->property("selected").toBool() &&
               session->property("selected").toBool();
      };
      QTRY_VERIFY(bothSelected());
      // The menu of the two together.
      QStringList together;
      REQUIRE(main.rightClick(main.row(QStringLiteral("contactRow"), kBrunoName)));
      REQUIRE(menuOf(&together));
      QVERIFY(bothSelected());
      REQUIRE(main.click(dialPad));
      REQUIRE(main.waitVisible(QStringLiteral("dialField")));
      REQUIRE(main.click(contacts));
      REQUIRE(main.waitVisible(QStringLiteral("contactRow")));
      QTRY_VERIFY2(bothSelected(),
                   callFirst ? "call, then Ctrl+contact" : "contact, then Ctrl+call");
      // The menus act on both again.
      QStringList again;
      REQUIRE(main.rightClick(main.row(QStringLiteral("contactRow"), kBrunoName)));
      REQUIRE(menuOf(&again));
      QCOMPARE(again, together);
      QVERIFY(bothSelected());
    }
  }

  // A running chat chosen in the list stays what its menus act on while the
  // history shows, and is let go once a history entry or a room is picked,
  // as a contact picked lets it go: its right click then opens its menu at
  // the row, there and back in the contacts. A connected call the same in
  // the history.
  void aChosenRunningRowIsLetGoForAHistoryEntryOrARoom_data() {
    QTest::addColumn<bool>("call");
    QTest::addColumn<bool>("room");
    QTest::newRow("chat, history entry") << false << false;
    QTest::newRow("chat, room") << false << true;
    QTest::newRow("call, history entry") << true << false;
  }
  void aChosenRunningRowIsLetGoForAHistoryEntryOrARoom() {
    QFETCH(bool, call);
    QFETCH(bool, room);
    using namespace ZentTest::DemoPeople;
    using Buttons = Models::LeftPaneButtonsModel;
    QML::CommunicationsWindow* running = nullptr;
    if (call) {
      REQUIRE(ZentTest::callAndWaitForAnswer(kAliceName, kAliceWork, &running));
    } else {
      QMenu* menu = nullptr;
      REQUIRE(ZentTest::searchContactMenu(kAliceName, &menu));
      REQUIRE(ZentTest::triggerMenuEntry(menu, {QStringLiteral("Chat")}));
      REQUIRE(Scenario::waitForCommsWindow(kAliceName, &running));
      REQUIRE(ZentTest::searchContacts(QString()));
    }
    QML::MainWindow* window = mainWindow();
    const QPoint away = window->screen()->availableGeometry().topLeft() + QPoint(150, 120);
    window->move(away);
    QTRY_COMPARE(window->frameGeometry().topLeft(), away);
    SceneDriver main = ZentTest::activeMainScene();
    QString problem;
    QQuickItem* row = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(
        (row = main.row(QStringLiteral("activeCommRow"), kAliceName, &problem)),
        qPrintable(problem), ZentTest::kWaitMs);
    // Its menu: at the row, with the window's entries.
    auto rowMenuWorks = [&] {
      QMenu* menu = nullptr;
      QString wrong = rowMenu(main, row, &menu);
      if (wrong.isEmpty() && !ZentTest::menuTexts(menu).contains(QStringLiteral("Show Window")))
        wrong = ZentTest::describe(menu).join(QStringLiteral(", "));
      ZentTest::closeMenus();
      return wrong;
    };
    REQUIRE(main.click(row));
    QTRY_VERIFY(row->property("selected").toBool());
    if (room) {
      REQUIRE(main.click(QStringLiteral("leftPaneButton%1").arg(Buttons::RoomsButton)));
      REQUIRE(main.waitVisible(QStringLiteral("roomRow")));
      REQUIRE(main.click(main.items(QStringLiteral("roomRow")).at(0)));
    } else {
      REQUIRE(main.click(QStringLiteral("leftPaneButton%1").arg(Buttons::HistoryButton)));
      REQUIRE(main.waitVisible(QStringLiteral("historyRow")));
      QVERIFY(row->property("selected").toBool());
      REQUIRE(rowMenuWorks());
      REQUIRE(main.click(main.items(QStringLiteral("historyRow")).at(0)));
    }
    QTRY_VERIFY(!row->property("selected").toBool());
    REQUIRE(rowMenuWorks());
    REQUIRE(main.click(QStringLiteral("leftPaneButton%1").arg(Buttons::ContactsButton)));
    REQUIRE(main.waitVisible(QStringLiteral("contactRow")));
    REQUIRE(rowMenuWorks());
  }

  // With two contacts chosen, what their menu offers is done to both:
  // favourites, the presence subscription, and removal after one question.
  // A profile is one party's card: it is not offered for two.
  void whatTwoChosenContactsAreOfferedIsDoneToBoth() {
    using ZentTest::DemoPeople::kBrunoName;
    const int kChloe = 103;
    const QString chloeName = QStringLiteral("Chloe Duval");
    QML::MainWindow* window = mainWindow();
    const QPoint away = window->screen()->availableGeometry().topLeft() + QPoint(150, 120);
    window->move(away);
    QTRY_COMPARE(window->frameGeometry().topLeft(), away);
    RAZ::Utils::SharedPointer<RAZ::Contacts::Contacts> store =
        app()->sessionManager()->contactsManager();
    const QList<int> both{kBruno, kChloe};
    auto all = [&](std::function<bool(RAZ::Contacts::IContact*)> holds) {
      for (int id : both)
        if (!store->getContact(id) || !holds(store->getContact(id).data())) return false;
      return true;
    };
    // Both chosen, the menu of the second opened at its row; `entry` chosen.
    auto chooseForBoth = [&](const QString& entry) {
      SceneDriver s = ZentTest::activeMainScene();
      QString problem = s.click(QStringLiteral("leftPaneButton0"));
      QQuickItem* bruno = nullptr;
      QQuickItem* chloe = nullptr;
      if (problem.isEmpty() && !QTest::qWaitFor([&] {
            bruno = s.row(QStringLiteral("contactRow"), kBrunoName, &problem);
            chloe = s.row(QStringLiteral("contactRow"), chloeName, &problem);
            return bruno && chloe;
          }))
        return problem;
      problem = s.click(bruno);
      if (problem.isEmpty()) problem = s.click(chloe, Qt::LeftButton, Qt::ControlModifier);
      if (problem.isEmpty() &&
          !QTest::qWaitFor([&] { return window->property("selectedContactCount").toInt() == 2; }))
        problem = QStringLiteral("the two are not chosen");
      QMenu* menu = nullptr;
      if (problem.isEmpty()) problem = rowMenu(s, chloe, &menu);
      if (!problem.isEmpty()) return problem;
      const QStringList texts = ZentTest::menuTexts(menu);
      if (texts.contains(QStringLiteral("View Profile")) ||
          texts.contains(QStringLiteral("Edit Profile")))
        return QStringLiteral("a profile offered for two: ") + texts.join(QStringLiteral(", "));
      return ZentTest::triggerMenuEntry(menu, {entry});
    };
    REQUIRE(chooseForBoth(QStringLiteral("Set as Favorite")));
    QTRY_VERIFY(all([](RAZ::Contacts::IContact* c) { return c->isFavourite(); }));
    REQUIRE(chooseForBoth(QStringLiteral("Remove from Favorites")));
    QTRY_VERIFY(all([](RAZ::Contacts::IContact* c) { return !c->isFavourite(); }));
    REQUIRE(chooseForBoth(QStringLiteral("Unsubscribe")));
    QTRY_VERIFY(all([](RAZ::Contacts::IContact* c) { return !c->isSubscribed(); }));
    // One message to both, their addresses alone in its address part.
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "openMail");
    const auto unhandled = qScopeGuard([] { QDesktopServices::unsetUrlHandler("mailto"); });
    m_mails.clear();
    REQUIRE(chooseForBoth(QStringLiteral("Email")));
    QTRY_COMPARE(m_mails.size(), 1);
    QStringList addresses;
    for (int id : both)
      addresses
          << store->getContact(id)->getProperty(RAZ::Contacts::Properties::KeyEmail).toString();
    QCOMPARE(m_mails.first().scheme(), QStringLiteral("mailto"));
    QCOMPARE(m_mails.first().path(), addresses.join(QLatin1Char(',')));
    QVERIFY(!m_mails.first().hasQuery());
    // One question for the two; No keeps both, Yes removes both.
    int questions = 0;
    const auto counted = [&questions](Dialogs::MessageWindow*) { ++questions; };
    ZentTest::answerNextMessage(QDialogButtonBox::No, counted);
    REQUIRE(chooseForBoth(QStringLiteral("Remove")));
    QTRY_COMPARE(questions, 1);
    QVERIFY(all([](RAZ::Contacts::IContact* c) { return c->isInStore(); }));
    ZentTest::answerNextMessage(QDialogButtonBox::Yes, counted);
    REQUIRE(chooseForBoth(QStringLiteral("Remove")));
    QTRY_VERIFY(store->getContact(kBruno).isNull() && store->getContact(kChloe).isNull());
    QCOMPARE(questions, 2);
    REQUIRE(Scenario::signOut());
    Scenario::freshService();
  }

  // The rooms list opens with no row highlighted; a row lights up once the
  // user picks it.
  void roomsListStartsWithNothingSelected() {
    SceneDriver s = scene();
    REQUIRE(s.click(QStringLiteral("leftPaneButton1")));  // rooms
    REQUIRE(s.waitVisible(QStringLiteral("roomRow")));
    QTRY_VERIFY(s.items(QStringLiteral("roomRow")).size() >= 2);
    QQuickItem* list = s.item(QStringLiteral("roomList"));
    QVERIFY(list);
    QCOMPARE(list->property("currentIndex").toInt(), -1);
    const QList<QQuickItem*> rows = s.items(QStringLiteral("roomRow"));
    QList<QColor> before;
    for (QQuickItem* row : rows) before << row->property("color").value<QColor>();
    REQUIRE(s.click(rows.at(1)));
    QTRY_COMPARE(list->property("currentIndex").toInt(), 1);
    const QColor chosen = rows.at(1)->property("color").value<QColor>();
    for (int i = 0; i < before.size(); ++i)
      QVERIFY2(before.at(i) != chosen, qPrintable(QStringLiteral("row %1 was highlighted").arg(i)));
  }

  // The history opens with no row chosen, and stays so when a new entry
  // comes in at the top; a row is chosen once the user picks it.
  void historyStartsWithNothingSelected() {
    SceneDriver s = scene();
    REQUIRE(s.click(
        QStringLiteral("leftPaneButton%1").arg(Models::LeftPaneButtonsModel::HistoryButton)));
    QQuickItem* list = s.item(QStringLiteral("historyList"));
    QVERIFY(list);
    QTRY_VERIFY(list->property("count").toInt() >= 2);
    QCOMPARE(list->property("currentIndex").toInt(), -1);
    const int before = list->property("count").toInt();
    QVERIFY(demo().missedCall(kBruno));
    QTRY_COMPARE(list->property("count").toInt(), before + 1);
    QCOMPARE(list->property("currentIndex").toInt(), -1);
    REQUIRE(s.waitVisible(QStringLiteral("historyRow")));
    QQuickItem* picked = s.items(QStringLiteral("historyRow")).at(1);
    REQUIRE(s.click(picked));
    QTRY_COMPARE(list->property("currentItem").value<QQuickItem*>(), picked);
    REQUIRE(s.click(
        QStringLiteral("leftPaneButton%1").arg(Models::LeftPaneButtonsModel::ContactsButton)));
  }

  // The history's badge counts what the user has not seen: a missed call
  // adds to it, going between other views leaves it alone, and only
  // leaving the history, where the call was seen, takes it away.
  void historyBadgeCountsWhatIsUnseen() {
    using Buttons = Models::LeftPaneButtonsModel;
    SceneDriver s = scene();
    auto button = [](int type) { return QStringLiteral("leftPaneButton%1").arg(type); };
    auto badge = [&] {
      QQuickItem* history = s.item(button(Buttons::HistoryButton));
      return history ? history->property("badge").toInt() : -1;
    };
    REQUIRE(s.click(button(Buttons::ContactsButton)));
    const int before = badge();
    QVERIFY(demo().missedCall(kBruno));
    QTRY_COMPARE(badge(), before + 1);
    for (int i = 0; i < 2; ++i) {
      REQUIRE(s.click(button(Buttons::RoomsButton)));
      REQUIRE(s.waitVisible(QStringLiteral("myRoomRow")));
      REQUIRE(s.click(button(Buttons::ContactsButton)));
      REQUIRE(s.waitVisible(QStringLiteral("contactRow")));
      QCOMPARE(badge(), before + 1);
    }
    REQUIRE(s.click(button(Buttons::HistoryButton)));
    REQUIRE(s.waitVisible(QStringLiteral("historyRow")));
    QCOMPARE(badge(), before + 1);
    REQUIRE(s.click(button(Buttons::ContactsButton)));
    QTRY_VERIFY(badge() <= before);
  }

  // A day outlives a restart: a call, a chat, a missed call, what was seen
  // of the history, the chats and the call still running at sign-out or
  // Exit (each once) and the location chosen are all there when the program
  // starts again (the service then knows nothing of the last run), and My
  // Location is reachable from the own picture's menu whatever is published.
  void aDayOutlivesARestart() {
    REQUIRE(Scenario::signOut());
    qputenv("ZENT_DEMO_LOCATION", "1");
    Scenario::freshService();
    REQUIRE(Scenario::signIn(QStringLiteral("dora")));
    Dialogs::LocationPublish* location = nullptr;
    REQUIRE(ZentTest::waitForWindow<Dialogs::LocationPublish>(&location));
    location->manualLocation()->click();
    location->regionEdit()->setText(QStringLiteral("Harbour office"));
    location->setLocationButton()->click();
    SceneDriver s = scene();
    REQUIRE(s.waitText(QStringLiteral("ownLocationText"), QStringLiteral("Harbour office")));

    REQUIRE(Scenario::chooseFromContactMenu(QStringLiteral("Alice Moreno"), {"Call"},
                                            QStringLiteral("Work: +4930100101")));
    QML::CommunicationsWindow* window = nullptr;
    REQUIRE(Scenario::waitForCommsWindow(QStringLiteral("Alice Moreno"), &window));
    Scenario::tidy();
    REQUIRE(Scenario::chooseFromContactMenu(QStringLiteral("Alice Moreno"), {"Chat"}));
    REQUIRE(Scenario::waitForCommsWindow(QStringLiteral("Alice Moreno"), &window));
    SceneDriver chat = SceneDriver::of(window);
    REQUIRE(chat.waitVisible(QStringLiteral("messageInput")));
    REQUIRE(chat.focus(QStringLiteral("messageInput")));
    REQUIRE(chat.type(QStringLiteral("See you at the harbour")));
    REQUIRE(chat.press(Qt::Key_Return));
    Scenario::tidy();
    QVERIFY(demo().missedCall(kBruno));

    // The missed call is seen; the service's own missed ones stay new.
    REQUIRE(s.click(
        QStringLiteral("leftPaneButton%1").arg(Models::LeftPaneButtonsModel::HistoryButton)));
    QTRY_VERIFY(s.row(QStringLiteral("historyRow"), QStringLiteral("Bruno Keller")));
    REQUIRE(s.rightClick(s.row(QStringLiteral("historyRow"), QStringLiteral("Bruno Keller"))));
    QMenu* menu = nullptr;
    REQUIRE(ZentTest::waitForMenu(&menu));
    REQUIRE(ZentTest::triggerMenuEntry(menu, {QStringLiteral("Mark as Seen")}));
    // The history as a user reads it: who, which way, what, seen or not.
    auto history = [this] {
      QStringList rows;
      RAZ::Models::Timeline* timeline = mainWindow()->timeline();
      for (int row = 0; row < timeline->rowCount(); ++row) {
        const QModelIndex i = timeline->index(row);
        rows << QStringLiteral("%1 %2 %3 %4")
                    .arg(i.data(RAZ::Models::Timeline::NameRole).toString())
                    .arg(i.data(RAZ::Models::Timeline::DirectionRole).toInt())
                    .arg(i.data(RAZ::Models::Timeline::KindRole).toInt())
                    .arg(i.data(RAZ::Models::Timeline::IsNewRole).toBool() ? "new" : "seen");
      }
      return rows;
    };
    QTRY_VERIFY(history().contains(QStringLiteral("Bruno Keller 2 0 seen")));
    const QStringList day = history();
    QVERIFY2(day.contains(QStringLiteral("Alice Moreno 1 0 seen")), qPrintable(day.join('|')));
    QVERIFY2(day.contains(QStringLiteral("Alice Moreno 1 2 seen")), qPrintable(day.join('|')));
    QVERIFY2(day.filter(QStringLiteral(" new")).size() > 0, qPrintable(day.join('|')));
    const int newCount = mainWindow()->timeline()->newCommsCount();

    // Quit, and start again.
    REQUIRE(Scenario::signOut());
    Scenario::freshService();
    REQUIRE(Scenario::signIn(QStringLiteral("dora")));
    s = scene();
    QCOMPARE(history(), day);
    QCOMPARE(mainWindow()->timeline()->newCommsCount(), newCount);
    // The history is the session's: over its database and its calls.
    QCOMPARE(mainWindow()->timeline()->commsDatabase(), app()->commsDb());
    QCOMPARE(mainWindow()->timeline()->callController(), app()->sessionManager()->callController());
    REQUIRE(s.waitText(QStringLiteral("ownLocationText"), QStringLiteral("Harbour office")));
    QVERIFY(!ZentTest::findWindow<Dialogs::LocationPublish>());
    REQUIRE(s.click(QStringLiteral("ownAvatar")));
    REQUIRE(ZentTest::waitForMenu(&menu));
    REQUIRE(ZentTest::triggerMenuEntry(menu, {QStringLiteral("My Location...")}));
    REQUIRE(ZentTest::waitForWindow<Dialogs::LocationPublish>(&location));
    location->close();
    qputenv("ZENT_DEMO_LOCATION", "0");
    REQUIRE(s.click(
        QStringLiteral("leftPaneButton%1").arg(Models::LeftPaneButtonsModel::ContactsButton)));
    const QStringList before = history();

    // What still runs when the user leaves ends then, each in the history
    // once: a chat left open at sign-out...
    auto chatWith = [&](const QString& name) {
      QString problem = ZentTest::searchContactMenu(name, &menu);
      if (problem.isEmpty()) problem = ZentTest::triggerMenuEntry(menu, {QStringLiteral("Chat")});
      if (problem.isEmpty()) problem = Scenario::waitForCommsWindow(name, &window);
      return problem.isEmpty() ? ZentTest::send(SceneDriver::of(window), QStringLiteral("Bye"))
                               : problem;
    };
    REQUIRE(chatWith(QStringLiteral("Bruno Keller")));
    REQUIRE(Scenario::chooseFromWindowMenu({QStringLiteral("Sign Out")}));
    QTRY_VERIFY(!app()->sessionScope());
    QTRY_VERIFY(Scenario::signInWindowIsBack());
    Scenario::freshService();
    REQUIRE(Scenario::signIn(QStringLiteral("dora")));
    QStringList left = QStringList{QStringLiteral("Bruno Keller 1 2 seen")} + before;
    QCOMPARE(history(), left);
    // ... and a chat and an answered call still running at Exit (Ctrl+Q).
    REQUIRE(chatWith(QStringLiteral("Felix Brandt")));
    REQUIRE(ZentTest::callAndWaitForAnswer(QStringLiteral("Alice Moreno"),
                                           QStringLiteral("Work: +4930100101"), &window));
    REQUIRE(ZentTest::activeMainScene().press(Qt::Key_Q, Qt::ControlModifier));
    QTRY_VERIFY(!app()->sessionScope());
    QTRY_VERIFY(Scenario::signInWindowIsBack());
    left = QStringList{QStringLiteral("Alice Moreno 1 0 seen"),
                       QStringLiteral("Felix Brandt 1 2 seen")} +
           left;
    Scenario::freshService();
    REQUIRE(Scenario::signIn(QStringLiteral("dora")));
    QCOMPARE(history(), left);
  }

  // "No Location" is an answer: the same place is not asked about again,
  // neither at the next sign-in nor after a restart, and nothing is
  // published; My Location still offers the question.
  void noLocationIsRemembered() {
    REQUIRE(Scenario::signOut());
    qputenv("ZENT_DEMO_LOCATION", "1");
    Scenario::freshService();
    REQUIRE(Scenario::signIn(QStringLiteral("noor")));
    Dialogs::LocationPublish* location = nullptr;
    REQUIRE(ZentTest::waitForWindow<Dialogs::LocationPublish>(&location));
    REQUIRE(ZentTest::clickButton(location, QStringLiteral("clearLocationButton")));
    QTRY_VERIFY(!location->isVisible());
    // The place handled at a sign-in: the question filled, shown or not.
    auto handled = [](QPointer<Dialogs::LocationPublish> before) {
      Dialogs::LocationPublish* found = nullptr;
      if (!QTest::qWaitFor([&] { return before.isNull(); }, ZentTest::kWaitMs)) return found;
      (void)QTest::qWaitFor(
          [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
              if (auto* d = qobject_cast<Dialogs::LocationPublish*>(w))
                if (d->autoLocation()->text().contains(QStringLiteral("Berlin"))) found = d;
            return found != nullptr;
          },
          ZentTest::kWaitMs);
      return found;
    };
    for (bool restart : {false, true}) {
      QPointer<Dialogs::LocationPublish> before = location;
      REQUIRE(Scenario::signOut());
      if (restart) Scenario::freshService();
      REQUIRE(Scenario::signIn(QStringLiteral("noor")));
      location = handled(before);
      QVERIFY2(location, restart ? "after a restart" : "after signing in again");
      QCoreApplication::processEvents();
      QVERIFY2(!location->isVisible(), restart ? "after a restart" : "after signing in again");
      QCOMPARE(scene().text(QStringLiteral("ownLocationText")), QString());
    }
    SceneDriver s = scene();
    QMenu* menu = nullptr;
    REQUIRE(s.click(QStringLiteral("ownAvatar")));
    REQUIRE(ZentTest::waitForMenu(&menu));
    REQUIRE(ZentTest::triggerMenuEntry(menu, {QStringLiteral("My Location...")}));
    REQUIRE(ZentTest::waitForWindow<Dialogs::LocationPublish>(&location));
    location->close();
    qputenv("ZENT_DEMO_LOCATION", "0");
  }

  // A history that cannot be read is kept aside as it was, and the user is
  // told where, before a new history starts.
  void unreadableHistoryIsKeptAsideAndSaid() {
    REQUIRE(Scenario::signOut());
    const QString folder =
        AppPaths::accountFolderPath(RAZ::Utils::Path::writableDataPath(), QStringLiteral("erin"));
    QVERIFY(QDir().mkpath(folder));
    QFile damaged(folder + QStringLiteral("/comms.db"));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write("{\"version\":1,\"histo");
    damaged.close();
    REQUIRE(Scenario::signIn(QStringLiteral("erin")));
    Dialogs::MessageWindow* said = nullptr;
    REQUIRE(ZentTest::waitForWindow<Dialogs::MessageWindow>(
        &said, [](Dialogs::MessageWindow* w) { return w->windowTitle().contains("History"); }));
    QVERIFY2(said->messageLabel()->text().contains(QStringLiteral("comms.db.unreadable")),
             qPrintable(said->messageLabel()->text()));
    said->close();
    QFile aside(folder + QStringLiteral("/comms.db.unreadable"));
    QVERIFY(aside.open(QIODevice::ReadOnly));
    QCOMPARE(aside.readAll(), QByteArray("{\"version\":1,\"histo"));
    QTRY_VERIFY(QFileInfo(folder + QStringLiteral("/comms.db")).size() > 0);
    QTRY_VERIFY(mainWindow()->timeline()->rowCount() > 0);
  }

  // A history longer than kept and out of time order (its newest entries
  // written first) keeps its newest by time; the oldest are kept aside in a
  // file of the user's alone, and the user is told how many and where.
  void aLongHistoryKeepsItsNewestAndSetsTheRestAside() {
    REQUIRE(Scenario::signOut());
    const QString folder =
        AppPaths::accountFolderPath(RAZ::Utils::Path::writableDataPath(), QStringLiteral("hugo"));
    QVERIFY(QDir().mkpath(folder));
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QByteArray text = "{\"version\":1,\"histories\":{\"sip:hugo@demo.zent\":[";
    for (int i = 0; i < RAZ::Models::CallLog::kKeptRecords + 5; ++i) {
      // Five from today first, then years of older ones.
      const QDateTime start = i < 5 ? now.addSecs(-60 * i) : now.addDays(-900).addSecs(60 * i);
      text += (i ? ",{" : "{") + QByteArray("\"address\":\"+4930555") + QByteArray::number(i) +
              "\",\"name\":\"Caller " + QByteArray::number(i) + "\",\"start\":\"" +
              start.toString(Qt::ISODateWithMs).toLatin1() + "\"}";
    }
    QVERIFY(ZentTest::writeFile(folder + QStringLiteral("/comms.db"), text + "]}}"));
    REQUIRE(Scenario::signIn(QStringLiteral("hugo")));
    Dialogs::MessageWindow* said = nullptr;
    REQUIRE(ZentTest::waitForWindow<Dialogs::MessageWindow>(&said, [](Dialogs::MessageWindow* w) {
      return w->windowTitle().contains("Older History Kept Aside");
    }));
    const QString older = QDir::toNativeSeparators(folder + QStringLiteral("/comms.db.older"));
    QVERIFY2(said->messageLabel()->text().contains("newest 1,000 entries. 5 older entries were "
                                                   "moved to " +
                                                   older),
             qPrintable(said->messageLabel()->text()));
    said->close();
    REQUIRE(ZentTest::showViewWith(QStringLiteral("historyRow")));
    QVERIFY2(ZentTest::historyRows().value(0).startsWith(QStringLiteral("Caller 0")),
             qPrintable(ZentTest::historyRows().join('\n')));
    const QJsonArray moved =
        QJsonDocument::fromJson(ZentTest::readFile(older)).object().value("records").toArray();
    QCOMPARE(moved.size(), 5);
    QCOMPARE(moved.first().toObject().value("name").toString(), QString("Caller 5"));
    QCOMPARE(QFile::permissions(older) & 0x0077, QFileDevice::Permissions());
  }

  // On a full disk (a small disk of its own under the account's folder) the
  // history of the session is kept: the user is told once why it cannot be
  // saved, and it is saved with the next change once there is room again.
  void aHistoryThatCannotBeSavedIsSaidOnceAndSavedLater() {
    REQUIRE(Scenario::signOut());
    const QString folder =
        AppPaths::accountFolderPath(RAZ::Utils::Path::writableDataPath(), QStringLiteral("gina"));
    ZentTest::SmallDisk disk(folder, 128);
    if (!disk.mounted()) QSKIP(qPrintable(disk.skipReason()));
    REQUIRE(Scenario::signIn(QStringLiteral("gina")));
    RAZ::Databases::Comms* db = Scenario::app()->commsDb();
    RAZ::Models::CallLog* log = Scenario::app()->sessionManager()->callLog();
    const QString file = folder + QStringLiteral("/comms.db");
    // The records the file holds for the user (its only one).
    const auto stored = [&file] {
      const QJsonObject histories =
          QJsonDocument::fromJson(ZentTest::readFile(file)).object().value("histories").toObject();
      return histories.isEmpty() ? -1 : histories.begin().value().toArray().size();
    };
    QTRY_VERIFY(stored() == log->records().size() && !db->hasPendingChanges());
    QSignalSpy failed(db, SIGNAL(saveFailed(QString)));
    QVERIFY(disk.fill());
    QCOMPARE(Scenario::control("missed-call 102"), QStringLiteral("ok"));
    Dialogs::MessageWindow* said = nullptr;
    REQUIRE(ZentTest::waitForWindow<Dialogs::MessageWindow>(&said, [](Dialogs::MessageWindow* w) {
      return w->windowTitle().contains("History Not Saved");
    }));
    QCOMPARE(said->parentWidget(), static_cast<QWidget*>(Scenario::mainWindow()));
    const QString text = said->messageLabel()->text();
    QVERIFY2(text.contains(QDir::toNativeSeparators(file)) &&
                 text.contains(QStringLiteral("No space left on device")),
             qPrintable(text));
    said->close();
    // A second change cannot be saved either, and is not said again.
    QCOMPARE(Scenario::control("missed-call 101"), QStringLiteral("ok"));
    QVERIFY(failed.count() >= 2 || failed.wait(ZentTest::kWaitMs));
    QCoreApplication::processEvents();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* m = qobject_cast<Dialogs::MessageWindow*>(w))
        QVERIFY2(!m->isVisible() || !m->windowTitle().contains("History Not Saved"),
                 qPrintable(m->messageLabel()->text()));
    QVERIFY(db->hasPendingChanges());
    QVERIFY(stored() < log->records().size());
    // Room again: the next change saves all of it.
    disk.free();
    QCOMPARE(Scenario::control("missed-call 102"), QStringLiteral("ok"));
    QTRY_VERIFY(!db->hasPendingChanges());
    QCOMPARE(stored(), log->records().size());
    Scenario::tidy();
    REQUIRE(Scenario::signOut());
  }

  // What the service kept for an account that cannot be read safely (a
  // store nested far too deep for the stream reading it, or holding a time
  // in a zone this system does not know, which Qt crashes writing back) is
  // set aside, and the user is told at the sign-in that it starts afresh.
  void keptDataThatCannotBeReadIsSetAsideAndSaid() {
    QByteArray deep, unknownZone;
    {
      QDataStream out(&deep, QIODevice::WriteOnly);
      out.setVersion(QDataStream::Qt_5_15);
      out << QByteArray("zent-demo-service") << qint32(1) << quint32(1) << QString("accounts");
      for (int i = 0; i < 200000; ++i)
        out << quint32(QMetaType::QVariantMap) << qint8(0) << quint32(1) << QString("a");
      out << quint32(QMetaType::QVariantMap) << qint8(0) << quint32(0);
    }
    {
      QDataStream out(&unknownZone, QIODevice::WriteOnly);
      out.setVersion(QDataStream::Qt_5_15);
      out << QByteArray("zent-demo-service") << qint32(1) << quint32(1) << QString("accounts")
          << quint32(QMetaType::QVariantMap) << qint8(0) << quint32(1) << QString("x")
          << quint32(QMetaType::QDateTime) << qint8(0) << QDate(2026, 1, 2) << QTime(10, 0)
          << qint8(Qt::TimeZone) << QString("Nowhere/Void");
    }
    for (const QByteArray& store : {deep, unknownZone}) {
      REQUIRE(Scenario::signOut());
      QVERIFY(ZentTest::writeFile(demo().storePath(), store));
      // As the next start of the program finds it.
      demo().reloadStore();
      REQUIRE(Scenario::signIn(QStringLiteral("hana")));
      Dialogs::MessageWindow* said = nullptr;
      REQUIRE(ZentTest::waitForWindow<Dialogs::MessageWindow>(
          &said, [](Dialogs::MessageWindow* w) { return w->windowTitle().contains("Kept Data"); }));
      const QString text = said->messageLabel()->text();
      QVERIFY2(text.contains(QStringLiteral("demo-service.dat.unreadable")) &&
                   text.contains(QStringLiteral("starts afresh")),
               qPrintable(text));
      said->close();
      // The service starts the account afresh, and keeps it from now on.
      QVERIFY(ZentTest::readFile(demo().storePath()) != store);
    }
  }

  // Add Group cannot be confirmed while the service is away.
  void addGroupWaitsForTheService() {
    SceneDriver s = scene();
    REQUIRE(s.click(QStringLiteral("addButton")));
    QMenu* menu = nullptr;
    REQUIRE(ZentTest::waitForMenu(&menu));
    REQUIRE(ZentTest::triggerMenuEntry(menu, {QStringLiteral("Add Group")}));
    Widgets::InputWidget* input = nullptr;
    REQUIRE(ZentTest::waitForWindow<Widgets::InputWidget>(&input));
    // The field is read with what its label asks for.
    QCOMPARE(QAccessible::queryAccessibleInterface(input->findChild<QLineEdit*>())
                 ->text(QAccessible::Name),
             QStringLiteral("Enter a group name"));
    REQUIRE(ZentTest::typeInto(input->findChild<QLineEdit*>(), QStringLiteral("Team")));
    QVERIFY(input->okButton()->isEnabled());
    QVERIFY(demo().loseService());
    QTRY_VERIFY(!input->okButton()->isEnabled());
    QVERIFY(demo().restoreService());
    QTRY_VERIFY(input->okButton()->isEnabled());
    // Esc leaves it, as Cancel does; so does Ctrl+W.
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Escape), QKeySequence(QKeySequence::Close)}) {
      if (!input) {
        REQUIRE(s.click(QStringLiteral("addButton")));
        REQUIRE(ZentTest::waitForMenu(&menu));
        REQUIRE(ZentTest::triggerMenuEntry(menu, {QStringLiteral("Add Group")}));
        REQUIRE(ZentTest::waitForWindow<Widgets::InputWidget>(&input));
      }
      QPointer<Widgets::InputWidget> shown(input);
      input->activateWindow();
      QTRY_VERIFY(input->isActiveWindow());
      QTest::keySequence(QApplication::focusWidget(), keys);
      QTRY_VERIFY2(!shown || !shown->isVisible(), qPrintable(keys.toString()));
      input = nullptr;
    }
  }

  // While the service is lost, what cannot work says so: the availability
  // menu opens greyed and closes on Esc like every other, and the next
  // click opens it again.
  void lostServiceSaysWhatCannotWork() {
    SceneDriver s = scene();
    // My Room's conference runs: the service lost, its window says calls are
    // unavailable, while the call keeps its own state in the running list.
    REQUIRE(s.click(QStringLiteral("leftPaneButton1")));
    REQUIRE(s.waitVisible(QStringLiteral("myRoomRow")));
    REQUIRE(s.doubleClick(QStringLiteral("myRoomRow")));
    QML::CommunicationsWindow* room = nullptr;
    REQUIRE(Scenario::waitForCommsWindow(QStringLiteral("My Room"), &room));
    SceneDriver footer;
    REQUIRE(ZentTest::sceneWith(room, QStringLiteral("footerText"), &footer));
    REQUIRE(footer.waitText(QStringLiteral("footerText"), QStringLiteral("Call")));
    REQUIRE(s.waitText(QStringLiteral("activeCommDetails"), QStringLiteral("Call Active")));
    QCOMPARE(Scenario::control("lose-service"), QStringLiteral("ok"));
    REQUIRE(waitForBannerRow(s, QStringLiteral("Chat unavailable")));
    REQUIRE(footer.waitText(QStringLiteral("footerText"), QStringLiteral("Calls unavailable")));
    QVERIFY2(s.text(QStringLiteral("activeCommDetails")).startsWith(QStringLiteral("Call Active")),
             qPrintable(s.text(QStringLiteral("activeCommDetails"))));
    Scenario::tidy();
    QTRY_VERIFY(!ZentTest::findWindow<QML::CommunicationsWindow>());
    for (int round = 0; round < 2; ++round) {
      REQUIRE(s.click(QStringLiteral("ownPresenceText")));
      QMenu* menu = nullptr;
      REQUIRE(ZentTest::waitForMenu(&menu));
      const QStringList entries = ZentTest::describe(menu);
      QVERIFY2(!entries.isEmpty() && entries.filter(QRegularExpression("^[^*-]")).isEmpty(),
               qPrintable(entries.join(", ")));
      QPointer<QMenu> open(menu);
      QTest::keyClick(menu, Qt::Key_Escape);
      QTRY_VERIFY(!open || !open->isVisible());
    }
    // The rows no longer show a presence the service cannot vouch for.
    REQUIRE(s.click(QStringLiteral("leftPaneButton0")));
    QQuickItem* alice = nullptr;
    QTRY_VERIFY((alice = s.row(QStringLiteral("contactRow"), QStringLiteral("Alice Moreno"))));
    QTRY_VERIFY(s.row(QStringLiteral("contactRow"), QStringLiteral("Presence unavailable")));
    QVERIFY(!s.row(QStringLiteral("contactRow"), QStringLiteral("Available")));
    // A double click that can place no call says why, as the banner does.
    Dialogs::MessageWindow* why = nullptr;
    REQUIRE(s.doubleClick(alice));
    REQUIRE(ZentTest::waitForWindow<Dialogs::MessageWindow>(&why));
    QVERIFY2(why->messageLabel()->text().contains(QStringLiteral("unavailable")),
             qPrintable(why->messageLabel()->text()));
    why->close();
    QCOMPARE(Scenario::control("restore-service"), QStringLiteral("ok"));
    REQUIRE(s.waitHidden(QStringLiteral("errorBanner")));

    QTRY_VERIFY(s.row(QStringLiteral("contactRow"), QStringLiteral("Available")));
    QVERIFY(!s.row(QStringLiteral("contactRow"), QStringLiteral("Presence unavailable")));
  }
};

ZENT_TEST_MAIN(TestScenarioMainWindow, Application)
#include "tst_scenario_mainwin.moc"
