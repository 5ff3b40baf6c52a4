#pragma once

#include <deque>
#include <optional>
#include <string>

namespace VqTolm::Bench {

/// The settings and the command set of a 100 kHz to 20 GHz signal generator.
class GeneratorModel
{
public:
    struct Settings
    {
        double frequency = 1e9; ///< Hz
        double level = -30.0;   ///< dBm
        bool outputOn = false;
    };

    static constexpr const char* identification = "Kestrom,Virtual Signal Generator,000001,1.0";

    /// The answer, if the command is a query. A faulty command leaves an entry in the error queue.
    std::optional<std::string> execute(const std::string& command);
    void queueError(std::string entry);

    const Settings& settings() const { return m_settings; }

private:
    std::optional<std::string> answer(const std::string& header);
    void set(const std::string& header, const std::string& argument);
    void setNumber(double& setting, std::optional<double> value, double minimum, double maximum);
    std::string takeErrors(std::size_t count);

    Settings m_settings;
    std::deque<std::string> m_errors;
};

} // namespace VqTolm::Bench
