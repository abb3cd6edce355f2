#include "ui/platform/services/SingleInstance.h"

#include "core/support/Descriptor.h"
#include "core/support/FileAccess.h"
#include "ui/platform/services/StoreLock.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QStringList>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <chrono>
#include <sys/stat.h>
#include <unistd.h>

namespace tallymere {

namespace {

using std::chrono::milliseconds;

constexpr milliseconds kConnect(2000);
constexpr milliseconds kAnswer(5000);
constexpr std::string_view kEarlierAnswer = "ok";
// A print request is answered once the report is printed.
constexpr milliseconds kPrintAnswer(120000);
// A connection that has not sent its request by then, or not taken its answer, is dropped.
constexpr int kReceiveMs = 5000;
// Bytes read from a connection at a time; a frame is checked after each read, so what
// one connection holds stays within a frame's limit and one read.
constexpr std::size_t kChunkBytes = 4096;
// When connections cannot be taken (no descriptors left), the next try waits this long
// instead of waking the event loop again at once.
constexpr int kAcceptPauseMs = 200;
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

// One start's connection to the running program: its request read as it comes, then
// the answer written and the connection closed. Closing deletes it later, from the
// event loop.
class Connection : public QObject
{
public:
    Connection(int fd, QObject* parent)
        : QObject(parent)
        , fd(fd)
        , reading(fd, QSocketNotifier::Read)
        , writing(fd, QSocketNotifier::Write)
    {
        writing.setEnabled(false);
        connect(&reading, &QSocketNotifier::activated, this, &Connection::Receive);
        connect(&writing, &QSocketNotifier::activated, this, &Connection::Send);
        deadline.setSingleShot(true);
        connect(&deadline, &QTimer::timeout, this, &Connection::Close);
        deadline.start(kReceiveMs);
    }
    ~Connection() override { Shut(); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Called once with the request; the answer is given now or later.
    std::function<void(const ShellRequest&)> taken;

    void Answer(const ShellAnswer& answer)
    {
        if (fd < 0)
            return;
        pending = EncodeShellAnswer(answer);
        deadline.start(kReceiveMs);
        Send();
    }

    bool IsOpen() const { return fd >= 0; }

    // Without an answer, if none was given: its sender tries again or runs alone.
    void Close()
    {
        if (fd < 0)
            return;
        Shut();
        deleteLater();
    }

private:
    void Shut()
    {
        if (fd < 0)
            return;
        reading.setEnabled(false);
        writing.setEnabled(false);
        deadline.stop();
        ::close(fd);
        fd = -1;
    }

    void Receive()
    {
        char chunk[kChunkBytes];
        for (;;) {
            std::size_t count = 0;
            const LocalIo io = ReceiveSome(fd, chunk, sizeof chunk, count);
            if (io == LocalIo::Again)
                return;
            if (io != LocalIo::Done) {
                Close();
                return;
            }
            received.append(chunk, count);
            const ShellRequestFrame frame = ReadShellRequestFrame(received);
            if (frame.state == ShellRequestFrame::State::Incomplete)
                continue;
            if (frame.state == ShellRequestFrame::State::Bad) {
                Close();
                return;
            }
            // The request is in; nothing more is read.
            reading.setEnabled(false);
            deadline.stop();
            received.clear();
            taken(frame.request);
            return;
        }
    }

    void Send()
    {
        while (fd >= 0 && !pending.empty()) {
            std::size_t count = 0;
            const LocalIo io = SendSome(fd, pending, count);
            if (io == LocalIo::Again) {
                writing.setEnabled(true);
                return;
            }
            if (io != LocalIo::Done)
                break;
            pending.erase(0, count);
        }
        Close();
    }

    int fd;
    QSocketNotifier reading;
    QSocketNotifier writing;
    QTimer deadline;
    std::string received;
    std::string pending;
};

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
    const std::string path = QFile::encodeName(serverName).toStdString();
    struct stat info = {};
    if (::stat(path.c_str(), &info) != 0)
        return HandOver::NoServer;
    // A socket of another user (in a shared temporary folder) is never told a file name.
    if (info.st_uid != getuid())
        return HandOver::NoAnswer;

    int fd = -1;
    switch (ConnectLocal(path, std::chrono::steady_clock::now() + kConnect, fd)) {
    case LocalConnect::Connected:
        break;
    case LocalConnect::NoListener:
        return HandOver::NoServer;
    case LocalConnect::NoAnswer:
        return HandOver::NoAnswer;
    }
    const Descriptor socket(fd);
    const LocalDeadline answerBy
        = std::chrono::steady_clock::now() + (IsPrint(request) ? kPrintAnswer : kAnswer);

