// `corvale FILE`: the program name found in a set-up, the demonstration
// started from the launcher's table with the file's absolute path, and a
// clear sentence for every file it cannot start.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "SetupLauncher.h"
#include "TestSupport.h"

namespace {

// An empty name means that no program was found, so files without a usable program line go through
// the same comparison as the good ones.
TEST(SetupScan, FindsTheFirstProgramLineAsTheReaderWouldReadIt) {
    struct Case {
        const char* what;
        QByteArray text;
        const char* name;
    };
    // The name is whatever follows the equals sign, trimmed at both ends: "  \tprogram \t=
    // Fenwold \t\n" gives "Fenwold". The key has to match as a whole, so "programs" and
    // "program-name" yield nothing. Blanks and shell characters inside the value stay in the name
    // as plain text.
    const Case cases[] = {
        {"a saved set-up", "# Corvale set-up\ncorvale-setup = 1\nprogram = Dravik\nend\n",
         "Dravik"},
        {"Windows line ends", "corvale-setup = 1\r\nprogram = Dravik\r\nend\r\n", "Dravik"},
        {"a byte order mark", "\xEF\xBB\xBFprogram = Zolkin\n", "Zolkin"},
        {"no spaces, tabs", "program=Kelvane\n", "Kelvane"},
        {"indented", "  \tprogram \t=  Fenwold \t\n", "Fenwold"},
        {"the last line, no line end", "seed = 1\nprogram = Galdony", "Galdony"},
        {"the first of two", "program = Ardenwick\nprogram = Dravik\n", "Ardenwick"},
        {"only in a comment", "# program = Dravik\n", ""},
        {"another key", "programs = Dravik\nprogram-name = Dravik\n", ""},
        {"no value", "program =\n", ""},
        {"no program line", "corvale-setup = 1\nseed = 1\nend\n", ""},
        {"empty", "", ""},
        {"a word of the shell", "program = $(touch hacked); Dravik\n", "$(touch hacked); Dravik"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(menu::ProgramNamedIn(c.text).toStdString(), c.name) << c.what;
}

// Each test runs from a fresh suite folder, as the installed command does.
class SetupLauncher : public ::testing::Test {
  protected:
    // The programs are addressed by paths such as "./Demo9-3-Dravik/Dravik", so the suite folder
    // must be the current one before a test body runs.
    void SetUp() override {
        ASSERT_TRUE(suite_.isValid() && elsewhere_.isValid());
        previous_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(suite_.path()));
    }
    // The current folder belongs to the whole process, so it is put back before the members, and
    // with them the temporary folders, are destroyed.
    void TearDown() override { QDir::setCurrent(previous_); }

    // The file is closed when `file` goes out of scope, so the text is on disk before a caller
    // uses the path. The checks are EXPECTs because an ASSERT cannot stand in a function that
    // returns a value.
    QString WriteSetup(const QString& name, const QByteArray& text) {
        const QString path = elsewhere_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    }
    // A named pipe in the other folder (made once).
    QString Fifo() {
        const QString path = elsewhere_.filePath("pipe.corvale");
        // mkfifo fails on an existing path, and the table of refused files calls this twice, for
        // the path and for the message.
        if (!QFileInfo::exists(path)) {
            EXPECT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        }
        return path;
    }
    // Starts the set-up's program, recording what would start or be said.
    bool Start(const QString& path) {
        // The starter given here launches nothing and reports success; it only notes the program,
        // its folder and the arguments.
        return menu::StartSetupProgram(
            path,
            [this](const QString& program, const QString& folder, const QStringList& arguments) {
                starts.push_back(program + " in " + folder + ": " + arguments.join(' '));
                return menu::StartResult{true, {}};
            },
            [this](const QString& text) { messages.push_back(text); });
    }
    // The path is taken from the current folder, which SetUp has made the suite folder. The copy
    // keeps the probe's permissions, so it can still be run.
    void PlaceProgram(const QString& relativePath) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(relativePath).path()));
        ASSERT_TRUE(QFile::copy(MENU_START_PROBE, relativePath));
    }

    // Set-ups lie outside the suite folder, so a test cannot pass by looking for them beside the
    // programs.
    QTemporaryDir suite_, elsewhere_;
    QString previous_;
    QStringList starts, messages;
};

