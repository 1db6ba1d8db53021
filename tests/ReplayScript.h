#pragma once
// What the window-versus-model replay tests share: a scripted input given to
// the window and to the model run alone before the same tick, and a function
// that gives both sides the inputs due before a tick. Models are compared
// with `==`; shell::FirstDifference names the field that differs.

#include <gtest/gtest.h>

#include <functional>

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

}  // namespace testsupport
