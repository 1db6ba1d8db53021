#pragma once
// A fixed array of three indexed 1 to 3, the way systems and environmental
// variables are numbered on screen.

#include <array>
#include <cassert>
#include <cstddef>

namespace shell {

template <typename T>
struct Array1to3 {
    std::array<T, 3> items{};
    T& operator[](int i) {
        assert(i >= 1 && i <= 3);
        return items[static_cast<std::size_t>(i - 1)];
    }
    const T& operator[](int i) const {
        assert(i >= 1 && i <= 3);
        return items[static_cast<std::size_t>(i - 1)];
    }
    friend bool operator==(const Array1to3&, const Array1to3&) = default;
};

}  // namespace shell
