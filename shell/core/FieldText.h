#pragma once
// The values of a plain struct (a program's Inputs or Requests) as text
// lines, and back: how a recording writes what was delivered to the model.
//
//     WriteFieldTexts(in)  ->  {"Gain", "2.5"}, {"View.Yaw", "0.1"},
//                              {"References.items[0]", "-3"}, {"Presses", "[2 1]"}
//     ReadFieldText(in, "View.Yaw", "0.1")   ->  true, in.View.Yaw == 0.1
//
// Numbers are written in the fewest digits that read back to the same value
// (std::to_chars), so a round trip is exact; bools are true/false; an enum is
// its number and is read only when its type says how many values it has
// (`EnumCount(E)`, found by argument lookup), so no text can make a value the
// program does not know. Fixed-size arrays are written element by element,
// vectors of plain values as one "[a b c]". Reading refuses a path the struct
// does not have, a malformed or non-finite number and a value out of range
// for its type; the struct is then left as it was.

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Fields.h"

namespace shell {

struct FieldLine {
    std::string Path;
    std::string Value;
    friend bool operator==(const FieldLine&, const FieldLine&) = default;
};

namespace fields {

template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <typename T>
struct IsStdArray : std::false_type {};
template <typename T, std::size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};

template <typename E>
concept CountedEnum = std::is_enum_v<E> && requires(E e) {
    { EnumCount(e) } -> std::convertible_to<int>;
};

template <typename T>
concept Scalar = std::is_arithmetic_v<T> || CountedEnum<T>;

template <typename T>
std::string ScalarText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<long long>(value));
    } else {
        char buffer[40];
        const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string(buffer, written.ptr);
    }
}

template <typename T>
bool ReadScalar(T& value, std::string_view text) {
    if constexpr (std::is_same_v<T, bool>) {
        if (text != "true" && text != "false") return false;
        value = text == "true";
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        int number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc() || end != text.data() + text.size()) return false;
        if (number < 0 || number >= int(EnumCount(T{}))) return false;
        value = static_cast<T>(number);
        return true;
    } else {
        T read{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read);
        if (error != std::errc() || end != text.data() + text.size() || text.empty()) return false;
        if constexpr (std::is_floating_point_v<T>)
            if (!std::isfinite(read)) return false;
        value = read;
        return true;
    }
}

template <typename T>
void Write(const T& value, const std::string& path, std::vector<FieldLine>& out);

template <typename T, std::size_t... I>
void WriteFields(const T& value, const std::string& path, std::vector<FieldLine>& out,
                 std::index_sequence<I...>) {
    // An empty struct (a program without one-shot actions) has no field to use them on.
    [[maybe_unused]] const auto tied = Tie<sizeof...(I)>(value);
    (Write(std::get<I>(tied), (path.empty() ? "" : path + ".") + FieldName<T, I>(), out), ...);
}

template <typename T>
void Write(const T& value, const std::string& path, std::vector<FieldLine>& out) {
    if constexpr (Scalar<T>) {
        out.push_back({path, ScalarText(value)});
    } else if constexpr (IsStdArray<T>::value) {
        for (std::size_t i = 0; i < value.size(); ++i)
            Write(value[i], path + "[" + std::to_string(i) + "]", out);
    } else if constexpr (IsVector<T>::value) {
        static_assert(Scalar<typename T::value_type>, "only vectors of plain values are written");
        std::string text = "[";
        for (std::size_t i = 0; i < value.size(); ++i)
            text += (i ? " " : "") + ScalarText(value[i]);
        out.push_back({path, text + "]"});
    } else {
        static_assert(Walkable<T>, "a field FieldText cannot write");
        WriteFields(value, path, out, std::make_index_sequence<kFieldCount<T>>());
    }
}

template <typename T>
bool Read(T& value, std::string_view path, std::string_view text);

template <typename T, std::size_t... I>
bool ReadFields(T& value, std::string_view path, std::string_view text, std::index_sequence<I...>) {
    [[maybe_unused]] auto tied = Tie<sizeof...(I)>(value);
    bool found = false, read = false;
    [[maybe_unused]] const auto tryField = [&](auto& field, const std::string& name) {
        if (found || path.substr(0, name.size()) != name) return;
        const std::string_view rest = path.substr(name.size());
        if (!rest.empty() && rest.front() != '.' && rest.front() != '[') return;
        found = true;
        read = Read(field, rest.empty() || rest.front() == '[' ? rest : rest.substr(1), text);
    };
    (tryField(std::get<I>(tied), FieldName<T, I>()), ...);
    return found && read;
}

template <typename T>
bool Read(T& value, std::string_view path, std::string_view text) {
    if constexpr (Scalar<T>) {
        return path.empty() && ReadScalar(value, text);
    } else if constexpr (IsStdArray<T>::value) {
        if (path.size() < 3 || path.front() != '[') return false;
        const std::size_t close = path.find(']');
        if (close == std::string_view::npos) return false;
        std::size_t index = 0;
        const auto [end, error] = std::from_chars(path.data() + 1, path.data() + close, index);
        if (error != std::errc() || end != path.data() + close || index >= value.size())
            return false;
        std::string_view rest = path.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != '.') return false;
            rest.remove_prefix(1);
        }
        return Read(value[index], rest, text);
    } else if constexpr (IsVector<T>::value) {
        if (!path.empty() || text.size() < 2 || text.front() != '[' || text.back() != ']')
            return false;
        T read;
        std::string_view items = text.substr(1, text.size() - 2);
        while (!items.empty()) {
            const std::size_t space = items.find(' ');
            typename T::value_type item{};
            if (!ReadScalar(item, items.substr(0, space))) return false;
            read.push_back(item);
            if (space == std::string_view::npos) break;
            items.remove_prefix(space + 1);
        }
        value = std::move(read);
        return true;
    } else {
        return ReadFields(value, path, text, std::make_index_sequence<kFieldCount<T>>());
    }
}

}  // namespace fields

// Every value of `value`, a line each, in the order of its fields.
template <typename T>
std::vector<FieldLine> WriteFieldTexts(const T& value) {
    std::vector<FieldLine> lines;
    fields::Write(value, "", lines);
    return lines;
}

// Sets the value at `path` from `text`; false (and `value` unchanged) when
// the struct has no such path or the text is not a value of its type.
template <typename T>
bool ReadFieldText(T& value, std::string_view path, std::string_view text) {
    T changed = value;
    if (!fields::Read(changed, path, text)) return false;
    value = std::move(changed);
    return true;
}

}  // namespace shell
