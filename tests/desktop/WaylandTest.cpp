// Every window of the suite as a native Wayland client of a real compositor
// (weston, headless): it stays connected (a window that sets a geometry
// against the state the compositor configured is disconnected with a
// protocol error: the child waits until the compositor has taken its frames
// after the first layout), lays out first at the size the compositor gave,
// and shows everything.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <memory>
#include <string>
#include <vector>

#include "DesktopSession.h"
#include "ProgramWindows.h"

namespace {

using desktoptest::Weston;

std::vector<std::string> WindowNames() {
    std::vector<std::string> names{"Menu"};
    for (const desktoptest::ProgramWindow& program : desktoptest::ProgramWindows)
        names.push_back(program.Name);
    return names;
}

// The value after `key ` on its line of the child's report.
QString Reported(const QString& report, const QString& key) {
    const QRegularExpression line("^" + key + " (.*)$", QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(report);
    return match.hasMatch() ? match.captured(1) : QString();
}

// A Wayland client's environment, with AddressSanitizer's full unwinder
// (ignored in a build without it): the leak that Mesa's EGL driver leaves at
// exit is suppressed by that library's name (lsan.supp), which only a stack
// unwound in full through the unloaded DRI driver reaches. It slows every
// allocation, so only these children have it.
QProcessEnvironment ChildEnvironment(const Weston& weston) {
    QProcessEnvironment environment = weston.ClientEnvironment();
    QStringList options = environment.value("ASAN_OPTIONS").split(':', Qt::SkipEmptyParts);
    options << "fast_unwind_on_malloc=0";
    environment.insert("ASAN_OPTIONS", options.join(':'));
    return environment;
}

class NativeWayland : public ::testing::TestWithParam<std::string> {
  public:
    static void SetUpTestSuite() {
        weston_ = std::make_unique<Weston>();
        if (!weston_->Start(&whyNot_)) weston_.reset();
    }
    static void TearDownTestSuite() { weston_.reset(); }

  protected:
    static std::unique_ptr<Weston> weston_;
    static QString whyNot_;
};

std::unique_ptr<Weston> NativeWayland::weston_;
QString NativeWayland::whyNot_;

TEST_P(NativeWayland, RunsConnectedAndLaysOutForTheConfiguredSize) {
    if (!weston_ && desktoptest::MissingToolFails())
        FAIL() << "no Wayland compositor under CI: " << whyNot_.toStdString();
    if (!weston_) GTEST_SKIP() << "no Wayland compositor: " << whyNot_.toStdString();
    const QString name = QString::fromStdString(GetParam());
    const QString dir = QStringLiteral(CORVALE_SHOT_DIR);
    QDir().mkpath(dir);
    const QString shot = dir + "/wayland-" + name + ".png";
    QFile::remove(shot);

    QProcess child;
    child.setProcessEnvironment(ChildEnvironment(*weston_));
    child.start(QCoreApplication::applicationFilePath(), {"--show-window", name, shot});
    // Nothing to do while it runs: it reports as soon as it is ready.
    child.closeWriteChannel();
    ASSERT_TRUE(child.waitForFinished(90'000)) << "did not end";
    const QString report = QString::fromLocal8Bit(child.readAllStandardOutput());
    const QString errors = QString::fromLocal8Bit(child.readAllStandardError());

    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << errors.toStdString();
    const QRegularExpression protocolError("protocol error|xdg_wm_base|wl_display|fatal",
                                           QRegularExpression::CaseInsensitiveOption);
    EXPECT_FALSE(errors.contains(protocolError)) << errors.toStdString();
    const QString size = Reported(report, "size");
    EXPECT_FALSE(size.isEmpty()) << report.toStdString();
    if (name != "Menu") {
        EXPECT_EQ(Reported(report, "first-layout"), size);
    }
    EXPECT_EQ(Reported(report, "cut-off"), QString()) << report.toStdString();
    EXPECT_TRUE(QFile::exists(shot));
}

INSTANTIATE_TEST_SUITE_P(Windows, NativeWayland, ::testing::ValuesIn(WindowNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
