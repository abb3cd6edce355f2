#include "ui/platform/SingleInstance.h"

#include "core/support/FileAccess.h"
#include "ui/platform/StoreLock.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QStringList>
#include <QThread>
#include <QTimer>

#include <memory>
#include <unistd.h>

namespace tallymere {

namespace {

constexpr int kConnectMs = 2000;
constexpr int kAnswerMs = 5000;
// A print request is answered once the report is printed.
constexpr int kPrintAnswerMs = 120000;
// A connection that has not sent its request by then is dropped.
constexpr int kReceiveMs = 5000;
constexpr int kStartLockMs = 10000;
// While a running program is closing down, its socket refuses requests for a moment.
constexpr int kClosingAttempts = 30;
constexpr int kClosingPauseMs = 100;

// ":0.0" and ":0" are one display.
QString DisplayName(QString display)
{
    const qsizetype colon = display.lastIndexOf(QLatin1Char(':'));
    const qsizetype dot = display.lastIndexOf(QLatin1Char('.'));
    if (colon >= 0 && dot > colon)
        display.truncate(dot);
    return display;
}

bool OwnedByUs(const QFileInfo& info)
{
    return info.ownerId() == static_cast<uint>(getuid());
}

bool IsPrint(const ShellRequest& request)
{
    return request.kind == ShellRequest::Kind::Print || request.kind == ShellRequest::Kind::PrintTo;
}

void SendAnswer(QLocalSocket* socket, const ShellAnswer& answer)
{
    const std::string frame = EncodeShellAnswer(answer);
    socket->write(frame.data(), static_cast<qint64>(frame.size()));
    socket->flush();
    socket->disconnectFromServer();
}

} // namespace

SingleInstance::SingleInstance(QString name, QObject* parent)
    : QObject(parent)
    , serverName(std::move(name))
    , startLock(serverName + QStringLiteral(".lock"))
{
    // Held only while starting, by a process that is alive or whose id is gone.
    startLock.setStaleLockTime(0);
}

SingleInstance::~SingleInstance()
{
    StopListening();
}

QString SingleInstance::ServerName()
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const QString parts[] = {
        QString::number(getuid()),
        DisplayName(qEnvironmentVariable("DISPLAY")),
        qEnvironmentVariable("WAYLAND_DISPLAY"),
        QCoreApplication::organizationName(),
        QCoreApplication::applicationName(),
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
    };
    for (const QString& part : parts) {
        hash.addData(part.toUtf8());
        hash.addData(QByteArrayView("\n", 1));
    }
    const QString tag = QString::fromLatin1(hash.result().toHex().left(16));
    const QFileInfo runtime(qEnvironmentVariable("XDG_RUNTIME_DIR"));
    if (!runtime.filePath().isEmpty() && runtime.isDir() && OwnedByUs(runtime))
        return runtime.absoluteFilePath() + QStringLiteral("/tallymere-") + tag;
    // The shared temporary folder: in a folder of the user's own that no one else may
    // enter, so no other user can plant a lock or a socket where this one looks.
    return QDir::tempPath() + QStringLiteral("/tallymere-") + QString::number(getuid())
        + QStringLiteral("/tallymere-") + tag;
}

SingleInstance::HandOver SingleInstance::TryHandOver(const ShellRequest& request)
{
    const QFileInfo socketFile(serverName);
    if (!socketFile.exists())
        return HandOver::NoServer;
    // A socket of another user (in a shared temporary folder) is never told a file name.
    if (!OwnedByUs(socketFile))
        return HandOver::NoAnswer;

    QLocalSocket socket;
    socket.connectToServer(serverName);
    if (!socket.waitForConnected(kConnectMs)) {
        const auto error = socket.error();
        if (error == QLocalSocket::ServerNotFoundError
            || error == QLocalSocket::ConnectionRefusedError)
            return HandOver::NoServer;
        return HandOver::NoAnswer;
    }
    const std::string frame = EncodeShellRequest(request);
    socket.write(frame.data(), static_cast<qint64>(frame.size()));
    socket.flush();

    const int answerMs = IsPrint(request) ? kPrintAnswerMs : kAnswerMs;
    std::string received;
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const ShellAnswerFrame frame = ReadShellAnswerFrame(received);
        if (frame.state == ShellAnswerFrame::State::Complete) {
            answer = frame.answer;
            return HandOver::Done;
        }
        if (frame.state == ShellAnswerFrame::State::Bad)
            return HandOver::NoAnswer;
        const int left = answerMs - static_cast<int>(clock.elapsed());
        if (socket.bytesAvailable() == 0 && (left <= 0 || !socket.waitForReadyRead(left))) {
            if (socket.state() != QLocalSocket::ConnectedState && socket.bytesAvailable() == 0)
                return received.empty() ? HandOver::ServerGone : HandOver::NoAnswer;
            if (socket.bytesAvailable() == 0)
                return HandOver::NoAnswer;
        }
        const QByteArray bytes = socket.readAll();
        received.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }
}

