#pragma once
// Galdony's main window, made without naming its class: how tools that open every
// program of the suite in turn (the desktop tests) create it.

#include <memory>

#include "DemoWindow.h"

namespace galdony {

std::unique_ptr<shell::DemoWindow> MakeMainWindow();

}  // namespace galdony
