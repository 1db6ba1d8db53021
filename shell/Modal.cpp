#include "Modal.h"

#include <QDialog>
#include <QTimer>

namespace shell {

int ExecAboveAll(QDialog& dialog) {
    // A dialog belongs to its parent window, and the one shown last comes up
    // above the program's other dialogs (an open Instructions window, say);
    // raising it once it is shown makes sure of that where a window manager
    // would keep the focus elsewhere.
    QTimer::singleShot(0, &dialog, [&dialog] {
        dialog.raise();
        dialog.activateWindow();
    });
    return dialog.exec();
}

}  // namespace shell
