#pragma once
// The demonstrations the launcher lists, and where each one's program lives.

#include <QString>
#include <array>

namespace menu {

// One listed demonstration: the book's chapter and section and the program name.
struct DemoEntry {
    const char* Section;  // "2-1": chapter, a hyphen, section
    const char* Name;     // program name, also the name of its file without suffix
};

// Every entry, in the order the launcher lists them, by chapter and section:
// the suite's programs (programs.list) and the six demonstrations outside it
// (menu/outside-programs.list), merged by the build into DemoRows.inc.
inline constexpr auto Demos = std::to_array<DemoEntry>({
#include "DemoRows.inc"
});

// What the platform appends to a program name to make its file name.
#ifdef Q_OS_WIN
inline constexpr const char* ProgramSuffix = ".exe";
#else
inline constexpr const char* ProgramSuffix = "";
#endif

// The text of the entry in the list: "Demo 2-1  Ardenwick" (two spaces before the name).
QString ItemText(const DemoEntry& entry);
// The entry's folder relative to the current directory, with a trailing
// separator: "./Demo2-1-Ardenwick/".
QString FolderOf(const DemoEntry& entry);
// The entry's program file name: "Ardenwick" (plus ".exe" on Windows).
QString FileOf(const DemoEntry& entry);

}  // namespace menu
