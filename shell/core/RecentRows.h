#pragma once
// The latest rows of a recording, at most `Capacity` of them: once full, each
// new row replaces the oldest. What the exports' "last minute" histories are
// kept in. The storage is taken whole at the first row, so no later step
// allocates, and an empty record costs nothing to make or copy.

#include <cstddef>
#include <vector>

namespace shell {

template <typename Row, std::size_t Capacity>
class RecentRows {
  public:
    static constexpr std::size_t kCapacity = Capacity;

    void Add(const Row& row) {
        if (rows_.size() < Capacity) {
            if (rows_.empty()) rows_.reserve(Capacity);
            rows_.push_back(row);
        } else {
            rows_[next_] = row;
        }
        next_ = (next_ + 1) % Capacity;
    }
    void Clear() {
        rows_.clear();
        next_ = 0;
    }
    std::size_t Size() const { return rows_.size(); }
    // Row `i` counted from the oldest kept.
    const Row& operator[](std::size_t i) const {
        return rows_[rows_.size() < Capacity ? i : (next_ + i) % Capacity];
    }
    const Row& Newest() const { return (*this)[rows_.size() - 1]; }

    friend bool operator==(const RecentRows&, const RecentRows&) = default;
    // Its parts, for the state check (StateCheck.h).
    template <typename F>
    void ForEachPart(F&& f) const {
        f(rows_);
        f(next_);
    }

  private:
    std::vector<Row> rows_;
    std::size_t next_ = 0;  // where the next row goes once full
};

}  // namespace shell
