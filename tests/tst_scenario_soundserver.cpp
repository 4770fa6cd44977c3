// The program's sounds on a real sound server of the test's own with two
// outputs, "Desk" (the server's default) and "Headset": Preferences lists
// them as the server describes them, the ring preview plays on the output
// just chosen, a call rings under the ringer's name where the user told it
// to, a placed call's calling tone plays where the call is heard and as loud
// as its speaker is set, each stream carries the role the desktop routes and ducks it by
// ("phone" for what rings, "event" for the rest), no stream stays at the
// server once a sound has ended, and the speaker's level reaches no store
// of the server's, on PulseAudio and on PipeWire with WirePlumber.
#include <QComboBox>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QQuickItem>
#include <QQuickWidget>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>

#include <RAZ/MediaEngine/WavFile.h>

#include "Application.h"
#include "DemoPeople.h"
#include "Scenario.h"
#include "TestSupport.h"
#include "Widgets/Notifications/CommunicationNotification.h"
#include "dialogs/PreferencesWindow.h"
#include "libqml/components/CommunicationsWindow.h"

using ZentTest::Scenario;
using ZentTest::SceneDriver;

namespace {

const bool g_environment = Scenario::prepareWithControl("zent-scenario-soundserver-");

// A stream at the server: who plays it, under what name, on which output,
// in which role.
struct Stream {
  QString application;
  QString name;
  QString sink;
  QString role;
  bool operator==(const Stream& o) const {
    return application == o.application && name == o.name && sink == o.sink && role == o.role;
  }
};

char* toString(const Stream& s) {
  return qstrdup(
      qPrintable(QStringLiteral("%1/%2 on %3 as %4").arg(s.application, s.name, s.sink, s.role)));
}

// The environment of a server of the test's own: its home, runtime, state
// and configuration in `dir`, and no server or session bus of the
// desktop's. Empty where the directories cannot be made.
QProcessEnvironment environmentIn(const QTemporaryDir& dir) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* v : {"PULSE_SERVER", "PULSE_RUNTIME_PATH", "PIPEWIRE_REMOTE",
                        "PIPEWIRE_RUNTIME_DIR", "DBUS_SESSION_BUS_ADDRESS"})
    env.remove(QLatin1String(v));
  for (const char* v : {"HOME=home", "XDG_RUNTIME_DIR=run", "PULSE_STATE_PATH=state",
                        "XDG_STATE_HOME=state", "XDG_CONFIG_HOME=config"}) {
    const QStringList name = QString::fromLatin1(v).split(QLatin1Char('='));
    if (!QDir().mkpath(dir.filePath(name.last()))) return QProcessEnvironment();
    env.insert(name.first(), dir.filePath(name.last()));
  }
  // The runtime directory is the user's alone, as a desktop's is.
  QFile::setPermissions(dir.filePath(QStringLiteral("run")),
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return env;
}

// A sound server of the test's own, in a directory of its own, with two
// null outputs, Desk the default: PulseAudio, or PipeWire with its
// PulseAudio server and WirePlumber (a desktop's default) on a session bus
// of their own and with no device of the machine's. Its processes go with
// the object.
class SoundServer {
 public:
  ~SoundServer() {
    // Each asked to end, killed where it will not: the session manager and
    // the pulse server before the graph they use.
    for (auto p = m_processes.rbegin(); p != m_processes.rend(); ++p) {
      (*p)->terminate();
      if (!(*p)->waitForFinished(ZentTest::kWaitMs)) (*p)->kill();
      (*p)->waitForFinished(ZentTest::kWaitMs);
      delete *p;
    }
  }

  static QString program() { return QStandardPaths::findExecutable(QStringLiteral("pulseaudio")); }
  QByteArray address() const { return "unix:" + m_socket.toLocal8Bit(); }

