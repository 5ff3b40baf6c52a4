#include <sostra/CMessageZar.h>

#include "SostraErrors.h"

#include <common/Text.h>
#include <fennox/Debug.h>

#include <algorithm>
#include <array>
#include <optional>

namespace VqTolm {

namespace {

constexpr std::size_t maxClasses = 100;
constexpr std::size_t maxMessageLength = 2047;
constexpr int displayFlags = 14;

constexpr const char* levelTexts[] = {
    "CRITICAL ERROR: ", "IGNORE ERROR:   ", "ASSERT ERROR:   ", "WARNING:        ", "INFO:           ",
    "TIME STAMP:     ", "DUMP:           ", "TRACE:          ", "TRACE2:         ", "TRACE3:         "};

/// The error manager does not know a plug-in's own codes, so each that is set borrows one of a few registered codes.
class PluginErrorSlots
{
public:
    void set(int code, int path, const QString& text)
    {
        if (find(code) != m_codes.end())
            return;
        if (const auto slot = find(std::nullopt); slot != m_codes.end()) {
            *slot = code;
            Pirrel().set(errorCodeOf(slot), path, text);
        } else if (!std::exchange(m_overflowed, true)) {
            Pirrel().set(tooManyPluginErrorsCode, path);
        }
    }

    void clear(int code, int path)
    {
        if (const auto slot = find(code); slot != m_codes.end()) {
            slot->reset();
            Pirrel().unset(errorCodeOf(slot), path);
        }
        if (std::exchange(m_overflowed, false))
            Pirrel().unset(tooManyPluginErrorsCode, path);
    }

private:
    using Codes = std::array<std::optional<int>, tooManyPluginErrorsCode - firstPluginSlotCode>;

    Codes::iterator find(std::optional<int> code) { return std::find(m_codes.begin(), m_codes.end(), code); }
    int errorCodeOf(Codes::iterator slot) { return firstPluginSlotCode + static_cast<int>(slot - m_codes.begin()); }

    Codes m_codes;
    bool m_overflowed = false;
};

// The errors stay set in the error manager when a sink goes, so the slots stay as well.
PluginErrorSlots pluginErrorSlots;

int oneShotCode(int level)
{
    if (level == CMessageInterface::LevelCriticalError)
        return pluginErrorCode;
    return level <= CMessageInterface::LevelAssertError ? pluginWarningCode : pluginInfoCode;
}

void reportError(int level, int mode, int code, int path, const QString& text)
{
    if (mode == CMessageInterface::ModeSignal) {
        Pirrel().signal(oneShotCode(level), path, text);
        return;
    }
    const bool on = mode == CMessageInterface::ModeSet;
    if (code >= firstFixedPluginCode)
        Pirrel().set(on, code, path, text);
    else if (on)
        pluginErrorSlots.set(code, path, text);
    else
        pluginErrorSlots.clear(code, path);
    Pirrel().flush();
}

} // namespace

void CMessageZar::registerErrors()
{
    Pirrel().registerErrorsOnce(sostraErrors, std::size(sostraErrors));
}

CMessageZar::CMessageZar()
{
    Debug::initDebug();
    m_moduleId = Debug::createModule("ZAR", "ZAR");
    describeClasses(0);
    Debug::setMessageLevelDescriptions(m_moduleId, std::size(levelTexts), levelTexts);
    Debug::setDisplayFlags(displayFlags);
}

CMessageZar::~CMessageZar()
{
    Debug::exitDebug();
}

void CMessageZar::println(int messageClass, const char* text, int level, int code, const char* file, int line)
{
    Debug::println(m_moduleId, messageClass, QString::fromLatin1(text), level, code, file, line);
}

bool CMessageZar::isActive(int level, int messageClass)
{
    return Debug::isActive(m_moduleId, level, messageClass);
}

int CMessageZar::message(int messageClass, int level, int mode, int code, const char* file, int lineAndPath,
                         const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const std::string text = formatTextV(format, arguments).substr(0, maxMessageLength);
    va_end(arguments);

    const int line = lineAndPath & 0xFFFF;
    const int path = (lineAndPath >> 16) & 0xFF;
    println(messageClass, text.c_str(), level, code, file, line);
    if (level >= LevelCriticalError && level <= LevelInfo)
        reportError(level, mode, code, path, QString::fromLatin1(text.c_str()));
    return 0;
}

int CMessageZar::registerClass(const char* name)
{
    if (!name)
        return 0;
    if (const auto found = std::find(m_classNames.begin(), m_classNames.end(), name); found != m_classNames.end())
        return static_cast<int>(found - m_classNames.begin());
    if (m_classNames.size() >= maxClasses)
        return 0;

    m_classNames.emplace_back(name);
    std::size_t longest = 0;
    for (const std::string& className : m_classNames)
        longest = std::max(longest, className.size());
    describeClasses(longest + 1);
    return static_cast<int>(m_classNames.size()) - 1;
}

void CMessageZar::describeClasses(std::size_t width)
{
    std::vector<std::string> paddedNames = m_classNames;
    std::vector<const char*> texts;
    for (std::string& name : paddedNames) {
        name.resize(std::max(name.size(), width), ' ');
        texts.push_back(name.c_str());
    }
    Debug::setMessageClassDescriptions(m_moduleId, static_cast<int>(texts.size()), texts.data());
}

} // namespace VqTolm
