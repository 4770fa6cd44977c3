// A user of a Spanish system switches the interface to English while a chat
// is open, through Preferences: the names the service gave (groups, rooms),
// the transcript's times and dates, the page's own menu and the banner
// follow at once, the way English writes them, the chat keeps every
// message and a room every line of who joined it.
#include <algorithm>

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QQuickItem>
#include <QQuickWidget>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <RAZ/Controllers/ChatInterface.h>
#include <RAZ/Controllers/CommunicationSession.h>
#include <RAZ/Demo/ChatDemo.h>
#include <RAZ/Demo/CommsScript.h>
#include <RAZ/Demo/Service.h>

#include "Application.h"
#include "DemoPeople.h"
#include "Scenario.h"
#include "TestSupport.h"
#include "Utils/Accessibility.h"
#include "Utils/AppPaths.h"
#include "Widgets/Notifications/CommunicationNotification.h"
#include "dialogs/LocationPublish.h"
#include "dialogs/MessageWindow.h"
#include "dialogs/PreferencesWindow.h"
#include "libqml/components/CommunicationsWindow.h"
#include "libqml/components/MainWindow.h"

using RAZ::Controllers::ChatInterface;
using RAZ::Controllers::CommunicationSession;
using RAZ::Demo::ChatDemo;
using RAZ::Demo::CommsScript;
using ZentTest::historyRows;
using ZentTest::Scenario;
using ZentTest::SceneDriver;
using ZentTest::showViewWith;

using namespace ZentTest::DemoPeople;

namespace {

const bool g_environment = Scenario::prepare("zent-scenario-language-es-", "es");

const char kTranscript[] = "transcriptView";

// The page's menu (a right click on the transcript) holds `entry`. The menu
// runs until it is closed: its entries are read, and it is closed, from the
// event loop it runs.
QString pageMenuHolds(SceneDriver chat, const QString& entry) {
  QStringList texts;
  QTimer reader;
  reader.setInterval(10);
  QObject::connect(&reader, &QTimer::timeout, [&] {
    QMenu* menu = ZentTest::openMenu();
    if (!menu) return;
    texts = ZentTest::menuTexts(menu);
    reader.stop();
    menu->close();
  });
  reader.start();
  const QString problem = chat.rightClick(QString::fromLatin1(kTranscript));
  if (!problem.isEmpty()) return problem;
  if (!QTest::qWaitFor([&] { return !texts.isEmpty(); }, ZentTest::kWaitMs))
    return QStringLiteral("no menu opened");
  if (texts.contains(entry)) return QString();
  return QStringLiteral("the page's menu holds %1, not \"%2\"").arg(texts.join('|'), entry);
}

}  // namespace

class ScenarioLanguageSpanish : public ZentTest::ScenarioTestObject {
  Q_OBJECT

 public:
  ScenarioLanguageSpanish() : ScenarioTestObject(g_environment) {}

 private slots:
  void cleanup() { Scenario::tidy(); }

