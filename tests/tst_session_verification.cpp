// The address verification against a small HTTP server of the test's own:
// the question, the verification reply, the status stream split over reads
// and several statuses in one read, HTTP errors, unreadable replies,
// time-outs, cancelling and restarting.
#include <QApplication>
#include <QDesktopServices>
#include <QNetworkProxy>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

#include <RAZ/Settings.h>
#include <TP/Core/Logging.h>

#include "TestSupport.h"
#include "Utils/ExternalServiceVerification.h"
#include "Utils/SettingsKeys.h"
#include "dialogs/MessageWindow.h"

using Utils::ExternalServiceVerification;

namespace {

// One HTTP request as it arrived, and the connection to answer it on.
struct Request {
  QByteArray head;
  QByteArray path;
  QPointer<QTcpSocket> socket;
};

// Accepts connections on 127.0.0.1 and hands each complete request head to
// the test, which answers (or not) on the socket.
class TinyServer : public QObject {
  Q_OBJECT

 public:
  std::function<void(Request&)> onRequest;
  QList<Request> requests;

  bool listen() {
    connect(&m_server, &QTcpServer::newConnection, this, &TinyServer::accept);
    return m_server.listen(QHostAddress::LocalHost);
  }
  QString url(const QString& path) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
  }
  static void reply(QTcpSocket* socket, const QByteArray& status, const QByteArray& body) {
    socket->write("HTTP/1.1 " + status + "\r\nContent-Type: application/json\r\nContent-Length: " +
                  QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    socket->flush();
  }
  // A response whose body runs until the connection closes.
  static void startStream(QTcpSocket* socket) {
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n");
    socket->flush();
  }

 signals:
  void requestArrived();

 private:
  void accept() {
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
      socket->setParent(this);
      auto* buffer = new QByteArray();
      connect(socket, &QObject::destroyed, [buffer] { delete buffer; });
      connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
        buffer->append(socket->readAll());
        const int end = buffer->indexOf("\r\n\r\n");
        if (end < 0) return;
        Request r;
        r.head = buffer->left(end);
        r.path = r.head.split(' ').value(1);
        r.socket = socket;
        buffer->clear();
        requests << r;
        if (onRequest) onRequest(requests.last());
        emit requestArrived();
      });
    }
  }

  QTcpServer m_server;
};

Dialogs::MessageWindow* visibleMessage(const QString& title) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    auto* m = qobject_cast<Dialogs::MessageWindow*>(w);
    if (m && m->isVisible() && m->windowTitle() == title) return m;
  }
  return nullptr;
}

// Clicks a button of the visible message window of that title; false when
// there is no such window or button.
[[nodiscard]] bool click(const QString& title, QDialogButtonBox::StandardButton button) {
  Dialogs::MessageWindow* m = visibleMessage(title);
  if (!m || !m->buttonBox()->button(button)) return false;
  m->buttonBox()->button(button)->click();
  return true;
}

}  // namespace

