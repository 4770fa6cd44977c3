// At twice the scale a small screen has little room: the headless screen
// of 800x600 pixels is 400x300 here. The sign-in and main windows shrink
// to fit it, and so do the dialogs a user opens from them.
#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QtTest>

#include <algorithm>

#include <RAZ/Demo/CommsScript.h>

#include "Application.h"
#include "DemoPeople.h"
#include "Scenario.h"
#include "TestSupport.h"
#include "Widgets/Custom/VideoCall.h"
#include "Widgets/Notifications/CommunicationNotification.h"
#include "dialogs/ConfigureRoom.h"
#include "dialogs/LocationPublish.h"
#include "dialogs/PreferencesWindow.h"
#include "libqml/components/CallSettings.h"
#include "libqml/components/CommunicationsWindow.h"
#include "libqml/components/LoginWindow.h"
#include "libqml/components/MainWindow.h"
#include "libqml/components/PresenceRequestDialog.h"

using ZentTest::Scenario;
using ZentTest::SceneDriver;

namespace {

// Read when the application starts, which is after this.
const bool g_environment = [] {
  qputenv("QT_SCALE_FACTOR", "2");
  return Scenario::prepare("zent-scale2-");
}();

// The window `T` that the entry `path` of the menu that `name` opens opens,
// which lies on the screen; closed again.
template <typename T>
QString opensOnScreen(const QString& name, const QStringList& path) {
  SceneDriver main = Scenario::mainScene();
  QString problem = main.click(name);
  QMenu* menu = nullptr;
  if (problem.isEmpty()) problem = ZentTest::waitForMenu(&menu);
  if (problem.isEmpty()) problem = ZentTest::triggerMenuEntry(menu, path);
  T* window = nullptr;
  if (problem.isEmpty()) problem = ZentTest::waitForWindow<T>(&window);
  if (problem.isEmpty() &&
      !QTest::qWaitFor([window] { return ZentTest::liesOnScreen(window).isEmpty(); }))
    problem = ZentTest::liesOnScreen(window);
  if (window) window->close();
  return problem.isEmpty() ? problem : path.last() + QStringLiteral(": ") + problem;
}

// Tells what the main window was made to do (brought up, shown again) after
// the presence requests showed over it: each would put it back over them.
// A test runs outside the application's exec(), where Qt tells of the last
// window closing (the sign-in window's, before the main window shows): it
// is told here as Qt tells it there.
class AfterRequests : public QObject {
 public:
  QStringList seen;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The window events alone: the filter also sees Qt's own private
    // objects (timers), whose types the sanitizer cannot check.
    const QEvent::Type type = event->type();
    if (type != QEvent::Close && type != QEvent::Hide && type != QEvent::Show &&
        type != QEvent::ZOrderChange)
      return false;
    auto* window = qobject_cast<QWidget*>(watched);
    if (!window || !window->isWindow()) return false;
    if (type == QEvent::Close) m_closing = window;
    if (type == QEvent::Hide && window == m_closing) {
      m_closing = nullptr;
      const QWidgetList windows = QApplication::topLevelWidgets();
      if (std::none_of(windows.begin(), windows.end(), [](const QWidget* w) {
            return w->isVisible() && !w->parentWidget() && w->testAttribute(Qt::WA_QuitOnClose);
          }))
        QMetaObject::invokeMethod(qApp, "lastWindowClosed");
    }
    if (type == QEvent::Show && qobject_cast<QML::PresenceRequestDialog*>(window))
      m_shown = true;
    else if (m_shown && window->objectName() == QLatin1String("mainWindow") &&
             (type == QEvent::ZOrderChange || type == QEvent::Show))
      seen << (type == QEvent::Show ? QStringLiteral("shown") : QStringLiteral("raised"));
    return false;
  }

 private:
  QPointer<QWidget> m_closing;
  bool m_shown = false;
};

}  // namespace

class TestScenarioScale2 : public ZentTest::ScenarioTestObject {
  Q_OBJECT

 public:
  TestScenarioScale2() : ScenarioTestObject(g_environment) {}

 private slots:
  void cleanup() { Scenario::tidy(); }

