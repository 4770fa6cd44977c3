// A start on an installation whose own files are damaged or missing: the
// program says what it found, in the user's language, and starts where it
// can.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <RAZ/Settings.h>

#include "Application.h"
#include "SceneDriver.h"
#include "TestSupport.h"
#include "Utils/AppPaths.h"
#include "Utils/SettingsKeys.h"
#include "dialogs/MessageWindow.h"
#include "libqml/utils/Style.h"

namespace {

// Nothing usable in the "C" locale: the interface speaks Spanish.
const bool g_environment = ZentTest::useTemporaryHome("zent-test-installation-", true);

Application* app() { return static_cast<Application*>(qApp); }

// The shipped tree, each entry a link to the shipped one, but for those
// named in `leftOut`.
bool linkTree(const QTemporaryDir& tree, const QStringList& leftOut) {
  const QDir shipped(qEnvironmentVariable("ZENT_DIST_DIR"));
  const auto entries = shipped.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  for (const QString& name : entries)
    if (!leftOut.contains(name) && !QFile::link(shipped.filePath(name), tree.filePath(name)))
      return false;
  return true;
}

struct Seen {
  QString title;
  QString text;
  QString button;
  QString placement;  // empty when over the sign-in window and owned by it
};

// Start-up messages open over the sign-in window, owned by it: made without
// an owner they would open under it.
QString placementOf(Dialogs::MessageWindow* m) {
  QWidget* login = app()->loginWindow();
  if (!login || !login->isVisible()) return QStringLiteral("no sign-in window shown");
  if (login->frameGeometry().topLeft() == QPoint(0, 0))
    return QStringLiteral("the sign-in window is at 0,0: placement unseen");
  if (m->parentWidget() != login) return m->windowTitle() + QStringLiteral(": not owned by it");
  return ZentTest::liesOver(m, login);
}

// The message windows on screen, closed once read.
QList<Seen> shownMessages() {
  QList<Seen> seen;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    auto* m = qobject_cast<Dialogs::MessageWindow*>(w);
    if (!m || !m->isVisible()) continue;
    QPushButton* ok = m->buttonBox()->button(QDialogButtonBox::Ok);
    seen << Seen{m->windowTitle(), m->messageLabel()->text(), ok ? ok->text() : QString(),
                 placementOf(m)};
    m->close();
  }
  return seen;
}

}  // namespace

class TestAppInstallation : public QObject {
  Q_OBJECT

 private:
  QML::Style* m_style = nullptr;

 private slots:
  void initTestCase() {
    QVERIFY(g_environment);
    m_style = new QML::Style(nullptr);
  }

  void cleanupTestCase() {
    AppPaths::setExecutableDirOverride(QString());
    delete m_style;
  }

  // No theme at all ends the start with a message all in the user's
  // language, its button too.
  void aMissingThemeIsSaidInTheUsersLanguage() {
    QTemporaryDir tree;
    QVERIFY(linkTree(tree, {"themes"}));
    AppPaths::setExecutableDirOverride(tree.path());
    Seen seen;
    ZentTest::answerNextMessage(QDialogButtonBox::Ok, [&seen](Dialogs::MessageWindow* m) {
      seen = Seen{m->windowTitle(), m->messageLabel()->text(),
                  m->buttonBox()->button(QDialogButtonBox::Ok)->text(), QString()};
    });
    const bool ok = app()->initialize();
    ZentTest::installStrictMessageHandler();
    QVERIFY(!ok);
    QCOMPARE(seen.title, QString("Zent: Error al cargar el tema"));
    QVERIFY2(seen.text.startsWith(QString::fromUtf8("No se encontró el tema predeterminado.")),
             qPrintable(seen.text));
    QCOMPARE(seen.button, QString("Aceptar"));
  }