  // Empty once PulseAudio answers; the program's sounds then go to it alone.
  QString start() {
    const QProcessEnvironment env = environmentIn(m_dir);
    if (env.isEmpty()) return QStringLiteral("no directories for the sound server");
    m_socket = path("native");
    // No configuration of the machine's, no session bus, no real-time
    // scheduling and no shared memory, which containers may lack; a root
    // user (a container's) is warned about, not refused. Its log (-v) names
    // every stream it creates and frees. It keeps streams' levels by their
    // roles, as desktops' servers do.
    spawn(env, "pulseaudio",
          {"-n", "-v", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit",
           "--use-pid-file=no", "--disable-shm=yes", "--realtime=no", "--high-priority=no",
           "--log-target=stderr", "-L",
           "module-native-protocol-unix auth-anonymous=1 socket=" + m_socket, "-L",
           "module-null-sink sink_name=desk sink_properties=device.description=Desk", "-L",
           "module-null-sink sink_name=headset sink_properties=device.description=Headset", "-L",
           "module-stream-restore"});
    qputenv("PULSE_SERVER", address());
    if (!waitFor([] { return pactl({"list", "short", "sinks"}).contains("headset"); }))
      return QStringLiteral("the sound server did not answer: ") + log();
    return QString();
  }

  // What the server's own tool prints, as the program's environment
  // points it at this server.
  static QByteArray pactl(const QStringList& arguments) {
    QProcess tool;
    tool.start(QStringLiteral("pactl"), arguments);
    if (!tool.waitForFinished(ZentTest::kWaitMs) || tool.exitCode() != 0) return QByteArray();
    return tool.readAllStandardOutput();
  }

  // The streams playing now.
  static QList<Stream> streams() {
    QHash<int, QString> sinks;
    for (const QJsonValue s :
         QJsonDocument::fromJson(pactl({"--format=json", "list", "sinks"})).array())
      sinks.insert(s[QLatin1String("index")].toInt(), s[QLatin1String("name")].toString());
    QList<Stream> out;
    const QJsonArray inputs =
        QJsonDocument::fromJson(pactl({"--format=json", "list", "sink-inputs"})).array();
    for (const QJsonValue input : inputs) {
      const QJsonValue properties = input[QLatin1String("properties")];
      out << Stream{properties[QLatin1String("application.name")].toString(),
                    properties[QLatin1String("media.name")].toString(),
                    sinks.value(input[QLatin1String("sink")].toInt()),
                    properties[QLatin1String("media.role")].toString()};
    }
    return out;
  }

  // The volume the server plays the stream of that name at, as "70%", and
  // " muted" after it when it is muted; empty while there is none.
  static QString level(const QString& name) {
    const QJsonArray inputs =
        QJsonDocument::fromJson(pactl({"--format=json", "list", "sink-inputs"})).array();
    for (const QJsonValue input : inputs) {
      if (input[QLatin1String("properties")][QLatin1String("media.name")].toString() != name)
        continue;
      const QJsonObject channels = input[QLatin1String("volume")].toObject();
      if (channels.isEmpty()) return QStringLiteral("no volume");
      return channels.begin().value()[QLatin1String("value_percent")].toString() +
             (input[QLatin1String("mute")].toBool() ? QStringLiteral(" muted") : QString());
    }
    return QString();
  }

  // The streams the server's log says it created, in order, each with the
  // client name and role logged under it, and how many it has freed since:
  // a sound played once may come and go between two looks at the live list.
  QList<Stream> created(int* freed = nullptr) const {
    QList<Stream> out;
    const QRegularExpression create(QStringLiteral("Created input \\d+ \"(.*)\" on (\\S+) with"));
    const QRegularExpression property(
        QStringLiteral("sink-input\\.c:\\s+(application\\.name|media\\.role) = \"(.*)\"$"));
    const QRegularExpression free(QStringLiteral("Freeing input \\d+ "));
    int gone = 0;
    for (const QString& line :
         QString::fromUtf8(ZentTest::readFile(path("pulseaudio.log"))).split(QLatin1Char('\n'))) {
      QRegularExpressionMatch m;
      if ((m = create.match(line)).hasMatch()) {
        out << Stream{QString(), m.captured(1), m.captured(2), QString()};
      } else if (!out.isEmpty() && (m = property.match(line)).hasMatch()) {
        (m.captured(1) == QLatin1String("media.role") ? out.last().role : out.last().application) =
            m.captured(2);
      } else if (free.match(line).hasMatch()) {
        ++gone;
      }
    }
    if (freed) *freed = gone;
    return out;
  }

