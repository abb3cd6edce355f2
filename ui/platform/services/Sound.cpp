/*
 * Starts the log-in sound in a detached player process, doing nothing when the player isn't on
 * PATH, and leaves the error beep to Qt.
 */
#include "ui/platform/services/Sound.h"

#include <QApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace tallymere::Sound {

void PlayStartSound()
{
    const QString player = QStandardPaths::findExecutable(QStringLiteral("canberra-gtk-play"));
    if (player.isEmpty())
        return;
    QProcess::startDetached(player, { QStringLiteral("-i"), QStringLiteral("desktop-login") });
}

void ErrorBeep()
{
    QApplication::beep();
}

} // namespace tallymere::Sound
