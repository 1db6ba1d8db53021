#include "DemoTable.h"

#include <QCoreApplication>

namespace menu {

QString ItemText(const DemoEntry& entry) {
    //: an item of the launcher's list: the book's chapter and section (%1, such as 2-1),
    //: then the program's name (%2, not translated)
    return QCoreApplication::translate("menu", "Demo %1  %2").arg(entry.Section, entry.Name);
}

QString FolderOf(const DemoEntry& entry) {
    return QStringLiteral("./Demo%1-%2/").arg(entry.Section, entry.Name);
}

QString FileOf(const DemoEntry& entry) {
    return QString(entry.Name) + ProgramSuffix;
}

}  // namespace menu