  void aLiveSwitchReachesEveryText() {
    // A new account is asked where it is: the place the service found is
    // published as it reads in Spanish.
    qputenv("ZENT_DEMO_LOCATION", "1");
    const QString signedIn = Scenario::signIn(QStringLiteral("lucia"));
    qputenv("ZENT_DEMO_LOCATION", "0");
    REQUIRE(signedIn);
    Dialogs::LocationPublish* where = nullptr;
    REQUIRE(ZentTest::waitForWindow<Dialogs::LocationPublish>(&where));
    REQUIRE(ZentTest::clickButton(where, QStringLiteral("setLocationButton")));
    REQUIRE(Scenario::mainScene().waitText(QStringLiteral("ownLocationText"),
                                           QStringLiteral("Berlín, ALEMANIA")));
    QVERIFY(Scenario::demo().incomingSession(kInes, CommunicationSession::KindChat));
    QML::CommunicationNotification* popup = nullptr;
    REQUIRE(ZentTest::waitForWindow<QML::CommunicationNotification>(&popup));
    REQUIRE(SceneDriver(popup).click(QStringLiteral("line")));
    QML::CommunicationsWindow* window = nullptr;
    REQUIRE(Scenario::waitForCommsWindow(kInesName, &window));
    SceneDriver chat = SceneDriver::of(window);
    REQUIRE(chat.waitVisible(QStringLiteral("messageInput")));
    ChatInterface* ines = window->getSession() ? window->getSession()->getChatInterface() : nullptr;
    QVERIFY(ines);
    const QStringList said = {QStringLiteral("first line"), QStringLiteral("second line"),
                              QStringLiteral("third line")};
    // What a screen reader hears of each message, in Spanish too.
    QStringList heard;
    QObject listening;
    QObject::connect(Utils::Accessibility::announcements(),
                     &Utils::Accessibility::Announcements::told, &listening,
                     [&heard](int, QObject*, const QString& text) { heard << text; });
    for (int i = 0; i < said.size(); ++i) {
      if (i == 1) {
        ChatDemo::receiveMessage(ines, QString(), said.at(i));
      } else {
        REQUIRE(chat.focus(QStringLiteral("messageInput")));
        REQUIRE(chat.type(said.at(i)));
        REQUIRE(chat.press(Qt::Key_Return));
      }
      REQUIRE(chat.waitPageText(kTranscript, said.at(i)));
    }
    QTRY_VERIFY2(heard.contains(QStringLiteral("Usted escribió: first line")) &&
                     heard.contains(QStringLiteral("Ines Haddad escribió: second line")),
                 qPrintable(heard.join(" | ")));
    REQUIRE(pageMenuHolds(chat, QStringLiteral("Seleccionar todo")));
    SceneDriver main = Scenario::mainScene();
    // The user's own room, where someone comes in: its transcript says so.
    REQUIRE(showViewWith(QStringLiteral("myRoomRow")));
    REQUIRE(main.click(QStringLiteral("myRoomRow")));
    QML::CommunicationsWindow* room = nullptr;
    REQUIRE(Scenario::waitForCommsWindow(QStringLiteral("Mi sala"), &room));
    SceneDriver roomChat;
    REQUIRE(ZentTest::sceneWith(room, QString::fromLatin1(kTranscript), &roomChat));
    QVERIFY(ChatDemo::enterRoom(room->getSession()->getChatInterface(),
                                QStringLiteral("guest@demo.zent"), QStringLiteral("Guest")));
    REQUIRE(roomChat.waitPageText(kTranscript, QStringLiteral("Guest se ha unido al chat")));
    REQUIRE(showViewWith(QStringLiteral("groupHeaderName")));
    QVERIFY(main.row(QStringLiteral("groupHeaderName"), QStringLiteral("Equipo")));
    REQUIRE(main.waitPageText(QStringLiteral("bannerView"),
                              QStringLiteral("Servicio de demostración de Zent")));

    // The room's call to its bridge ends first, so that the Test Call below
    // is the only call and asks nothing.
    REQUIRE(SceneDriver(qobject_cast<QQuickWidget*>(room->footerView()))
                .click(QStringLiteral("endButton")));
    QTRY_VERIFY_WITH_TIMEOUT(!room || !room->getSession() || !room->getSession()->getCall(),
                             ZentTest::kWaitMs);

    // A room of the list, joined and left: the history keeps its entry
    // under the room's name, said again with the list after the switch.
    REQUIRE(showViewWith(QStringLiteral("roomRow")));
    QQuickItem* sales = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        (sales = main.row(QStringLiteral("roomRow"), QStringLiteral("Planificación de versiones"))),
        ZentTest::kWaitMs);
    REQUIRE(main.doubleClick(sales));
    QML::CommunicationsWindow* salesRoom = nullptr;
    REQUIRE(Scenario::waitForCommsWindow(QStringLiteral("Planificación de versiones"), &salesRoom));
    salesRoom->close();  // as its title bar's button does

