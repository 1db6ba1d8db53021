/*
 * Turns a plain struct into something generic code can loop over, with the work done by the
 * compiler and no registration of fields. CountFields finds the number of fields by trying longer
 * and longer brace initializers, and Tie uses that number to pick the structured binding that
 * fits. Names take a second path: the same Tie is applied to an object that is only declared, the
 * address of one field becomes a template argument, and the name is cut from the text the compiler
 * prints for it. Values and names therefore share one index, the position in Tie's tuple. Callers
 * are expected to test Walkable first, which keeps out containers, strings and structs too large
 * for Tie.
 */
#pragma once
// The fields of a plain struct (an aggregate), walked without naming them:
// how many it has, a tuple of references to them and each one's name as the
// compiler spells it. What FirstDifference (comparisons) and FieldText (the
// text of recorded inputs) are built on. Structs of up to kMaxFields fields.

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace shell {

namespace fields {

// Converts to anything: counts the fields a brace initializer takes.
struct AnyField {
    // T is deduced from the field being initialized, so one AnyField fits an int, a std::string or
    // a nested struct alike. The operator has no body because CountFields uses it only inside a
    // requires expression, which is checked but not evaluated; a call that really ran would fail
    // to link.
    template <typename T>
    operator T() const;
};

// The pack A holds the AnyField placeholders accepted so far, and each recursion adds one. For a
// struct of an int, a double and a std::string, the lists of one, two and three placeholders
// compile, the list of four does not, and the result is 3. A nested struct or a std::array takes
// one placeholder, since AnyField converts to it whole. A C array takes one per element, because
// no conversion can yield an array; the count would then exceed the names Tie can bind, so fields
// should not be C arrays.
template <typename T, typename... A>
constexpr std::size_t CountFields() {
    // Asks whether T accepts one more initializer than the pack already holds. Too many
    // initializers make the expression ill-formed, which inside requires yields false instead of a
    // compile error, and that is what ends the recursion. An empty struct refuses the first
    // placeholder, so its count is 0.
    if constexpr (requires { T{A{}..., AnyField{}}; })
        return CountFields<T, A..., AnyField>();
    else
        return sizeof...(A);
}

// As a variable template this is worked out once for each type, so Tie, SpelledField and Walkable
// can name it freely without repeating the recursion. T must be a complete type at the first use,
// as the count is taken from its definition.
template <typename T>
constexpr std::size_t kFieldCount = CountFields<T>();

// Must stay equal to the highest count that has a branch in Tie. Raising it alone would let a
// struct of 65 fields through both Walkable and the static_assert, and Tie would return an empty
// tuple, so the struct would look as if it had no fields. Add the branches first, then raise the
// limit.
inline constexpr std::size_t kMaxFields = 64;

// The fields of an aggregate as a tuple of references.
template <std::size_t N, typename V>
constexpr auto Tie(V& v) {
    // A structured binding needs its names written out, one for each field, so there is a branch
    // for every count from 1 to 64. N is passed explicitly, normally as kFieldCount of the type,
    // while V is deduced and keeps const. For a struct of an int and a std::string, Tie<2> gives a
    // tuple of int& and std::string&, or of const int& and const std::string& when v is const. The
    // test has to be if constexpr: a plain if would compile every binding against the same struct,
    // and those with another count are errors.
    if constexpr (N == 1) {
        // The & matters: plain auto would copy the struct, and the tuple returned below would
        // refer to fields of a local copy that is gone once Tie returns. With auto& the names
        // stand for the fields of the caller's object.
        auto& [x0] = v;
        // std::tie builds a tuple of lvalue references, so nothing is copied and a write through
        // the tuple changes v when v is not const. The tuple owns nothing and must not outlive v.
        return std::tie(x0);
    } else if constexpr (N == 2) {
        auto& [x0, x1] = v;
        return std::tie(x0, x1);
    } else if constexpr (N == 3) {
        auto& [x0, x1, x2] = v;
        return std::tie(x0, x1, x2);
    } else if constexpr (N == 4) {
        auto& [x0, x1, x2, x3] = v;
        return std::tie(x0, x1, x2, x3);
    } else if constexpr (N == 5) {
        auto& [x0, x1, x2, x3, x4] = v;
        return std::tie(x0, x1, x2, x3, x4);
    } else if constexpr (N == 6) {
        auto& [x0, x1, x2, x3, x4, x5] = v;
        return std::tie(x0, x1, x2, x3, x4, x5);
    } else if constexpr (N == 7) {
        auto& [x0, x1, x2, x3, x4, x5, x6] = v;
        return std::tie(x0, x1, x2, x3, x4, x5, x6);
    } else if constexpr (N == 8) {
        // The names carry no meaning beyond position: x0 is the first declared field and x7 the
        // eighth. Reordering the fields of a struct therefore changes what each index refers to,
        // for values and for names alike, since SpelledField goes through this same function.
        auto& [x0, x1, x2, x3, x4, x5, x6, x7] = v;
        return std::tie(x0, x1, x2, x3, x4, x5, x6, x7);
    } else if constexpr (N == 9) {
        auto& [x0, x1, x2, x3, x4, x5, x6, x7, x8] = v;
        return std::tie(x0, x1, x2, x3, x4, x5, x6, x7, x8);
    } else if constexpr (N == 10) {
        auto& [x0, x1, x2, x3, x4, x5, x6, x7, x8, x9] = v;
        return std::tie(x0, x1, x2, x3, x4, x5, x6, x7, x8, x9);
    } else if constexpr (N == 11) {
        auto& [x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10] = v;
        return std::tie(x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10);
    } else if constexpr (N == 12) {
        auto& [x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11] = v;
        return std::tie(x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11);
    } else if constexpr (N == 13) {
        auto& [x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12] = v;
        return std::tie(x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12);
    } else if constexpr (N == 14) {
        auto& [x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13] = v;
        return std::tie(x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13);
    } else if constexpr (N == 15) {
        auto& [x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14] = v;
        return std::tie(x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14);
    } else if constexpr (N == 16) {
        auto& [x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15] = v;
        return std::tie(x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15);
    } else if constexpr (N == 17) {
        auto& [x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16] = v;
        return std::tie(x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16);
    } else if constexpr (N == 18) {
        auto& [x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16, x17] = v;
        return std::tie(x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16,
                        x17);
    } else if constexpr (N == 19) {
        // Names count from zero, so the branch for N ends at x(N-1): 19 fields run from x0 to x18.
        // A new branch follows the same pattern in both of its lists.
        auto& [x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16, x17,
               x18] = v;
        return std::tie(x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16,
                        x17, x18);
    } else if constexpr (N == 20) {
        auto& [x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16, x17, x18,
               x19] = v;
        return std::tie(x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16,
                        x17, x18, x19);
    } else if constexpr (N == 21) {
        auto& [x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16, x17, x18,
               x19, x20] = v;
        return std::tie(x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16,
                        x17, x18, x19, x20);
    } else if constexpr (N == 22) {
        auto& [x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16, x17, x18,
               x19, x20, x21] = v;
        return std::tie(x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16,
                        x17, x18, x19, x20, x21);
    } else if constexpr (N == 23) {
        auto& [x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16, x17, x18,
               x19, x20, x21, x22] = v;
        return std::tie(x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16,
                        x17, x18, x19, x20, x21, x22);
    } else if constexpr (N == 24) {
        auto& [x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16, x17, x18,
               x19, x20, x21, x22, x23] = v;
        return std::tie(x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16,
                        x17, x18, x19, x20, x21, x22, x23);
    } else if constexpr (N == 25) {
        auto& [x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16, x17, x18,
               x19, x20, x21, x22, x23, x24] = v;
        return std::tie(x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16,
                        x17, x18, x19, x20, x21, x22, x23, x24);
    } else if constexpr (N == 26) {
        auto& [x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16, x17, x18,
               x19, x20, x21, x22, x23, x24, x25] = v;
        return std::tie(x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16,
                        x17, x18, x19, x20, x21, x22, x23, x24, x25);
    } else if constexpr (N == 27) {
        auto& [x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16, x17, x18,
               x19, x20, x21, x22, x23, x24, x25, x26] = v;
        return std::tie(x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16,
                        x17, x18, x19, x20, x21, x22, x23, x24, x25, x26);
    } else if constexpr (N == 28) {
        auto& [x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16, x17, x18,
               x19, x20, x21, x22, x23, x24, x25, x26, x27] = v;
        return std::tie(x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16,
                        x17, x18, x19, x20, x21, x22, x23, x24, x25, x26, x27);
    } else if constexpr (N == 29) {
        auto& [x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16, x17, x18,
               x19, x20, x21, x22, x23, x24, x25, x26, x27, x28] = v;
        return std::tie(x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16,
                        x17, x18, x19, x20, x21, x22, x23, x24, x25, x26, x27, x28);
    } else if constexpr (N == 30) {
        auto& [x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16, x17, x18,
               x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29] = v;
        return std::tie(x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16,
                        x17, x18, x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29);
    } else if constexpr (N == 31) {
        auto& [x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16, x17, x18,
               x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30] = v;
        return std::tie(x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16,
                        x17, x18, x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30);
    } else if constexpr (N == 32) {
        auto& [x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16, x17, x18,
               x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31] = v;
        return std::tie(x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16,
                        x17, x18, x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31);
    } else if constexpr (N == 33) {
        auto& [x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16, x17, x18,
               x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31, x32] = v;
        return std::tie(x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16,
                        x17, x18, x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31,
                        x32);
    } else if constexpr (N == 34) {
        auto& [x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16, x17, x18,
               x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31, x32, x33] = v;
        return std::tie(x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16,
                        x17, x18, x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31,
                        x32, x33);
    } else if constexpr (N == 35) {
        auto& [x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16, x17, x18,
               x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31, x32, x33, x34] = v;
        return std::tie(x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16,
                        x17, x18, x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31,
                        x32, x33, x34);
    } else if constexpr (N == 36) {
        auto& [x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16, x17, x18,
               x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31, x32, x33, x34,
               x35] = v;
        return std::tie(x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16,
                        x17, x18, x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31,
                        x32, x33, x34, x35);
    } else if constexpr (N == 37) {
        // Nested structs are not flattened. A struct with 37 members of which one is itself a
        // struct arrives here with N equal to 37, and that member is a single reference in the
        // tuple; a walk into it needs its own Tie with its own count.
        auto& [x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16, x17, x18,
               x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31, x32, x33, x34, x35,
               x36] = v;
        return std::tie(x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16,
                        x17, x18, x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31,
                        x32, x33, x34, x35, x36);
    } else if constexpr (N == 38) {
        auto& [x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16, x17, x18,
               x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31, x32, x33, x34, x35,
               x36, x37] = v;
        return std::tie(x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16,
                        x17, x18, x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31,
                        x32, x33, x34, x35, x36, x37);
    } else if constexpr (N == 39) {
        auto& [x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16, x17, x18,
               x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31, x32, x33, x34, x35,
               x36, x37, x38] = v;
        return std::tie(x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16,
                        x17, x18, x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31,
                        x32, x33, x34, x35, x36, x37, x38);
    } else if constexpr (N == 40) {
        auto& [x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16, x17, x18,
               x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31, x32, x33, x34, x35,
               x36, x37, x38, x39] = v;
        return std::tie(x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16,
                        x17, x18, x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31,
                        x32, x33, x34, x35, x36, x37, x38, x39);
    } else if constexpr (N == 41) {
        auto& [x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16, x17, x18,
               x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31, x32, x33, x34, x35,
               x36, x37, x38, x39, x40] = v;
        return std::tie(x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16,
                        x17, x18, x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31,
                        x32, x33, x34, x35, x36, x37, x38, x39, x40);
    } else if constexpr (N == 42) {
        auto& [x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16, x17, x18,
               x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31, x32, x33, x34, x35,
               x36, x37, x38, x39, x40, x41] = v;
        return std::tie(x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16,
                        x17, x18, x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31,
                        x32, x33, x34, x35, x36, x37, x38, x39, x40, x41);
    } else if constexpr (N == 43) {
        auto& [x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16, x17, x18,
               x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31, x32, x33, x34, x35,
               x36, x37, x38, x39, x40, x41, x42] = v;
        return std::tie(x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16,
                        x17, x18, x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31,
                        x32, x33, x34, x35, x36, x37, x38, x39, x40, x41, x42);
    } else if constexpr (N == 44) {
        auto& [x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16, x17, x18,
               x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31, x32, x33, x34, x35,
               x36, x37, x38, x39, x40, x41, x42, x43] = v;
        return std::tie(x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16,
                        x17, x18, x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31,
                        x32, x33, x34, x35, x36, x37, x38, x39, x40, x41, x42, x43);
    } else if constexpr (N == 45) {
        auto& [x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16, x17, x18,
               x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31, x32, x33, x34, x35,
               x36, x37, x38, x39, x40, x41, x42, x43, x44] = v;
        return std::tie(x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16,
                        x17, x18, x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31,
                        x32, x33, x34, x35, x36, x37, x38, x39, x40, x41, x42, x43, x44);
    } else if constexpr (N == 46) {
        auto& [x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16, x17, x18,
               x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31, x32, x33, x34, x35,
               x36, x37, x38, x39, x40, x41, x42, x43, x44, x45] = v;
        return std::tie(x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16,
                        x17, x18, x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31,
                        x32, x33, x34, x35, x36, x37, x38, x39, x40, x41, x42, x43, x44, x45);
    } else if constexpr (N == 47) {
        auto& [x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16, x17, x18,
               x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31, x32, x33, x34, x35,
               x36, x37, x38, x39, x40, x41, x42, x43, x44, x45, x46] = v;
        return std::tie(x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16,
                        x17, x18, x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31,
                        x32, x33, x34, x35, x36, x37, x38, x39, x40, x41, x42, x43, x44, x45, x46);
    } else if constexpr (N == 48) {
        // Reaching a late branch costs nothing at run time. A struct of 48 fields passes 47 false
        // conditions while the template is instantiated, and the resulting function contains just
        // this binding and this std::tie.
        auto& [x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16, x17, x18,
               x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31, x32, x33, x34, x35,
               x36, x37, x38, x39, x40, x41, x42, x43, x44, x45, x46, x47] = v;
        return std::tie(x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16,
                        x17, x18, x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31,
                        x32, x33, x34, x35, x36, x37, x38, x39, x40, x41, x42, x43, x44, x45, x46,
                        x47);
    } else if constexpr (N == 49) {
        auto& [x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16, x17, x18,
               x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31, x32, x33, x34, x35,
               x36, x37, x38, x39, x40, x41, x42, x43, x44, x45, x46, x47, x48] = v;
        return std::tie(x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16,
                        x17, x18, x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31,
                        x32, x33, x34, x35, x36, x37, x38, x39, x40, x41, x42, x43, x44, x45, x46,
                        x47, x48);
    } else if constexpr (N == 50) {
        auto& [x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16, x17, x18,
               x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31, x32, x33, x34, x35,
               x36, x37, x38, x39, x40, x41, x42, x43, x44, x45, x46, x47, x48, x49] = v;
        return std::tie(x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16,
                        x17, x18, x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31,
                        x32, x33, x34, x35, x36, x37, x38, x39, x40, x41, x42, x43, x44, x45, x46,
                        x47, x48, x49);
    } else if constexpr (N == 51) {
        auto& [x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16, x17, x18,
               x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31, x32, x33, x34, x35,
               x36, x37, x38, x39, x40, x41, x42, x43, x44, x45, x46, x47, x48, x49, x50] = v;
        return std::tie(x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16,
                        x17, x18, x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31,
                        x32, x33, x34, x35, x36, x37, x38, x39, x40, x41, x42, x43, x44, x45, x46,
                        x47, x48, x49, x50);
    } else if constexpr (N == 52) {
        auto& [x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16, x17, x18,
               x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31, x32, x33, x34, x35,
               x36, x37, x38, x39, x40, x41, x42, x43, x44, x45, x46, x47, x48, x49, x50, x51] = v;
        return std::tie(x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16,
                        x17, x18, x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31,
                        x32, x33, x34, x35, x36, x37, x38, x39, x40, x41, x42, x43, x44, x45, x46,
                        x47, x48, x49, x50, x51);
    } else if constexpr (N == 53) {
        auto& [x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16, x17, x18,
               x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31, x32, x33, x34, x35,
               x36, x37, x38, x39, x40, x41, x42, x43, x44, x45, x46, x47, x48, x49, x50, x51,
               x52] = v;
        return std::tie(x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16,
                        x17, x18, x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31,
                        x32, x33, x34, x35, x36, x37, x38, x39, x40, x41, x42, x43, x44, x45, x46,
                        x47, x48, x49, x50, x51, x52);
    } else if constexpr (N == 54) {
        auto& [x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16, x17, x18,
               x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31, x32, x33, x34, x35,
               x36, x37, x38, x39, x40, x41, x42, x43, x44, x45, x46, x47, x48, x49, x50, x51, x52,
               x53] = v;
        return std::tie(x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16,
                        x17, x18, x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31,
                        x32, x33, x34, x35, x36, x37, x38, x39, x40, x41, x42, x43, x44, x45, x46,
                        x47, x48, x49, x50, x51, x52, x53);
    } else if constexpr (N == 55) {
        auto& [x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16, x17, x18,
               x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31, x32, x33, x34, x35,
               x36, x37, x38, x39, x40, x41, x42, x43, x44, x45, x46, x47, x48, x49, x50, x51, x52,
               x53, x54] = v;
        return std::tie(x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16,
                        x17, x18, x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31,
                        x32, x33, x34, x35, x36, x37, x38, x39, x40, x41, x42, x43, x44, x45, x46,
                        x47, x48, x49, x50, x51, x52, x53, x54);
    } else if constexpr (N == 56) {
        auto& [x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16, x17, x18,
               x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31, x32, x33, x34, x35,
               x36, x37, x38, x39, x40, x41, x42, x43, x44, x45, x46, x47, x48, x49, x50, x51, x52,
               x53, x54, x55] = v;
        return std::tie(x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16,
                        x17, x18, x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31,
                        x32, x33, x34, x35, x36, x37, x38, x39, x40, x41, x42, x43, x44, x45, x46,
                        x47, x48, x49, x50, x51, x52, x53, x54, x55);
    } else if constexpr (N == 57) {
        auto& [x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16, x17, x18,
               x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31, x32, x33, x34, x35,
               x36, x37, x38, x39, x40, x41, x42, x43, x44, x45, x46, x47, x48, x49, x50, x51, x52,
               x53, x54, x55, x56] = v;
        return std::tie(x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16,
                        x17, x18, x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31,
                        x32, x33, x34, x35, x36, x37, x38, x39, x40, x41, x42, x43, x44, x45, x46,
                        x47, x48, x49, x50, x51, x52, x53, x54, x55, x56);
    } else if constexpr (N == 58) {
        auto& [x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16, x17, x18,
               x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31, x32, x33, x34, x35,
               x36, x37, x38, x39, x40, x41, x42, x43, x44, x45, x46, x47, x48, x49, x50, x51, x52,
               x53, x54, x55, x56, x57] = v;
        return std::tie(x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16,
                        x17, x18, x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31,
                        x32, x33, x34, x35, x36, x37, x38, x39, x40, x41, x42, x43, x44, x45, x46,
                        x47, x48, x49, x50, x51, x52, x53, x54, x55, x56, x57);
    } else if constexpr (N == 59) {
        auto& [x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16, x17, x18,
               x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31, x32, x33, x34, x35,
               x36, x37, x38, x39, x40, x41, x42, x43, x44, x45, x46, x47, x48, x49, x50, x51, x52,
               x53, x54, x55, x56, x57, x58] = v;
        return std::tie(x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16,
                        x17, x18, x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31,
                        x32, x33, x34, x35, x36, x37, x38, x39, x40, x41, x42, x43, x44, x45, x46,
                        x47, x48, x49, x50, x51, x52, x53, x54, x55, x56, x57, x58);
    } else if constexpr (N == 60) {
        auto& [x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16, x17, x18,
               x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31, x32, x33, x34, x35,
               x36, x37, x38, x39, x40, x41, x42, x43, x44, x45, x46, x47, x48, x49, x50, x51, x52,
               x53, x54, x55, x56, x57, x58, x59] = v;
        return std::tie(x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16,
                        x17, x18, x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31,
                        x32, x33, x34, x35, x36, x37, x38, x39, x40, x41, x42, x43, x44, x45, x46,
                        x47, x48, x49, x50, x51, x52, x53, x54, x55, x56, x57, x58, x59);
    } else if constexpr (N == 61) {
        auto& [x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16, x17, x18,
               x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31, x32, x33, x34, x35,
               x36, x37, x38, x39, x40, x41, x42, x43, x44, x45, x46, x47, x48, x49, x50, x51, x52,
               x53, x54, x55, x56, x57, x58, x59, x60] = v;
        return std::tie(x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16,
                        x17, x18, x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31,
                        x32, x33, x34, x35, x36, x37, x38, x39, x40, x41, x42, x43, x44, x45, x46,
                        x47, x48, x49, x50, x51, x52, x53, x54, x55, x56, x57, x58, x59, x60);
    } else if constexpr (N == 62) {
        auto& [x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16, x17, x18,
               x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31, x32, x33, x34, x35,
               x36, x37, x38, x39, x40, x41, x42, x43, x44, x45, x46, x47, x48, x49, x50, x51, x52,
               x53, x54, x55, x56, x57, x58, x59, x60, x61] = v;
        return std::tie(x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16,
                        x17, x18, x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31,
                        x32, x33, x34, x35, x36, x37, x38, x39, x40, x41, x42, x43, x44, x45, x46,
                        x47, x48, x49, x50, x51, x52, x53, x54, x55, x56, x57, x58, x59, x60, x61);
    } else if constexpr (N == 63) {
        auto& [x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16, x17, x18,
               x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31, x32, x33, x34, x35,
               x36, x37, x38, x39, x40, x41, x42, x43, x44, x45, x46, x47, x48, x49, x50, x51, x52,
               x53, x54, x55, x56, x57, x58, x59, x60, x61, x62] = v;
        return std::tie(x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16,
                        x17, x18, x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31,
                        x32, x33, x34, x35, x36, x37, x38, x39, x40, x41, x42, x43, x44, x45, x46,
                        x47, x48, x49, x50, x51, x52, x53, x54, x55, x56, x57, x58, x59, x60, x61,
                        x62);
    } else if constexpr (N == 64) {
        // The last count with a binding, matching kMaxFields. Further branches belong directly
        // after this one, before the final else, which would otherwise take their counts.
        auto& [x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16, x17, x18,
               x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31, x32, x33, x34, x35,
               x36, x37, x38, x39, x40, x41, x42, x43, x44, x45, x46, x47, x48, x49, x50, x51, x52,
               x53, x54, x55, x56, x57, x58, x59, x60, x61, x62, x63] = v;
        return std::tie(x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16,
                        x17, x18, x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31,
                        x32, x33, x34, x35, x36, x37, x38, x39, x40, x41, x42, x43, x44, x45, x46,
                        x47, x48, x49, x50, x51, x52, x53, x54, x55, x56, x57, x58, x59, x60, x61,
                        x62, x63);
    } else {
        // Two kinds of count get here: 0, which passes, and anything above 64, which stops the
        // build with this message. The condition depends on N, so it is checked only when this
        // branch is the one instantiated. Code that tests Walkable first does not see the message
        // for a struct of 65 fields, because the concept is already false for it.
        static_assert(N <= kMaxFields,
                      "a model struct with more fields than FirstDifference walks");
        // The result for a struct without fields, where the count is 0. There is nothing to bind,
        // and a structured binding with no names is not available to the branches above, so a walk
        // over this tuple does no steps.
        return std::tuple<>();
    }
}

// Wraps T as the type of kImaginary, the object whose field addresses are used to get names. No
// Holder is constructed here, so T needs no default constructor and no values for its fields. The
// wrapper adds its own step to the compiler's spelling, the Holder<M>::value part, which does no
// harm because FieldNameView keeps only what follows the last "::".
template <typename T>
struct Holder {
    // Being const, this makes Tie deduce a const V, so the tuple taken over kImaginary holds
    // references to const fields. Only addresses are needed from them, and reading a value would
    // not work in a constant expression, as the object has no definition.
    const T value;
};
// Never defined: only the addresses of its fields are taken, at compile time.
template <typename T>
extern const Holder<T> kImaginary;

// Field is a pointer given as a template argument, so each field address gives a separate
// instantiation with its own text. The address has to be a constant expression; a pointer known
// only at run time cannot be passed.
template <auto Field>
constexpr std::string_view Spelled() {
    // This GCC and Clang extension holds the function's signature together with its template
    // arguments, which is how the field's name gets into a string. The array has static storage,
    // so the view and pieces cut from it stay valid for the whole run. The wording differs between
    // compilers, and FieldNameView depends on it.
    return __PRETTY_FUNCTION__;
}

template <typename T, std::size_t I>
constexpr std::string_view SpelledField() {
    // Works without a definition of kImaginary because Tie only forms references and nothing reads
    // through them. The extern object has static storage, so the address of a field inside it is a
    // constant, and C++20 accepts such a pointer to a subobject as a template argument. std::get
    // on the temporary tuple still yields an lvalue, since the element is itself a reference, so &
    // may be applied to it.
    return Spelled<&std::get<I>(Tie<kFieldCount<T>>(kImaginary<T>.value))>();
}

// A field's name from the compiler's spelling of a pointer to it
// ("... = (& kImaginary<M>.Holder<M>::value.M::Gain)").
template <typename T, std::size_t I>
constexpr std::string_view FieldNameView() {
    // Held as a constexpr value because the positions computed from it decide an if constexpr
    // below. The whole search is therefore done by the compiler, once for each field.
    constexpr std::string_view spelled = SpelledField<T, I>();
    // The search starts at "(&" and not at the beginning, because the signature has an earlier ")"
    // in the empty parameter list of Spelled(). When the compiler prints no "(&", the inner find
    // gives npos, and a find starting at npos gives npos as well, so close reports the failure.
    constexpr std::size_t close = spelled.find(')', spelled.find("(&"));
    // Searches backwards from close, so a "::" in text after the bracket is not considered. Of
    // those before it, the last one stands directly in front of the field's name, past the
    // qualifiers for Holder and for the struct.
    constexpr std::size_t start = spelled.rfind("::", close);
    // Both positions need the test. If close is npos, rfind searches the whole text and may well
    // find a "::" that has nothing to do with the field, so start alone proves nothing. The answer
    // "?" keeps the program building with a compiler that spells the pointer differently, at the
    // price that fields then share that one name.
    if constexpr (start == std::string_view::npos || close == std::string_view::npos)
        return "?";
    else
        return spelled.substr(start + 2, close - start - 2);
}

// The form for run-time use, where the caller receives a string of its own. Like SpelledField it
// takes the type and the index as template arguments, so a loop over fields has to be unrolled at
// compile time, for example with std::index_sequence.
template <typename T, std::size_t I>
std::string FieldName() {
    // constexpr forces the name to be worked out during compilation, and static keeps one view per
    // field instead of one per call. What remains at run time is the copy into the returned
    // string.
    static constexpr std::string_view name = FieldNameView<T, I>();
    return std::string(name);
}

// True for types that can be iterated while const, such as std::vector, std::map, std::array and C
// arrays. std::string could be iterated too but is excluded, so that it counts as one value and
// not as a list of characters. That exclusion compares exact types, so T should be given without
// const or a reference: const std::string would still count as a Range.
template <typename T>
concept Range = requires(const T& t) {
    // The qualified call accepts arrays and types with a begin() member usable on a const object.
    // A type that offers begin only as a free function in its own namespace is not found this way
    // and does not count as a Range.
    std::begin(t);
    std::end(t);
}
&&!std::is_same_v<T, std::string>;

// The conditions are tested from left to right and stop at the first that fails, so fields are
// counted only for a type already known to be an aggregate and no container. std::array shows why
// Range is needed: it is an aggregate class, yet it should be walked by element and not by its
// internal member. std::is_class_v removes unions, which can be aggregates too. std::string is not
// a Range here but fails as a non-aggregate. An empty struct passes with 0 fields, and one with 65
// is simply not Walkable, without a compile error.
template <typename T>
concept Walkable = std::is_aggregate_v<T> && !std::is_array_v<T> && !Range<T> &&
                   std::is_class_v<T> && kFieldCount<T> <= kMaxFields;

}  // namespace fields

}  // namespace shell
