/*
 * Settles on a language code, then loads the matching .qm files as Qt translators. UseLanguage
 * installs them through Install and records the language in Current, which TextLanguage reads
 * back. For a language other than English the application object must exist first, since it owns
 * the translators.
 */
#include "ui/platform/services/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace tallymere {
namespace {

QString& Current()
{
    static QString language = QStringLiteral("en");
    return language;
}

bool Install(const QString& file, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(file, folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace

QString ChooseLanguage(const std::string& choice, const QStringList& uiLanguages)
{
    if (choice == "en" || choice == "fr")
        return QString::fromStdString(choice);
    for (const QString& language : uiLanguages) {
        // Keeps the part before the first hyphen: "fr-CA" gives "fr", while "de-DE" gives "de",
        // which matches neither and moves on to the next entry.
        const QString code = language.section(QLatin1Char('-'), 0, 0).toLower();
        if (code == QLatin1String("fr") || code == QLatin1String("en"))
            return code;
    }
    return QStringLiteral("en");
}

QString TranslationsFolder()
{
    QStringList folders;
    // applicationDirPath needs the application object; without one only the build-time folder is
    // tried.
    if (QCoreApplication::instance())
        folders << QDir(QCoreApplication::applicationDirPath())
                       .filePath(QStringLiteral("../share/tallymere/translations"));
    folders << QStringLiteral(TM_DATA_DIR "/translations");
    for (const QString& folder : folders) {
        if (QDir(folder).exists())
            return QDir(folder).absolutePath();
    }
    return {};
}

bool UseLanguage(const QString& language, const QString& from)
{
    if (language == QLatin1String("en"))
        return true;
    bool found = false;
    const QString folder = from.isEmpty() ? TranslationsFolder() : from;
    if (!folder.isEmpty()) {
        const QStringList files = QDir(folder).entryList(
            { QStringLiteral("*_%1.qm").arg(language) }, QDir::Files, QDir::Name);
        // Install stands left of ||, so the remaining files still load after one has succeeded.
        for (const QString& file : files)
            found = Install(file, folder) || found;
    }
    // Qt's own texts: without them the file and print dialogs stay in English.
    Install(
        QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Qt's own file does not count: with qtbase_fr.qm alone, Current stays as it was and the
    // answer is false.
    if (found)
        Current() = language;
    return found;
}

QString TextLanguage()
{
    return Current();
}

} // namespace tallymere