  // Empty once PipeWire's pulse server answers with both outputs, Desk the
  // default.
  QString startPipeWire() {
    for (const char* p : {"pipewire", "pipewire-pulse", "wireplumber", "dbus-daemon"})
      if (QStandardPaths::findExecutable(QLatin1String(p)).isEmpty())
        return QLatin1String(p) + QStringLiteral(" is not installed (scripts/install-deps)");
    // No device of the machine's: nothing the test plays is heard.
    if (!write("config/wireplumber/main.lua.d/51-test.lua",
               "alsa_monitor.enabled = false\nv4l2_monitor.enabled = false\n"
               "libcamera_monitor.enabled = false\n") ||
        !write("config/wireplumber/bluetooth.lua.d/51-test.lua", "bluez_monitor.enabled = false\n"))
      return QStringLiteral("no configuration for WirePlumber");
    QProcessEnvironment env = environmentIn(m_dir);
    if (env.isEmpty()) return QStringLiteral("no directories for PipeWire");
    // WirePlumber wants a session bus: one of its own.
    QProcess* bus =
        spawn(env, "dbus-daemon", {"--session", "--nofork", "--nopidfile", "--print-address=1"});
    if (!bus->waitForReadyRead(ZentTest::kWaitMs))
      return QStringLiteral("dbus-daemon did not start: ") + QString::fromUtf8(bus->readAll());
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
               QString::fromUtf8(bus->readLine().trimmed()));
    // The session manager and the pulse server once the graph is there.
    spawn(env, "pipewire", {});
    if (!waitFor([this] { return QFile::exists(path("run/pipewire-0")); }))
      return QStringLiteral("PipeWire did not start: ") + log();
    spawn(env, "wireplumber", {});
    spawn(env, "pipewire-pulse", {});
    m_socket = path("run/pulse/native");
    qputenv("PULSE_SERVER", address());
    if (!waitFor([] { return !pactl({"info"}).isEmpty(); }))
      return QStringLiteral("PipeWire's pulse server did not answer: ") + log();
    // The outputs; the first is the default.
    for (const char* sink : {"sink_name=desk sink_properties=device.description=Desk",
                             "sink_name=headset sink_properties=device.description=Headset"})
      if (pactl(QStringList{"load-module", "module-null-sink"} +
                QString::fromLatin1(sink).split(QLatin1Char(' ')))
              .isEmpty())
        return QStringLiteral("PipeWire made no output: ") + log();
    pactl({"set-default-sink", "desk"});
    if (!waitFor([] { return pactl({"get-default-sink"}).trimmed() == "desk"; }))
      return QStringLiteral("PipeWire's default output is not Desk: ") + log();
    return QString();
  }

 private:
  // Waits for `done` while every process runs; false when one ended.
  template <typename Done>
  bool waitFor(Done done) {
    const auto running = [this] {
      return std::none_of(m_processes.begin(), m_processes.end(),
                          [](QProcess* p) { return p->state() == QProcess::NotRunning; });
    };
    return QTest::qWaitFor([&] { return !running() || done(); }, ZentTest::kWaitMs) && running();
  }
  QString path(const char* name) const { return m_dir.filePath(QLatin1String(name)); }
  bool write(const char* name, const char* text) const {
    QFile f(path(name));
    return QDir().mkpath(QFileInfo(f).path()) && f.open(QIODevice::WriteOnly) &&
           f.write(text) == qint64(qstrlen(text));
  }
  QProcess* spawn(const QProcessEnvironment& env, const char* program, const QStringList& args) {
    auto* p = new QProcess;
    p->setProcessEnvironment(env);
    // Their output goes to a file, kept for a report: a pipe left unread
    // would stop a server mid-test once full. The bus's tells its address.
    if (program != QByteArray("dbus-daemon")) {
      p->setProcessChannelMode(QProcess::MergedChannels);
      p->setStandardOutputFile(path(program) + ".log");
    }
    p->start(QLatin1String(program), args);
    m_processes << p;
    return p;
  }
  QString log() const {
    QString out;
    for (const char* p : {"pulseaudio", "pipewire", "wireplumber", "pipewire-pulse"})
      out += p + (": " + ZentTest::readFile(path(p) + ".log").right(2000)) + '\n';
    return out;
  }

  QTemporaryDir m_dir{QDir::tempPath() + QStringLiteral("/zent-sound-XXXXXX")};
  QString m_socket;
  QList<QProcess*> m_processes;
};

