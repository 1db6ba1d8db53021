/*
 * Turns the DPI an X display reports into the QT_SCALE_FACTOR environment variable, and keeps the
 * lettering percentage in QSettings. FollowDesktopScale checks the environment first, then opens a
 * short-lived X connection for the DPI and rounds it through ScaleForDpi. The result travels only
 * through the environment, so it must be set before Qt's application object reads it.
 */
#include "DesktopScale.h"

#include <xcb/xcb.h>

#include <QSettings>
#include <QString>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace shell {

namespace {

// The value of the Xft.dpi resource in the root window's resources, 0 if none.
double ResourceDpi(xcb_connection_t* connection, xcb_window_t root) {
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 0, 16384);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    if (!reply) return 0;
    // Copied with its length, since the value lies inside the reply freed next and need not end in
    // a null.
    const std::string resources(static_cast<const char*>(xcb_get_property_value(reply)),
                                static_cast<std::size_t>(xcb_get_property_value_length(reply)));
    std::free(reply);
    std::size_t line = 0;
    while (line < resources.size()) {
        std::size_t end = resources.find('\n', line);
        if (end == std::string::npos) end = resources.size();
        const std::string entry = resources.substr(line, end - line);
        // Skips the 8 characters of "Xft.dpi:"; a value that is no number gives 0, and the caller
        // falls back to the screen's measurements.
        if (entry.rfind("Xft.dpi:", 0) == 0) return std::atof(entry.c_str() + 8);
        line = end + 1;
    }
    return 0;
}

// The X desktop's DPI: its font DPI, else the server's; 0 without an X display.
double XDesktopDpi() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    double dpi = 0;
    if (!xcb_connection_has_error(connection)) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        if (screen) {
            dpi = ResourceDpi(connection, screen->root);
            if (dpi <= 0 && screen->width_in_millimeters > 0)
                dpi = screen->width_in_pixels * 25.4 / screen->width_in_millimeters;
        }
    }
    // xcb wants even a failed connection disconnected, so this stays outside the check.
    xcb_disconnect(connection);
    return dpi;
}

bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

}  // namespace

double ScaleForDpi(double dpi) {
    // Written as a negation so that NaN also gives 1.
    if (!(dpi > 96.0) || !std::isfinite(dpi)) return 1.0;
    // 120 DPI gives 1.25, 100 DPI rounds down to 1, and 384 or more stays at 4.
    return std::min(4.0, std::round(dpi / 96.0 * 4.0) / 4.0);
}

void FollowDesktopScale() {
    for (const char* qtScale : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                                "QT_ENABLE_HIGHDPI_SCALING", "QT_USE_PHYSICAL_DPI"})
        if (IsSet(qtScale)) return;
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    // A platform named explicitly outweighs the display variables; otherwise WAYLAND_DISPLAY rules
    // X out even when DISPLAY is set too.
    const bool x = platform && *platform ? std::strncmp(platform, "xcb", 3) == 0
                                         : IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY");
    if (!x) return;
    const double scale = ScaleForDpi(XDesktopDpi());
    // Overwriting replaces a variable that exists but is empty, which IsSet counts as unset.
    if (scale > 1.0) setenv("QT_SCALE_FACTOR", std::to_string(scale).c_str(), 1);
}

int SavedLetteringPercent() {
    return QSettings("Corvale", "Corvale").value("LetteringPercent", 100).toInt();
}

void SaveLetteringPercent(int percent) {
    QSettings("Corvale", "Corvale").setValue("LetteringPercent", percent);
}

}  // namespace shell
