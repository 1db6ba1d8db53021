// Number formats, rounding, angled text, screen scaling and the About and
// Instructions windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

#include "AboutBox.h"
#include "Canvas.h"
#include "Colors.h"
#include "Controls.h"
#include "DesignScale.h"
#include "DesktopScale.h"
#include "InstructForm.h"
#include "NumberFormat.h"
#include "TestSupport.h"
#include "Translations.h"
#include "Widgets.h"

using namespace shell;

TEST(NumberFormat, RoundsHalvesToEvenAndFormatsLikePrintf) {
    // Values exactly halfway go to the even neighbour, so 1.5 and 2.5 both give 2; 2.4999 and
    // 2.5001 show that anything off the half goes to the nearest. A double can still hold 1e15 +
    // 0.5 exactly, so the last pair is a true half as well, and 1e15 is its even neighbour.
    const std::pair<double, double> rounding[] = {
        {0.5, 0},    {1.5, 2},    {2.5, 2},    {-0.5, 0}, {-1.5, -2},        {-2.5, -2},
        {2.4999, 2}, {2.5001, 3}, {-7.63, -8}, {7.63, 8}, {1e15 + 0.5, 1e15}};
    for (auto [v, r] : rounding) EXPECT_EQ(RoundHalfEven(v), r) << v;
    // The width counts every character, sign and point included, and is filled with spaces on the
    // left: 0.00 has four, so three spaces make up the seven.
    EXPECT_EQ(Format("%7.2f", 0.0), "   0.00");
    EXPECT_EQ(Format("%7.2f", -15.0), " -15.00");
    EXPECT_EQ(Format("%6.2f", 0.25), "  0.25");
    EXPECT_EQ(Format("%8d", 42), "      42");
}

// Converting a double that int cannot hold is undefined in C++, so large values must be limited
// before the conversion. Infinity goes to the limit of its sign, and a NaN, which has no side to
// go to, becomes 0. Ordinary halves go to the even number, as with RoundHalfEven.
TEST(NumberFormat, ToPixelClampsHugeAndNonFiniteValues) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(ToPixel(2.5), 2);
    EXPECT_EQ(ToPixel(-3.5), -4);
    EXPECT_EQ(ToPixel(1e300), static_cast<int>(kPixelLimit));
    EXPECT_EQ(ToPixel(-inf), -static_cast<int>(kPixelLimit));
    EXPECT_EQ(ToPixel(nan), 0);
}

TEST(Colours, StoreRedInTheLowByte) {
    EXPECT_EQ(clRed, 0x0000FFu);
    EXPECT_EQ(clBlue, 0xFF0000u);
    EXPECT_EQ(ToQColor(clMoneyGreen), QColor(192, 220, 192));
    EXPECT_EQ(ToQColor(clOlive), QColor(128, 128, 0));
    // Red 166 and blue 240 differ here, so swapped bytes would show. The money green above has 192
    // for both and would look the same either way round.
    EXPECT_EQ(FromQColor(QColor(166, 202, 240)), clSkyBlue);
}

namespace {
// A new QImage holds undefined pixels, so it must be filled before two of them can be compared or
// searched for ink.
QImage Blank() {
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}
// The smallest rectangle around all pixels darker than middle grey. The pale edges that smoothing
// puts around letters are left out. Starting from an empty rectangle, the union with the first
// dark pixel is that pixel, and an image without ink gives an empty rectangle.
QRect InkBounds(const QImage& image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) bounds |= QRect(x, y, 1, 1);
    return bounds;
}
}  // namespace

