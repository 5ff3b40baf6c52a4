/*
 * Stands in for a progress daemon with two loopback servers, one that receives commands and one
 * that sends events. Incoming bytes are gathered in receive, which cuts complete messages out of
 * them, while the other methods send events or break connections on purpose.
 */
#include <bench/VirtualDaemon.h>

#include <QRegularExpression>
#include <QTcpSocket>

#include <sys/socket.h>

namespace VqTolm::Bench {

VirtualDaemon::VirtualDaemon()
{
    // Without a given port, the system picks a free one for each server.
    if (!m_commandServer.listen(QHostAddress::LocalHost) || !m_eventServer.listen(QHostAddress::LocalHost))
        throw std::runtime_error("the virtual daemon cannot listen on loopback");
    m_ports = {m_commandServer.serverPort(), m_eventServer.serverPort()};

    QObject::connect(&m_commandServer, &QTcpServer::newConnection, [this] {
        QTcpSocket* socket = m_commandServer.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { receive(socket->readAll()); });
        // A later connection takes this place, but data from an earlier one still reaches receive.
        m_commandSocket = socket;
    });
    QObject::connect(&m_eventServer, &QTcpServer::newConnection,
                     [this] { m_eventSocket = m_eventServer.nextPendingConnection(); });
}

std::optional<VirtualDaemon::Ports> VirtualDaemon::find(const std::string&)
{
    ++m_lookups;
    return m_ports;
}

void VirtualDaemon::sendEventBytes(const QByteArray& bytes)
{
    if (!m_eventSocket)
        return;
    m_eventSocket->write(bytes);
    // Hands the bytes to the system now instead of waiting for the event loop.
    m_eventSocket->flush();
}

void VirtualDaemon::closeEventConnection()
{
    if (m_eventSocket)
        std::exchange(m_eventSocket, nullptr)->close();
}

void VirtualDaemon::resetCommandConnection()
{
    if (!m_commandSocket)
        return;
    // After an orderly close, the client's first send would still succeed.
    const linger noLinger{1, 0};
    // With a linger time of zero, closing sends a reset. It must be set while the descriptor is
    // still open.
    setsockopt(static_cast<int>(m_commandSocket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &noLinger,
               sizeof noLinger);
    std::exchange(m_commandSocket, nullptr)->abort();
}

void VirtualDaemon::refuseConnections()
{
    // Only listening ends; connections already made stay open.
    m_commandServer.close();
    m_eventServer.close();
}

void VirtualDaemon::receive(const QByteArray& bytes)
{
    static const QRegularExpression message("<(progress|configuration)>(.*?)</\\1>",
                                            QRegularExpression::DotMatchesEverythingOption);
    m_bytes += bytes;
    // The search starts after the last complete message, so a partial one waits for its remaining
    // bytes. Latin-1 makes one character of each byte, which keeps positions in the text valid for
    // the byte array.
    for (auto matches = message.globalMatch(QString::fromLatin1(m_bytes), m_parsedBytes); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        m_messages << match.captured(2);
        m_parsedBytes = match.capturedEnd();
    }
}

} // namespace VqTolm::Bench
