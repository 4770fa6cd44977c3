// A Spanish-speaking user on the demo service: what the service makes at the
// sign-in (group names, the place it finds) and the time-zone names of the
// location window speak Spanish; people keep their names.
#include <QComboBox>
#include <QDirIterator>
#include <QLabel>
#include <QMenu>
#include <QQuickItem>
#include <QQuickWidget>
#include <QRadioButton>
#include <QtTest>

#include "Application.h"
#include "Providers/Factory.h"
#include "Scenario.h"
#include "TestSupport.h"
#include "Utils/PresenceHelper.h"
#include "dialogs/LocationPublish.h"
#include "dialogs/MessageWindow.h"
#include "libqml/components/CommunicationsWindow.h"

#include <sys/stat.h>

using ZentTest::Scenario;
using ZentTest::SceneDriver;

namespace {

const bool g_environment = Scenario::prepareWithControl("zent-scenario-demo-es-", "es");

}  // namespace

class ScenarioDemoSpanish : public ZentTest::ScenarioTestObject {
  Q_OBJECT

 public:
  ScenarioDemoSpanish() : ScenarioTestObject(g_environment) {}

 private slots:
  // The user's settings are a pipe when the program starts (left by a tool,
  // or a mistake).
  void initTestCase() {
    const QString data = qEnvironmentVariable("XDG_DATA_HOME") + "/Zent Communications/Zent";
    QVERIFY(QDir().mkpath(data));
    QCOMPARE(::mkfifo(QFile::encodeName(data + "/application_setting.ini").constData(), 0600), 0);
    ScenarioTestObject::initTestCase();
  }
  void cleanup() { Scenario::tidy(); }