    const std::string frame = EncodeShellRequest(request);
    std::string_view unsent = frame;
    while (!unsent.empty()) {
        std::size_t count = 0;
        switch (SendSome(fd, unsent, count)) {
        case LocalIo::Done:
            unsent.remove_prefix(count);
            break;
        case LocalIo::Again:
            if (!WaitLocal(fd, true, answerBy))
                return HandOver::NoAnswer;
            break;
        case LocalIo::Closed:
            return HandOver::ServerGone;
        case LocalIo::Failed:
            return HandOver::NoAnswer;
        }
    }

    std::string received;
    char chunk[kChunkBytes];
    for (;;) {
        // A program of the earlier build, still running after an upgrade, answers a bare
        // "ok" once it has taken the request. No framed answer starts so: its length comes
        // first, under 64 KiB, so its first byte is 0.
        if (received.size() >= kEarlierAnswer.size()
            && std::string_view(received).substr(0, kEarlierAnswer.size()) == kEarlierAnswer) {
            answer = {};
            return HandOver::Done;
        }
        const ShellAnswerFrame answerFrame = ReadShellAnswerFrame(received);
        if (answerFrame.state == ShellAnswerFrame::State::Complete) {
            answer = answerFrame.answer;
            return HandOver::Done;
        }
        if (answerFrame.state == ShellAnswerFrame::State::Bad)
            return HandOver::NoAnswer;
        if (!WaitLocal(fd, false, answerBy))
            return HandOver::NoAnswer;
        std::size_t count = 0;
        switch (ReceiveSome(fd, chunk, sizeof chunk, count)) {
        case LocalIo::Done:
            received.append(chunk, count);
            break;
        case LocalIo::Again:
            break;
        case LocalIo::Closed:
            return received.empty() ? HandOver::ServerGone : HandOver::NoAnswer;
        case LocalIo::Failed:
            return HandOver::NoAnswer;
        }
    }
}

bool SingleInstance::Listen(bool mayReplace)
{
    // Listening puts the socket in place of a socket file of its name. Only the holder of
    // the start lock, having found nothing listening, knows such a file was left by a
    // program that is gone; without the lock an existing one may belong to a program just
    // started. Any other kind of file there is kept, and the start runs alone.
    listener = ListenLocal(QFile::encodeName(serverName).toStdString(), mayReplace, socketFile);
    if (listener < 0)
        return false;
    accepting = new QSocketNotifier(listener, QSocketNotifier::Read, this);
    connect(accepting, &QSocketNotifier::activated, this, &SingleInstance::AcceptConnections);
    return true;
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
    if (listener >= 0) {
        delete accepting;
        accepting = nullptr;
        ::close(listener);
        listener = -1;
        RemoveLocalSocket(QFile::encodeName(serverName).toStdString(), socketFile);
    }
    // Connections not answered yet go unanswered: their senders try again and find no
    // program, rather than hand a file to one that is ending.
    for (QObject* child : children()) {
        if (auto* connection = dynamic_cast<Connection*>(child))
            connection->Close();
    }
}

void SingleInstance::AcceptConnections()
{
    for (;;) {
        const int fd = AcceptLocal(listener);
        if (fd < 0) {
            if (errno != EAGAIN && errno != EWOULDBLOCK) {
                accepting->setEnabled(false);
                QTimer::singleShot(kAcceptPauseMs, accepting,
                    [notifier = accepting] { notifier->setEnabled(true); });
            }
            return;
        }
        auto* connection = new Connection(fd, this);
        connection->taken = [this, connection](const ShellRequest& request) {
            if (IsPrint(request) && printHandler) {
                // Not inside the socket's handler; the start that asked waits for the
                // outcome. A connection closed meanwhile, by the program ending, is not
                // printed for: its start prints by itself. It may also be closed while the
                // report prints.
                QTimer::singleShot(
                    0, connection, [this, guard = QPointer<Connection>(connection), request] {
                        if (!guard || !guard->IsOpen())
                            return;
                        const ShellAnswer printed = printHandler(request);
                        if (guard)
                            guard->Answer(printed);
                    });
                return;
            }
            connection->Answer({});
            emit RequestReceived(request);
        };
    }
}

} // namespace tallymere
