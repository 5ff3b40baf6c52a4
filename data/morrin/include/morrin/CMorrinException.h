#pragma once

#include <morrin/WideText.h>

#include <utility>

namespace VqTolm {

class CException
{
public:
    explicit CException(std::string message) : m_message(std::move(message)) {}
    explicit CException(const VqTarvik::WideText& message) { toCharString(m_message, message); }
    virtual ~CException() = default;

    const std::string& getMessage() const { return m_message; }

    /// Keeps the low 8 bits of every character.
    static bool toCharString(std::string& out, const VqTarvik::WideText& text)
    {
        out = VqTarvik::narrow(text);
        return true;
    }

private:
    std::string m_message;
};

class CMorrinException : public CException
{
public:
    using CException::CException;
};

} // namespace VqTolm
