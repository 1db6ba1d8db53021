#pragma once
// printf formats checked at compile time against the value they format, and
// the text they make as a standard string (no toolkit needed).

#include <cstdio>
#include <string>
#include <type_traits>

namespace shell {

namespace format_check {

// Not constexpr on purpose: a format that reaches it while being checked at
// compile time stops the build, with this name in the message.
void FormatDoesNotMatchItsArgument();

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether a conversion with `longs` 'l's (or an 'L' for long double) before
// `conversion` reads a value of type T as printf would after promotion.
template <typename T>
constexpr bool Fits(char conversion, int longs, bool bigL) {
    using U = std::remove_cv_t<T>;
    if constexpr (std::is_floating_point_v<U>) {
        const bool floating = conversion == 'f' || conversion == 'F' || conversion == 'e' ||
                              conversion == 'E' || conversion == 'g' || conversion == 'G' ||
                              conversion == 'a' || conversion == 'A';
        return floating && longs == 0 && bigL == std::is_same_v<U, long double>;
    } else if constexpr (std::is_integral_v<U>) {
        if (bigL) return false;
        // bool, char and short arrive as int; otherwise the 'l's give the size.
        int wanted = 0;
        if constexpr (sizeof(U) > sizeof(int))
            wanted = std::is_same_v<std::make_signed_t<U>, long>        ? 1
                     : std::is_same_v<std::make_signed_t<U>, long long> ? 2
                                                                        : -1;
        if (longs != wanted) return false;
        const bool promotedSigned = std::is_signed_v<U> || sizeof(U) < sizeof(int);
        if (conversion == 'd' || conversion == 'i') return promotedSigned;
        if (conversion == 'u' || conversion == 'o' || conversion == 'x' || conversion == 'X')
            return !promotedSigned;
        return conversion == 'c' && sizeof(U) <= sizeof(int) && longs == 0;
    } else if constexpr (std::is_same_v<std::decay_t<U>, const char*> ||
                         std::is_same_v<std::decay_t<U>, char*>) {
        return conversion == 's' && longs == 0 && !bigL;
    } else {
        return false;
    }
}

// True when `format` holds exactly one conversion, with no '*' width or
// precision, and that conversion fits T ("%%" is plain text).
template <typename T>
constexpr bool Matches(const char* format) {
    int conversions = 0;
    for (int i = 0; format[i] != '\0'; ++i) {
        if (format[i] != '%') continue;
        ++i;
        if (format[i] == '%') continue;
        while (format[i] == '-' || format[i] == '+' || format[i] == ' ' || format[i] == '#' ||
               format[i] == '0')
            ++i;
        while (IsDigit(format[i])) ++i;
        if (format[i] == '.') {
            ++i;
            while (IsDigit(format[i])) ++i;
        }
        int longs = 0;
        bool bigL = false;
        while (format[i] == 'l') ++longs, ++i;
        if (format[i] == 'L') bigL = true, ++i;
        if (format[i] == '\0' || !Fits<T>(format[i], longs, bigL)) return false;
        ++conversions;
    }
    return conversions == 1;
}

}  // namespace format_check

// A printf format checked at compile time against the type of the one value
// it formats: Format("%8d", 3.0) does not compile.
template <typename T>
class CheckedFormat {
  public:
    template <std::size_t N>
    consteval CheckedFormat(const char (&format)[N]) : text_(format) {
        if (!format_check::Matches<T>(format)) format_check::FormatDoesNotMatchItsArgument();
    }
    const char* Text() const { return text_; }

  private:
    const char* text_;
};

// Formats one value with a printf format such as "%7.2f" or "%8d"; the format
// must be a literal whose one conversion fits the value's type.
template <typename T>
std::string FormatText(CheckedFormat<std::type_identity_t<T>> format, T value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format.Text(), value);
    return buffer;
}

}  // namespace shell
