#include "AppStyle.h"

#include <QStyleFactory>

namespace menu {

void InitApplication(QApplication& app) {
    QFont::insertSubstitution("Arial", "Liberation Sans");
    app.setStyle(QStyleFactory::create("Fusion"));
}

QFont PixelFont(const QString& family, int pixelSize, bool bold) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

}  // namespace menu