    // Words the service itself writes into the history: how Do Not Disturb
    // turned a call away, the echo test's name.
    REQUIRE(main.click(QStringLiteral("doNotDisturbButton")));
    QTRY_VERIFY_WITH_TIMEOUT(
        main.item(QStringLiteral("doNotDisturbButton"))->property("active").toBool(),
        ZentTest::kWaitMs);
    QVERIFY(CommsScript::ringIn(kAlice, false));
    REQUIRE(main.click(QStringLiteral("doNotDisturbButton")));
    QTRY_VERIFY_WITH_TIMEOUT(
        !main.item(QStringLiteral("doNotDisturbButton"))->property("active").toBool(),
        ZentTest::kWaitMs);
    REQUIRE(main.click(QStringLiteral("optionsButton")));
    QMenu* options = nullptr;
    REQUIRE(ZentTest::waitForMenu(&options));
    REQUIRE(ZentTest::triggerMenuEntry(options, {QStringLiteral("Llamada de prueba")}));
    QML::CommunicationsWindow* echo = nullptr;
    REQUIRE(Scenario::waitForCommsWindow(QStringLiteral("Prueba de eco"), &echo));
    REQUIRE(SceneDriver::of(echo).click(QStringLiteral("endButton")));
    REQUIRE(main.click(QStringLiteral("leftPaneButton2")));
    // Both calls fall in the same minute: which of them the service logs
    // last depends on the machine's speed, so neither is asked to come first.
    const auto hasRow = [](const QString& start) {
      const QStringList rows = historyRows();
      return std::any_of(rows.cbegin(), rows.cend(),
                         [&start](const QString& row) { return row.startsWith(start); });
    };
    QTRY_VERIFY2_WITH_TIMEOUT(
        historyRows().join('\n').contains(QStringLiteral("Rechazada: No molestar")) &&
            hasRow(QStringLiteral("Prueba de eco")) &&
            hasRow(QStringLiteral("Planificación de versiones")),
        qPrintable(historyRows().join('\n')), ZentTest::kWaitMs);

