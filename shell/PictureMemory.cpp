#include "PictureMemory.h"

#include <sys/mman.h>

#include <cstddef>
#include <cstdint>

namespace shell {

namespace {

constexpr std::size_t kHugePage = std::size_t(2) << 20;
// Smaller pictures come from the heap: a whole huge page would waste more than
// it saves.
constexpr std::size_t kSmallestMapped = std::size_t(256) << 10;

struct Mapping {
    void* start;
    std::size_t length;
};

void Unmap(void* info) {
    auto* mapping = static_cast<Mapping*>(info);
    munmap(mapping->start, mapping->length);
    delete mapping;
}

// `length` bytes (a multiple of kHugePage) starting on a huge-page boundary,
// or nullptr. Maps one huge page more than asked and returns the unaligned
// ends to the system.
void* MapAligned(std::size_t length) {
    void* raw = mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    const auto rawStart = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t start = (rawStart + kHugePage - 1) & ~(kHugePage - 1);
    const std::size_t head = start - rawStart;  // less than a huge page
    if (head > 0) munmap(raw, head);
    munmap(reinterpret_cast<void*>(start + length), kHugePage - head);
    madvise(reinterpret_cast<void*>(start), length, MADV_HUGEPAGE);
    return reinterpret_cast<void*>(start);
}

}  // namespace

QImage AllocatePicture(QSize pixels) {
    const int width = pixels.width(), height = pixels.height();
    if (width <= 0 || height <= 0) return QImage(pixels, QImage::Format_RGB32);
    const qsizetype bytesPerLine = qsizetype(width) * 4;
    const std::size_t bytes = std::size_t(bytesPerLine) * std::size_t(height);
    if (bytes < kSmallestMapped || bytes / std::size_t(height) != std::size_t(bytesPerLine))
        return QImage(pixels, QImage::Format_RGB32);
    const std::size_t length = (bytes + kHugePage - 1) & ~(kHugePage - 1);
    void* start = MapAligned(length);
    if (start == nullptr) return QImage(pixels, QImage::Format_RGB32);
    auto* mapping = new Mapping{start, length};
    QImage picture(static_cast<uchar*>(start), width, height, bytesPerLine, QImage::Format_RGB32,
                   Unmap, mapping);
    if (!picture.isNull()) return picture;
    Unmap(mapping);
    return QImage(pixels, QImage::Format_RGB32);
}

}  // namespace shell
