#include <fennox/nativeTCPSocket.h>

namespace VqTolm {

bool nativeTCPSocket::connect(const char* address, int port)
{
    using Connection = Platform::TcpClient::Connection;
    switch (m_client.connect(address, port)) {
    case Connection::Made: m_state = Connected; break;
    case Connection::Pending: m_state = Pending; break;
    case Connection::Failed: m_state = Failed; break;
    }
    return m_state == Connected;
}

void nativeTCPSocket::close()
{
    m_client.close();
    m_state = None;
}

int nativeTCPSocket::receive(char* buffer, int length)
{
    return length < 0 ? Platform::TcpClient::failed : m_client.receive(buffer, static_cast<std::size_t>(length));
}

int nativeTCPSocket::send(const QByteArray& data)
{
    return m_client.send(data.constData(), static_cast<std::size_t>(data.size()));
}

} // namespace VqTolm
