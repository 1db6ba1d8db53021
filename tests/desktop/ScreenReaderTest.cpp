// Every window of the suite as a screen reader sees it over AT-SPI: each
// window runs in a child process with the accessibility bridge on; once it
// is ready its tree is read by tests/desktop/atspi_tree.py, the window is
// worked over AT-SPI (sliders moved, a button pressed), and the tree is read
// again until its pictures' descriptions follow; then the child ends.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "DesktopSession.h"
#include "DesktopWaits.h"
#include "ProgramWindows.h"

namespace {

const QSet<QString> kInteractiveRoles{"push button", "slider",        "radio button", "check box",
                                      "spin button", "toggle button", "combo box"};

QString Python() {
    return QFile::exists("/usr/bin/python3") ? QStringLiteral("/usr/bin/python3")
                                             : QStringLiteral("python3");
}

using testsupport::kGiveUpMs;

// How often a tree is read again while it is not yet what a test waits for.
constexpr int kReadAgainMs = 100;

// Why a screen reader's view cannot be read here, or empty when it can.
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

// Runs the tree walker for the process `pid` with `arguments`; what it
// printed, empty when it failed (no such application on the bus yet).
QByteArray RunWalker(qint64 pid, const QStringList& arguments = {}) {
    QProcess walker;
    walker.start(Python(), QStringList{QStringLiteral(CORVALE_DESKTOP_DIR "/atspi_tree.py"),
                                       QString::number(pid)} +
                               arguments);
    if (!walker.waitForFinished(testsupport::kGiveUpMs) || walker.exitCode() != 0) return {};
    return walker.readAllStandardOutput();
}

// Works the window over AT-SPI: every slider moved, and the button `press`
// (if any) pressed, so that the simulation changes what it shows.
void Poke(qint64 pid, const QString& press) {
    QStringList arguments{"--poke"};
    if (!press.isEmpty()) arguments << "--press" << press;
    RunWalker(pid, arguments);
}

// What to press in a window whose picture only changes when pushed (it has
// no slider that moves it).
QString ButtonThatMovesThePicture(const QString& window) {
    return window == "Dravik" ? QStringLiteral("Turn Force ON") : QString();
}

// The descriptions of the tree's pictures, in the tree's order.
QStringList PictureDescriptions(const QJsonArray& tree) {
    QStringList descriptions;
    for (const QJsonValue& value : tree)
        if (value.toObject()["role"].toString() == "image")
            descriptions << value.toObject()["description"].toString();
    return descriptions;
}

// The tree, read again on a short poll until `wanted` holds for it or the
// time-out ends; the last tree read (empty when none was).
QJsonArray ReadTreeUntil(qint64 pid, const std::function<bool(const QJsonArray&)>& wanted) {
    QJsonArray tree;
    desktoptest::PollUntil(
        [&] {
            tree = QJsonDocument::fromJson(RunWalker(pid)).array();
            return !tree.isEmpty() && wanted(tree);
        },
        [] { return true; }, kReadAgainMs);
    return tree;
}

// The first tree a screen reader can read whole: the window's bridge has
// registered and every picture has had its first description.
QJsonArray FirstTree(qint64 pid) {
    return ReadTreeUntil(
        pid, [](const QJsonArray& tree) { return !PictureDescriptions(tree).contains(QString()); });
}

// Whether the accessibility bus answers on the session bus.
bool BusAnswers() {
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    return bus && bus->isServiceRegistered("org.a11y.Bus");
}

// Waits for the child's "ready" line (ShowOneWindow.h).
bool WaitUntilReady(QProcess& child) {
    QElapsedTimer waited;
    waited.start();
    QByteArray said;
    while (!said.contains("ready\n") && waited.elapsed() < 2 * testsupport::kGiveUpMs) {
        if (child.state() != QProcess::Running) return false;
        child.waitForReadyRead(100);
        said += child.readAllStandardOutput();
    }
    return said.contains("ready\n") && !said.contains("not-ready");
}

std::vector<std::string> WindowNames() {
    std::vector<std::string> names{"Menu"};
    for (const desktoptest::ProgramWindow& program : desktoptest::ProgramWindows)
        names.push_back(program.Name);
    return names;
}

class ScreenReader : public ::testing::TestWithParam<std::string> {
  public:
    static void SetUpTestSuite() {
        whyNot_ = WhyNoScreenReader();
        if (!whyNot_.isEmpty()) return;
        bus_.start("/usr/libexec/at-spi-bus-launcher", {"--launch-immediately"});
        bus_.waitForStarted(testsupport::kGiveUpMs);
        // It names itself on the session bus once the accessibility bus runs.
        if (!desktoptest::PollUntil(
                BusAnswers, [] { return bus_.state() == QProcess::Running; }, 20))
            whyNot_ = "the accessibility bus did not start";
    }
    static void TearDownTestSuite() {
        bus_.terminate();
        bus_.waitForFinished(3000);
    }

