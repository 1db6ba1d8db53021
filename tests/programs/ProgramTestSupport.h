#pragma once
// Windows of every program for the shared tests: made by the program's own
// MakeMainWindow(), shown maximized on the offscreen screen under a fake
// counter, and started in twos from one set-up so that the two compute alike.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DemoWindow.h"
#include "ProgramWindows.h"
#include "TestSupport.h"

namespace programtest {

// A shared test, once for each program.
class EveryProgram : public ::testing::TestWithParam<ProgramWindow> {
  protected:
    testsupport::FakeLoopScope scope;

    // A window of the program, shown, after its first idle call (the layout).
    std::unique_ptr<shell::DemoWindow> Started();
    // Two windows started afresh from one set-up (the first's own, its seed
    // included): from now on the same calls give them the same model.
    std::pair<std::unique_ptr<shell::DemoWindow>, std::unique_ptr<shell::DemoWindow>> Twins();
    void Calls(shell::DemoWindow& window, int count);
};

// A position away from the start for every control, drawn from `seed`: a
// random position for a number, another item for a choice, a toggle flipped.
std::vector<int> PositionsAwayFromStart(const shell::DemoWindow& window, unsigned seed);
// Applies a set-up's text to `window` as a file opened by a user would be;
// false (and the message box) when the text is not one it can open.
bool OpenSetupText(shell::DemoWindow& window, const std::string& text);
// Closes any message boxes left open (a bad set-up's).
void CloseMessageBoxes();

// Names a test after its program ("Dravik").
std::string ProgramName(const ::testing::TestParamInfo<ProgramWindow>& info);

}  // namespace programtest
