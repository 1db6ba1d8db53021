#pragma once
// The language the programs speak: the desktop's (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG, in that order, as the C library reads them), or the one
// chosen with --lang; English where there is no catalogue for it. The
// catalogues are built into the programs (":/i18n/corvale_<language>.qm"),
// with Qt's own for its dialogs. Numbers keep the point in every language.

#include <QString>
#include <QStringList>

namespace shell {

// The language named by `--lang X` or `--lang=X` in `arguments`, else by the
// environment; "en" for C, POSIX or nothing. A name as "de", "pt_BR", "zh_CN".
QString ChosenLanguage(const QStringList& arguments);

// The catalogue of ours that serves `language` ("de_AT" takes "de", "pt"
// takes "pt_BR", "zh" and "zh_SG" take "zh_CN"), as its language name; ""
// when there is none (English).
QString CatalogueFor(const QString& language);

// Loads and installs our catalogue and Qt's for `language` (CatalogueFor).
// Returns the language now spoken ("" for English).
QString UseLanguage(const QString& language);

// The language UseLanguage installed ("" for English): documents written
// per language (the Instructions) are taken in it.
QString SpokenLanguage();

}  // namespace shell
