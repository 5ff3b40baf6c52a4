#pragma once

#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

// Collects coded errors that do not end an operation: one record for each code. Not synchronised.

namespace VqTarvik {

class CDfpErrorHandler;

struct CDfpError
{
    static constexpr std::int32_t unresolvedParent = 0;
    static constexpr std::int32_t invalidKeyLength = 6;
    static constexpr std::int32_t codeCount = 10;

    std::int32_t code = 0;
    std::string message; ///< of the first occurrence
    std::uint32_t count = 1;
};

using CDfpErrorList = std::vector<CDfpError>;

/// Receives the errors reported while it is the newest context, and passes them down when it closes.
class CDfpErrorContext
{
public:
    CDfpErrorContext();
    CDfpErrorContext(const CDfpErrorContext&) = delete;
    CDfpErrorContext& operator=(const CDfpErrorContext&) = delete;
    virtual ~CDfpErrorContext();

    const CDfpErrorList& errors() const { return m_errors; }
    void suppress(std::int32_t code) { m_suppressed.set(static_cast<std::size_t>(code)); }

    /// Does nothing unless this is the newest context. True when it held no record.
    bool close();

private:
    friend class CDfpErrorHandler;
    friend class MorrinTestSaver;

    explicit CDfpErrorContext(CDfpErrorHandler& handler);

    CDfpErrorHandler& m_handler;
    CDfpErrorList m_errors;
    std::bitset<CDfpError::codeCount> m_suppressed;
};

class CDfpErrorHandler
{
public:
    static CDfpErrorHandler& getInstance();

    [[gnu::format(printf, 3, 4)]] void report(std::int32_t code, const char* format, ...);

private:
    friend class CDfpErrorContext;
    friend class MorrinTestSaver;

    CDfpErrorHandler() = default;

    void offer(CDfpError error);

    std::vector<CDfpErrorContext*> m_contexts; ///< the open ones, newest last
    CDfpErrorContext m_firstContext{*this};
};

/// For tests only; the program never makes one, since the collector lives as long as the process. Made, it copies the
/// collector's stack with the records of its first context, and the last-error text; destroyed, it puts the copy
/// back, so that what was reported meanwhile outside a context of the caller's own is gone.
class MorrinTestSaver
{
public:
    MorrinTestSaver();
    ~MorrinTestSaver();

    MorrinTestSaver(const MorrinTestSaver&) = delete;
    MorrinTestSaver& operator=(const MorrinTestSaver&) = delete;

private:
    std::vector<CDfpErrorContext*> m_contexts;
    CDfpErrorList m_firstErrors;
    std::bitset<CDfpError::codeCount> m_firstSuppressed;
    std::string m_lastError;
};

} // namespace VqTarvik
