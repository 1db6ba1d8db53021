#pragma once
// Decoding of the embedded JPEG drawing of the load with libjpeg.

#include <QByteArray>
#include <QImage>

namespace fenwold {

// Decodes baseline JPEG data into an RGB image. Damaged, truncated or foreign
// data gives a null image; libjpeg's errors return here instead of ending the
// program.
QImage DecodeJpeg(const QByteArray& data);

// The drawing of the load from the program's resources (null if it cannot be read).
QImage LoadDiagramPicture();

}  // namespace fenwold
