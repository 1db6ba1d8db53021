#pragma once
// What the window-versus-model replay tests share: a scripted input given to
// the window and to the model run alone before the same tick, a function that
// gives both sides the inputs due before a tick, and a comparer that records
// the first field in which two models differ.

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <iomanip>
#include <ostream>
#include <ranges>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace testsupport {

// One control event: what the user does in the window, and what the model
// alone is given for it, both before tick `tick`.
template <typename Window, typename Model>
struct ScriptedInput {
    int tick;
    std::function<void(Window&)> window;
    std::function<void(Model&)> model;
};

// Gives the window and the model every input of `script` due before `tick`,
// in script order; returns how many there were.
template <typename Script, typename Window, typename Model>
int ApplyDue(const Script& script, int tick, Window& window, Model& model) {
    int applied = 0;
    for (const auto& input : script) {
        if (input.tick != tick) continue;
        if (input.window) input.window(window);
        if (input.model) input.model(model);
        ++applied;
    }
    return applied;
}

// An array indexed 1 to 3 (shell::Array1to3).
template <typename T>
concept IndexedOneToThree = requires(const T& t) {
    t.items;
    t[1];
};

// Compares named fields of two models with exact equality (doubles with ==,
// arrays element by element) and keeps the name and the values of the first
// that differs.
class FieldComparer {
  public:
    template <typename T>
    void operator()(std::string_view name, const T& a, const T& b) {
        if (!first_.empty() || a == b) return;
        std::ostringstream out;
        out << std::setprecision(17);
        Describe(out, std::string(name), a, b);
        first_ = out.str();
    }
    // The same for a field named `prefix` + `name` (the name only put together for a difference).
    template <typename T>
    void Member(std::string_view prefix, std::string_view name, const T& a, const T& b) {
        if (!first_.empty() || a == b) return;
        (*this)(std::string(prefix) + std::string(name), a, b);
    }
    // The same for element `index` of a field kept element by element.
    template <typename T>
    void Element(std::string_view name, std::size_t index, const T& a, const T& b) {
        if (!first_.empty() || a == b) return;
        std::string element(name);
        element.append("[").append(std::to_string(index)).append("]");
        (*this)(element, a, b);
    }
    bool Same() const { return first_.empty(); }
    ::testing::AssertionResult Result() const {
        if (Same()) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << first_;
    }

  private:
    template <typename T>
    static void Describe(std::ostream& out, const std::string& name, const T& a, const T& b) {
        if constexpr (std::ranges::sized_range<T> && !std::is_convertible_v<T, std::string_view>) {
            if (std::ranges::size(a) != std::ranges::size(b)) {
                out << name << ": " << std::ranges::size(a) << " vs " << std::ranges::size(b)
                    << " elements";
                return;
            }
            auto x = std::ranges::begin(a);
            auto y = std::ranges::begin(b);
            for (std::size_t i = 0; x != std::ranges::end(a); ++x, ++y, ++i) {
                if (!(*x == *y)) return Describe(out, name + "[" + std::to_string(i) + "]", *x, *y);
            }
            out << name;  // unequal, though element by element the same
        } else if constexpr (IndexedOneToThree<T>) {
            for (int i = 1; i <= 3; ++i) {
                if (!(a[i] == b[i]))
                    return Describe(out, name + "[" + std::to_string(i) + "]", a[i], b[i]);
            }
            out << name;
        } else if constexpr (requires(std::ostream & o) { o << a; }) {
            out << name << ": " << a << " vs " << b;
        } else {
            out << name;
        }
    }

    std::string first_;
};

}  // namespace testsupport
