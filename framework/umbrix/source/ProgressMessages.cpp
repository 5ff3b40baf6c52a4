/*
 * Hands messages to the daemon's connection and drops them silently when `connected()`, which asks
 * that connection to open, says no. `sendProgress()` wraps a body, often built by `slotCommand()`
 * as in "remove:0", in its tags.
 */
#include "ProgressMessages.h"

#include "DaemonConnection.h"

#include <fennox/Log.h>

namespace VqTolm::Progress {

bool connected()
{
    return DaemonConnection::instance().open();
}

void send(const QString& message, Log log)
{
    if (!connected())
        return;
    DaemonConnection::instance().send(message);
    if (log == Log::Yes)
        driLog(__FILE__, __LINE__, "%s\n", message.toLatin1().constData());
}

void sendProgress(const QString& body, Log log)
{
    send("<progress>" + body + "</progress>", log);
}

QString slotCommand(const QString& verb, int slot)
{
    return verb + ':' + QString::number(slot);
}

} // namespace VqTolm::Progress