RAZ::MediaEngine::WavFile callingTone() {
  return RAZ::MediaEngine::WavFile::read(QStringLiteral(":/sounds/calling.wav"));
}

// The loudest of `count` 16-bit samples of `pcm` from the `first` on, each
// `stride` bytes after the one before.
int loudest(const QByteArray& pcm, int stride, int first, int count) {
  int peak = 0;
  for (int i = first; i < first + count; ++i)
    peak = qMax(peak, std::abs(int(qFromLittleEndian<qint16>(pcm.constData() + stride * i))));
  return peak;
}

// What the server plays on Desk, as the output's monitor hands it over, at
// the rate of the calling tone, its left channel (a server's mix down to
// mono is louder on one server than on the other); it stops with the
// object.
class Recording {
 public:
  Recording() : m_loop(callingTone().samples.size() / 2) {
    QObject::connect(&m_tool, &QProcess::readyReadStandardOutput,
                     [this] { m_data += m_tool.readAllStandardOutput(); });
    m_tool.start(QStringLiteral("parec"),
                 {"--device=desk.monitor", "--format=s16le", "--channels=2", "--raw",
                  "--latency-msec=20", QStringLiteral("--rate=%1").arg(callingTone().sampleRate)});
  }
  ~Recording() {
    m_tool.kill();
    m_tool.waitForFinished(ZentTest::kWaitMs);
  }
  bool started() { return m_tool.waitForStarted(ZentTest::kWaitMs); }

  // The loudest sample of the tone's loop that follows the first sample
  // heard; -1 until so many are recorded.
  int peakFromFirstHeard() const {
    const int n = m_data.size() / 4;
    int first = 0;
    while (first < n && loudest(m_data, 4, first, 1) <= kQuiet) ++first;
    return first + m_loop > n ? -1 : loudest(m_data, 4, first, m_loop);
  }
  // Whether the last loop's length recorded, once there is so much, is silent.
  bool endsInSilence() const {
    const int n = m_data.size() / 4;
    return n >= m_loop && loudest(m_data, 4, n - m_loop, m_loop) <= kQuiet;
  }

 private:
  static constexpr int kQuiet = 64;  // of 32767: a resampler's dust
  const int m_loop;                  // the samples of one loop of the tone
  QProcess m_tool;
  QByteArray m_data;
};

QString openAudioPage(Dialogs::PreferencesWindow** prefs) {
  QString problem = Scenario::chooseFromWindowMenu({QStringLiteral("Preferences...")});
  if (problem.isEmpty()) problem = ZentTest::waitForWindow<Dialogs::PreferencesWindow>(prefs);
  if (!problem.isEmpty()) return problem;
  auto* tabs = (*prefs)->findChild<QTabWidget*>(QStringLiteral("preferencesTabs"));
  QWidget* page = (*prefs)->findChild<QWidget*>(QStringLiteral("audioTab"));
  if (!tabs || !page || tabs->indexOf(page) < 0) return QStringLiteral("no audio page");
  QTabBar* bar = tabs->tabBar();
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                    bar->tabRect(tabs->indexOf(page)).center());
  if (!QTest::qWaitFor([page] { return page->isVisible(); }, ZentTest::kWaitMs))
    return QStringLiteral("the audio page did not show");
  return QString();
}

QStringList itemTexts(const QComboBox* box) {
  QStringList out;
  for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
  return out;
}

// Chooses the entry of that text in the list by keyboard, as a user does.
QString choose(QComboBox* box, const QString& text) {
  const int wanted = box->findText(text);
  if (wanted < 0) return QStringLiteral("no entry \"%1\"").arg(text);
  box->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(box, Qt::Key_Home);
  for (int i = 0; i < wanted; ++i) QTest::keyClick(box, Qt::Key_Down);
  return box->currentText() == text ? QString() : QStringLiteral("\"%1\" not chosen").arg(text);
}

}  // namespace

class SoundServerScenario : public ZentTest::ScenarioTestObject {
  Q_OBJECT

 public:
  SoundServerScenario() : ScenarioTestObject(g_environment) {}

 private:
  SoundServer m_server;