bool SingleInstance::Listen(bool mayReplace)
{
    server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server.get(), &QLocalServer::newConnection, this, &SingleInstance::AcceptConnections);
    // Listening puts the socket in place of any file of its name. Only the holder of the
    // start lock, having found nothing listening, knows such a file was left by a program
    // that is gone; without the lock an existing one may belong to a program just started.
    if (mayReplace)
        QLocalServer::removeServer(serverName);
    else if (QFileInfo::exists(serverName))
        return false;
    if (server->listen(serverName))
        return true;
    server.reset();
    return false;
}

SingleInstance::Outcome SingleInstance::Start(const ShellRequest& request, bool listen)
{
    // A lock that is not a regular file of this user's, or a folder others may reach, is
    // never opened: the start runs on its own, as any start that cannot take the lock.
    if (!MakeOrCheckPrivateFolder(
            QFile::encodeName(QFileInfo(serverName).absolutePath()).toStdString())
        || !IsAbsentOrOwnRegularFile(QFile::encodeName(startLock.fileName()).toStdString()))
        return Outcome::Alone;
    // From the first look until the socket listens, so that of two starts at one moment
    // exactly one finds nothing and listens, and the other hands over to it.
    const bool locked = TakeLockFile(startLock, kStartLockMs);
    Outcome outcome = Outcome::Alone;
    for (int attempt = 0; attempt < kClosingAttempts; ++attempt) {
        const HandOver result = TryHandOver(request);
        if (result == HandOver::ServerGone) {
            QThread::msleep(kClosingPauseMs);
            continue;
        }
        if (result == HandOver::Done)
            outcome = Outcome::HandedOver;
        else if (result == HandOver::NoServer && listen && Listen(locked))
            outcome = Outcome::First;
        break;
    }
    if (locked)
        startLock.unlock();
    return outcome;
}

void SingleInstance::StopListening()
{
    if (server)
        server->close();
    // Connections not answered yet go unanswered: their senders try again and find no
    // program, rather than hand a file to one that is ending.
    for (QLocalSocket* socket : findChildren<QLocalSocket*>())
        socket->abort();
    server.reset();
}

void SingleInstance::AcceptConnections()
{
    while (QLocalSocket* socket = server->nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        auto* receiving = new QTimer(socket);
        receiving->setSingleShot(true);
        connect(receiving, &QTimer::timeout, socket, [socket] {
            socket->abort();
            socket->deleteLater();
        });
        receiving->start(kReceiveMs);
        auto received = std::make_shared<std::string>();
        connect(socket, &QLocalSocket::readyRead, socket, [this, socket, receiving, received] {
            if (!receiving->isActive())
                return; // the request is in; nothing more is read
            const QByteArray bytes = socket->readAll();
            received->append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
            const ShellRequestFrame frame = ReadShellRequestFrame(*received);
            if (frame.state == ShellRequestFrame::State::Incomplete)
                return;
            if (frame.state == ShellRequestFrame::State::Bad) {
                socket->abort();
                socket->deleteLater();
                return;
            }
            receiving->stop();
            if (IsPrint(frame.request) && printHandler) {
                // Not inside the socket's handler; the start that asked waits for the
                // outcome.
                QTimer::singleShot(0, socket, [this, socket, request = frame.request] {
                    SendAnswer(socket, printHandler(request));
                });
                return;
            }
            SendAnswer(socket, {});
            emit RequestReceived(frame.request);
        });
    }
}

} // namespace tallymere
