// Every window of the suite as a screen reader sees it over AT-SPI: each
// window runs in a child process with the accessibility bridge on; its tree
// is read by tests/desktop/atspi_tree.py, the window is worked over AT-SPI
// (sliders moved, a button pressed), and the tree is read again.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QThread>
#include <map>
#include <string>
#include <vector>

#include "DesktopSession.h"
#include "ProgramWindows.h"

namespace {

const QSet<QString> kInteractiveRoles{"push button", "slider",        "radio button", "check box",
                                      "spin button", "toggle button", "combo box"};

QString Python() {
    return QFile::exists("/usr/bin/python3") ? QStringLiteral("/usr/bin/python3")
                                             : QStringLiteral("python3");
}

// Why a screen reader's view cannot be read here, or empty when it can.
QString WhyNoScreenReader() {
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return "no session bus (run under dbus-run-session)";
    if (QProcess::execute(Python(), {"-c", "import pyatspi"}) != 0)
        return "python3-pyatspi is not installed (scripts/install-deps installs it)";
    if (!QFile::exists("/usr/libexec/at-spi-bus-launcher"))
        return "at-spi2-core is not installed (scripts/install-deps installs it)";
    return {};
}

// Works the window over AT-SPI: every slider moved, and the button `press`
// (if any) pressed, so that the simulation changes what it shows.
void Poke(qint64 pid, const QString& press) {
    QStringList arguments{QStringLiteral(CORVALE_DESKTOP_DIR "/atspi_tree.py"),
                          QString::number(pid), "--poke"};
    if (!press.isEmpty()) arguments << "--press" << press;
    QProcess::execute(Python(), arguments);
}

// What to press in a window whose picture only changes when pushed (it has
// no slider that moves it).
QString ButtonThatMovesThePicture(const QString& window) {
    return window == "Dravik" ? QStringLiteral("Turn Force ON") : QString();
}

// The tree, read again for a few seconds while the window's bridge is not
// yet registered on a slow machine.
QJsonArray ReadTree(qint64 pid) {
    QJsonArray tree;
    for (int attempt = 0; attempt < 5 && tree.isEmpty(); ++attempt) {
        if (attempt > 0) QThread::msleep(1000);
        QProcess walker;
        walker.start(Python(),
                     {QStringLiteral(CORVALE_DESKTOP_DIR "/atspi_tree.py"), QString::number(pid)});
        walker.waitForFinished(30000);
        tree = QJsonDocument::fromJson(walker.readAllStandardOutput()).array();
    }
    return tree;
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
        bus_.waitForStarted(5000);
        QThread::msleep(1000);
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
    if (!whyNot_.isEmpty()) GTEST_SKIP() << "no screen reader's view: " << whyNot_.toStdString();
    const QString name = QString::fromStdString(GetParam());
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    environment.insert("QT_QPA_PLATFORM", "xcb");
    child.setProcessEnvironment(environment);
    child.start(
        QCoreApplication::applicationFilePath(),
        {"--show-window", name, "14", QStringLiteral(CORVALE_SHOT_DIR "/a11y-") + name + ".png"});
    ASSERT_TRUE(child.waitForStarted(5000));
    QThread::msleep(3500);
    const QJsonArray first = ReadTree(child.processId());
    Poke(child.processId(), ButtonThatMovesThePicture(name));
    QThread::msleep(2500);
    const QJsonArray second = ReadTree(child.processId());
    child.waitForFinished(30000);
    ASSERT_FALSE(first.isEmpty()) << "no tree read";

    std::map<QString, int> names;
    int interactive = 0, pictures = 0, described = 0;
    std::vector<std::string> unnamed, focusableBoxes, mute;
    QStringList firstDescriptions, secondDescriptions;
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
            firstDescriptions << description;
        }
    }
    for (const QJsonValue& value : second)
        if (value.toObject()["role"].toString() == "image")
            secondDescriptions << value.toObject()["description"].toString();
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
        EXPECT_NE(firstDescriptions, secondDescriptions)
            << "no picture followed the simulation when it was worked";
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenReader, ::testing::ValuesIn(WindowNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
