#pragma once
// Showing a modal window from a main window.

class QDialog;

namespace shell {

// Shows `dialog` modally above every window the program has open, including
// an open Instructions window, and returns its result when it closes.
// The simulation keeps stepping meanwhile (the idle handler runs in its loop).
int ExecAboveAll(QDialog& dialog);

}  // namespace shell