  protected:
    static QString whyNot_;
    static QProcess bus_;
};

QString ScreenReader::whyNot_;
QProcess ScreenReader::bus_;

TEST_P(ScreenReader, NamesEveryControlAndDescribesEveryPicture) {
    if (!whyNot_.isEmpty() && desktoptest::MissingToolFails())
        FAIL() << "no screen reader's view under CI: " << whyNot_.toStdString();
    if (!whyNot_.isEmpty()) GTEST_SKIP() << "no screen reader's view: " << whyNot_.toStdString();
    const QString name = QString::fromStdString(GetParam());
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    environment.insert("QT_QPA_PLATFORM", "xcb");
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {"--show-window", name, QStringLiteral(CORVALE_SHOT_DIR "/a11y-") + name + ".png"});
    ASSERT_TRUE(child.waitForStarted(testsupport::kGiveUpMs));
    const bool ready = WaitUntilReady(child);
    const QJsonArray first = ready ? FirstTree(child.processId()) : QJsonArray();
    // Worked, a picture follows the simulation at its next description.
    QJsonArray second;
    if (!first.isEmpty() && name != "Menu") {
        Poke(child.processId(), ButtonThatMovesThePicture(name));
        second = ReadTreeUntil(child.processId(), [&](const QJsonArray& tree) {
            return PictureDescriptions(tree) != PictureDescriptions(first);
        });
    }
    child.closeWriteChannel();  // the child reports, saves its screenshot and ends
    EXPECT_TRUE(child.waitForFinished(testsupport::kGiveUpMs)) << "did not end";
    ASSERT_TRUE(ready) << "not ready: " << child.readAllStandardOutput().toStdString();
    ASSERT_FALSE(first.isEmpty()) << "no tree read";

    std::map<QString, int> names;
    int interactive = 0, pictures = 0, described = 0;
    std::vector<std::string> unnamed, focusableBoxes, mute;
    for (const QJsonValue& value : first) {
        const QJsonObject node = value.toObject();
        const QString role = node["role"].toString(), label = node["name"].toString();
        const QString description = node["description"].toString();
        if (kInteractiveRoles.contains(role)) {
            ++interactive;
            if (label.trimmed().isEmpty()) unnamed.push_back(role.toStdString());
            ++names[role + ": " + label];
        }
        if (role == "slider" && !description.contains(QRegularExpression("[0-9]")))
            mute.push_back(label.toStdString());
        if (role == "text" && (node["focusable"].toBool() || !node["readOnly"].toBool()))
            focusableBoxes.push_back(label.toStdString());
        if (role == "image") {
            ++pictures;
            if (!description.isEmpty() && !label.isEmpty()) ++described;
        }
    }
    std::vector<std::string> shared;
    for (const auto& [label, count] : names)
        if (count > 1) shared.push_back(label.toStdString());

    int repeated = 0;
    for (const auto& [label, count] : names)
        if (count > 1) repeated += count;
    // The figures of the window, for the record.
    std::printf(
        "%s: %d interactive controls, %d with a distinct name, %d of %d pictures "
        "described\n",
        qPrintable(name), interactive, interactive - int(unnamed.size()) - repeated, described,
        pictures);
    EXPECT_EQ(unnamed, std::vector<std::string>{}) << "controls without a name";
    EXPECT_EQ(shared, std::vector<std::string>{}) << "names shared by two controls";
    EXPECT_EQ(mute, std::vector<std::string>{}) << "sliders that do not say their value";
    EXPECT_EQ(focusableBoxes, std::vector<std::string>{})
        << "value boxes editable or in the Tab order";
    EXPECT_EQ(described, pictures);
    if (name != "Menu") {
        EXPECT_GT(pictures, 0);
        EXPECT_NE(PictureDescriptions(first), PictureDescriptions(second))
            << "no picture followed the simulation when it was worked";
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenReader, ::testing::ValuesIn(WindowNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
