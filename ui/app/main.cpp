#include "ui/app/CorvaleApp.h"
#include "ui/platform/QSettingsStore.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Quennick Technologies"));
    QApplication::setApplicationName(QStringLiteral("Tallymere"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/tallymere.svg")));
    QGuiApplication::setDesktopFileName(QStringLiteral("tallymere"));
    // The program ends when its main window closes, even with the help window still open.
    QApplication::setQuitOnLastWindowClosed(false);

    tallymere::QSettingsStore store;
    tallymere::CCorvaleApp app(store);
    QObject::connect(&app, &tallymere::CCorvaleApp::Finished, &application, &QCoreApplication::quit,
        Qt::QueuedConnection);
    app.InstallSignalHandlers();
    if (!app.InitInstance(QApplication::arguments().mid(1)))
        return 1;
    return QApplication::exec();
}
