#include "PoseRecord.h"

namespace zolkin {

void PoseRecord::Add(const PoseRow& row) {
    if (rows_.size() < std::size_t(kCapacity)) {
        // The whole minute at once, so that no step after the first allocates.
        if (rows_.empty()) rows_.reserve(kCapacity);
        rows_.push_back(row);
        return;
    }
    rows_[std::size_t(oldest_)] = row;
    oldest_ = (oldest_ + 1) % kCapacity;
}

void PoseRecord::Clear() {
    rows_.clear();
    oldest_ = 0;
}

const PoseRow& PoseRecord::operator[](int i) const {
    return rows_[std::size_t((oldest_ + i) % Size())];
}

}  // namespace zolkin
