#pragma once
// Decoding of the embedded JPEG drawing of the load with libjpeg.

#include <QByteArray>
#include <QImage>

class QPainter;

namespace fenwold {

// Decodes baseline JPEG data into an RGB image. Damaged, truncated or foreign
// data gives a null image; libjpeg's errors return here instead of ending the
// program.
QImage DecodeJpeg(const QByteArray& data);

// The drawing of the load from the program's resources (null if it cannot be read).
// It holds no words: DrawLoadWords writes them over it in the user's language.
QImage LoadDiagramPicture();

// The drawing's words ("mass" on the block, "damping" beside the damper,
// "target" under the pointer's arrow), translated, drawn with `p` in the
// drawing's own pixels (191 x 190): a painter scaled with the picture draws
// them at its scale. A word wider than its place is drawn smaller until it fits.
void DrawLoadWords(QPainter& p);

}  // namespace fenwold
