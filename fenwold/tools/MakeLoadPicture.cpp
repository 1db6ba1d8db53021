// Draws the picture of the load shown in the control panel (a mass hung from
// a spring under a fixed bar, resting on a damper, with the target pointer on
// a double arrow at its left) and writes it as a 191 x 190 JPEG. The drawing
// holds no words: the window writes "mass", "damping" and "target" over it in
// the user's language (DrawLoadWords in LoadPicture.cpp, at the places left
// for them here).
//
// Usage: MakeLoadPicture <output.jpg>   (the committed copy lives in resources/fenwold)

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <cstddef>
#include <cstdio>

// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

#include "Widgets.h"

namespace {

void Hatch(QPainter& p, int x0, int x1, int y, int direction) {
    p.drawLine(x0, y, x1, y);
    for (int x = x0 + 4; x <= x1; x += 8) p.drawLine(x, y, x - 6, y + 6 * direction);
}

void ArrowHead(QPainter& p, QPointF tip, double dy) {
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip.x() - 5, tip.y() + dy);
    head.lineTo(tip.x() + 5, tip.y() + dy);
    head.closeSubpath();
    p.fillPath(head, Qt::black);
}

QImage DrawLoad() {
    QImage image(191, 190, QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    const int cx = 112;  // the axis of spring, mass and damper

    // Fixed bar at the top and ground at the bottom, hatched on their outer side.
    Hatch(p, 62, 162, 14, -1);
    Hatch(p, 62, 162, 178, 1);

    // Spring: a zigzag from the bar down to the mass.
    QPainterPath spring;
    spring.moveTo(cx, 14);
    spring.lineTo(cx, 22);
    for (int k = 0; k < 8; ++k) spring.lineTo(cx + ((k % 2) ? -12 : 12), 26 + k * 6);
    spring.lineTo(cx, 72);
    spring.lineTo(cx, 78);
    p.drawPath(spring);

    // The mass block.
    const QRect block(cx - 34, 78, 68, 40);
    p.fillRect(block, QColor(200, 200, 200));
    p.drawRect(block);  // "mass" is written on it

    // Damper (dashpot): a rod from the block to a piston in an open cylinder on the ground.
    p.drawLine(cx, 118, cx, 146);
    p.drawLine(cx - 12, 146, cx + 12, 146);
    p.drawLine(cx - 16, 136, cx - 16, 178);
    p.drawLine(cx + 16, 136, cx + 16, 178);  // "damping" right of it, from x = cx + 20

    // Target: a pointer on a vertical double arrow left of the load.
    const int ax = 26;
    p.drawLine(ax, 40, ax, 160);
    ArrowHead(p, QPointF(ax, 32), 12);
    ArrowHead(p, QPointF(ax, 168), -12);
    QPainterPath pointer;
    pointer.moveTo(ax + 4, 98);
    pointer.lineTo(ax + 22, 88);
    pointer.lineTo(ax + 22, 108);
    pointer.closeSubpath();
    p.fillPath(pointer, QColor(200, 0, 0));
    p.setPen(QPen(QColor(200, 0, 0), 2, Qt::DashLine));
    p.drawLine(ax + 22, 98, cx - 36, 98);
    // "target" goes under the arrow, from x = 4 between y = 172 and 190.
    return image;
}

bool WriteJpeg(const QImage& image, const char* path) {
    std::FILE* file = std::fopen(path, "wb");
    if (!file) return false;
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr errors;
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, file);
    cinfo.image_width = JDIMENSION(image.width());
    cinfo.image_height = JDIMENSION(image.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 92, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // libjpeg takes non-const rows but only reads them.
        JSAMPROW row = const_cast<uchar*>(image.constScanLine(int(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return std::fclose(file) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output.jpg>\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    shell::InitApplication(app);
    return WriteJpeg(DrawLoad(), argv[1]) ? 0 : 1;
}
