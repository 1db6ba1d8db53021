/*
 * Works out a language name from the command line or the locale variables, matches it to a
 * catalogue built into the program, and installs that. ChosenLanguage gives a name that
 * UseLanguage can resolve through CatalogueFor, so a language without a catalogue ends in English,
 * not in an error. The result is kept in g_spoken, which stays empty until UseLanguage succeeds.
 */
#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

namespace shell {

namespace {

QString g_spoken;

// "de_DE.UTF-8@euro" -> "de_DE"; "" for C and POSIX.
QString LanguageOfLocaleName(QString name) {
    name = name.section('.', 0, 0).section('@', 0, 0).trimmed();
    if (name == QLatin1String("C") || name == QLatin1String("POSIX")) return QString();
    return name;
}

}  // namespace

// The first usable --lang wins over the environment. The scan starts at 1 because argument 0 is
// the program, and a --lang with nothing after it is passed over.
QString ChosenLanguage(const QStringList& arguments) {
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--lang") && i + 1 < arguments.size())
            return arguments[i + 1];
        if (argument.startsWith(QLatin1String("--lang=")))
            return argument.mid(int(qstrlen("--lang=")));
    }
    // LANGUAGE is a list of preferences, and counts only with a locale set.
    const QString locale = [] {
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const QString value = qEnvironmentVariable(name);
            if (!value.isEmpty()) return value;
        }
        return QString();
    }();
    const QString language = LanguageOfLocaleName(locale);
    if (language.isEmpty()) return QStringLiteral("en");
    // The first preference spoken: one with a catalogue, or English.
    for (const QString& entry : qEnvironmentVariable("LANGUAGE").split(':')) {
        const QString preferred = LanguageOfLocaleName(entry);
        // English is tested by name because it has no catalogue to find: with LANGUAGE=en:de the
        // loop stops at "en", where it could otherwise go on to "de".
        if (preferred.startsWith(QLatin1String("en")) || !CatalogueFor(preferred).isEmpty())
            return preferred;
    }
    return language;
}

// Tries the exact name before the bare language: "de-AT" becomes "de_AT", then "de". Names such as
// "zh_HK" get no zh_CN fallback.
QString CatalogueFor(const QString& language) {
    const QString name = QString(language).replace('-', '_');
    const QString base = name.section('_', 0, 0).toLower();
    QStringList candidates{name, base};
    if (base == QLatin1String("pt")) candidates << QStringLiteral("pt_BR");
    if (base == QLatin1String("zh") && !name.contains(QLatin1String("TW")) &&
        !name.contains(QLatin1String("HK")) && !name.contains(QLatin1String("Hant")))
        candidates << QStringLiteral("zh_CN");
    for (const QString& candidate : candidates)
        if (!candidate.isEmpty() &&
            QFile::exists(QStringLiteral(":/i18n/corvale_%1.qm").arg(candidate)))
            return candidate;
    return QString();
}

QString UseLanguage(const QString& language) {
    const QString catalogue = CatalogueFor(language);
    g_spoken.clear();
    if (catalogue.isEmpty()) return g_spoken;
    // The application object owns the translator, so it must exist before this call; the
    // translator has to outlive every lookup made through it.
    auto* ours = new QTranslator(QCoreApplication::instance());
    if (!ours->load(QStringLiteral(":/i18n/corvale_%1.qm").arg(catalogue))) {
        delete ours;
        return g_spoken;
    }
    QCoreApplication::installTranslator(ours);
    // Qt's own texts (file dialogs, message box buttons), where Debian has them.
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QStringLiteral("qtbase_") + catalogue,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        qt->load(QStringLiteral("qtbase_") + catalogue.section('_', 0, 0),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    // Set only once our catalogue is installed, so a failed load above reports English, while a
    // missing Qt catalogue does not matter here.
    g_spoken = catalogue;
    return g_spoken;
}

QString SpokenLanguage() {
    return g_spoken;
}

}  // namespace shell
