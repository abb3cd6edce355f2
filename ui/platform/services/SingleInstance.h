#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <functional>

#include "core/app/ShellRequest.h"
#include "ui/platform/services/LocalSocket.h"

class QSocketNotifier;

namespace tallymere {

// One program per user, display and configuration store. The first start listens on a
// local socket; a later one hands its request over and ends. The listening side reads
// from the event loop and never waits; a start handing over waits at most a few seconds
// for each step, whatever the other side does.
//
// A lock file beside the socket decides who becomes the first, so two programs started
// at the same moment never both listen; a socket left behind by a program that was
// killed is found refusing connections and replaced.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    // serverName is the socket's full path (ServerName() for the user's program).
    explicit SingleInstance(QString serverName, QObject* parent = nullptr);
    ~SingleInstance() override;

    // The user's socket: in the user's runtime folder (else the temporary folder), named
    // by the user, the display, the organisation and application names and the
    // configuration folder, so a test with a configuration folder of its own never meets
    // the user's program.
    static QString ServerName();

    enum class Outcome
    {
        First, // no program was running; this one now listens
        HandedOver, // the running program took the request: end this start
        Alone // no hand-over and no listening: run on by itself
    };

    // Hands request to the running program; when none runs and listen is true, becomes
    // the program later starts hand over to. Blocks for at most a few seconds.
    Outcome Start(const ShellRequest& request, bool listen);

    // The answer the running program gave to the request Start handed over.
    const ShellAnswer& Answer() const { return answer; }

    // Who prints a print request handed over; its answer goes back to the start that
    // asked. Without one, print requests are received as the others are.
    using PrintHandler = std::function<ShellAnswer(const ShellRequest& request)>;
    void SetPrintHandler(PrintHandler handler) { printHandler = std::move(handler); }

    // No more requests are taken: at shutdown, before the last figures are saved.
    void StopListening();

signals:
    void RequestReceived(const ShellRequest& request);

private:
    enum class HandOver
    {
        Done,
        NoServer, // nothing listens: no socket file, or one left by a dead program
        ServerGone, // the program closed the connection before taking the request
        NoAnswer // something listens but does not take the request
    };
    HandOver TryHandOver(const ShellRequest& request);
    bool Listen(bool mayReplace);
    void AcceptConnections();

    QString serverName;
    QLockFile startLock;
    int listener = -1;
    QSocketNotifier* accepting = nullptr;
    LocalSocketFile socketFile;
    ShellAnswer answer;
    PrintHandler printHandler;
};

} // namespace tallymere