// The angle counts in tenths of a degree, so 900 is a quarter turn.
TEST(AngleText, ZeroIsHorizontalAndNineHundredRunsUpwards) {
    const QFont font = PixelFont("Arial", 16);
    QImage plain = Blank(), angled0 = Blank(), angled90 = Blank();
    {
        // Each painter has a block of its own, so that it has finished with its image before that
        // image is compared.
        QPainter p(&plain);
        p.setFont(font);
        TextOut(p, 40, 100, "Decibels");
    }
    {
        QPainter p(&angled0);
        p.setFont(font);
        AngleTextOut(p, 40, 100, 0, "Decibels");
    }
    EXPECT_EQ(plain, angled0);
    {
        QPainter p(&angled90);
        p.setFont(font);
        p.setPen(Qt::black);
        AngleTextOut(p, 40, 150, 900, "Decibels");
        // After the angled write the painter writes horizontally again.
        EXPECT_EQ(p.font(), font);
        EXPECT_TRUE(p.transform().isIdentity());
    }
    const QRect flat = InkBounds(plain);
    const QRect turned = InkBounds(angled90);
    EXPECT_GT(flat.width(), flat.height());
    EXPECT_GT(turned.height(), turned.width());
    // The text runs upwards from (40, 150) and lies to the right of x = 40.
    EXPECT_LE(turned.bottom(), 150);
    EXPECT_GE(turned.left(), 40);
    // Turned letters are drawn on the pixel grid afresh, so length and height may differ by a
    // pixel or two.
    EXPECT_NEAR(turned.height(), flat.width(), 2);
}

TEST(ScaleDesign, ScalesGeometryFontsAndGapsFromTheDesignEveryTime) {
    QWidget form;
    form.setGeometry(0, 0, 800, 400);
    form.setFont(PixelFont("Arial", 10));
    auto* child = new QPushButton("x", &form);
    child->setGeometry(10, 20, 30, 41);
    // The label sits inside the button and sets no font, so it shows whether a scaled font also
    // reaches widgets that inherit theirs.
    auto* inherits = new QLabel("y", child);
    inherits->setGeometry(1, 1, 5, 5);
    auto* group = new QWidget(&form);
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(6);
    ScaleDesign(&form, 1.5);
    // The height is 41 * 1.5 = 61.5, rounded to 62; the other numbers come out whole.
    EXPECT_EQ(child->geometry(), QRect(15, 30, 45, 62));
    EXPECT_EQ(form.size(), QSize(1200, 600));
    EXPECT_EQ(form.font().pixelSize(), 15);
    EXPECT_EQ(child->font().pixelSize(), 15);
    EXPECT_EQ(inherits->font().pixelSize(), 15);
    EXPECT_EQ(layout->spacing(), 9);
    // Asked of a label two levels down, the scale is still the one given to the form.
    EXPECT_EQ(DesignScaleOf(inherits), 1.5);
    // Again at another scale: from the design, not from what the last one made.
    ScaleDesign(&form, 2.0, /*sizeForm=*/false);
    // 30 * 2 = 60. Scaling the 45 left by the first call would have given 90.
    EXPECT_EQ(child->geometry(), QRect(20, 40, 60, 82));
    // With sizeForm false the contents are scaled but the form keeps its size from the first call.
    EXPECT_EQ(form.size(), QSize(1200, 600));
    EXPECT_EQ(inherits->font().pixelSize(), 20);
    EXPECT_EQ(layout->contentsMargins(), QMargins(8, 8, 8, 8));
    ScaleDesign(&form, 1.0);
    // Back at 1.0 the height is 41 again, so the rounding to 62 has left no trace.
    EXPECT_EQ(child->geometry(), QRect(10, 20, 30, 41));
    EXPECT_EQ(inherits->font().pixelSize(), 10);
}

