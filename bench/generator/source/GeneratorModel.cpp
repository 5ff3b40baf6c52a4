#include <bench/GeneratorModel.h>

#include <common/Text.h>

#include <algorithm>
#include <map>
#include <sstream>

namespace VqTolm::Bench {

namespace {

constexpr double minimumFrequency = 100e3;
constexpr double maximumFrequency = 20e9;
constexpr double minimumLevel = -120.0;
constexpr double maximumLevel = 25.0;
constexpr std::size_t errorQueueSize = 32;

constexpr const char* dataTypeError = "-104,\"Data type error\"";
constexpr const char* undefinedHeader = "-113,\"Undefined header\"";
constexpr const char* outOfRange = "-222,\"Data out of range\"";

using Units = std::map<std::string, double>;
const Units frequencyUnits = {{"", 1.0}, {"HZ", 1.0}, {"KHZ", 1e3}, {"MHZ", 1e6}, {"GHZ", 1e9}};
const Units levelUnits = {{"", 1.0}, {"DBM", 1.0}};

/// Short keywords without the optional ones: "SOURCE:POWER:LEV" is "POW".
std::string normalised(const std::string& header)
{
    static const std::map<std::string, std::string> spellings = {
        {"FREQUENCY", "FREQ"}, {"POWER", "POW"}, {"OUTPUT", "OUTP"}, {"SYSTEM", "SYST"}, {"ERROR", "ERR"},
        {"COUNT", "COUN"},     {"SOUR", ""},     {"SOURCE", ""},     {"CW", ""},         {"LEV", ""},
        {"LEVEL", ""},         {"IMM", ""},      {"IMMEDIATE", ""},  {"AMPL", ""},       {"AMPLITUDE", ""},
        {"STAT", ""},          {"STATE", ""},    {"NEXT", ""}};

    std::string result;
    std::istringstream keywords(header);
    for (std::string keyword; std::getline(keywords, keyword, ':');) {
        if (const auto spelling = spellings.find(keyword); spelling != spellings.end())
            keyword = spelling->second;
        if (!keyword.empty())
            result += (result.empty() ? "" : ":") + keyword;
    }
    return result;
}

std::optional<double> quantity(const std::string& text, const Units& units)
{
    std::size_t used = 0;
    const double number = leadingDouble(text, &used);
    const auto unit = units.find(text.substr(used));
    if (used == 0 || unit == units.end())
        return std::nullopt;
    return number * unit->second;
}

} // namespace

std::optional<std::string> GeneratorModel::execute(const std::string& command)
{
    std::string text = command;
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });

    std::istringstream words(text);
    std::string header, value, unit;
    if (!(words >> header))
        return std::nullopt;
    if (header.back() == '?')
        return answer(normalised(header.substr(0, header.size() - 1)));

    words >> value >> unit;
    set(normalised(header), value + unit);
    return std::nullopt;
}

void GeneratorModel::queueError(std::string entry)
{
    if (m_errors.size() < errorQueueSize)
        m_errors.push_back(std::move(entry));
}

std::optional<std::string> GeneratorModel::answer(const std::string& header)
{
    if (header == "*IDN")
        return identification;
    if (header == "*OPC")
        return "1";
    if (header == "FREQ")
        return formatText("%.0f", m_settings.frequency);
    if (header == "POW")
        return formatText("%.2f", m_settings.level);
    if (header == "OUTP")
        return m_settings.outputOn ? "1" : "0";
    if (header == "SYST:ERR")
        return takeErrors(1);
    if (header == "SYST:ERR:ALL")
        return takeErrors(m_errors.size());
    if (header == "SYST:ERR:COUN")
        return std::to_string(m_errors.size());
    queueError(undefinedHeader);
    return std::nullopt;
}

void GeneratorModel::set(const std::string& header, const std::string& argument)
{
    if (header == "*RST")
        m_settings = {};
    else if (header == "*CLS")
        m_errors.clear();
    else if (header == "FREQ")
        setNumber(m_settings.frequency, quantity(argument, frequencyUnits), minimumFrequency, maximumFrequency);
    else if (header == "POW")
        setNumber(m_settings.level, quantity(argument, levelUnits), minimumLevel, maximumLevel);
    else if (header != "OUTP")
        queueError(undefinedHeader);
    else if (argument == "ON" || argument == "1")
        m_settings.outputOn = true;
    else if (argument == "OFF" || argument == "0")
        m_settings.outputOn = false;
    else
        queueError(dataTypeError);
}

void GeneratorModel::setNumber(double& setting, std::optional<double> value, double minimum, double maximum)
{
    if (!value)
        queueError(dataTypeError);
    else if (*value >= minimum && *value <= maximum)
        setting = *value;
    else
        queueError(outOfRange);
}

std::string GeneratorModel::takeErrors(std::size_t count)
{
    std::string list;
    for (; count > 0 && !m_errors.empty(); --count) {
        list += (list.empty() ? "" : ",") + m_errors.front();
        m_errors.pop_front();
    }
    return list.empty() ? "0,\"No error\"" : list;
}

} // namespace VqTolm::Bench
