#pragma once
// The child side of the native Wayland test: a process that shows one window
// of the suite, lets it run, and reports what it saw on standard output.

namespace desktoptest {

// `arguments`: the window's name ("Menu" or a program), the seconds to run and
// the path of the screenshot to save. Prints "size WxH", for a demonstration
// "first-layout WxH", and one "cut-off ..." line per control not wholly shown.
int ShowOneWindow(int argc, char** argv);

}  // namespace desktoptest