  // A branding file that is no text, and no installation settings file: the
  // program starts under its built-in names and says both.
  void damagedInstallationFilesAreSaid() {
    QTemporaryDir tree;
    QVERIFY(linkTree(tree, {"application_name.txt", "settings"}));
    QVERIFY(QDir(tree.path()).mkdir("settings"));
    QFile branding(tree.filePath("application_name.txt"));
    QVERIFY(branding.open(QIODevice::WriteOnly));
    QByteArray binary;
    for (int i = 0; i < 4096; ++i) binary += char((i * 37) % 256);
    branding.write(binary);
    branding.close();
    AppPaths::setExecutableDirOverride(tree.path());

    const bool ok = app()->initialize();
    ZentTest::installStrictMessageHandler();
    QVERIFY(ok);
    QCOMPARE(QCoreApplication::applicationName(), QString("VOV Quorvel"));
    QTRY_VERIFY(!QApplication::topLevelWidgets().isEmpty());
    QMap<QString, Seen> seen;
    for (const Seen& s : shownMessages()) seen.insert(s.title, s);
    QCOMPARE(seen.keys(), (QStringList{"Configuración", QString::fromUtf8("Instalación")}));
    QCOMPARE(seen.value(QString::fromUtf8("Instalación")).text,
             QString::fromUtf8("El archivo %1, que da nombre al programa, no es texto: el programa "
                               "se ejecuta con su nombre integrado, VOV Quorvel, y con la "
                               "configuración guardada bajo ese nombre. Reinstalar el cliente "
                               "restaura el archivo.")
                 .arg(QDir::toNativeSeparators(branding.fileName())));
    const QString missing =
        QDir::toNativeSeparators(tree.filePath("settings/application_setting.ini"));
    QVERIFY2(seen.value("Configuración")
                 .text.startsWith(
                     QString::fromUtf8("Falta el archivo de configuración de la instalación %1: ")
                         .arg(missing)),
             qPrintable(seen.value("Configuración").text));
    for (const Seen& s : seen) {
      QCOMPARE(s.button, QString("Aceptar"));
      QVERIFY2(s.placement.isEmpty(), qPrintable(s.placement));
    }
  }

  // A branding file that is missing or names nothing switches to the
  // built-in names (and another data folder), and a binary installation
  // settings file is not copied into the user's settings: each is said.
  void namesAndSettingsFromADamagedInstallationAreSaid_data() {
    QTest::addColumn<QByteArray>("branding");  // empty: no file
    QTest::addColumn<bool>("binarySettings");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("said");
    QTest::newRow("no branding file")
        << QByteArray() << false << QString::fromUtf8("Instalación")
        << QString::fromUtf8(
               "El archivo %1, que da nombre al programa, falta o no se puede leer: el "
               "programa se ejecuta con su nombre integrado, VOV Quorvel, y con la "
               "configuración y las cuentas guardadas bajo ese nombre. Reinstalar el "
               "cliente restaura el archivo.");
    QTest::newRow("an empty branding file")
        << QByteArray(" \n\n") << false << QString::fromUtf8("Instalación")
        << QString::fromUtf8(
               "El archivo %1, que da nombre al programa, no nombra ninguna "
               "aplicación: el programa se ejecuta con su nombre integrado, VOV "
               "Quorvel, y con la configuración y las cuentas guardadas bajo ese "
               "nombre. Reinstalar el cliente restaura el archivo.");
    QTest::newRow("a binary installation settings file")
        << QByteArray("Seeded Zent\nSeeded Org\n") << true << QString::fromUtf8("Configuración")
        << QString::fromUtf8(
               "El archivo de configuración de la instalación %1 no es un archivo de "
               "configuración: no se copió a su configuración, y se usan los valores "
               "predeterminados del programa. Al volver a instalar el cliente se "
               "restaura.");
  }
  void namesAndSettingsFromADamagedInstallationAreSaid() {
    QFETCH(QByteArray, branding);
    QFETCH(bool, binarySettings);
    QFETCH(QString, title);
    QFETCH(QString, said);
    QTemporaryDir tree;
    QVERIFY(linkTree(tree, {"application_name.txt", "settings"}));
    QVERIFY(QDir(tree.path()).mkdir("settings"));
    const QString install = tree.filePath("settings/application_setting.ini");
    QVERIFY(QFile::copy(
        QDir(qEnvironmentVariable("ZENT_DIST_DIR")).filePath("settings/application_setting.ini"),
        install));
    if (binarySettings) {
      QByteArray binary;
      for (int i = 0; i < 4096; ++i) binary += char((i * 37) % 256);
      QVERIFY(ZentTest::writeFile(install, binary));
    }
    const QString brandingFile = tree.filePath("application_name.txt");
    if (!branding.isEmpty()) QVERIFY(ZentTest::writeFile(brandingFile, branding));
    AppPaths::setExecutableDirOverride(tree.path());

    const bool ok = app()->initialize();
    ZentTest::installStrictMessageHandler();
    QVERIFY(ok);
    QTRY_VERIFY(!QApplication::topLevelWidgets().isEmpty());
    QMap<QString, Seen> seen;
    for (const Seen& s : shownMessages()) seen.insert(s.title, s);
    QVERIFY2(seen.contains(title), qPrintable(QStringList(seen.keys()).join(", ")));
    QCOMPARE(seen.value(title).text,
             said.arg(QDir::toNativeSeparators(binarySettings ? install : brandingFile)));
    if (binarySettings) {
      QCOMPARE(QCoreApplication::applicationName(), QString("Seeded Zent"));
      // The user's settings are the program's own, not the binary.
      QVERIFY(
          !ZentTest::readFile(RAZ::Settings::filePath(RAZ::Settings::Application)).contains('\0'));
    } else {
      QCOMPARE(QCoreApplication::applicationName(), QString("VOV Quorvel"));
    }
  }

