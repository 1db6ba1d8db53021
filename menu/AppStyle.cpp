#include "AppStyle.h"

#include <QStyleFactory>

#include "Accessibility.h"

namespace menu {

void InitApplication(QApplication& app) {
    QFont::insertSubstitution("Arial", "Liberation Sans");
    app.setStyle(QStyleFactory::create("Fusion"));
    // The focused item shows a yellow frame, plain on the black list.
    shell::InstallFocusFrame();
}

QFont PixelFont(const QString& family, int pixelSize, bool bold) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

}  // namespace menu
