#pragma once

#include <QString>
#include <QStringList>

#include <string>

// The language of the program's texts, chosen once at start. English is the texts as
// written; for another language every translations/<area>_<language>.qm of the data
// folder and Qt's own qtbase_<language>.qm (its dialogs and standard buttons) are
// installed. Nothing is loaded for English, so its start costs nothing more.
namespace tallymere {

// "fr" or "en": the Language page's choice, or, "as the system" (an empty choice), the
// first of uiLanguages ("fr-CA", "en-US", as QLocale::uiLanguages() gives them) the
// program has texts in, English when none.
QString ChooseLanguage(const std::string& choice, const QStringList& uiLanguages);

// Installs the translators of language (from folder, TranslationsFolder() when empty);
// false when none of the program's was found. Texts shown after it are in that language.
bool UseLanguage(const QString& language, const QString& folder = {});

// "en" until UseLanguage gives another: the help pages and tips follow it.
QString TextLanguage();

// The folder of the program's .qm files: share/tallymere/translations beside the
// program's bin folder, else the one configured at build time; empty when neither has it.
QString TranslationsFolder();

} // namespace tallymere
