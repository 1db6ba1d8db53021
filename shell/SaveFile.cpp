#include "SaveFile.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>
#include <QStandardPaths>

namespace shell {

QString WriteFileAtomically(const QString& path, const QByteArray& bytes) {
    // QSaveFile writes to a temporary file in the target's folder and renames
    // it into place on commit; it never falls back to writing the target
    // directly, so a folder we may not create files in fails cleanly.
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        file.commit();  // removes the temporary file
        return reason;
    }
    if (!file.commit()) return file.errorString();
    return {};
}

void ShowSaveFailure(QWidget* window, const QString& path, const QString& reason) {
    auto* box = new QMessageBox(QMessageBox::Warning, QApplication::translate("shell", "Not saved"),
                                QApplication::translate("shell",
                                                        "\"%1\" could not be saved: %2.\n"
                                                        "A file already there was left as it was.")
                                    .arg(QFileInfo(path).fileName(), reason),
                                QMessageBox::Ok, window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setObjectName("SaveFailure");
    box->open();
}

QString& LastSaveFolder() {
    static QString folder;
    if (folder.isEmpty()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    }
    return folder;
}

}  // namespace shell