TEST_F(SetupLauncher, StartsTheNamedProgramInItsFolderWithTheFilesAbsolutePath) {
    PlaceProgram("Demo9-3-Dravik/Dravik");
    const QString path = WriteSetup("lecture 3.corvale", "corvale-setup = 1\nprogram = Dravik\n");
    // The file given relative to the current folder, as on a command line.
    ASSERT_TRUE(Start(QDir().relativeFilePath(path)));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    EXPECT_EQ(starts, QStringList{"./Demo9-3-Dravik/Dravik in ./Demo9-3-Dravik/: " +
                                  QFileInfo(path).absoluteFilePath()});

    // Really started: in its folder, with the one argument as it was given.
    const QString log = suite_.filePath("probe.log");
    // The started program inherits the environment, so this must come before the start. The log's
    // path is absolute because the probe runs in another folder.
    qputenv("MENU_PROBE_LOG", log.toLocal8Bit());
    ASSERT_TRUE(menu::StartSetupProgram(path, menu::StartDetachedWith, [](const QString& text) {
        ADD_FAILURE() << text.toStdString();
    }));
    QString line;
    // The start does not wait for the detached program, so the log may be absent or empty at
    // first; it is read again until it holds a line.
    testsupport::RunEventsUntil([&] {
        QFile file(log);
        if (file.open(QIODevice::ReadOnly)) line = QString::fromLocal8Bit(file.readAll()).trimmed();
        return !line.isEmpty();
    });
    // The line holds folder, argument count and argument, split by tabs. The count of 1 shows that
    // the blank in "lecture 3.corvale" did not split the path. The folder is compared in canonical
    // form, as the temporary path may contain symbolic links.
    EXPECT_EQ(line, QFileInfo(suite_.path()).canonicalFilePath() + "/Demo9-3-Dravik\t1\t" +
                        QFileInfo(path).absoluteFilePath());
}

TEST_F(SetupLauncher, EveryFileItCannotStartIsSaidSoAndNothingStarts) {
    PlaceProgram("Demo9-3-Dravik/Dravik");
    // A long file whose program line comes too late to be looked at.
    QByteArray late(menu::kSetupScanBytes, '#');
    // With these 18 bytes in front and a line end after the filler, the program line begins at
    // offset kSetupScanBytes + 19, beyond the scanned part.
    late.insert(0, "corvale-setup = 1\n");
    late.append("\nprogram = Dravik\n");
    struct Case {
        const char* what;
        QString path;
        std::string message;
    };
    // Only Dravik is installed, so "dravik" fails on its letters alone and Zolkin on its absence.
    // The PNG bytes need their length of 10 spelled out, or the array would end before the first
    // zero byte.
    const Case cases[] = {
        {"no program line", WriteSetup("a.corvale", "corvale-setup = 1\nseed = 3\nend\n"),
         "a.corvale is not a Corvale set-up: it names no program (a line \"program = <name>\")."},
        {"not a set-up at all", WriteSetup("b.png", QByteArray("\x89PNG\r\n\x1A\n\0\0", 10)),
         "b.png is not a Corvale set-up: it names no program (a line \"program = <name>\")."},
        {"the program line past 64 kB", WriteSetup("c.corvale", late),
         "c.corvale is not a Corvale set-up: it names no program (a line \"program = <name>\")."},
        {"a name no demonstration has", WriteSetup("d.corvale", "program = Dravick\n"),
         "d.corvale is a set-up of \"Dravick\", which is not one of the demonstrations."},
        {"a name in other letters", WriteSetup("e.corvale", "program = dravik\n"),
         "e.corvale is a set-up of \"dravik\", which is not one of the demonstrations."},
        {"a path", WriteSetup("f.corvale", "program = Demo9-3-Dravik/Dravik\n"),
         "f.corvale is a set-up of \"Demo9-3-Dravik/Dravik\", which is not one of the "
         "demonstrations."},
        {"a command", WriteSetup("g.corvale", "program = /bin/sh -c 'touch x'\n"),
         "g.corvale is a set-up of \"/bin/sh -c 'touch x'\", which is not one of the "
         "demonstrations."},
        {"a listed program not installed", WriteSetup("h.corvale", "program = Zolkin\n"),
         "h.corvale is a set-up of Zolkin, but Zolkin cannot be found."},
        {"a folder", elsewhere_.path(),
         "Cannot open " + elsewhere_.path().toStdString() + ": it is a folder."},
        {"a pipe", Fifo(),
         "Cannot open " + Fifo().toStdString() + ": it is not a file but a device or a pipe."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the messages are cleared; the starts pile up over all cases for the check at the
        // end.
        messages.clear();
        EXPECT_FALSE(Start(c.path));
        // This has to stop the test on failure, since front() on an empty list is undefined.
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages.front().toStdString(), c.message);
    }
    // A file that is not there: the system's reason follows.
    messages.clear();
    EXPECT_FALSE(Start(elsewhere_.filePath("missing.corvale")));
    ASSERT_EQ(messages.size(), 1);
    // Only the beginning is compared, because the wording of the reason depends on the system.
    EXPECT_TRUE(
        messages.front().startsWith("Cannot open " + elsewhere_.filePath("missing.corvale")));
    EXPECT_TRUE(starts.isEmpty()) << starts.join('\n').toStdString();
}

}  // namespace
