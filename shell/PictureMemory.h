// Memory for off-screen pictures.
#pragma once

#include <QImage>
#include <QSize>

namespace shell {

// A 32-bit RGB picture of `pixels` (device pixels, contents undefined).
// From a quarter of a megabyte up its pixels live in a mapping of their own, whole
// 2 MB pages aligned and advised for transparent huge pages: filling a
// window-sized picture the first time then takes two or three page faults
// instead of a thousand, which is most of what laying out a window costs at
// start-up. Where the system gives no huge pages it is ordinary memory.
// Copies share the pixels as any QImage's do; the mapping goes with the last.
QImage AllocatePicture(QSize pixels);

}  // namespace shell
