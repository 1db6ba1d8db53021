#include "LoadPicture.h"

#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <csetjmp>
#include <cstddef>
#include <cstdio>

// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

#include "Canvas.h"
#include "Widgets.h"

namespace fenwold {

namespace {

// Anything larger is not our drawing; refusing it keeps garbage headers from
// asking for huge allocations.
constexpr JDIMENSION kMaxSide = 4096;

// libjpeg's error manager extended with the place to return to.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf returnPoint;
};

[[noreturn]] void ErrorExit(j_common_ptr cinfo) {
    auto* errors = reinterpret_cast<ErrorManager*>(cinfo->err);
    std::longjmp(errors->returnPoint, 1);
}

// Warnings (for example a premature end of data) are kept off the console;
// the image is judged by whether decoding finished.
void SilentMessage(j_common_ptr) {}

// Decodes into `out`, which the caller owns; only C objects live in this frame,
// so the jump back skips no destructor.
bool DecodeInto(const unsigned char* data, unsigned long size, QImage* out) {
    jpeg_decompress_struct cinfo{};
    ErrorManager errors;
    cinfo.err = jpeg_std_error(&errors.pub);
    errors.pub.error_exit = ErrorExit;
    errors.pub.output_message = SilentMessage;
    if (setjmp(errors.returnPoint)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, size);
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK || cinfo.image_width == 0 ||
        cinfo.image_height == 0 || cinfo.image_width > kMaxSide || cinfo.image_height > kMaxSide ||
        (cinfo.num_components != 1 && cinfo.num_components != 3)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    *out = QImage(int(cinfo.output_width), int(cinfo.output_height), QImage::Format_RGB888);
    if (out->isNull() || cinfo.output_components != 3) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = out->scanLine(int(cinfo.output_scanline));
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    // A warning (data ran out and was padded, corrupt data skipped) marks the picture as damaged.
    const bool clean = errors.pub.num_warnings == 0;
    jpeg_destroy_decompress(&cinfo);
    return clean;
}

// One word of the drawing: the place tools/MakeLoadPicture leaves for it, in
// the drawing's pixels, and its designed lettering.
struct LoadWord {
    QRect Place;
    int Alignment;
    int Pixels;
    bool Bold;
    QString Text;
};

void DrawWord(QPainter& p, const LoadWord& word) {
    int pixels = word.Pixels;
    p.setFont(shell::PixelFont("Arial", pixels, word.Bold));
    while (pixels > 6 && shell::TextWidth(p, word.Text) > word.Place.width())
        p.setFont(shell::PixelFont("Arial", --pixels, word.Bold));
    p.drawText(word.Place, word.Alignment | Qt::TextDontClip, word.Text);
}

}  // namespace

void DrawLoadWords(QPainter& p) {
    constexpr int kLeftMiddle = Qt::AlignLeft | Qt::AlignVCenter;
    // The block is 68 pixels wide (a word keeps 2 clear of each side); the
    // damper's word ends at the drawing's right edge, the target's before
    // the hatched ground.
    const LoadWord words[] = {
        //: word on the block in the picture of the load (short: about 8 letters fit)
        {QRect(80, 78, 64, 40), Qt::AlignCenter, 14, true,
         QCoreApplication::translate("fenwold", "mass")},
        //: word beside the damper in the picture of the load (short: about 9 letters fit)
        {QRect(132, 144, 59, 18), kLeftMiddle, 12, false,
         QCoreApplication::translate("fenwold", "damping")},
        //: word under the target pointer's arrow in the picture of the load (about 9 letters fit)
        {QRect(4, 172, 56, 18), kLeftMiddle, 12, false,
         QCoreApplication::translate("fenwold", "target")},
    };
    p.save();
    p.setPen(Qt::black);
    for (const LoadWord& word : words) DrawWord(p, word);
    p.restore();
}

QImage DecodeJpeg(const QByteArray& data) {
    if (data.isEmpty()) return {};
    QImage image;
    if (!DecodeInto(reinterpret_cast<const unsigned char*>(data.constData()),
                    static_cast<unsigned long>(data.size()), &image))
        return {};
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage LoadDiagramPicture() {
    QFile file(":/LoadPicture.jpg");
    if (!file.open(QIODevice::ReadOnly)) return {};
    return DecodeJpeg(file.readAll());
}

}  // namespace fenwold
