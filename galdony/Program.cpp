/*
 * Creates the TMainForm and hands its ownership to the caller as a DemoWindow.
 */
#include "Program.h"

#include "MainForm.h"

namespace galdony {

std::unique_ptr<shell::DemoWindow> MakeMainWindow() {
    return std::make_unique<TMainForm>();
}

}  // namespace galdony
