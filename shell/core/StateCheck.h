#pragma once
// Two facts about a model value, found by walking it field by field as
// FirstDifference does:
//
//     CheckValue(model)  ->  0x3f29a81c0d44e7b5   a 64-bit digest of every field
//     HeapBytes(model)   ->  663552               what its copy holds besides sizeof
//
// The check value ends a recording: a replay that reaches the same state
// reaches the same digest, and a file edited by hand (or made by another
// build) almost surely does not. Numbers are digested by their bits, so
// 0.1 + 0.2 and 0.3 differ, as they do to the model.
//
// A class that is not a plain struct shows its parts through
// `ForEachPart(f)`, calling `f` on each (RecentRows); a random engine is
// digested by its state as the standard library writes it.

#include <cstdint>
#include <cstring>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Fields.h"

namespace shell {

namespace fields {

template <typename T>
concept HasParts = requires(const T& t) {
    t.ForEachPart([](const auto&) {});
};

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <typename T>
struct IsPair : std::false_type {};
template <typename A, typename B>
struct IsPair<std::pair<A, B>> : std::true_type {};

template <typename T>
struct IsEngine : std::false_type {};
template <typename U, std::size_t W, std::size_t N, std::size_t M, std::size_t R, U A,
          std::size_t Uu, U D, std::size_t S, U B, std::size_t Tt, U C, std::size_t L, U F>
struct IsEngine<std::mersenne_twister_engine<U, W, N, M, R, A, Uu, D, S, B, Tt, C, L, F>>
    : std::true_type {};

// FNV-1a, 64 bits.
struct Digest {
    std::uint64_t Value = 14695981039346656037ull;
    void Bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            Value ^= p[i];
            Value *= 1099511628211ull;
        }
    }
    template <typename N>
    void Number(N n) {
        Bytes(&n, sizeof n);
    }
};

// Calls `visit.Scalar(value)` on every number, bool and enum of `value`,
// `visit.Sequence(range)` on every vector or string before its elements.
template <typename V, typename T>
void VisitParts(V& visit, const T& value) {
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        visit.Scalar(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        visit.Sequence(value);
        visit.Text(value);
    } else if constexpr (IsEngine<T>::value) {
        std::ostringstream state;
        state << value;
        visit.Text(state.str());
    } else if constexpr (IsOptional<T>::value) {
        visit.Scalar(value.has_value());
        if (value) VisitParts(visit, *value);
    } else if constexpr (IsPair<T>::value) {
        VisitParts(visit, value.first);
        VisitParts(visit, value.second);
    } else if constexpr (HasParts<T>) {
        value.ForEachPart([&](const auto& part) { VisitParts(visit, part); });
    } else if constexpr (Range<T>) {
        visit.Sequence(value);
        for (const auto& element : value) VisitParts(visit, element);
    } else {
        static_assert(Walkable<T>, "a model field the state check cannot walk");
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            const auto tied = Tie<sizeof...(I)>(value);
            (VisitParts(visit, std::get<I>(tied)), ...);
        }
        (std::make_index_sequence<kFieldCount<T>>());
    }
}

struct DigestVisit {
    Digest D;
    template <typename T>
    void Scalar(const T& value) {
        if constexpr (std::is_same_v<T, bool>)
            D.Number<unsigned char>(value ? 1 : 0);
        else if constexpr (std::is_floating_point_v<T>)
            D.Number(value == 0 ? T(0) : value);  // -0 is 0 to every comparison
        else
            D.Number(value);
    }
    template <typename R>
    void Sequence(const R& range) {
        D.Number<std::uint64_t>(static_cast<std::uint64_t>(std::size(range)));
    }
    void Text(const std::string& text) { D.Bytes(text.data(), text.size()); }
};

struct HeapVisit {
    std::size_t Bytes = 0;
    template <typename T>
    void Scalar(const T&) {}
    template <typename R>
    void Sequence(const R& range) {
        if constexpr (requires { range.capacity(); })
            Bytes += range.capacity() * sizeof(*std::begin(range));
    }
    void Text(const std::string&) {}
};

}  // namespace fields

template <typename T>
std::uint64_t CheckValue(const T& value) {
    fields::DigestVisit visit;
    fields::VisitParts(visit, value);
    return visit.D.Value;
}

// The heap memory of a value's vectors and strings (their capacity), nested
// ones included; sizeof(T) is not counted.
template <typename T>
std::size_t HeapBytes(const T& value) {
    fields::HeapVisit visit;
    fields::VisitParts(visit, value);
    return visit.Bytes;
}

}  // namespace shell