  // Crash reporting without one of its programs, a theme whose description
  // is missing or damaged: the program starts and says each, in the user's
  // language, over the sign-in window.
  void crashProgramsAndTheThemeDescriptionAreSaid_data() {
    QTest::addColumn<QString>("leftOut");
    QTest::addColumn<QByteArray>("description");  // the theme's; empty: none
    QTest::addColumn<QString>("said");
    const QString crash = QString::fromUtf8(
        "La notificación de fallos no está disponible: faltan estas partes del programa. Al "
        "volver a instalar el cliente se restauran.\n%1");
    QTest::newRow("no crash reporter") << "crashreporter" << QByteArray() << crash;
    QTest::newRow("no crash service") << "ZentCrashService" << QByteArray() << crash;
    QTest::newRow("a damaged theme description")
        << "themes" << QByteArray("<theme name=\"default\"><description>")
        << QString::fromUtf8(
               "La descripción del tema %1 está dañada y no se lee: el tema se "
               "muestra con el nombre de su carpeta. Al volver a instalar el cliente "
               "se restaura el archivo.");
    QTest::newRow("no theme description")
        << "themes" << QByteArray()
        << QString::fromUtf8(
               "Falta la descripción del tema %1: el tema se muestra con el nombre "
               "de su carpeta. Al volver a instalar el cliente se restaura el "
               "archivo.");
  }
  void crashProgramsAndTheThemeDescriptionAreSaid() {
    QFETCH(QString, leftOut);
    QFETCH(QByteArray, description);
    QFETCH(QString, said);
    // What is said missing or damaged.
    const QString file = leftOut == "themes" ? "themes/default/description.xml" : leftOut;
    QTemporaryDir tree;
    QVERIFY(linkTree(tree, {leftOut}));
    if (leftOut == "themes") {
      QVERIFY(QDir(tree.path()).mkpath("themes/default"));
      // A copy: the theme's folder is where its package lies after links.
      QVERIFY(QFile::copy(
          QDir(qEnvironmentVariable("ZENT_DIST_DIR")).filePath("themes/default/resources.rcc"),
          tree.filePath("themes/default/resources.rcc")));
      if (!description.isEmpty()) QVERIFY(ZentTest::writeFile(tree.filePath(file), description));
    }
    AppPaths::setExecutableDirOverride(tree.path());
    const bool ok = app()->initialize();
    ZentTest::installStrictMessageHandler();
    QVERIFY(ok);
    QTRY_VERIFY(!QApplication::topLevelWidgets().isEmpty());
    QStringList texts;
    for (const Seen& s : shownMessages()) {
      if (s.title != QString::fromUtf8("Instalación")) continue;
      texts << s.text;
      QCOMPARE(s.button, QString("Aceptar"));
      QVERIFY2(s.placement.isEmpty(), qPrintable(s.placement));
    }
    QCOMPARE(texts, QStringList{said.arg(QDir::toNativeSeparators(tree.filePath(file)))});
  }

