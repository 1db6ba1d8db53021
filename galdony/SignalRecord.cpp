#include "SignalRecord.h"

namespace galdony {

void SignalRecord::Add(const SignalRow& row) {
    if (rows_.size() < std::size_t(kCapacity)) {
        // The whole minute at once, so that no step after the first allocates.
        if (rows_.empty()) rows_.reserve(kCapacity);
        rows_.push_back(row);
        return;
    }
    rows_[std::size_t(oldest_)] = row;
    oldest_ = (oldest_ + 1) % kCapacity;
}

void SignalRecord::Clear() {
    rows_.clear();
    oldest_ = 0;
}

const SignalRow& SignalRecord::operator[](int i) const {
    return rows_[std::size_t((oldest_ + i) % Size())];
}

}  // namespace galdony
