// `corvale FILE` on a real desktop (an Xvfb of its own with openbox): the
// launcher, run as the installed command runs it (from the suite folder, with
// the file's path), starts the program the set-up names, and that program's
// window shows what the set-up says. The window is read as a screen reader
// reads it, over AT-SPI on a session bus of its own (tests/desktop/
// atspi_tree.py): nothing is added to the programs for the test. The set-up is
// Dravik's own, paused and with another impulse length.
#include <gtest/gtest.h>
#include <signal.h>

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

#include "DesktopSession.h"
#include "DesktopWaits.h"
#include "SetupFile.h"
#include "Widgets.h"
#include "dravik/Program.h"

namespace {

constexpr int kSkipped = 77;  // the exit status CTest reads as "skipped"

QString Python() {
    return QFile::exists("/usr/bin/python3") ? QStringLiteral("/usr/bin/python3")
                                             : QStringLiteral("python3");
}

// Why the window cannot be read here, or empty when it can.
QString WhyNoScreenReader() {
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return "no session bus (run under dbus-run-session; dbus-daemon installs it)";
    if (QProcess::execute(Python(), {"-c",
                                     "import gi; gi.require_version('Atspi', '2.0'); "
                                     "from gi.repository import Atspi, Gio"}) != 0)
        return "python3-pyatspi is not installed (scripts/install-deps installs it)";
    if (!QFile::exists("/usr/libexec/at-spi-bus-launcher"))
        return "at-spi2-core is not installed (scripts/install-deps installs it)";
    return {};
}

// The process running `program` (its executable's path), or 0.
qint64 ProcessRunning(const QString& program) {
    const QString wanted = QFileInfo(program).canonicalFilePath();
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (number && QFileInfo("/proc/" + entry + "/exe").symLinkTarget() == wanted) return pid;
    }
    return 0;
}

// The shown part of the window of process `pid` as a screen reader reads it,
// empty while it cannot be read yet.
QJsonArray ShownTree(qint64 pid) {
    QProcess walker;
    walker.start(Python(),
                 {QStringLiteral(CORVALE_DESKTOP_DIR "/atspi_tree.py"), QString::number(pid)});
    if (!walker.waitForFinished(testsupport::kGiveUpMs) || walker.exitCode() != 0) return {};
    return QJsonDocument::fromJson(walker.readAllStandardOutput()).array();
}

// Whether the tree has a node of `role` named `name` (any name when null)
// whose description starts with `descriptionStart`.
bool HasNode(const QJsonArray& tree, const QString& role, const QString& name,
             const QString& descriptionStart = {}) {
    for (const QJsonValue& value : tree) {
        const QJsonObject node = value.toObject();
        if (node["role"].toString() == role &&
            (name.isNull() || node["name"].toString().trimmed() == name) &&
            node["description"].toString().startsWith(descriptionStart))
            return true;
    }
    return false;
}

// Dravik's set-up as it starts, paused and with another impulse length:
// every control of its table is in it, whatever the table holds.
std::string DravikSetup(std::string* impulseSteps) {
    const std::unique_ptr<shell::DemoWindow> window = dravik::MakeMainWindow();
    shell::Setup setup = window->CurrentSetup();
    setup.Paused = true;
    for (shell::SetupEntry& entry : setup.Controls) {
        if (entry.Key != "impulse-length") continue;
        entry.Value = entry.Value == "1700" ? "2300" : "1700";
        *impulseSteps = entry.Value;
    }
    return shell::WriteSetup(setup);
}

TEST(SetupFileOnTheDesktop, CorvaleFileStartsItsProgramShowingTheSetup) {
    const QString why = WhyNoScreenReader();
    if (!why.isEmpty() && desktoptest::MissingToolFails())
        FAIL() << "the window cannot be read under CI: " << why.toStdString();
    if (!why.isEmpty()) GTEST_SKIP() << "the window cannot be read: " << why.toStdString();
    QProcess bus;
    bus.start("/usr/libexec/at-spi-bus-launcher", {"--launch-immediately"});
    ASSERT_TRUE(desktoptest::PollUntil(
        [] {
            QDBusConnectionInterface* session = QDBusConnection::sessionBus().interface();
            return session && session->isServiceRegistered("org.a11y.Bus");
        },
        [&] { return bus.state() != QProcess::NotRunning; }, 20))
        << "the accessibility bus did not start";

    // The suite folder as installed: Dravik in its folder (a copy, so that
    // its process is told from any other Dravik running).
    QTemporaryDir suite, lectures;
    const QString dravik = suite.filePath("Demo9-3-Dravik/Dravik");
    ASSERT_TRUE(QDir().mkpath(suite.filePath("Demo9-3-Dravik")));
    ASSERT_TRUE(QFile::copy(CORVALE_DRAVIK, dravik));
    std::string steps;
    const std::string text = DravikSetup(&steps);
    ASSERT_FALSE(steps.empty()) << "Dravik has no control impulse-length:\n" << text;
    const QString path = lectures.filePath("long impulse.corvale");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), qint64(text.size()));
    file.close();

    QProcess launcher;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    environment.insert("QT_QPA_PLATFORM", "xcb");
    // The texts read below are the English ones, whatever the test's locale.
    environment.insert("LANGUAGE", "en");
    launcher.setProcessEnvironment(environment);
    launcher.setWorkingDirectory(suite.path());
    launcher.setProcessChannelMode(QProcess::ForwardedChannels);
    launcher.start(CORVALE_MENU, {path});
    ASSERT_TRUE(launcher.waitForFinished(testsupport::kGiveUpMs)) << "the launcher did not end";
    EXPECT_EQ(launcher.exitCode(), 0);

    qint64 pid = 0;
    ASSERT_TRUE(desktoptest::PollUntil([&] { return (pid = ProcessRunning(dravik)) != 0; },
                                       [] { return true; }, 20))
        << "Dravik was not started";
    // Paused (the state mark says so) at the file's impulse length (its box's
    // description gives the steps), once the set-up has been opened.
    QJsonArray tree;
    const bool shown = desktoptest::PollUntil(
        [&] {
            tree = ShownTree(pid);
            return HasNode(tree, "label", "Paused") &&
                   HasNode(tree, "spin button", {}, QString::fromStdString(steps) + " steps");
        },
        [&] { return QFile::exists("/proc/" + QString::number(pid)); }, 100);
    ::kill(pid_t(pid), SIGTERM);
    desktoptest::PollUntil([&] { return !QFile::exists("/proc/" + QString::number(pid)); },
                           [] { return true; }, 20);
    bus.terminate();
    bus.waitForFinished(3000);
    EXPECT_TRUE(shown) << "Dravik does not show the set-up; its window as read:\n"
                       << QJsonDocument(tree).toJson().toStdString();
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    QProcess xServer, windowManager;
    QString why;
    int result = 0;
    if (!desktoptest::StartXServer(xServer, &why) ||
        !desktoptest::StartWindowManager(windowManager, "openbox", &why)) {
        std::fprintf(stderr, "%s: %s\n",
                     desktoptest::MissingToolFails() ? "Failed under CI" : "Skipped",
                     qPrintable(why));
        result = desktoptest::MissingToolFails() ? 1 : kSkipped;
    } else {
        QApplication app(argc, argv);
        shell::InitApplication(app);
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    for (QProcess* server : {&windowManager, &xServer}) {
        if (server->state() == QProcess::NotRunning) continue;
        server->terminate();
        server->waitForFinished(3000);
    }
    return result;
}
