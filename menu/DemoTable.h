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

// The thirteen entries in the order the launcher lists them.
inline constexpr std::array<DemoEntry, 13> Demos{{
    {"2-1", "Ardenwick"},
    {"3-1", "Morrowfen"},
    {"4-1", "Quellmar"},
    {"5-1", "Fenwold"},
    {"6-1", "Galdony"},
    {"7-1", "Virmond"},
    {"7-2", "Kelvane"},
    {"8-1", "Pashtori"},
    {"8-2", "Wendrel"},
    {"8-3", "Zolkin"},
    {"9-1", "Haverlo"},
    {"9-2", "Nyssen"},
    {"9-3", "Dravik"},
}};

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
