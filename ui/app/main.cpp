#include "core/app/CommandLine.h"
#include "core/profile/PreferencesModel.h"
#include "ui/app/CorvaleApp.h"
#include "ui/platform/form/FormWindow.h"
#include "ui/platform/services/NumberFormat.h"
#include "ui/platform/services/QSettingsStore.h"
#include "ui/platform/services/ShippedIcon.h"
#include "ui/platform/services/SingleInstance.h"
#include "ui/platform/services/StoreLock.h"
#include "ui/platform/services/Translations.h"
#include "ui/retirement/ReportPrinting.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QLocale>
#include <QTimer>

#include <clocale>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

using tallymere::CommandLineInfo;
using tallymere::ShellRequest;

// A program that is just ending may hold the store a moment longer.
constexpr int kStoreLockWaitMs = 2000;

QString UsageError(const CommandLineInfo& info)
{
    const QString argument = QString::fromStdString(info.badArgument);
    switch (info.error) {
    case CommandLineInfo::Error::UnknownSwitch:
        return QCoreApplication::translate("main", "tallymere: unknown option %1").arg(argument);
    case CommandLineInfo::Error::MissingFile:
        return QCoreApplication::translate("main", "tallymere: -p and -pt need a document file");
    case CommandLineInfo::Error::MissingPrinter:
        return QCoreApplication::translate("main", "tallymere: -pt needs a printer name");
    case CommandLineInfo::Error::ExtraArgument:
        return QCoreApplication::translate(
            "main", "tallymere: one document at a time; %1 is one too many")
            .arg(argument);
    case CommandLineInfo::Error::None:
        break;
    }
    return {};
}

ShellRequest RequestOf(const CommandLineInfo& info)
{
    ShellRequest request;
    if (info.fileName.empty())
        return request;
    request.path
        = QFileInfo(QString::fromStdString(info.fileName)).absoluteFilePath().toStdString();
    switch (info.shellCommand) {
    case CommandLineInfo::ShellCommand::FilePrint:
        request.kind = ShellRequest::Kind::Print;
        break;
    case CommandLineInfo::ShellCommand::FilePrintTo:
        request.kind = ShellRequest::Kind::PrintTo;
        request.printer = info.printerName;
        break;
    default:
        request.kind = ShellRequest::Kind::Open;
        break;
    }
    return request;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // Qt has set the C library's locale from the environment; its numbers stay in the
    // "C" form, so no conversion of a file or store figure follows the user's format.
    // QLocale::system() reads the environment itself.
    std::setlocale(LC_NUMERIC, "C");
    tallymere::KeepDialogFramesPlain(application);
    QApplication::setOrganizationName(QStringLiteral("Quennick Technologies"));
    QApplication::setApplicationName(QStringLiteral("Tallymere"));
    QApplication::setApplicationVersion(QStringLiteral(TM_VERSION));
    QApplication::setWindowIcon(tallymere::ProgramIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("tallymere"));
    // The program ends when its main window closes, even with the help window still open.
    QApplication::setQuitOnLastWindowClosed(false);

    const QStringList arguments = QApplication::arguments().mid(1);
    std::vector<std::string> words;
    for (const QString& argument : arguments)
        words.push_back(argument.toStdString());
    const CommandLineInfo commandLine = tallymere::ParseCommandLine(words);
    if (!commandLine.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(UsageError(commandLine)));
        return 2;
    }

    // One program per user and display: a later start hands its document over and ends
    // before it reads or writes anything. A print start that finds no program prints by
    // itself and ends, so it takes no requests.
    tallymere::SingleInstance instance(tallymere::SingleInstance::ServerName());
    const auto outcome = instance.Start(RequestOf(commandLine), !commandLine.Prints());
    if (outcome == tallymere::SingleInstance::Outcome::HandedOver) {
        // The running program's outcome, as a start that printed by itself would say it.
        const tallymere::ShellAnswer& answer = instance.Answer();
        if (!answer.message.empty())
            std::fprintf(stderr, "tallymere: %s\n",
                QString::fromStdString(answer.message).toLocal8Bit().constData());
        return answer.done ? 0 : 1;
    }

    // Even without the socket, one program at a time writes the store. The lock comes
    // first: a store that is a FIFO or a device is never opened.
    tallymere::StoreLock storeLock(tallymere::QSettingsStore::UserFileName());
    const tallymere::StoreAccess access = storeLock.Take(kStoreLockWaitMs);
    std::optional<tallymere::QSettingsStore> userStore;
    tallymere::MemoryConfigStore noStore;
    if (storeLock.StoreReadable())
        userStore.emplace();
    const tallymere::ConfigStore& readable = userStore
        ? static_cast<const tallymere::ConfigStore&>(*userStore)
        : static_cast<const tallymere::ConfigStore&>(noStore);
    tallymere::ReadOnlyStore readOnlyStore(readable);
    tallymere::ConfigStore& store = access == tallymere::StoreAccess::Writable
        ? static_cast<tallymere::ConfigStore&>(*userStore)
        : static_cast<tallymere::ConfigStore&>(readOnlyStore);

    // A lock that stays untouched is taken over by a program on another computer.
    QTimer lockRefresh;
    lockRefresh.setInterval(tallymere::StoreLock::kRefreshSeconds * 1000);
    QObject::connect(&lockRefresh, &QTimer::timeout, [&storeLock] { storeLock.Refresh(); });
    if (storeLock.IsHeld())
        lockRefresh.start();
    // The number format: the Language page's choice, or the system's.
    const std::string numberFormat = tallymere::NumberFormatChoice(store);
    tallymere::UseNumberFormat(
        numberFormat.empty() ? QLocale::system() : QLocale(QString::fromStdString(numberFormat)));

    // The language of the texts, likewise; English loads nothing.
    tallymere::UseLanguage(tallymere::ChooseLanguage(
        tallymere::LanguageChoice(store), QLocale::system().uiLanguages()));

    tallymere::CCorvaleApp app(store);
    app.SetStoreReadOnly(access, storeLock.ProblemFile());
    QObject::connect(&instance, &tallymere::SingleInstance::RequestReceived, &app,
        &tallymere::CCorvaleApp::OnShellRequest);
    instance.SetPrintHandler([](const tallymere::ShellRequest& request) {
        return tallymere::PrintDocumentReport(
            QString::fromStdString(request.path), QString::fromStdString(request.printer));
    });
    // Once the last figures are saved, a request not yet taken is left to the next start.
    QObject::connect(&app, &tallymere::CCorvaleApp::Finished, &instance,
        &tallymere::SingleInstance::StopListening);
    QObject::connect(&app, &tallymere::CCorvaleApp::Finished, &application, &QCoreApplication::quit,
        Qt::QueuedConnection);
    app.InstallSignalHandlers();
    if (!app.InitInstance(arguments))
        return 1;
    return QApplication::exec();
}
