#include "AppStyle.h"

#include "Accessibility.h"
#include "NumberFormat.h"

namespace menu {

void InitApplication(QApplication&) {
    shell::WriteNumbersWithAPoint();
    shell::ConnectSessionBusEarly();
    QFont::insertSubstitution("Arial", "Liberation Sans");
    // The focused item shows a yellow frame, plain on the black list.
    shell::InstallFocusFrame(QStringLiteral("Fusion"));
}

QFont PixelFont(const QString& family, int pixelSize, bool bold) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

}  // namespace menu
