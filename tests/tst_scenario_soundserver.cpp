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

// A PulseAudio server of the test's own, on a socket in a directory of its
// own, with two null outputs; it goes with the object.
class SoundServer {
 public:
  ~SoundServer() {
    if (m_server.state() == QProcess::NotRunning) return;
    m_server.terminate();
    if (!m_server.waitForFinished(ZentTest::kWaitMs)) m_server.kill();
  }

  static QString program() { return QStandardPaths::findExecutable(QStringLiteral("pulseaudio")); }
  QByteArray address() const {
    return "unix:" + m_dir.filePath(QStringLiteral("native")).toLocal8Bit();
  }

  // Empty once it answers; the program's sounds then go to it alone.
  QString start() {
    const QString home = m_dir.filePath(QStringLiteral("home"));
    const QString runtime = m_dir.filePath(QStringLiteral("run"));
    if (!QDir().mkpath(home) || !QDir().mkpath(runtime) ||
        !QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
      return QStringLiteral("no directories for the sound server");
    const QString socket = m_dir.filePath(QStringLiteral("native"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("PULSE_STATE_PATH"), m_dir.filePath(QStringLiteral("state")));
    env.remove(QStringLiteral("PULSE_SERVER"));
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    m_server.setProcessEnvironment(env);
    m_server.setProcessChannelMode(QProcess::MergedChannels);
    QObject::connect(&m_server, &QProcess::readyRead, [this] { m_log += m_server.readAll(); });
    // No configuration of the machine's, no session bus, no real-time
    // scheduling and no shared memory, which containers may lack; a root
    // user (a container's) is warned about, not refused. Its log (-v) names
    // every stream it creates and frees. It keeps streams' levels by their
    // roles, as desktops' servers do.
    m_server.start(program(),
                   {"-n", "-v", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit",
                    "--use-pid-file=no", "--disable-shm=yes", "--realtime=no", "--high-priority=no",
                    "--log-target=stderr", "-L",
                    "module-native-protocol-unix auth-anonymous=1 socket=" + socket, "-L",
                    "module-null-sink sink_name=desk sink_properties=device.description=Desk", "-L",
                    "module-null-sink sink_name=headset sink_properties=device.description=Headset",
                    "-L", "module-stream-restore"});
    if (!m_server.waitForStarted(ZentTest::kWaitMs))
      return QStringLiteral("pulseaudio did not start: ") + m_server.errorString();
    qputenv("PULSE_SERVER", address());
    if (!QTest::qWaitFor(
            [this] {
              return m_server.state() == QProcess::NotRunning ||
                     pactl({"list", "short", "sinks"}).contains("headset");
            },
            ZentTest::kWaitMs) ||
        m_server.state() == QProcess::NotRunning)
      return QStringLiteral("the sound server did not answer: ") + QString::fromUtf8(m_log);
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
  QList<Stream> created(int* freed = nullptr) {
    m_log += m_server.readAll();
    QList<Stream> out;
    const QRegularExpression create(QStringLiteral("Created input \\d+ \"(.*)\" on (\\S+) with"));
    const QRegularExpression property(
        QStringLiteral("sink-input\\.c:\\s+(application\\.name|media\\.role) = \"(.*)\"$"));
    const QRegularExpression free(QStringLiteral("Freeing input \\d+ "));
    int gone = 0;
    for (const QString& line : QString::fromUtf8(m_log).split(QLatin1Char('\n'))) {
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

 private:
  QTemporaryDir m_dir{QDir::tempPath() + QStringLiteral("/zent-sound-XXXXXX")};
  QProcess m_server;
  QByteArray m_log;
};

// PipeWire with its PulseAudio server and WirePlumber, a desktop's default,
// on a runtime directory and a session bus of their own, with the same two
// null outputs and no device of the machine's; they go with the object.
class PipeWireServer {
 public:
  ~PipeWireServer() {
    // The session manager and the pulse server before the graph they use.
    for (auto p = m_processes.rbegin(); p != m_processes.rend(); ++p) {
      (*p)->terminate();
      if (!(*p)->waitForFinished(ZentTest::kWaitMs)) (*p)->kill();
      (*p)->waitForFinished(ZentTest::kWaitMs);
      delete *p;
    }
  }

  // What is missing for it, empty where all of it is installed.
  static QString missing() {
    for (const char* p : {"pipewire", "pipewire-pulse", "wireplumber", "dbus-daemon"})
      if (QStandardPaths::findExecutable(QLatin1String(p)).isEmpty())
        return QLatin1String(p) + QStringLiteral(" is not installed");
    return QString();
  }

  QByteArray address() const { return "unix:" + path("run/pulse/native").toLocal8Bit(); }

  // Empty once its pulse server answers with both outputs, Desk the default.
  QString start() {
    for (const char* d : {"home", "state", "config/wireplumber/main.lua.d",
                          "config/wireplumber/bluetooth.lua.d", "run"})
      if (!QDir().mkpath(path(d))) return QStringLiteral("no directories for PipeWire");
    QFile::setPermissions(path("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // No device of the machine's: nothing the test plays is heard.
    if (!write("config/wireplumber/main.lua.d/51-test.lua",
               "alsa_monitor.enabled = false\nv4l2_monitor.enabled = false\n"
               "libcamera_monitor.enabled = false\n") ||
        !write("config/wireplumber/bluetooth.lua.d/51-test.lua", "bluez_monitor.enabled = false\n"))
      return QStringLiteral("no configuration for WirePlumber");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), path("home"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path("run"));
    env.insert(QStringLiteral("XDG_STATE_HOME"), path("state"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), path("config"));
    for (const char* v : {"PULSE_SERVER", "PULSE_RUNTIME_PATH", "PIPEWIRE_REMOTE",
                          "PIPEWIRE_RUNTIME_DIR", "DBUS_SESSION_BUS_ADDRESS"})
      env.remove(QLatin1String(v));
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
    qputenv("PULSE_SERVER", address());
    if (!waitFor([] { return !SoundServer::pactl({"info"}).isEmpty(); }))
      return QStringLiteral("PipeWire's pulse server did not answer: ") + log();
    // The outputs; the first is the default.
    for (const char* sink : {"sink_name=desk sink_properties=device.description=Desk",
                             "sink_name=headset sink_properties=device.description=Headset"})
      if (SoundServer::pactl(QStringList{"load-module", "module-null-sink"} +
                             QString::fromLatin1(sink).split(QLatin1Char(' ')))
              .isEmpty())
        return QStringLiteral("PipeWire made no output: ") + log();
    SoundServer::pactl({"set-default-sink", "desk"});
    if (!waitFor([] { return SoundServer::pactl({"get-default-sink"}).trimmed() == "desk"; }))
      return QStringLiteral("PipeWire's default output is not Desk: ") + log();
    return QString();
  }

 private:
  // Waits for `done` while every process runs; false when one ended.
  template <typename Done>
  bool waitFor(Done done) {
    const auto running = [this] {
      for (QProcess* p : m_processes)
        if (p->state() == QProcess::NotRunning) return false;
      return true;
    };
    return QTest::qWaitFor([&] { return !running() || done(); }, ZentTest::kWaitMs) && running();
  }
  QString path(const char* name) const { return m_dir.filePath(QLatin1String(name)); }
  bool write(const char* name, const char* text) const {
    QFile f(path(name));
    return f.open(QIODevice::WriteOnly) && f.write(text) == qint64(qstrlen(text));
  }
  QProcess* spawn(const QProcessEnvironment& env, const char* program, const QStringList& args) {
    auto* p = new QProcess;
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(program == QByteArray("dbus-daemon") ? QProcess::SeparateChannels
                                                                  : QProcess::MergedChannels);
    // Their output is read as it comes, the end of it kept for a report:
    // a full pipe would stop a server mid-test.
    if (p->processChannelMode() == QProcess::MergedChannels)
      QObject::connect(p, &QProcess::readyRead, [this, p] {
        QByteArray& log = m_logs[p];
        log = (log + p->readAll()).right(2000);
      });
    p->start(QLatin1String(program), args);
    m_processes << p;
    return p;
  }
  QString log() {
    QString out;
    for (QProcess* p : m_processes)
      out += p->program() + QStringLiteral(": ") +
             QString::fromUtf8((m_logs.value(p) + p->readAll()).right(2000)) + QLatin1Char('\n');
    return out;
  }

  QTemporaryDir m_dir{QDir::tempPath() + QStringLiteral("/zent-pipewire-XXXXXX")};
  QList<QProcess*> m_processes;
  QHash<QProcess*, QByteArray> m_logs;
};

// What the server plays on Desk, as the output's monitor hands it over, at
// the rate of the calling tone, its left channel (a server's mix down to
// mono is louder on one server than on the other); it stops with the
// object.
class Recording {
 public:
  explicit Recording(int rate) {
    QObject::connect(&m_tool, &QProcess::readyReadStandardOutput,
                     [this] { m_data += m_tool.readAllStandardOutput(); });
    m_tool.start(QStringLiteral("parec"),
                 {"--device=desk.monitor", "--format=s16le", "--channels=2", "--raw",
                  "--latency-msec=20", QStringLiteral("--rate=%1").arg(rate)});
  }
  ~Recording() {
    m_tool.kill();
    m_tool.waitForFinished(ZentTest::kWaitMs);
  }
  bool started() { return m_tool.waitForStarted(ZentTest::kWaitMs); }

  // The loudest sample of the `samples` that follow the first one heard;
  // -1 until so many are recorded.
  int peakFromFirstHeard(int samples) const {
    const int n = m_data.size() / 4;
    for (int i = 0; i < n; ++i) {
      if (std::abs(sample(i)) <= kQuiet) continue;
      if (i + samples > n) return -1;
      int peak = 0;
      for (int j = i; j < i + samples; ++j) peak = qMax(peak, std::abs(sample(j)));
      return peak;
    }
    return -1;
  }
  // Whether the last `samples` recorded, as many as there are, are silent.
  bool endsInSilence(int samples) const {
    const int n = m_data.size() / 4;
    if (n < samples) return false;
    for (int i = n - samples; i < n; ++i)
      if (std::abs(sample(i)) > kQuiet) return false;
    return true;
  }

 private:
  static constexpr int kQuiet = 64;  // of 32767: a resampler's dust
  int sample(int i) const { return qFromLittleEndian<qint16>(m_data.constData() + 4 * i); }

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

  static RAZ::MediaEngine::WavFile callingTone() {
    return RAZ::MediaEngine::WavFile::read(QStringLiteral(":/sounds/calling.wav"));
  }
  // The loudest sample of a 16-bit sound.
  static int peakOf(const RAZ::MediaEngine::WavFile& wav) {
    int peak = 0;
    for (int i = 0; i + 1 < wav.samples.size(); i += 2)
      peak = qMax(peak, std::abs(int(qFromLittleEndian<qint16>(wav.samples.constData() + i))));
    return peak;
  }

  // Waits for the first loop of the calling tone that `heard` records and
  // compares its loudest sample with the tone's at the slider's volume.
  static void heardAtTheSlidersLevel(const Recording& heard, const QQuickItem* slider) {
    const RAZ::MediaEngine::WavFile tone = callingTone();
    const int loop = tone.samples.size() / 2;
    const int expected =
        qRound(peakOf(tone) * std::pow(slider->property("value").toInt() / 100.0, 3));
    QTRY_VERIFY_WITH_TIMEOUT(heard.peakFromFirstHeard(loop) >= 0, ZentTest::kWaitMs);
    const int peak = heard.peakFromFirstHeard(loop);
    QVERIFY2(std::abs(peak - expected) <= expected / 10 + 64,
             qPrintable(QStringLiteral("heard %1, set %2").arg(peak).arg(expected)));
  }

  // Calls Alice at work from her menu: the calling tone plays, and her phone
  // rings on (she would answer at her second ring) until the test lets go.
  // Gives the call's window and its footer's speaker volume.
  void callAliceRingingOn(QML::CommunicationsWindow** window, QQuickItem** slider) {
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
    const RAZ::MediaEngine::WavFile tone = callingTone();
    QVERIFY(tone.isValid());
    Recording heard(tone.sampleRate);
    QVERIFY(heard.started());
    QML::CommunicationsWindow* window = nullptr;
    QQuickItem* slider = nullptr;
    callAliceRingingOn(&window, &slider);
    if (QTest::currentTestFailed()) return;
    const int loop = tone.samples.size() / 2;
    heardAtTheSlidersLevel(heard, slider);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(SoundServer::level("Calling Tone"), QStringLiteral("100%"));

    SceneDriver footer(qobject_cast<QQuickWidget*>(window->footerView()));
    REQUIRE(footer.click(QStringLiteral("muteToggle")));
    QTRY_VERIFY_WITH_TIMEOUT(heard.endsInSilence(loop), ZentTest::kWaitMs);
    const int before = slider->property("value").toInt();
    REQUIRE(footer.focus(QStringLiteral("volumeSlider")));
    REQUIRE(footer.press(before >= 50 ? Qt::Key_PageDown : Qt::Key_PageUp));
    QTRY_VERIFY(slider->property("value").toInt() != before);
    REQUIRE(footer.click(QStringLiteral("muteToggle")));
    QTRY_VERIFY_WITH_TIMEOUT(!heard.endsInSilence(loop), ZentTest::kWaitMs);
    QCOMPARE(SoundServer::level("Calling Tone"), QStringLiteral("100%"));

    QCOMPARE(Scenario::control("release-called-parties"), QString("ok"));
    REQUIRE(SceneDriver::of(window).click(QStringLiteral("endButton")));
    QTRY_COMPARE_WITH_TIMEOUT(SoundServer::streams(), QList<Stream>(), ZentTest::kWaitMs);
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
    std::unique_ptr<PipeWireServer> pipeWireServer;
    if (pipeWire) {
      if (!PipeWireServer::missing().isEmpty())
        QSKIP(qPrintable(PipeWireServer::missing() + " (scripts/install-deps installs it)"));
      pipeWireServer = std::make_unique<PipeWireServer>();
      const QString problem = pipeWireServer->start();
      if (!problem.isEmpty())
        QSKIP(qPrintable(QStringLiteral("PipeWire cannot be started here: ") + problem));
    }

    const int loop = callingTone().samples.size() / 2;
    Recording heard(callingTone().sampleRate);
    QVERIFY(heard.started());
    QML::CommunicationsWindow* window = nullptr;
    QQuickItem* slider = nullptr;
    callAliceRingingOn(&window, &slider);
    if (QTest::currentTestFailed()) return;
    heardAtTheSlidersLevel(heard, slider);
    if (QTest::currentTestFailed()) return;
    SceneDriver footer(qobject_cast<QQuickWidget*>(window->footerView()));
    const int before = slider->property("value").toInt();
    REQUIRE(footer.focus(QStringLiteral("volumeSlider")));
    REQUIRE(footer.press(before >= 50 ? Qt::Key_PageDown : Qt::Key_PageUp));
    QTRY_VERIFY(slider->property("value").toInt() != before);
    REQUIRE(footer.click(QStringLiteral("muteToggle")));
    QTRY_VERIFY_WITH_TIMEOUT(heard.endsInSilence(loop), ZentTest::kWaitMs);
    QCOMPARE(SoundServer::level("Calling Tone"), QStringLiteral("100%"));
    REQUIRE(footer.click(QStringLiteral("muteToggle")));
    QCOMPARE(Scenario::control("release-called-parties"), QString("ok"));
    REQUIRE(SceneDriver::of(window).click(QStringLiteral("endButton")));
    QTRY_COMPARE_WITH_TIMEOUT(SoundServer::streams(), QList<Stream>(), ZentTest::kWaitMs);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("phone.wav"));
    QVERIFY(QFile::copy(QStringLiteral(":/sounds/calling.wav"), file));
    QProcess other;
    other.start(QStringLiteral("paplay"),
                {"--property=media.role=phone", "--stream-name=Other", file});
    QTRY_VERIFY_WITH_TIMEOUT(!SoundServer::level("Other").isEmpty(), ZentTest::kWaitMs);
    QCOMPARE(SoundServer::level("Other"), QStringLiteral("100%"));
    other.kill();
    other.waitForFinished(ZentTest::kWaitMs);

    QCOMPARE(Scenario::control("incoming-call 101"), QString("ok"));
    QML::CommunicationNotification* popup = nullptr;
    REQUIRE(Scenario::waitForCallPopup(&popup));
    QTRY_VERIFY_WITH_TIMEOUT(!SoundServer::level("Ringer").isEmpty(), ZentTest::kWaitMs);
    QCOMPARE(SoundServer::level("Ringer"), QStringLiteral("100%"));
    REQUIRE(SceneDriver(popup).click(QStringLiteral("declineButton")));
    QTRY_VERIFY_WITH_TIMEOUT(ZentTest::noCallPopup(), ZentTest::kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(SoundServer::streams(), QList<Stream>(), ZentTest::kWaitMs);

    callAliceRingingOn(&window, &slider);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(SoundServer::level("Calling Tone"), QStringLiteral("100%"));
    QCOMPARE(Scenario::control("release-called-parties"), QString("ok"));
    REQUIRE(SceneDriver::of(window).click(QStringLiteral("endButton")));
    QTRY_COMPARE_WITH_TIMEOUT(SoundServer::streams(), QList<Stream>(), ZentTest::kWaitMs);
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
