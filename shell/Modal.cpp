#include "Modal.h"

#include <QDialog>

namespace shell {

int ExecAboveAll(QDialog& dialog) {
    // A window that stays on top is stacked above ordinary windows whatever
    // their order; to come up above one, the modal window must stay on top too
    // (the later shown of two such windows is the upper).
    if (!(dialog.windowFlags() & Qt::WindowStaysOnTopHint))
        dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    return dialog.exec();
}

}  // namespace shell