  // Waits for the first loop of the calling tone that `heard` records and
  // compares its loudest sample with the tone's at the slider's volume.
  static void heardAtTheSlidersLevel(const Recording& heard, const QQuickItem* slider) {
    const RAZ::MediaEngine::WavFile tone = callingTone();
    const int expected = qRound(loudest(tone.samples, 2, 0, tone.samples.size() / 2) *
                                std::pow(slider->property("value").toInt() / 100.0, 3));
    QTRY_VERIFY_WITH_TIMEOUT(heard.peakFromFirstHeard() >= 0, ZentTest::kWaitMs);
    const int peak = heard.peakFromFirstHeard();
    QVERIFY2(std::abs(peak - expected) <= expected / 10 + 64,
             qPrintable(QStringLiteral("heard %1, set %2").arg(peak).arg(expected)));
  }

  // Moves the call's speaker volume a page, down from its upper half.
  static QString moveTheVolume(SceneDriver& footer, const QQuickItem* slider) {
    const int before = slider->property("value").toInt();
    QString problem = footer.focus(QStringLiteral("volumeSlider"));
    if (problem.isEmpty()) problem = footer.press(before >= 50 ? Qt::Key_PageDown : Qt::Key_PageUp);
    if (problem.isEmpty() &&
        !QTest::qWaitFor([&] { return slider->property("value").toInt() != before; }))
      problem = QStringLiteral("the volume stayed at %1").arg(before);
    return problem;
  }

  // Lets the called party go and ends the call; no stream stays.
  static void endTheCall(QML::CommunicationsWindow* window) {
    QCOMPARE(Scenario::control("release-called-parties"), QString("ok"));
    REQUIRE(SceneDriver::of(window).click(QStringLiteral("endButton")));
    QTRY_COMPARE_WITH_TIMEOUT(SoundServer::streams(), QList<Stream>(), ZentTest::kWaitMs);
  }

  // The level of the stream of that name once the server has it.
  static QString levelOnceThere(const QString& name) {
    const auto level = [&] { return SoundServer::level(name); };
    return QTest::qWaitFor([&] { return !level().isEmpty(); }, ZentTest::kWaitMs) ? level()
                                                                                  : QString();
  }

  // Calls Alice at work from her menu: the calling tone plays, and her phone
  // rings on (she would answer at her second ring) until the test lets go.
  // Gives the call's window and its footer's speaker volume; with `heard`,
  // checks the tone is heard at that volume from its first sample.
  void callAliceRingingOn(QML::CommunicationsWindow** window, QQuickItem** slider,
                          const Recording* heard = nullptr) {
    using namespace ZentTest::DemoPeople;
    REQUIRE(Scenario::signIn());
    QMenu* menu = nullptr;
    REQUIRE(Scenario::openContactMenu(QString::fromUtf8(kAliceName), &menu));
    QStringList path{QStringLiteral("Call")};
    for (const ZentTest::MenuEntry& e : ZentTest::menuEntries(menu))
      if (e.text == path.first() && e.hasSubmenu) path << QString::fromUtf8(kAliceWork);
    REQUIRE(ZentTest::triggerMenuEntry(menu, path));
    REQUIRE(Scenario::waitForCommsWindow(QString::fromUtf8(kAliceName), window));
    QTRY_COMPARE_WITH_TIMEOUT(SoundServer::streams(),
                              QList<Stream>({{"Zent", "Calling Tone", "desk", "phone"}}),
                              ZentTest::kWaitMs);
    QCOMPARE(Scenario::control("hold-called-parties"), QString("ok"));
    SceneDriver footer(qobject_cast<QQuickWidget*>((*window)->footerView()));
    REQUIRE(footer.waitVisible(QStringLiteral("footerVolume")));
    *slider = footer.item(QStringLiteral("volumeSlider"));
    QVERIFY(*slider);
    if (heard) heardAtTheSlidersLevel(*heard, *slider);
  }

 private slots:
  void initTestCase() {
    if (SoundServer::program().isEmpty())
      QSKIP("pulseaudio is not installed (scripts/install-deps installs it)");
    REQUIRE(m_server.start());
    // The program plays for real here, on this server alone.
    qunsetenv("ZENT_SOUND_BACKEND");
    ScenarioTestObject::initTestCase();
  }

