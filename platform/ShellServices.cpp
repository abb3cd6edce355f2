/*
 * Turns a data file's name into an absolute path by probing two folders, the first hit winning.
 */
#include "platform/ShellServices.h"

#include "doc/ConfigStore.h"

#include <QDir>
#include <QFileInfo>

namespace tallymere {

namespace ShellServices {

void BringUpCalculator(QWidget* parent, const ConfigStore& store)
{
    (void)parent;
    (void)store;
}

QString FindDataFile(const QString& name)
{
    const QFileInfo here(QDir::current(), name);
    // A folder of that name is not a file, so it doesn't hide the installed one.
    if (here.isFile())
        return here.absoluteFilePath();
    // TM_DATA_DIR must expand to a string literal, as QStringLiteral needs one.
    const QFileInfo installed(QDir(QStringLiteral(TM_DATA_DIR)), name);
    if (installed.isFile())
        return installed.absoluteFilePath();
    return {};
}

} // namespace ShellServices

namespace HelpViewer {

void ShowContents(QWidget* parent) { (void)parent; }
void ShowTopic(QWidget* parent, int contextId)
{
    (void)parent;
    (void)contextId;
}

} // namespace HelpViewer

} // namespace tallymere