class TestSessionVerification : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> opened;

 public slots:
  void openUrl(const QUrl& url) { opened << url; }

 private:
  TP::Core::Logging::MemorySink m_log;
  QTemporaryDir m_settings;
  TinyServer* m_server = nullptr;
  ExternalServiceVerification* m_verifier = nullptr;
  QSignalSpy* m_failed = nullptr;
  QSignalSpy* m_succeeded = nullptr;

  QByteArray verificationBody(const QString& redirect = QString()) const {
    return QStringLiteral(
               "{\"redirect_url\": \"%1\", \"status_url\": \"%2\", \"token\": \"tok-1\"}")
        .arg(redirect.isEmpty() ? m_server->url("/page") : redirect, m_server->url("/status"))
        .toUtf8();
  }

  // Start, answer Yes, and wait for the verification request. Empty when
  // all went so, otherwise what went wrong.
  [[nodiscard]] QString startAndAccept() {
    m_verifier->start();
    if (!visibleMessage("Address Verification")) return "no question before the request";
    if (!m_server->requests.isEmpty()) return "a request before the user's answer";
    if (!click("Address Verification", QDialogButtonBox::Yes)) return "the question has no Yes";
    if (!visibleMessage("Waiting...")) return "no waiting window after Yes";
    if (!QTest::qWaitFor([this] { return !m_server->requests.isEmpty(); }))
      return "no verification request";
    if (m_server->requests.first().path != QByteArray("/verify"))
      return "first request went to " + QString::fromUtf8(m_server->requests.first().path);
    return QString();
  }

  // Continue to the open status stream.
  QTcpSocket* openStatusStream() {
    m_server->onRequest = [this](Request& r) {
      if (r.path == "/verify") TinyServer::reply(r.socket, "200 OK", verificationBody());
      if (r.path == "/status") TinyServer::startStream(r.socket);
    };
    const QString started = startAndAccept();
    if (!started.isEmpty()) {
      qWarning("%s", qPrintable(started));
      return nullptr;
    }
    if (!QTest::qWaitFor([this] { return m_server->requests.size() == 2; })) return nullptr;
    if (!QTest::qWaitFor([this] {
          return m_verifier->state() == int(ExternalServiceVerification::FollowingStatus);
        }))
      return nullptr;
    return m_server->requests.at(1).socket;
  }

  // True once the verifier has read from the status stream `count` times.
  [[nodiscard]] bool waitForReceived(int count) {
    return QTest::qWaitFor([this, count] {
      return m_log.find("AppLogger", "ExternalServiceVerification::readAvailable").size() >= count;
    });
  }

 private slots:
  void initTestCase() {
    ZentTest::installStrictMessageHandler();
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    RAZ::Settings::setPath(RAZ::Settings::Application, m_settings.path());
    RAZ::Settings(RAZ::Settings::Application)
        .setValue(Utils::SettingsKey::UserAgent, "ZentTest/1.0 (test)");
    QDesktopServices::setUrlHandler("http", this, "openUrl");
    QDesktopServices::setUrlHandler("https", this, "openUrl");
    QDesktopServices::setUrlHandler("file", this, "openUrl");
    TP::Core::Logging::addLogger(&m_log);
  }

  void cleanupTestCase() {
    TP::Core::Logging::removeLogger(&m_log);
    QDesktopServices::unsetUrlHandler("http");
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("file");
    RAZ::Settings::clearPaths();
  }

  void init() {
    m_log.clear();
    opened.clear();
    m_server = new TinyServer();
    QVERIFY(m_server->listen());
    m_verifier = new ExternalServiceVerification(nullptr);
    m_verifier->setServiceUrl(m_server->url("/verify"));
    m_verifier->setCredentials("alice", "secret");
    m_failed = new QSignalSpy(m_verifier, SIGNAL(verificationFailed()));
    m_succeeded = new QSignalSpy(m_verifier, SIGNAL(verificationSuccessful()));
  }

  void cleanup() {
    delete m_failed;
    delete m_succeeded;
    delete m_verifier;
    delete m_server;
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The password never reaches the log.
    for (const auto& r : m_log.records())
      QVERIFY2(!r.message.contains("secret"), qPrintable(r.message));
  }

  void splitObjectsAndMergedObjects() {
    QByteArray buffer =
        "  {\"statusCode\": 2}{\"a\": \"}{\\\"\", \"b\": [1, {\"c\": 2}]}  garbage {\"stat";
    QList<QByteArray> objects;
    int dropped = 0;
    ExternalServiceVerification::takeJsonObjects(buffer, objects, &dropped);
    QCOMPARE(objects.size(), 2);
    QCOMPARE(objects.at(0), QByteArray("{\"statusCode\": 2}"));
    QCOMPARE(objects.at(1), QByteArray("{\"a\": \"}{\\\"\", \"b\": [1, {\"c\": 2}]}"));
    QCOMPARE(dropped, int(qstrlen("garbage ")));
    QCOMPARE(buffer, QByteArray("{\"stat"));
    buffer += "usCode\": 0}\n";
    objects.clear();
    ExternalServiceVerification::takeJsonObjects(buffer, objects, &dropped);
    QCOMPARE(objects, QList<QByteArray>() << "{\"statusCode\": 0}");
    QVERIFY(buffer.isEmpty());
  }

  void answeringNoSendsNothing() {
    m_verifier->start();
    QVERIFY(click("Address Verification", QDialogButtonBox::No));
    QTRY_VERIFY(!visibleMessage("Address Verification"));
    QVERIFY(!visibleMessage("Waiting..."));
    QCOMPARE(m_server->requests.size(), 0);
    QCOMPARE(m_failed->count(), 0);
    QCOMPARE(m_verifier->state(), int(ExternalServiceVerification::Idle));
  }

  void emptyServiceAddressOnlyLogs() {
    m_verifier->setServiceUrl(QString());
    m_verifier->start();
    QVERIFY(!visibleMessage("Address Verification"));
    QCOMPARE(
        m_log.find("AppLogger", "ExternalServiceVerification::start", TP::Core::Logging::LevelError)
            .size(),
        1);
  }

  void statusSplitOverReadsEndsInSuccess() {
    QTcpSocket* stream = openStatusStream();
    QVERIFY(stream);
    // The page was opened, with the headers the service expects.
    QCOMPARE(opened, QList<QUrl>() << QUrl(m_server->url("/page")));
    const QByteArray head = m_server->requests.first().head;
    QVERIFY2(head.contains("Accept: application/json"), head.constData());
    QVERIFY2(head.contains("User-Agent: ZentTest/1.0 (test)"), head.constData());

    stream->write("{\"statusCode\": 2}{\"statusCo");
    stream->flush();
    QVERIFY(waitForReceived(1));
    QCOMPARE(m_succeeded->count(), 0);
    QCOMPARE(m_failed->count(), 0);
    stream->write("de\":");
    stream->flush();
    QVERIFY(waitForReceived(2));
    QCOMPARE(m_succeeded->count(), 0);
    stream->write(" 0}");
    stream->flush();
    QTRY_COMPARE(m_succeeded->count(), 1);
    QCOMPARE(m_failed->count(), 0);
    QCOMPARE(m_verifier->state(), int(ExternalServiceVerification::Idle));
    QVERIFY(!m_verifier->isRequestRunning());
    QTRY_VERIFY(!m_verifier->waitWindow());
    QVERIFY(m_log.containsMessage("Status Received: 2"));
  }

  void twoStatusesInOneReadRefuse() {
    QTcpSocket* stream = openStatusStream();
    QVERIFY(stream);
    stream->write("{\"statusCode\": 2}\r\n{\"statusCode\": 30}\r\n{\"statusCode\": 0}");
    stream->flush();
    QTRY_COMPARE(m_failed->count(), 1);
    // The outcome is the first final status; what follows it is not read.
    QCOMPARE(m_succeeded->count(), 0);
    QTRY_VERIFY(!m_verifier->waitWindow());
    QTRY_COMPARE(stream->state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(m_failed->count(), 1);
  }

  void unreadableStatusKeepsWaiting() {
    QTcpSocket* stream = openStatusStream();
    QVERIFY(stream);
    stream->write("not json {\"statusCode\": \"x\"} {\"other\": 1} {broken}");
    stream->flush();
    QVERIFY(waitForReceived(1));
    QCOMPARE(m_failed->count(), 0);
    QCOMPARE(m_verifier->state(), int(ExternalServiceVerification::FollowingStatus));
    // The end of the stream without an outcome leaves the waiting window;
    // closing it then signs nobody out.
    stream->disconnectFromHost();
    QTRY_COMPARE(m_verifier->state(), int(ExternalServiceVerification::Idle));
    QCOMPARE(m_failed->count(), 0);
    QVERIFY(visibleMessage("Waiting..."));
    visibleMessage("Waiting...")->close();
    QCOMPARE(m_failed->count(), 0);
  }

  void cancelWhileFollowingFailsOnce() {
    QTcpSocket* stream = openStatusStream();
    QVERIFY(stream);
    QVERIFY(click("Waiting...", QDialogButtonBox::Cancel));
    QCOMPARE(m_failed->count(), 1);
    QVERIFY(!m_verifier->isRequestRunning());
    QTRY_COMPARE(stream->state(), QAbstractSocket::UnconnectedState);
    QCoreApplication::processEvents();
    QCOMPARE(m_failed->count(), 1);
    QCOMPARE(m_succeeded->count(), 0);
  }

  void httpErrorFails_data() {
    QTest::addColumn<QByteArray>("status");
    QTest::newRow("500") << QByteArray("500 Internal Server Error");
    QTest::newRow("404") << QByteArray("404 Not Found");
    QTest::newRow("401 without a second chance")
        << QByteArray("401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"x\"");
  }
  void httpErrorFails() {
    QFETCH(QByteArray, status);
    // An error body that looks like an answer is not taken for one.
    m_server->onRequest = [&](Request& r) {
      TinyServer::reply(r.socket, status, verificationBody());
    };
    QCOMPARE(startAndAccept(), QString());
    QTRY_COMPARE(m_failed->count(), 1);
    QCOMPARE(m_verifier->state(), int(ExternalServiceVerification::Idle));
    QTRY_VERIFY(!m_verifier->isRequestRunning());
    QVERIFY(opened.isEmpty());
    QTRY_VERIFY(!m_verifier->waitWindow());
    QCOMPARE(m_failed->count(), 1);
  }

  void statusStreamErrorFails() {
    m_server->onRequest = [this](Request& r) {
      if (r.path == "/verify")
        TinyServer::reply(r.socket, "200 OK", verificationBody());
      else
        TinyServer::reply(r.socket, "503 Service Unavailable", "{}");
    };
    QCOMPARE(startAndAccept(), QString());
    QTRY_COMPARE(m_failed->count(), 1);
    QCOMPARE(m_succeeded->count(), 0);
  }

  void unreadableVerificationReplyWaitsForTheUser_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("html") << QByteArray("<html>maintenance</html>");
    QTest::newRow("truncated") << QByteArray(
        "{\"redirect_url\": \"http://127.0.0.1/page\", \"status_url\": ");
    QTest::newRow("array") << QByteArray("[1, 2]");
    QTest::newRow("empty") << QByteArray();
  }
  void unreadableVerificationReplyWaitsForTheUser() {
    QFETCH(QByteArray, body);
    m_server->onRequest = [&](Request& r) { TinyServer::reply(r.socket, "200 OK", body); };
    QCOMPARE(startAndAccept(), QString());
    QTRY_VERIFY(!m_verifier->isRequestRunning());
    QCOMPARE(m_failed->count(), 0);
    QCOMPARE(m_server->requests.size(), 1);
    QVERIFY(opened.isEmpty());
    QVERIFY(visibleMessage("Waiting..."));
    QCOMPARE(m_log
                 .find("AppLogger", "ExternalServiceVerification::finished",
                       TP::Core::Logging::LevelError)
                 .size(),
             1);
    QVERIFY(click("Waiting...", QDialogButtonBox::Cancel));
    QCOMPARE(m_failed->count(), 1);
  }

  // The page address comes from the service: anything but a web page with
  // a host is never handed to the desktop, whatever host it names.
  void onlyWebAddressesAreOpened_data() {
    QTest::addColumn<QString>("redirect");
    QTest::newRow("local file") << "file:///etc/passwd";
    QTest::newRow("file with host") << "file://host/etc/passwd";
    QTest::newRow("script") << "javascript:alert(1)";
    QTest::newRow("script with host") << "javascript://host/%0Aalert(1)";
    QTest::newRow("other scheme with host") << "ftp://host/setup.sh";
    QTest::newRow("web without host") << "http:///page";
  }

  void onlyWebAddressesAreOpened() {
    QFETCH(QString, redirect);
    m_server->onRequest = [this, redirect](Request& r) {
      if (r.path == "/verify") TinyServer::reply(r.socket, "200 OK", verificationBody(redirect));
      if (r.path == "/status") TinyServer::startStream(r.socket);
    };
    QCOMPARE(startAndAccept(), QString());
    QTRY_COMPARE(m_server->requests.size(), 2);
    QVERIFY(opened.isEmpty());
  }

  void redirectCredentialsAnswerTheStatusChallenge() {
    const QString redirect =
        QStringLiteral("http://bob:p%40ss@127.0.0.1:%1/page").arg(QUrl(m_server->url("/")).port());
    int statusRequests = 0;
    m_server->onRequest = [&](Request& r) {
      if (r.path == "/verify") {
        TinyServer::reply(r.socket, "200 OK", verificationBody(redirect));
      } else if (r.path == "/status" && ++statusRequests == 1) {
        TinyServer::reply(r.socket, "401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"status\"",
                          "{}");
      } else {
        TinyServer::startStream(r.socket);
        r.socket->write("{\"statusCode\": 0}");
      }
    };
    QCOMPARE(startAndAccept(), QString());
    QTRY_COMPARE(m_succeeded->count(), 1);
    QCOMPARE(m_failed->count(), 0);
    const QByteArray auth = m_server->requests.last().head;
    QVERIFY2(auth.contains("Authorization: Basic " + QByteArray("bob:p@ss").toBase64()),
             auth.constData());
  }

  void silentServiceTimesOut() {
    m_verifier->setResponseTimeout(200);
    QCOMPARE(startAndAccept(), QString());  // the request is never answered
    QTRY_COMPARE(m_failed->count(), 1);
    QVERIFY(!m_verifier->isRequestRunning());
    QCOMPARE(m_verifier->state(), int(ExternalServiceVerification::Idle));
    QTRY_COMPARE(m_server->requests.first().socket->state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(m_failed->count(), 1);
  }

  void quietStatusStreamDoesNotTimeOut() {
    m_verifier->setResponseTimeout(200);
    QTcpSocket* stream = openStatusStream();
    QVERIFY(stream);
    // The user takes their time on the page: well past the response time.
    QTimer later;
    later.setSingleShot(true);
    QSignalSpy passed(&later, SIGNAL(timeout()));
    later.start(600);
    QVERIFY(passed.wait(ZentTest::kWaitMs));
    QCOMPARE(m_failed->count(), 0);
    QVERIFY(m_verifier->isRequestRunning());
    stream->write("{\"statusCode\": 0}");
    QTRY_COMPARE(m_succeeded->count(), 1);
  }

  void restartAbortsTheRunningRequest() {
    QCOMPARE(startAndAccept(), QString());  // held by the server
    QPointer<QTcpSocket> first = m_server->requests.first().socket;
    QPointer<Dialogs::MessageWindow> oldWait = m_verifier->waitWindow();
    m_verifier->start();
    QVERIFY(!m_verifier->isRequestRunning());
    QTRY_VERIFY(!first || first->state() == QAbstractSocket::UnconnectedState);
    QTRY_VERIFY(!oldWait);
    QCOMPARE(m_failed->count(), 0);
    QVERIFY(visibleMessage("Address Verification"));
    // The new round runs on its own.
    m_server->onRequest = [this](Request& r) {
      if (r.path == "/verify") TinyServer::reply(r.socket, "200 OK", verificationBody());
      if (r.path == "/status") {
        TinyServer::startStream(r.socket);
        r.socket->write("{\"statusCode\": 0}");
      }
    };
    QVERIFY(click("Address Verification", QDialogButtonBox::Yes));
    QTRY_COMPARE(m_succeeded->count(), 1);
    QCOMPARE(m_failed->count(), 0);
  }

  void destructionAbortsAndClosesWindows() {
    QCOMPARE(startAndAccept(), QString());
    QPointer<Dialogs::MessageWindow> wait = m_verifier->waitWindow();
    QPointer<QTcpSocket> socket = m_server->requests.first().socket;
    delete m_failed;
    m_failed = nullptr;
    delete m_verifier;
    m_verifier = nullptr;
    QTRY_VERIFY(!wait);
    QTRY_VERIFY(!socket || socket->state() == QAbstractSocket::UnconnectedState);
  }
};

ZENT_TEST_MAIN(TestSessionVerification, QApplication)
#include "tst_session_verification.moc"
