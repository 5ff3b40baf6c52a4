/*
 * Serves connections one after the other in a thread of its own. serve() appends a client and
 * dismisses the one before it, while run() takes the front client, cuts its bytes into lines and
 * commands, and sends back what the execute handler returns. The mutex guards the client queue and
 * the running flag; a client's `listening` and `deadline` are atomic because the reader checks
 * them without that lock.
 */
#include "scpi/ScpiReader.h"

#include "scpi/LineAssembler.h"

#include <platform/TcpClient.h>

#include <atomic>
#include <chrono>

namespace VqTolm {

using Clock = std::chrono::steady_clock;

namespace {

constexpr std::chrono::milliseconds graceOfReplacedClient(500);

} // namespace

struct ScpiReader::Client
{
    explicit Client(int descriptor) : connection(descriptor) {}

    /// Wakes the reader, which can still read what has arrived.
    void dismiss(Clock::time_point time)
    {
        // The deadline is stored before the flag, so a reader that finds `listening` false also
        // finds this deadline and not the initial maximum.
        deadline = time;
        listening = false;
        connection.shutdown();
    }

    Platform::TcpClient connection;
    std::atomic<bool> listening{true};
    std::atomic<Clock::time_point> deadline{Clock::time_point::max()};
};

ScpiReader::ScpiReader(Handlers handlers) : m_handlers(std::move(handlers)), m_thread(&ScpiReader::run, this) {}

ScpiReader::~ScpiReader()
{
    {
        const std::lock_guard lock(m_mutex);
        m_readerRunning = false;
        for (const auto& client : m_clients)
            client->dismiss(Clock::time_point::min());
    }
    m_changed.notify_one();
    m_thread.join();
}

void ScpiReader::serve(int descriptor)
{
    const std::lock_guard lock(m_mutex);
    if (!m_clients.empty()) {
        Client& present = *m_clients.back();
        const bool hungUp = present.connection.peerHasFinished();
        present.dismiss(hungUp ? Clock::time_point::max() : Clock::now() + graceOfReplacedClient);
    }
    m_clients.push_back(std::make_unique<Client>(descriptor));
    m_changed.notify_one();
}

void ScpiReader::run()
{
    // The served client is removed in the loop's step, after the lock is taken again. Until then
    // it stays in the deque, where serve() and the destructor can still dismiss it.
    for (std::unique_lock lock(m_mutex);; m_clients.pop_front()) {
        m_changed.wait(lock, [this] { return !m_readerRunning || !m_clients.empty(); });
        if (!m_readerRunning)
            return;

        Client& client = *m_clients.front();
        lock.unlock();
        m_handlers.clientAccepted();
        readScpiCommands(client);
        lock.lock();
    }
}

void ScpiReader::readScpiCommands(Client& client)
{
    LineAssembler assembler;
    char chunk[16 * 1024];
    for (int count = 0; (count = client.connection.receive(chunk, sizeof chunk)) > 0;) {
        std::string_view bytes(chunk, static_cast<std::size_t>(count));
        while (const auto line = assembler.take(bytes)) {
            // An over-long line comes as one empty command, which is a header error.
            for (const QString& command : splitLine(QString::fromStdString(*line))) {
                if (!handle(client, parseScpiCommand(command)))
                    return;
            }
        }
    }
}

bool ScpiReader::handle(Client& client, const ScpiCommand& command)
{
    if (!client.listening) {
        if (Clock::now() > client.deadline.load())
            return false;
        // Nobody hears the answer, and the next client starts with an empty error queue.
        if (command.isQuery() || command.kind == ScpiCommand::headerError)
            return true;
    }

    const QByteArray reply = m_handlers.execute(command);
    // A failed send ends only the answering. Settings that have already arrived are still carried
    // out, without a time limit unless dismiss() has set one.
    if (!reply.isEmpty() && client.connection.send(reply.constData(), static_cast<std::size_t>(reply.size())) < 0)
        client.listening = false;
    return true;
}

} // namespace VqTolm
