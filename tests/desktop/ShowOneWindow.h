#pragma once
// The child side of the native Wayland and the screen reader tests: a
// process that shows one window of the suite, says when it is ready to be
// looked at, and reports what it saw on standard output.

namespace desktoptest {

// `arguments`: the window's name ("Menu" or a program) and the path of the
// screenshot to save; then, optionally, the lettering size in percent and
// "framed" (in the scrolling frame of real use) or "full-screen" (framed,
// full screen), after it the language to speak ("de"), and last a window
// of the program to show over it and check too ("about", "instructions",
// "menu", "save": saved beside the screenshot as "<shot>-<what>.png"). Prints "ready" once the
// window has laid out for the size it was given, drawn it, and the display server has taken its
// frames; then waits for a line on standard input, or its end, and prints "size WxH", for a
// demonstration "first-layout WxH", in a frame "frame WxH", "smallest-lettering H" (the smallest
// line height of its texts, in device pixels), and one "cut-off ..." line per fault of the layout
// (testsupport::ControlsCutOff), saves the screenshot and ends. A window not
// ready within a minute prints "not-ready" instead, reports all the same and
// ends with status 4.
int ShowOneWindow(int argc, char** argv);

}  // namespace desktoptest