  // What is no file in the place of the application settings' lock: moved
  // aside, the start goes on, and it is said in the user's language over
  // the sign-in window.
  void whatIsNoFileInTheSettingsLockIsMovedAsideAndSaid_data() {
    ZentTest::addNotAFileRows({"pipe", "zero"});
  }
  void whatIsNoFileInTheSettingsLockIsMovedAsideAndSaid() {
    QFETCH(QString, kind);
    AppPaths::setExecutableDirOverride(qEnvironmentVariable("ZENT_DIST_DIR"));
    // A first start makes the data folder; the second finds the lock's place taken.
    QVERIFY(app()->initialize());
    ZentTest::installStrictMessageHandler();
    shownMessages();
    const QString lock =
        RAZ::Settings::path(RAZ::Settings::Application) + "/application_setting.ini.lock";
    QFile::remove(lock);
    REQUIRE(ZentTest::makeNotAFile(lock, kind));
    bool ok = false;
    {
      const ZentTest::Watchdog watchdog;
      ok = app()->initialize();
      // The first save of the settings, as a change at start makes it.
      RAZ::Settings(RAZ::Settings::Application).setValue("test/saved", true);
    }
    ZentTest::installStrictMessageHandler();
    QVERIFY(ok);
    REQUIRE(ZentTest::notAFileMovedAside(lock, kind));
    QTRY_VERIFY(!QApplication::topLevelWidgets().isEmpty());
    QStringList texts;
    for (const Seen& s : shownMessages()) {
      texts << s.title + ": " + s.text;
      QVERIFY2(s.placement.isEmpty(), qPrintable(s.placement));
    }
    const QString said =
        QString::fromUtf8(
            "Configuración: Donde el programa guarda sus propios archivos se "
            "encontró algo que no es un archivo (una tubería, un dispositivo, una "
            "carpeta o un enlace a uno de ellos). Se movió a un lado, y el programa "
            "continúa sin ello:\n%1, movido a %1.notafile")
            .arg(QDir::toNativeSeparators(lock));
    QVERIFY2(texts.contains(said), qPrintable(texts.join("\n")));
    QVERIFY(QFile::remove(lock + ".notafile"));
  }

  // The settings folder one level up from the program is a whole
  // installation: its defaults are read there and no file is said missing.
  void settingsFolderOneLevelUpIsNoDamage() {
    QTemporaryDir root;
    QTemporaryDir tree(root.filePath("program-XXXXXX"));
    QVERIFY(tree.isValid());
    QVERIFY(linkTree(tree, {"settings"}));
    QVERIFY(QFile::link(QDir(qEnvironmentVariable("ZENT_DIST_DIR")).filePath("settings"),
                        root.filePath("settings")));
    AppPaths::setExecutableDirOverride(tree.path());
    QVERIFY(AppPaths::installSettingsDir().endsWith("/../settings/"));

    const bool ok = app()->initialize();
    ZentTest::installStrictMessageHandler();
    QVERIFY(ok);
    // The sign-in server comes from the installation's file only.
    QVERIFY(!RAZ::Settings(RAZ::Settings::Installation)
                 .value(Utils::SettingsKey::DmUrl)
                 .toString()
                 .isEmpty());
    QTRY_VERIFY(!QApplication::topLevelWidgets().isEmpty());
    QStringList titles;
    for (const Seen& s : shownMessages()) titles << s.title;
    QVERIFY2(!titles.contains(QString::fromUtf8("Configuración")), qPrintable(titles.join(", ")));
  }
};

ZENT_TEST_MAIN(TestAppInstallation, Application)
#include "tst_app_installation.moc"
