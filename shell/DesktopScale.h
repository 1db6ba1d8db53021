#pragma once
// How every program follows the desktop's scale, one rule for all: Qt's
// device pixel ratio. On Wayland, and where the user or the desktop set Qt's
// own scale, Qt has it already. An X desktop says its scale by its font DPI
// (the Xft.dpi resource) or by the X server's DPI, which Qt does not take as
// a scale; before the application starts, such a DPI is turned into Qt's
// scale factor, so a desktop at 192 DPI draws every window at twice its
// size, sharp.

namespace shell {

// The scale an X desktop's DPI asks for, in quarter steps: 1 at 96 DPI and
// below (or an unknown DPI), 2 at 192.
double ScaleForDpi(double dpi);

// Before the application is made: sets Qt's scale factor from the X
// desktop's DPI, unless Qt's scale is already set or the display is not X.
void FollowDesktopScale();

// The lettering size (percent) the user chose last, in every program; 100
// when none was chosen. Saved when the user changes it.
int SavedLetteringPercent();
void SaveLetteringPercent(int percent);

}  // namespace shell