TEST(DesignScale, FitsNeverBelowTheDesignAndDpiTurnsIntoQuarterSteps) {
    EXPECT_EQ(FitScale(1920, 1280), 1.5);
    EXPECT_EQ(FitScale(1024, 1280), 1.0);
    EXPECT_EQ(FitScale(0, 1280), 1.0);
    // The width would allow 3840 / 1280 = 3 but the height only 2160 / 800 = 2.7; the smaller is
    // taken so that both fit.
    EXPECT_EQ(FitScale(QSize(3840, 2160), QSize(1280, 800)), 2.7);
    EXPECT_EQ(FitScale(QSize(1024, 768), QSize(1280, 800)), 1.0);
    EXPECT_EQ(ScaleForDpi(96), 1.0);
    EXPECT_EQ(ScaleForDpi(0), 1.0);
    // 96 dpi counts as 1, so 120 / 96 = 1.25. A dpi of 0 gives 1, and huge values stop at 4.
    EXPECT_EQ(ScaleForDpi(120), 1.25);
    EXPECT_EQ(ScaleForDpi(144), 1.5);
    EXPECT_EQ(ScaleForDpi(192), 2.0);
    EXPECT_EQ(ScaleForDpi(1e9), 4.0);
}

TEST(InstructForm, PlacementShowsAPageBelowTheMiddleOfTheWorkArea) {
    // The width is two thirds of the area, 853 of 1280, and centred. The height is three fifths,
    // 462 of 770, which leaves 205 above and 103 below, about two to one. In the second case the
    // area's corner is added: half of 1001 - 667 is 167, and 10 more gives 177.
    EXPECT_EQ(TInstructForm::Placement(QRect(0, 0, 1280, 770)), QRect(214, 205, 853, 462));
    EXPECT_EQ(TInstructForm::Placement(QRect(10, 20, 1001, 301)), QRect(177, 100, 667, 180));
}

TEST(InstructForm, IsReadOnlyWithAnAlwaysVisibleScrollBar) {
    QWidget main;
    // Declared after its parent, the form is destroyed first and takes itself off the parent's
    // list, so the parent does not delete an object that lives on the stack.
    TInstructForm form(&main);
    EXPECT_TRUE(form.InstructMemo->isReadOnly());
    EXPECT_EQ(form.InstructMemo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(form.windowTitle(), "Instructions");
    // A dialog of its main window, which keeps it above that window only.
    EXPECT_EQ(form.windowType(), Qt::Dialog);
    EXPECT_EQ(form.parentWidget(), &main);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST(AboutBox, ShowsItsValuesAndOpensCentredOnTheMainWindow) {
    QWidget main;
    main.setGeometry(100, 50, 900, 700);
    main.show();
    TAboutBox about({"Morrowfen Demonstration", "Morrowfen", "1.10", "10/11/2009"}, &main);
    EXPECT_EQ(about.windowTitle(), "About");
    EXPECT_EQ(about.size(), QSize(400, 211));
    EXPECT_EQ(about.TitleLabel->text(), "Morrowfen Demonstration");
    EXPECT_EQ(about.ProgramValue->text(), "Morrowfen");
    EXPECT_EQ(about.VersionValue->text(), "1.10");
    EXPECT_EQ(about.DateValue->text(), "10/11/2009");
    QPoint centre;
    // ShowCentred returns only when the window has closed, so the measuring and the closing are
    // queued beforehand and run from inside that call. Without the close the test would hang.
    QTimer::singleShot(0, &about, [&] {
        centre = about.frameGeometry().center();
        testsupport::SaveScreenshot(about, "about");
        about.close();
    });
    about.ShowCentred();
    // The sum of the horizontal and vertical distances; the few pixels allow for halves lost in
    // centring.
    EXPECT_LE((centre - main.frameGeometry().center()).manhattanLength(), 3);
}

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
  public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        // False passes the event on, so the widget still paints as usual while being counted.
        return false;
    }
};

}  // namespace

