#pragma once

#include <bench/GeneratorModel.h>
#include <platform/TcpClient.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace VqTolm::Bench {

/// A signal generator on a loopback port. It serves one connection after the other, in a thread of its own.
class VirtualGenerator
{
public:
    using Observer = std::function<void(const std::string& command)>;

    /// Port 0 takes a free one. An observer gets the commands in place of takeCommands(), in the generator's thread.
    /// Throws std::system_error when the port cannot be had.
    explicit VirtualGenerator(int port = 0, Observer observer = {});
    ~VirtualGenerator();

    int port() const { return m_port; }

    /// Drops the connection and refuses new ones. The port stays reserved.
    void switchOff();
    void switchOn();
    /// Lets it accept connections and close them unread, as an instrument does that is busy with somebody else.
    void setHangingUp(bool hangingUp);

    GeneratorModel::Settings settings() const;
    void queueError(std::string entry);
    /// From now on answers this command, as it arrives, with these bytes in place of its own answer. They bring their
    /// own line end, or none.
    void setAnswer(const std::string& command, std::string bytes);
    /// What has arrived since the last call.
    std::vector<std::string> takeCommands();

private:
    void run();
    void serve(Platform::TcpClient& connection);
    /// The answer with its line end.
    std::optional<std::string> execute(const std::string& command);

    const Observer m_observer;
    int m_port = 0;
    int m_reservation = -1;
    int m_listener = -1;
    std::thread m_thread;

    mutable std::mutex m_mutex;
    std::unique_ptr<Platform::TcpClient> m_connection;
    GeneratorModel m_model;
    std::vector<std::string> m_commands;
    std::map<std::string, std::string> m_answers;
    bool m_on = false;
    bool m_hangingUp = false;
};

} // namespace VqTolm::Bench
