/*
 * Builds a fixed-size dialog from absolutely placed labels over a raised frame, and runs it
 * modally. The constructor does all the layout once, from the texts it is handed, so nothing is
 * measured again when the dialog is shown. ShowCentred then positions it and blocks until it
 * closes, with two flags that turn a nested request into another round instead of a second event
 * loop.
 */
#include "AboutBox.h"

#include <QFrame>
#include <QLabel>
#include <algorithm>
#include <utility>

#include "Colors.h"
#include "Modal.h"
#include "Widgets.h"

namespace shell {

namespace {

QLabel* AddLabel(QWidget* parent, const QString& text, const QFont& font, TColor colour, int x,
                 int y) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    SetTextColour(label, colour);
    // Sizing comes after the font, because the constructor reads this label's geometry to find
    // where its text ends.
    label->adjustSize();
    label->move(x, y);
    return label;
}

}  // namespace

QString TAboutBox::CreditsText() {
    //: The About box's credits, three lines of about 40 characters.
    return tr(
        "Corvale: interactive demonstrations of\n"
        "negative-feedback control, written to\n"
        "accompany the textbook.");
}

TAboutBox::TAboutBox(const AboutInfo& info, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("About"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint |
                   Qt::WindowTitleHint);
    setFixedSize(400, 211);
    SetBackground(this, clBtnFace);
    setFont(PixelFont("MS Sans Serif", 11));

    TitleLabel = new QLabel(info.Title, this);
    TitleLabel->setFont(PixelFont("MS Serif", 19));
    SetTextColour(TitleLabel, clRed);
    TitleLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    TitleLabel->setGeometry(0, 16, 400, 26);

    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(2);
    frame->setGeometry(48, 48, 297, 145);
    // The captions and values lie over the frame.
    frame->setProperty(kOverlayProperty, true);

    const QFont caption = PixelFont("MS Serif", 16);
    const QFont value = PixelFont("MS Serif", 13);
    // Right edge of the widest caption so far. If it ends at 120 the values stay at column 136; if
    // it ends at 150 they move to 158.
    int captionsEnd = 0;
    for (const auto& [text, y] :
         {std::pair{tr("Program:"), 56}, {tr("Version:"), 80}, {tr("Date:"), 104}})
        captionsEnd =
            std::max(captionsEnd, AddLabel(this, text, caption, clRed, 56, y)->geometry().right());
    // The values stand at their designed column, or right of a longer
    // caption of another language.
    const int values = std::max(136, captionsEnd + 8);
    ProgramValue = AddLabel(this, info.Program, value, clBlack, values, 58);
    VersionValue = AddLabel(this, info.Version, value, clBlack, values, 82);
    DateValue = AddLabel(this, info.Date, value, clBlack, values, 106);
    AddLabel(this, CreditsText(), value, clBlack, 56, 130);
}

void TAboutBox::ShowCentred() {
    if (running_) {
        again_ = true;
        return;
    }
    running_ = true;
    do {
        // Cleared before the dialog runs, so that a request made during this round survives to the
        // loop's test.
        again_ = false;
        // Recomputed each round, as the parent may have moved. A parent frame of 800 x 600 at
        // (100, 100) has its centre at (499, 399), which puts the dialog at (299, 294). Without a
        // parent the position is left alone.
        if (QWidget* main = parentWidget()) {
            const QRect frame = main->frameGeometry();
            move(frame.center() - QPoint(width() / 2, height() / 2));
        }
        ExecAboveAll(*this);
    } while (again_);
    running_ = false;
}

}  // namespace shell