  void signInAndMainWindowsFit() {
    QScreen* screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    // The premise: a screen smaller than either window's own size.
    QCOMPARE(screen->availableGeometry().size(), QSize(400, 300));
    QML::LoginWindow* login = Scenario::app()->loginWindow();
    QVERIFY(login);
    QTRY_VERIFY(login->isVisible());
    QTRY_VERIFY2(ZentTest::liesOnScreen(login).isEmpty(),
                 qPrintable(ZentTest::liesOnScreen(login)));
    REQUIRE(Scenario::signIn());
    QML::MainWindow* main = Scenario::mainWindow();
    QTRY_VERIFY(main->isVisible());
    QTRY_VERIFY2(ZentTest::liesOnScreen(main).isEmpty(), qPrintable(ZentTest::liesOnScreen(main)));
  }

  void dialogsFit() {
    REQUIRE(Scenario::signIn());
    REQUIRE(opensOnScreen<QML::CallSettings>(QStringLiteral("optionsButton"),
                                             {QStringLiteral("Call Settings...")}));
    REQUIRE(opensOnScreen<Dialogs::PreferencesWindow>(QStringLiteral("optionsButton"),
                                                      {QStringLiteral("Preferences...")}));
    REQUIRE(opensOnScreen<Dialogs::ConfigureRoom>(QStringLiteral("addButton"),
                                                  {QStringLiteral("Add Room")}));
    REQUIRE(opensOnScreen<Dialogs::LocationPublish>(QStringLiteral("ownAvatar"),
                                                    {QStringLiteral("My Location...")}));
  }

  // A video call asks for more than the screen has: the window stays on it,
  // its footer's Options in reach, and so while a share fills the screen
  // and after it.
  void aVideoCallFitsTheScreen() {
    REQUIRE(Scenario::signIn());
    QVERIFY(RAZ::Demo::CommsScript::ringIn(ZentTest::DemoPeople::kAlice, false));
    QML::CommunicationNotification* popup = nullptr;
    REQUIRE(Scenario::waitForCallPopup(&popup));
    REQUIRE(SceneDriver(popup).click(QStringLiteral("audioButton")));
    QML::CommunicationsWindow* window = nullptr;
    REQUIRE(Scenario::waitForCommsWindow(ZentTest::DemoPeople::kAliceName, &window));
    // Empty once the window lies on the screen, its footer inside it.
    const auto fits = [window] {
      const auto problem = [window] {
        QWidget* footer = window->footerView();
        return window->rect().contains(QRect(footer->mapTo(window, QPoint()), footer->size()))
                   ? ZentTest::liesOnScreen(window)
                   : QStringLiteral("the footer reaches out of the window");
      };
      return QTest::qWaitFor([&] { return problem().isEmpty(); }, ZentTest::kWaitMs) ? QString()
                                                                                     : problem();
    };
    REQUIRE(ZentTest::sceneWith(window, QStringLiteral("videoButton"))
                .click(QStringLiteral("videoButton")));
    QTRY_VERIFY(window->getVideoSurface()->isVisible());
    REQUIRE(fits());
    QVERIFY(RAZ::Demo::CommsScript::shareScreen(window->getSession(), false));
    QTRY_VERIFY(window->isMaximized() && window->pane(QML::CommsLayout::SharePane)->isVisible());
    REQUIRE(fits());
    QVERIFY(RAZ::Demo::CommsScript::stopSharing(window->getSession()));
    QTRY_VERIFY(!window->isMaximized() && !window->pane(QML::CommsLayout::SharePane)->isVisible());
    REQUIRE(fits());
  }
  // The requests waiting at sign-in show over the main window and stay
  // there: nothing brings the main window up again once they are shown.
  void presenceRequestsStayOver() {
    AfterRequests watch;
    qApp->installEventFilter(&watch);
    QML::PresenceRequestDialog* dialog = nullptr;
    const QString problem = Scenario::signInToPresenceRequests(&dialog);
    // What sign-in left for later has run.
    QTimer marker;
    marker.setSingleShot(true);
    QSignalSpy done(&marker, &QTimer::timeout);
    marker.start(0);
    const bool turned = done.wait(ZentTest::kWaitMs);
    qApp->removeEventFilter(&watch);
    REQUIRE(problem);
    QVERIFY(turned);
    QVERIFY(dialog->isVisible());
    QCOMPARE(watch.seen, QStringList());
  }
};

ZENT_TEST_MAIN(TestScenarioScale2, Application)
#include "tst_scenario_scale2.moc"
