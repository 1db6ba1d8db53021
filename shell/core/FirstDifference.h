#pragma once
// Where two values of a model first differ, for a failing comparison: the
// path of the first differing field ("Bob.VX: 0.25 vs 0.5000001") found by
// walking both values field by field. A model's `==` is defaulted, so no field
// is ever left out of the comparison; this only says which one failed.
//
// Plain structs (aggregates) are walked by their fields, with the fields'
// names as the compiler spells them; vectors, arrays and other ranges by
// their elements; numbers, strings and enums are printed; anything else with
// an `==` of its own is named as a whole ("Random: differs").

#include <sstream>
#include <string>

#include "Fields.h"

namespace shell {

namespace fields {

template <typename T>
concept Printable = requires(std::ostream& out, const T& t) {
    out << t;
};

template <typename T>
std::string Show(const T& value) {
    std::ostringstream out;
    out.precision(17);
    if constexpr (std::is_enum_v<T>)
        out << static_cast<long long>(value);
    else if constexpr (std::is_same_v<T, bool>)
        out << (value ? "true" : "false");
    else if constexpr (Printable<T>)
        out << value;
    else
        out << "differs";
    return out.str();
}

template <typename T>
std::string Walk(const T& a, const T& b, const std::string& path);

template <typename T, std::size_t... I>
std::string WalkFields(const T& a, const T& b, const std::string& path, std::index_sequence<I...>) {
    constexpr std::size_t N = sizeof...(I);
    const auto fa = Tie<N>(a);
    const auto fb = Tie<N>(b);
    std::string found;
    ((found.empty() ? (found = Walk(std::get<I>(fa), std::get<I>(fb),
                                    (path.empty() ? "" : path + ".") + FieldName<T, I>()),
                       0)
                    : 0),
     ...);
    return found;
}

template <typename T>
std::string Walk(const T& a, const T& b, const std::string& path) {
    if constexpr (Walkable<T>) {
        return WalkFields(a, b, path, std::make_index_sequence<kFieldCount<T>>());
    } else if constexpr (Range<T>) {
        auto ia = std::begin(a), ea = std::end(a);
        auto ib = std::begin(b), eb = std::end(b);
        for (std::size_t i = 0; ia != ea && ib != eb; ++ia, ++ib, ++i) {
            std::string found = Walk(*ia, *ib, path + "[" + std::to_string(i) + "]");
            if (!found.empty()) return found;
        }
        if ((ia == ea) != (ib == eb)) {
            return path + ": " + std::to_string(std::distance(std::begin(a), std::end(a))) +
                   " vs " + std::to_string(std::distance(std::begin(b), std::end(b))) + " elements";
        }
        return {};
    } else {
        if (a == b) return {};
        const std::string shownA = Show(a), shownB = Show(b);
        if (shownA == "differs") return (path.empty() ? "the value" : path) + ": differs";
        return (path.empty() ? "the value" : path) + ": " + shownA + " vs " + shownB;
    }
}

}  // namespace fields

// "" when `a == b`; otherwise the path and values of the first field that differs.
template <typename T>
std::string FirstDifference(const T& a, const T& b) {
    if (a == b) return {};
    std::string found = fields::Walk(a, b, "");
    return found.empty() ? "the values differ (in a part compared as a whole)" : found;
}

}  // namespace shell
