/*
 * Creates the main form and passes its ownership to the caller.
 */
#include "Program.h"

#include "MainForm.h"

namespace zolkin {

std::unique_ptr<shell::DemoWindow> MakeMainWindow() {
    return std::make_unique<TMainForm>();
}

}  // namespace zolkin