  // The audio page lists the server's outputs by their descriptions, and
  // its monitors are no microphones. The ring preview plays, as "Preview",
  // on the output just chosen rather than the saved one (the default), and
  // its stream goes when it is stopped; the choice is then saved.
  void audioPageShowsTheServersOutputsAndPreviewsOnTheChosenOne() {
    REQUIRE(Scenario::signIn());
    Dialogs::PreferencesWindow* prefs = nullptr;
    REQUIRE(openAudioPage(&prefs));
    auto* ring = prefs->findChild<QComboBox*>(QStringLiteral("ringDeviceSelect"));
    auto* output = prefs->findChild<QComboBox*>(QStringLiteral("playbackSelect"));
    auto* microphone = prefs->findChild<QComboBox*>(QStringLiteral("recordingSelect"));
    QVERIFY(ring && output && microphone);
    QTRY_COMPARE_WITH_TIMEOUT(
        itemTexts(ring), QStringList({"Use Output Device", "Desk", "Headset"}), ZentTest::kWaitMs);
    QCOMPARE(itemTexts(output), QStringList({"Use Default", "Desk", "Headset"}));
    for (const QString& text : itemTexts(microphone))
      QVERIFY2(!text.contains(QLatin1String("onitor")), qPrintable(text));

    REQUIRE(choose(ring, QStringLiteral("Headset")));
    auto* preview = prefs->findChild<QPushButton*>(QStringLiteral("previewRingSignal"));
    QVERIFY(preview && preview->isEnabled());
    QTest::mouseClick(preview, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(SoundServer::streams(),
                              QList<Stream>({{"Zent", "Preview", "headset", "event"}}),
                              ZentTest::kWaitMs);
    QTest::mouseClick(preview, Qt::LeftButton);  // stops it
    QTRY_COMPARE_WITH_TIMEOUT(SoundServer::streams(), QList<Stream>(), ZentTest::kWaitMs);
    REQUIRE(ZentTest::clickButton(prefs, QStringLiteral("OK")));
    QTRY_VERIFY_WITH_TIMEOUT(!ZentTest::findWindow<Dialogs::PreferencesWindow>(),
                             ZentTest::kWaitMs);
  }

  // A call the control channel rings in rings as "Ringer", in the phone's
  // role, on the output saved for ringing above (not the server's default);
  // declined, its stream goes.
  void aCallRingsOnTheRingingOutput() {
    REQUIRE(Scenario::signIn());
    QCOMPARE(Scenario::control("incoming-call 101"), QString("ok"));
    QML::CommunicationNotification* popup = nullptr;
    REQUIRE(Scenario::waitForCallPopup(&popup));
    QTRY_COMPARE_WITH_TIMEOUT(SoundServer::streams(),
                              QList<Stream>({{"Zent", "Ringer", "headset", "phone"}}),
                              ZentTest::kWaitMs);
    REQUIRE(SceneDriver(popup).click(QStringLiteral("declineButton")));
    QTRY_VERIFY_WITH_TIMEOUT(ZentTest::noCallPopup(), ZentTest::kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(SoundServer::streams(), QList<Stream>(), ZentTest::kWaitMs);
  }

  // A placed call rings back with the calling tone, the call's own sound:
  // in the phone's role like the ringer's, but on the call's output (the
  // default here, not the ringing output), heard as loud as the call's
  // speaker is set from its first sample; the mute and volume in the call's
  // window act on what is heard as it plays, while its stream at the server
  // stays as the server has it. Ended, no stream stays.
  void aPlacedCallRingsBackWhereAndAsLoudAsTheCallIsHeard() {
    QVERIFY(callingTone().isValid());
    Recording heard;
    QVERIFY(heard.started());
    QML::CommunicationsWindow* window = nullptr;
    QQuickItem* slider = nullptr;
    callAliceRingingOn(&window, &slider, &heard);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(SoundServer::level("Calling Tone"), QStringLiteral("100%"));

    SceneDriver footer(qobject_cast<QQuickWidget*>(window->footerView()));
    REQUIRE(footer.click(QStringLiteral("muteToggle")));
    QTRY_VERIFY_WITH_TIMEOUT(heard.endsInSilence(), ZentTest::kWaitMs);
    REQUIRE(moveTheVolume(footer, slider));
    REQUIRE(footer.click(QStringLiteral("muteToggle")));
    QTRY_VERIFY_WITH_TIMEOUT(!heard.endsInSilence(), ZentTest::kWaitMs);
    QCOMPARE(SoundServer::level("Calling Tone"), QStringLiteral("100%"));
    endTheCall(window);
  }

  // The speaker's volume and mute, set while the calling tone plays, reach
  // no store of the server's, on either server: the server never shows the
  // tone muted or quieter, and another program's stream in the phone's
  // role, the next ringer and the next calling tone play at the role's own
  // level, unmuted.
  void theCallsLevelReachesNoStoreOfTheServer_data() {
    QTest::addColumn<bool>("pipeWire");
    QTest::newRow("PulseAudio") << false;
    QTest::newRow("PipeWire with WirePlumber") << true;
  }
  void theCallsLevelReachesNoStoreOfTheServer() {
    QFETCH(bool, pipeWire);
    // Back to PulseAudio for what follows, whatever happens here.
    const std::unique_ptr<SoundServer, void (*)(SoundServer*)> back(
        &m_server, [](SoundServer* server) { qputenv("PULSE_SERVER", server->address()); });
    std::optional<SoundServer> pipeWireServer;
    const QString problem = pipeWire ? pipeWireServer.emplace().startPipeWire() : QString();
    if (!problem.isEmpty()) QSKIP(qPrintable("PipeWire cannot be started here: " + problem));

    Recording heard;
    QVERIFY(heard.started());
    QML::CommunicationsWindow* window = nullptr;
    QQuickItem* slider = nullptr;
    callAliceRingingOn(&window, &slider, &heard);
    if (QTest::currentTestFailed()) return;
    SceneDriver footer(qobject_cast<QQuickWidget*>(window->footerView()));
    REQUIRE(moveTheVolume(footer, slider));
    REQUIRE(footer.click(QStringLiteral("muteToggle")));
    QTRY_VERIFY_WITH_TIMEOUT(heard.endsInSilence(), ZentTest::kWaitMs);
    QCOMPARE(SoundServer::level("Calling Tone"), QStringLiteral("100%"));
    REQUIRE(footer.click(QStringLiteral("muteToggle")));
    endTheCall(window);
    if (QTest::currentTestFailed()) return;

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("phone.wav"));
    QVERIFY(QFile::copy(QStringLiteral(":/sounds/calling.wav"), file));
    QProcess other;
    other.start(QStringLiteral("paplay"),
                {"--property=media.role=phone", "--stream-name=Other", file});
    QCOMPARE(levelOnceThere("Other"), QStringLiteral("100%"));
    other.kill();
    other.waitForFinished(ZentTest::kWaitMs);

    QCOMPARE(Scenario::control("incoming-call 101"), QString("ok"));
    QML::CommunicationNotification* popup = nullptr;
    REQUIRE(Scenario::waitForCallPopup(&popup));
    QCOMPARE(levelOnceThere("Ringer"), QStringLiteral("100%"));
    REQUIRE(SceneDriver(popup).click(QStringLiteral("declineButton")));
    QTRY_VERIFY_WITH_TIMEOUT(ZentTest::noCallPopup(), ZentTest::kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(SoundServer::streams(), QList<Stream>(), ZentTest::kWaitMs);

    callAliceRingingOn(&window, &slider);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(SoundServer::level("Calling Tone"), QStringLiteral("100%"));
    endTheCall(window);
  }

  // A message's sound, played once where the program's sounds play (the
  // ringing output), leaves no stream behind: none is kept, corked, for the
  // next one, and none waits past the sound's end.
  void aMessageSoundLeavesNoStream() {
    REQUIRE(Scenario::signIn());
    QCOMPARE(Scenario::control("incoming-chat 102"), QString("ok"));
    const auto messages = [this] {
      QList<Stream> out;
      for (const Stream& s : m_server.created())
        if (s.name == QLatin1String("Message")) out << s;
      return out;
    };
    QTRY_COMPARE_WITH_TIMEOUT(messages(), QList<Stream>({{"Zent", "Message", "headset", "event"}}),
                              ZentTest::kWaitMs);
    int freed = 0;
    QTRY_VERIFY_WITH_TIMEOUT((m_server.created(&freed), freed == m_server.created().size()),
                             ZentTest::kWaitMs);
    QCOMPARE(SoundServer::streams(), QList<Stream>());
  }
};

ZENT_TEST_MAIN(SoundServerScenario, Application)
#include "tst_scenario_soundserver.moc"
