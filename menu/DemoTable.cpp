/*
 * Builds a table row's list text, folder and file name from its two fields, so these strings
 * cannot disagree.
 */
#include "DemoTable.h"

namespace menu {

QString ItemText(const DemoEntry& entry) {
    return QStringLiteral("Demo %1  %2").arg(entry.Section, entry.Name);
}

QString FolderOf(const DemoEntry& entry) {
    return QStringLiteral("./Demo%1-%2/").arg(entry.Section, entry.Name);
}

QString FileOf(const DemoEntry& entry) {
    return QString(entry.Name) + ProgramSuffix;
}

}  // namespace menu
