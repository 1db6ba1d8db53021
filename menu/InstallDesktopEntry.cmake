# Runs at install time: writes the launcher's desktop entry with the suite
# folder (the install prefix, known only now) as its working directory.
# Expects CORVALE_DESKTOP_TEMPLATE.

get_filename_component(suite "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)

# Exec= takes a quoted argument: backslash, double quote, backquote and dollar
# are escaped inside the quotes, a percent sign is doubled, and then every
# backslash is doubled again as in any desktop entry string.
set(exec "${suite}/Menu")
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "\"" "\\\"" exec "${exec}")
string(REPLACE "`" "\\`" exec "${exec}")
string(REPLACE "$" "\\$" exec "${exec}")
string(REPLACE "%" "%%" exec "${exec}")
string(REPLACE "\\" "\\\\" exec "${exec}")
set(CORVALE_MENU_EXEC "\"${exec}\"")

# Path= and Icon= are plain strings: only a backslash needs escaping.
string(REPLACE "\\" "\\\\" CORVALE_SUITE_DIR "${suite}")

set(entry "$ENV{DESTDIR}${suite}/corvale-menu.desktop")
message(STATUS "Installing: ${entry}")
configure_file("${CORVALE_DESKTOP_TEMPLATE}" "${entry}" @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry}")
