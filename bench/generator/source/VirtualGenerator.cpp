#include <bench/VirtualGenerator.h>

#include <system_error>
#include <utility>

#include <arpa/inet.h>
#include <unistd.h>

namespace VqTolm::Bench {

namespace {

/// A socket on the loopback port. Port 0 is replaced by the one that the system chose.
int boundSocket(int& port)
{
    const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);

    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(descriptor, generic, size) != 0 || getsockname(descriptor, generic, &size) != 0) {
        const int error = errno;
        close(descriptor);
        throw std::system_error(error, std::generic_category(), "port " + std::to_string(port));
    }
    port = ntohs(address.sin_port);
    return descriptor;
}

} // namespace

VirtualGenerator::VirtualGenerator(int port, Observer observer) : m_observer(std::move(observer)), m_port(port)
{
    m_reservation = boundSocket(m_port);
    switchOn();
}

VirtualGenerator::~VirtualGenerator()
{
    switchOff();
    close(m_reservation);
}

void VirtualGenerator::switchOn()
{
    if (m_thread.joinable())
        return;
    m_listener = boundSocket(m_port);
    listen(m_listener, SOMAXCONN);
    m_on = true;
    m_thread = std::thread(&VirtualGenerator::run, this);
}

void VirtualGenerator::switchOff()
{
    if (!m_thread.joinable())
        return;
    {
        const std::lock_guard lock(m_mutex);
        m_on = false;
        shutdown(m_listener, SHUT_RDWR);
        if (m_connection)
            m_connection->shutdown();
    }
    m_thread.join();
    close(m_listener);
}

void VirtualGenerator::setHangingUp(bool hangingUp)
{
    const std::lock_guard lock(m_mutex);
    m_hangingUp = hangingUp;
}

GeneratorModel::Settings VirtualGenerator::settings() const
{
    const std::lock_guard lock(m_mutex);
    return m_model.settings();
}

void VirtualGenerator::queueError(std::string entry)
{
    const std::lock_guard lock(m_mutex);
    m_model.queueError(std::move(entry));
}

void VirtualGenerator::setAnswer(const std::string& command, std::string bytes)
{
    const std::lock_guard lock(m_mutex);
    m_answers[command] = std::move(bytes);
}

std::vector<std::string> VirtualGenerator::takeCommands()
{
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_commands, {});
}

void VirtualGenerator::run()
{
    std::unique_lock lock(m_mutex);
    while (m_on) {
        lock.unlock();
        const int accepted = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        lock.lock();
        if (accepted < 0)
            continue;

        m_connection = std::make_unique<Platform::TcpClient>(accepted);
        if (m_on && !m_hangingUp) {
            lock.unlock();
            serve(*m_connection);
            lock.lock();
        }
        m_connection.reset();
    }
}

void VirtualGenerator::serve(Platform::TcpClient& connection)
{
    std::string command;
    char chunk[4096];
    for (int count = 0; (count = connection.receive(chunk, sizeof chunk)) > 0;) {
        for (const char character : std::string_view(chunk, static_cast<std::size_t>(count))) {
            if (character != '\n' && character != ';') {
                command += character;
            } else if (const auto answer = execute(std::exchange(command, {}))) {
                connection.send(answer->data(), answer->size());
            }
        }
    }
}

std::optional<std::string> VirtualGenerator::execute(const std::string& command)
{
    if (m_observer)
        m_observer(command);

    const std::lock_guard lock(m_mutex);
    if (!m_observer)
        m_commands.push_back(command);
    if (const auto chosen = m_answers.find(command); chosen != m_answers.end())
        return chosen->second;
    auto answer = m_model.execute(command);
    if (answer)
        *answer += '\n';
    return answer;
}

} // namespace VqTolm::Bench