  // Settings that cannot be read (a pipe, a binary) are set aside and said
  // in the user's language, and signing in goes on as ever.
  void unreadableSettingsAreSetAsideAndSaidInSpanish() {
    const auto said = [](const QString& file) {
      Dialogs::MessageWindow* window = nullptr;
      const QString problem = ZentTest::waitForWindow<Dialogs::MessageWindow>(
          &window, [&file](Dialogs::MessageWindow* w) {
            return w->messageLabel()->text().contains(file + ".unreadable");
          });
      if (!problem.isEmpty()) return problem;
      const QString text = window->windowTitle() + ": " + window->messageLabel()->text();
      window->close();
      return text.startsWith("Configuración: No se pudo leer su configuración en ") ? QString()
                                                                                    : text;
    };
    REQUIRE(said("application_setting.ini"));
    REQUIRE(Scenario::signIn(QStringLiteral("mateo")));
    REQUIRE(Scenario::signOutByAction());
    QDirIterator found(qEnvironmentVariable("XDG_DATA_HOME"), {"user_setting.ini"}, QDir::Files,
                       QDirIterator::Subdirectories);
    QVERIFY(found.hasNext());
    const QString userSettings = found.next();
    QVERIFY(ZentTest::writeFile(userSettings, QByteArray("[ui]\nx=1\n\0\x7f\x01"
                                                         "ELF",
                                                         15)));
    // The settings set aside forget where the user was: the location
    // question comes too.
    qputenv("ZENT_DEMO_LOCATION", "1");
    const QString signedIn = Scenario::signIn(QStringLiteral("mateo"));
    qputenv("ZENT_DEMO_LOCATION", "0");
    REQUIRE(signedIn);
    // Said over the window the sign-in opens, owned by it: never under it.
    Dialogs::MessageWindow* warning = nullptr;
    REQUIRE(
        ZentTest::waitForWindow<Dialogs::MessageWindow>(&warning, [](Dialogs::MessageWindow* w) {
          return w->messageLabel()->text().contains("user_setting.ini.unreadable");
        }));
    QCOMPARE(warning->parentWidget(), static_cast<QWidget*>(Scenario::mainWindow()));
    REQUIRE(ZentTest::liesOver(warning, Scenario::mainWindow()));
    // The place found has reached the location question, which waits for
    // the warning: the warning keeps the keyboard, and Enter answers it.
    Dialogs::LocationPublish* where =
        Scenario::app()->factory()->presenceHelper()->locationDialog();
    QTRY_VERIFY(where->autoLocation()->text().contains(QStringLiteral("Berlín")));
    QVERIFY(!where->isVisible());
    QTRY_VERIFY(warning->isActiveWindow());
    QVERIFY2(warning->messageLabel()->text().startsWith(
                 QString::fromUtf8("No se pudo leer su configuración en ")),
             qPrintable(warning->messageLabel()->text()));
    QPointer<Dialogs::MessageWindow> guard(warning);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!guard);
    // Then the location question, with the keyboard.
    QTRY_VERIFY(where->isVisible());
    REQUIRE(ZentTest::liesOver(where, Scenario::mainWindow()));
    QTRY_VERIFY(where->isActiveWindow());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!where->isVisible());
    QVERIFY(QFileInfo(userSettings + ".unreadable").isFile());
    REQUIRE(Scenario::signOutByAction());
  }

  // A new account is asked where it is: the place found and the zones on
  // offer read in Spanish, and so does the header once the place is
  // published; the contact list names its groups in Spanish.
  void signInSpeaksSpanish() {
    qputenv("ZENT_DEMO_LOCATION", "1");
    const QString problem = Scenario::signIn(QStringLiteral("lucia"));
    qputenv("ZENT_DEMO_LOCATION", "0");
    REQUIRE(problem);
    Dialogs::LocationPublish* dialog = nullptr;
    REQUIRE(ZentTest::waitForWindow<Dialogs::LocationPublish>(&dialog));
    QTRY_VERIFY(dialog->isActiveWindow());
    QVERIFY2(dialog->autoLocation()->text().contains(QStringLiteral("Berlín, ALEMANIA")),
             qPrintable(dialog->autoLocation()->text()));
    QComboBox* zones = dialog->timeComboBox();
    QVERIFY(zones->findText(QStringLiteral("(UTC+01:00) Ámsterdam, Berlín, Madrid, París, Roma")) >
            0);
    QVERIFY(zones->findText(QStringLiteral("(UTC-08:00) Hora del Pacífico (EE. UU. y Canadá)")) >
            0);
    QCOMPARE(zones->findText(QStringLiteral("Amsterdam"), Qt::MatchContains), -1);
    REQUIRE(ZentTest::clickButton(dialog, QStringLiteral("setLocationButton")));

    SceneDriver main = Scenario::mainScene();
    REQUIRE(main.waitText(QStringLiteral("ownLocationText"), QStringLiteral("Berlín, ALEMANIA")));
    REQUIRE(main.waitVisible(QStringLiteral("groupHeaderName")));
    QString seen;
    QVERIFY2(main.row(QStringLiteral("groupHeaderName"), QStringLiteral("Equipo"), &seen),
             qPrintable(seen));
    QVERIFY(!main.row(QStringLiteral("groupHeaderName"), QStringLiteral("Team")));
    QVERIFY2(main.row(QStringLiteral("contactRow"), QStringLiteral("Alice Moreno"), &seen),
             qPrintable(seen));
  }

  // A call answered in a chat's window, its buttons in Spanish filling the
  // footer while the service is lost: what the footer says gives way
  // rather than run over the speaker's volume and "Opciones".
  void aCrowdedFooterKeepsItsWordsToItsRoom() {
    REQUIRE(Scenario::signIn(QStringLiteral("lucia")));
    QMenu* menu = nullptr;
    REQUIRE(Scenario::openContactMenu(QStringLiteral("Alice Moreno"), &menu));
    REQUIRE(ZentTest::triggerMenuEntry(menu, {QStringLiteral("Chat")}));
    QML::CommunicationsWindow* window = nullptr;
    REQUIRE(Scenario::waitForCommsWindow(QStringLiteral("Alice Moreno"), &window));
    QCOMPARE(Scenario::control("incoming-call 101"), QStringLiteral("ok"));
    SceneDriver footer;
    REQUIRE(ZentTest::sceneWith(window, QStringLiteral("answerButton"), &footer));
    REQUIRE(footer.waitVisible(QStringLiteral("answerButton")));
    REQUIRE(footer.click(QStringLiteral("answerButton")));
    REQUIRE(footer.waitVisible(QStringLiteral("footerVolume")));
    QCOMPARE(Scenario::control("lose-service"), QStringLiteral("ok"));
    const auto back = qScopeGuard([] { Scenario::control("restore-service"); });
    REQUIRE(
        footer.waitText(QStringLiteral("footerText"), QStringLiteral("Llamadas no disponibles")));
    QQuickItem* text = footer.item(QStringLiteral("footerText"));
    QQuickItem* volume = footer.item(QStringLiteral("footerVolume"));
    QVERIFY(text && volume);
    // Where the words may be drawn: the room they are cut to, or, not cut,
    // as far as they reach.
    const qreal whole = text->implicitWidth();
    const qreal drawn = text->clip() ? qBound<qreal>(0, text->width(), whole) : whole;
    const qreal end = text->mapToScene(QPointF(drawn, 0)).x();
    const qreal speaker = volume->mapToScene(QPointF(0, 0)).x();
    QVERIFY2(
        drawn == 0 || end <= speaker,
        qPrintable(
            QStringLiteral("the words end at %1, the speaker begins at %2").arg(end).arg(speaker)));
  }
};

ZENT_TEST_MAIN(ScenarioDemoSpanish, Application)
#include "tst_scenario_demo_es.moc"
