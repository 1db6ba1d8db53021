#pragma once
// The child side of the native Wayland and the screen reader tests: a
// process that shows one window of the suite, says when it is ready to be
// looked at, and reports what it saw on standard output.

namespace desktoptest {

// `arguments`: the window's name ("Menu" or a program) and the path of the
// screenshot to save. Prints "ready" once the window has laid out for the
// size it was given, drawn it, and the display server has taken its frames;
// then waits for a line on standard input, or its end, and prints "size WxH",
// for a demonstration "first-layout WxH", and one "cut-off ..." line per
// control not wholly shown, saves the screenshot and ends. A window not ready
// within a minute prints "not-ready" instead, reports all the same and ends
// with status 4.
int ShowOneWindow(int argc, char** argv);

}  // namespace desktoptest