    REQUIRE(Scenario::chooseLanguage(QStringLiteral("English")));
    QTRY_VERIFY2_WITH_TIMEOUT(
        historyRows().join('\n').contains(QStringLiteral("Rejected: Do Not Disturb")) &&
            hasRow(QStringLiteral("Echo Test")) && hasRow(QStringLiteral("Release planning")) &&
            !hasRow(QStringLiteral("Planificación de versiones")),
        qPrintable(historyRows().join('\n')), ZentTest::kWaitMs);
    REQUIRE(main.click(QStringLiteral("leftPaneButton0")));
    // The room keeps its line, said in English.
    REQUIRE(roomChat.waitPageText(kTranscript, QStringLiteral("Guest has joined chat")));
    // The service's names, said again in English.
    QTRY_VERIFY2_WITH_TIMEOUT(main.row(QStringLiteral("groupHeaderName"), QStringLiteral("Team")),
                              qPrintable(main.text(QStringLiteral("groupHeaderName"))),
                              ZentTest::kWaitMs);
    QVERIFY(!main.row(QStringLiteral("groupHeaderName"), QStringLiteral("Equipo")));
    REQUIRE(main.waitText(QStringLiteral("ownLocationText"), QStringLiteral("Berlin, GERMANY")));
    REQUIRE(main.waitPageText(QStringLiteral("bannerView"), QStringLiteral("Zent demo service")));
    // Every message stays, its time said the English way, its date too.
    const QRegularExpression englishTime(QStringLiteral("\\b\\d{1,2}:\\d\\d (AM|PM)\\b"));
    QTRY_VERIFY2_WITH_TIMEOUT(englishTime.match(chat.pageText(kTranscript)).hasMatch(),
                              qPrintable(chat.pageText(kTranscript)), ZentTest::kWaitMs);
    for (const QString& s : said) REQUIRE(chat.waitPageText(kTranscript, s));
    const QString page = chat.pageText(kTranscript);
    QVERIFY2(!page.contains(QStringLiteral("A. M.")) && !page.contains(QStringLiteral("P. M.")) &&
                 !page.contains(QStringLiteral("a. m.")) && !page.contains(QStringLiteral("p. m.")),
             qPrintable(page));
    const QDate today = QDate::currentDate();
    const QString date = QLocale(QLocale::English, QLocale::UnitedStates)
                             .toString(today, QStringLiteral("MMMM d, yyyy"));
    QVERIFY2(page.contains(date), qPrintable(date + " not in: " + page));
    REQUIRE(pageMenuHolds(chat, QStringLiteral("Select All")));
    // The rooms list names the service's rooms in English.
    REQUIRE(showViewWith(QStringLiteral("roomRow")));
    QTRY_VERIFY2_WITH_TIMEOUT(main.row(QStringLiteral("roomRow"), QStringLiteral("Support desk")),
                              qPrintable(main.visibleNames().join(' ')), ZentTest::kWaitMs);
    QVERIFY(!main.row(QStringLiteral("roomRow"), QStringLiteral("Mesa de soporte")));
  }

  // A catalogue that cannot be read, damaged or gone once Preferences
  // listed it, is said over the main window, which stays once Preferences
  // has gone, and the warning has the keyboard; the interface stays English.
  void aCatalogueThatCannotBeReadIsSaid_data() {
    QTest::addColumn<bool>("damaged");
    QTest::newRow("damaged") << true;
    QTest::newRow("gone") << false;
  }
  void aCatalogueThatCannotBeReadIsSaid() {
    QFETCH(bool, damaged);
    REQUIRE(Scenario::signIn());
    REQUIRE(Scenario::chooseLanguage(QStringLiteral("English")));
    QML::MainWindow* main = Scenario::mainWindow();
    const QRect area = main->screen()->availableGeometry();
    main->move(area.topLeft() + QPoint(140, 90));
    QTRY_COMPARE(main->frameGeometry().topLeft(), area.topLeft() + QPoint(140, 90));
    // The installed tree again, with a Spanish catalogue of its own.
    const QString dist = qEnvironmentVariable("ZENT_DIST_DIR");
    QTemporaryDir tree;
    QDir(tree.path()).mkdir(QStringLiteral("translations"));
    for (const QFileInfo& entry : QDir(dist).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
      if (entry.fileName() != QLatin1String("translations"))
        QVERIFY(QFile::link(entry.filePath(), tree.filePath(entry.fileName())));
    for (const QFileInfo& qm : QDir(dist + "/translations").entryInfoList({"*.qm"}))
      QVERIFY(QFile::copy(qm.filePath(), tree.filePath("translations/" + qm.fileName())));
    const QString spanish = tree.filePath(QStringLiteral("translations/ui_es.qm"));
    if (damaged) {
      QByteArray noise(4096, '\0');
      for (char& c : noise) c = char(QRandomGenerator::global()->bounded(256));
      QVERIFY(ZentTest::writeFile(spanish, noise));
    }
    AppPaths::setExecutableDirOverride(tree.path());
    const QString chosen = Scenario::chooseLanguage(QStringLiteral("Espa"), [&] {
      if (!damaged) QFile::remove(spanish);
    });
    AppPaths::setExecutableDirOverride(dist);
    REQUIRE(chosen);
    Dialogs::MessageWindow* warning = nullptr;
    REQUIRE(
        ZentTest::waitForWindow<Dialogs::MessageWindow>(&warning, [](Dialogs::MessageWindow* w) {
          return w->messageLabel()->text().contains(QStringLiteral("ui_es.qm"));
        }));
    QCOMPARE(warning->parentWidget(), static_cast<QWidget*>(main));
    REQUIRE(ZentTest::liesOver(warning, main));
    QTRY_VERIFY(warning->isActiveWindow());
    QCOMPARE(QCoreApplication::translate("Dialogs::PreferencesWindow", "Preferences"),
             QStringLiteral("Preferences"));
    QPointer<Dialogs::MessageWindow> guard(warning);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!guard);
    // Spanish is chosen now: English again reads its own catalogue.
    REQUIRE(Scenario::chooseLanguage(QStringLiteral("English")));
  }
};

ZENT_TEST_MAIN(ScenarioLanguageSpanish, Application)
#include "tst_scenario_language_es.moc"
