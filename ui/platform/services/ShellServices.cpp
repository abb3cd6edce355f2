#include "ui/platform/services/ShellServices.h"

#include "core/document/ConfigStore.h"
#include "ui/platform/services/Sound.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#if defined(Q_OS_UNIX)
#include <signal.h>
#endif

namespace tallymere {

namespace ShellServices {

namespace {

struct Command
{
    QString program;
    QStringList arguments;
    bool singleInstance = false;
};

struct StartedCalculator
{
    qint64 pid = 0;
    QByteArray startTime; // the process's start time, so a reused pid is not taken for it
    bool singleInstance = false;
};

StartedCalculator& Started()
{
    static StartedCalculator started;
    return started;
}

#if defined(Q_OS_LINUX)
// Field 22 of /proc/<pid>/stat (start time) and field 3 (state); the command name in
// field 2 may hold blanks and parentheses, so fields are counted after its last ")".
bool ReadProcessStat(qint64 pid, QByteArray& startTime, char& state)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.read(4096);
    const int close = text.lastIndexOf(')');
    if (close < 0)
        return false;
    const QList<QByteArray> fields = text.mid(close + 1).simplified().split(' ');
    // fields[0] is field 3 (state), so field 22 is fields[19].
    if (fields.size() < 20 || fields[0].isEmpty())
        return false;
    state = fields[0].at(0);
    startTime = fields[19];
    return true;
}
#endif

QByteArray StartTimeOf(qint64 pid)
{
#if defined(Q_OS_LINUX)
    QByteArray startTime;
    char state = 0;
    if (ReadProcessStat(pid, startTime, state))
        return startTime;
#else
    (void)pid;
#endif
    return {};
}

bool StillRuns(const StartedCalculator& started)
{
    if (started.pid <= 0)
        return false;
#if defined(Q_OS_LINUX)
    QByteArray startTime;
    char state = 0;
    if (!ReadProcessStat(started.pid, startTime, state))
        return false;
    return state != 'Z' && state != 'X' && startTime == started.startTime;
#elif defined(Q_OS_UNIX)
    return ::kill(static_cast<pid_t>(started.pid), 0) == 0;
#else
    return false;
#endif
}

// A program name is looked up on PATH; a path must name an executable file.
QString Resolve(const QString& program)
{
    if (program.isEmpty())
        return {};
    if (program.contains(QLatin1Char('/')) || program.contains(QLatin1Char('\\'))) {
        const QFileInfo info(program);
        return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
    }
    return QStandardPaths::findExecutable(program);
}

QList<Command> CalculatorCommands(const ConfigStore& store)
{
    QList<Command> commands;
    const QString setting
        = QString::fromStdString(store.GetText("Main", "calculator", "")).trimmed();
    if (!setting.isEmpty()) {
        QStringList words = QProcess::splitCommand(setting);
        if (!words.isEmpty()) {
            const QString program = words.takeFirst();
            commands.append({ program, words, false });
        }
    }
#if defined(Q_OS_WIN)
    commands.append({ QStringLiteral("calc.exe"), {}, true });
#else
    // gnome-calculator and qalculate-gtk keep one instance: starting them again brings
    // the open window forward.
    commands.append({ QStringLiteral("gnome-calculator"), {}, true });
    commands.append({ QStringLiteral("kcalc"), {}, false });
    commands.append({ QStringLiteral("galculator"), {}, false });
    commands.append({ QStringLiteral("qalculate-gtk"), {}, true });
    commands.append({ QStringLiteral("xcalc"), {}, false });
#endif
    return commands;
}

} // namespace

void ShowErrorBox(QWidget* parent, const QString& text)
{
    Sound::ErrorBeep();
    QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("ShellServices", "ErrorBox"),
        text, QMessageBox::Ok, parent);
    box.exec();
}

void BringUpCalculator(QWidget* parent, const ConfigStore& store)
{
    StartedCalculator& started = Started();
    if (StillRuns(started) && !started.singleInstance)
        return;
    for (const Command& command : CalculatorCommands(store)) {
        const QString program = Resolve(command.program);
        if (program.isEmpty())
            continue;
        qint64 pid = 0;
        if (QProcess::startDetached(program, command.arguments, QString(), &pid)) {
            started.pid = pid;
            started.startTime = StartTimeOf(pid);
            started.singleInstance = command.singleInstance;
            return;
        }
    }
    started = {};
#if defined(Q_OS_WIN)
    ShowErrorBox(
        parent, QCoreApplication::translate("ShellServices", "Windows Calculator Not Found"));
#else
    ShowErrorBox(parent, QCoreApplication::translate("ShellServices", "Calculator Not Found"));
#endif
}

QString LinksPagePath(const ConfigStore& store)
{
    const QString name = QStringLiteral("fflinks.htm");
    QString folder = QString::fromStdString(store.GetText("main", "cdir", ""));
    if (folder.isEmpty())
        folder = QDir::currentPath();
    const QFileInfo inFolder(QDir(folder), name);
    if (inFolder.isFile())
        return inFolder.absoluteFilePath();
    return FindDataFile(name);
}

bool OpenLinksPage(QWidget* parent, const ConfigStore& store)
{
    const QString page = LinksPagePath(store);
    if (page.isEmpty()) {
        ShowErrorBox(parent,
            QCoreApplication::translate("ShellServices",
                "The links page \"fflinks.htm\" was not found in the program folder."));
        return false;
    }
    // The desktop picks the browser and reports only success or failure, so there is no
    // result number for an "Execution Error"; every failure is the one message below.
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(page)))
        return true;
    QMessageBox::warning(parent, QCoreApplication::translate("ShellServices", "Tallymere"),
        QCoreApplication::translate(
            "ShellServices", "Aborting:Unable To Find Internet Browser On This System"));
    return false;
}

QString FindDataFile(const QString& name)
{
    const QFileInfo here(QDir::current(), name);
    if (here.isFile())
        return here.absoluteFilePath();
    // The data folder beside the installed program comes before the configured one, so a
    // tree installed under another prefix finds its own files.
    QStringList folders;
    if (QCoreApplication::instance())
        folders << QDir(QCoreApplication::applicationDirPath())
                       .filePath(QStringLiteral("../share/tallymere"));
    folders << QStringLiteral(TM_DATA_DIR);
    for (const QString& folder : folders) {
        const QFileInfo installed(QDir(folder), name);
        if (installed.isFile())
            return installed.absoluteFilePath();
    }
    return {};
}

} // namespace ShellServices

} // namespace tallymere
