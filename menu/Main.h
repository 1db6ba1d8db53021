#pragma once
// The launcher's window: the list of demonstrations and the buttons that
// start the chosen one or end the launcher.

#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>

#include "DesktopScale.h"
#include "ProgramStarter.h"

class QAction;
class QActionGroup;
class QButtonGroup;
class QGroupBox;
class QMenu;
class QPushButton;
class QRadioButton;

namespace menu {

// Top-left corners of the three controls, relative to the panel.
struct ControlPlaces {
    QPoint Select;
    QPoint Execute;
    QPoint Exit;
};

// Centres the list in a client area of `client` pixels, puts the Run button
// `gap` pixels below it (20 as designed) at its left edge and the Exit button
// at its right edge, with integer division truncating towards zero.
ControlPlaces PlaceControls(QSize client, QSize select, int exitWidth, int gap = 20);

// The launcher's main window, 870 x 616 as designed, opened maximized. Its
// design is drawn at the screen's fit (designed for 1280 x 800) times the
// lettering size; F11 shows it full screen, Ctrl+Plus, Ctrl+Minus and Ctrl+0
// change the lettering, and a right click or the Menu key offers both.
class TMainForm : public QWidget {
    Q_OBJECT
  public:
    // The screen the design was made for.
    static constexpr QSize kDesignScreen{1280, 800};

    explicit TMainForm(QWidget* parent = nullptr);

    // The scale the design is drawn at: the screen's fit times the lettering size.
    double DesignScale() const { return fitScale_ * lettering_ / 100.0; }
    int LetteringPercent() const { return lettering_; }
    // Draws the window at another lettering size (one of shell::kLetteringSizes;
    // others are taken to the nearest) and lays it out again at once.
    void SetLetteringPercent(int percent);
    // Full screen on or off for the window the launcher is shown in (F11;
    // Escape leaves it too).
    void ToggleFullScreen();
    // The menu a right click or the Menu key opens: full screen and lettering.
    QMenu* ContextMenu() const { return menu_; }

    // Folder of the selected demonstration relative to the current directory,
    // ending with a separator, and its program file name.
    const QString& DemoFolder() const { return demoFolder_; }
    const QString& DemoFile() const { return demoFile_; }

    // Index of the selected list item, -1 when none is.
    int ItemIndex() const;
    // The list item at `index` (0 to 12).
    QRadioButton* Item(int index) const;

    // Copies the selected row's folder and file; with no row selected, changes nothing.
    void DemoSelectClick();
    // Starts the selected program, or says why it cannot.
    void ExecuteBtnClick();
    // Ends the launcher; programs it started keep running.
    void ExitBtnClick();

    // Starts a program file in a working directory (tests put a recorder here).
    std::function<StartResult(const QString& program, const QString& workingDirectory)> Starter =
        StartDetached;
    // Shows a message to the user; by default a message box with an OK button.
    std::function<void(const QString& text)> Report;
    // Keeps a lettering size the user chose for the next start (tests put a
    // recorder here).
    std::function<void(int percent)> SaveLettering = shell::SaveLetteringPercent;

    QWidget* Panel1;
    QGroupBox* DemoSelect;
    QPushButton* ExecuteBtn;
    QPushButton* ExitBtn;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    // Enter on a list item runs it; Enter on a button presses it; Escape
    // leaves full screen.
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void FormCreate();
    void BuildMenu();
    // Draws the design at DesignScale() and lays the window out for its size;
    // the window's own size is scaled too when `sizeForm` (before it is shown).
    void ApplyDesignScale(bool sizeForm);
    // The list and the buttons below it with a small margin, at the design scale.
    QSize SmallestClientSize() const;
    // Centres the list in the client area, with the buttons below it.
    void PlaceControlsInClient();
    void ShowMessage(const QString& text);
    // A lettering size the user chose: drawn at once and kept for the next start.
    void ChooseLettering(int percent);
    void LargerLettering();
    void SmallerLettering();

    QButtonGroup* items_;
    QMenu* menu_ = nullptr;
    QAction* fullScreen_ = nullptr;
    QActionGroup* letterings_ = nullptr;
    double fitScale_ = 1.0;
    int lettering_ = 100;
    bool shownBefore_ = false;
    QString demoFolder_;
    QString demoFile_;
};

}  // namespace menu
