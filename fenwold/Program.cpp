/*
 * Creates the Fenwold window and passes its ownership to the caller as a shell::DemoWindow.
 */
#include "Program.h"

#include "MainForm.h"

namespace fenwold {

std::unique_ptr<shell::DemoWindow> MakeMainWindow() {
    return std::make_unique<TMainForm>();
}

}  // namespace fenwold
