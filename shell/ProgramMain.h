#pragma once
// The one main() of every demonstration: the application, the command line
// ("Dravik [SET-UP]", --help, --version), the program's main window shown as
// it asks, and a set-up given on the command line opened once it is laid out.
// corvale_add_program (cmake/Corvale.cmake) generates each program's main.cpp
// around it.

#include <memory>

#include "DemoWindow.h"

namespace shell {

struct DemoProgram {
    const char* Name;    // "Dravik": the application's name and its desktop entry's
    const char* Folder;  // "dravik": its icon is ":/icons/corvale-<folder>.svg"
    std::unique_ptr<DemoWindow> (*MakeWindow)();
};

int RunDemo(int argc, char** argv, const DemoProgram& program);

}  // namespace shell