// A value box refreshed every tick repaints only when its text changes, and
// always shows its text from the first character.
TEST(ValueBox, ShowInBoxRepaintsOnlyForANewText) {
    QWidget window;
    window.resize(200, 60);
    QLineEdit* box = MakeValueBox(&window, QRect(10, 10, 120, 24), "  1.00", window.font());
    PaintCounter counter;
    box->installEventFilter(&counter);
    window.show();
    // The first paint may come only after several rounds of events, so up to 100 are run until it
    // arrives.
    for (int i = 0; i < 100 && counter.paints == 0; ++i) QApplication::processEvents();
    // Without a first paint the comparison below would hold for a box that never paints at all.
    ASSERT_GT(counter.paints, 0);
    const int before = counter.paints;
    for (int i = 0; i < 3; ++i) {
        ShowInBox(box, "  1.00");
        QApplication::processEvents();
    }
    EXPECT_EQ(counter.paints, before);
    ShowInBox(box, "-2500.00");
    QApplication::processEvents();
    EXPECT_GT(counter.paints, before);
    EXPECT_EQ(box->text(), "-2500.00");
    // A line edit scrolls to keep its cursor in view and puts it at the end of a new text, so it
    // has to be moved back for the first character to show.
    EXPECT_EQ(box->cursorPosition(), 0);
}

// The language: --lang first, then the environment as the C library reads
// it; and the catalogue that serves it.
TEST(Translations, TheLanguageChosenAndTheCatalogueThatServesIt) {
    const char* names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<QByteArray> saved;
    // The environment belongs to the whole process, so the values are kept and put back before the
    // test ends. The checks in between are non-fatal, so a failing case does not skip that.
    for (const char* name : names) saved.push_back(qgetenv(name));
    struct Case {
        QStringList arguments;
        const char *language, *all, *messages, *lang;
        QString chosen;
    };
    // The option beats the environment, in which LANGUAGE comes before LC_ALL, then LC_MESSAGES,
    // then LANG. The encoding and the @ part are cut off, and of a list such as es:de the first is
    // taken. LANGUAGE counts only if a real locale is set: with LANG at C, es is passed over and
    // the answer is en.
    const Case cases[] = {
        {{"x", "--lang", "de"}, "", "", "", "fr_FR.UTF-8", "de"},
        {{"x", "--lang=pt_BR"}, "", "", "", "", "pt_BR"},
        {{"x"}, "", "", "", "de_DE.UTF-8", "de_DE"},
        {{"x"}, "", "", "fr_FR@euro", "de_DE.UTF-8", "fr_FR"},
        {{"x"}, "", "zh_CN.UTF-8", "fr_FR", "de_DE", "zh_CN"},
        {{"x"}, "es:de", "", "", "de_DE.UTF-8", "es"},
        {{"x"}, "en", "de_DE.UTF-8", "", "", "en"},
        {{"x"}, "es", "", "", "C", "en"},
        {{"x"}, "", "", "", "", "en"},
    };
    for (const Case& c : cases) {
        // All four are set for each case, so nothing of the user's own settings or of the previous
        // case remains.
        qputenv("LANGUAGE", c.language);
        qputenv("LC_ALL", c.all);
        qputenv("LC_MESSAGES", c.messages);
        qputenv("LANG", c.lang);
        EXPECT_EQ(ChosenLanguage(c.arguments), c.chosen) << c.arguments.join(' ').toStdString();
    }
    for (std::size_t i = 0; i < std::size(names); ++i) qputenv(names[i], saved[i]);

    // A region without a catalogue of its own falls back on its language, as de_AT does on de.
    // Chinese is the exception: zh_SG is served by zh_CN but zh_TW by none. An empty name means no
    // catalogue, as for English and for unknown languages.
    const std::pair<const char*, const char*> catalogues[] = {
        {"de", "de"},    {"de_AT", "de"},    {"pt", "pt_BR"}, {"pt_PT", "pt_BR"},
        {"zh", "zh_CN"}, {"zh_SG", "zh_CN"}, {"zh_TW", ""},   {"en", ""},
        {"en_GB", ""},   {"xx", ""},         {"fr_CA", "fr"}, {"es_MX", "es"}};
    for (const auto& [language, catalogue] : catalogues)
        EXPECT_EQ(CatalogueFor(language), catalogue) << language;
}
