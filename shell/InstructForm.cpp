#include "InstructForm.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "Translations.h"

namespace shell {

TInstructForm::TInstructForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Instructions"));
    // A dialog of the main window (its parent), so that it stays above that
    // window, and only that one, on every desktop: window managers and
    // compositors keep a dialog above the window it belongs to.
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setModal(false);
    InstructMemo = new QTextBrowser(this);
    InstructMemo->setReadOnly(true);
    InstructMemo->setOpenLinks(false);
    InstructMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(InstructMemo);

    QScreen* screen =
        parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect place = Placement(screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768));
    setGeometry(place);
    setFixedSize(place.size());
    LoadInstructions();
}

QRect TInstructForm::Placement(const QRect& workArea) {
    // Two thirds of the width and three fifths of the height: a page of the
    // instructions at a time, below the middle of the window it explains.
    const int width = workArea.width() * 2 / 3;
    const int height = workArea.height() * 3 / 5;
    const int left = workArea.width() / 2 - width / 2;
    const int top = (workArea.height() - height) * 2 / 3;
    return QRect(workArea.left() + left, workArea.top() + top, width, height);
}

bool TInstructForm::LoadInstructions() {
    // The document in the language spoken, where there is one.
    const QString spoken = SpokenLanguage();
    QFile file(spoken.isEmpty() || !QFile::exists(":/INSTRUCT." + spoken) ? QString(":/INSTRUCT")
                                                                          : ":/INSTRUCT." + spoken);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QString text = QString::fromUtf8(file.readAll());
    file.close();
    if (text.trimmed().startsWith('<'))
        InstructMemo->setHtml(text);
    else
        InstructMemo->setMarkdown(text);
    return true;
}

void TInstructForm::ShowInstructions() {
    show();
    raise();
    activateWindow();
}

}  // namespace shell
