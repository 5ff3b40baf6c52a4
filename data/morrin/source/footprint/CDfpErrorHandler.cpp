/*
 * Collects coded errors on a stack of contexts, so that an operation can gather its own and pass
 * them on. report formats a message and hands it to offer, which adds to a known record or makes a
 * new one in the newest context. Closing a context offers its records again to the one below.
 */
#include "footprint/CDfpErrorHandler.h"

#include <common/Text.h>
#include <morrin/LastError.h>

#include <algorithm>
#include <new>
#include <utility>

namespace VqTarvik {

CDfpErrorContext::CDfpErrorContext() : CDfpErrorContext(CDfpErrorHandler::getInstance()) {}

CDfpErrorContext::CDfpErrorContext(CDfpErrorHandler& handler) : m_handler(handler)
{
    // The handler's own first context comes through here while the handler is still being
    // constructed, so m_contexts must be declared before it.
    m_handler.m_contexts.push_back(this);
}

CDfpErrorContext::~CDfpErrorContext()
{
    close();
    // A context that ends out of turn could not close, but must not stay on the stack.
    auto& contexts = m_handler.m_contexts;
    contexts.erase(std::remove(contexts.begin(), contexts.end(), this), contexts.end());
}

bool CDfpErrorContext::close()
{
    const bool wasEmpty = m_errors.empty();
    auto& contexts = m_handler.m_contexts;
    if (!contexts.empty() && contexts.back() == this) {
        // Popped before its records are offered, or they would land in this context again. When
        // the last context closes, they are dropped.
        contexts.pop_back();
        for (CDfpError& error : std::exchange(m_errors, {}))
            m_handler.offer(std::move(error));
    }
    return wasEmpty;
}

CDfpErrorHandler& CDfpErrorHandler::getInstance()
{
    static CDfpErrorHandler handler;
    return handler;
}

void CDfpErrorHandler::report(std::int32_t code, const char* format, ...)
{
    std::string message = "<Error text to long>";
    va_list arguments;
    va_start(arguments, format);
    try {
        message = VqTolm::formatTextV(format, arguments);
    } catch (const std::bad_alloc&) {
        // The record is still worth having.
    }
    va_end(arguments);
    offer({code, std::move(message)});
}

void CDfpErrorHandler::offer(CDfpError error)
{
    if (m_contexts.empty() || error.code < 0 || error.code >= CDfpError::codeCount)
        return;
    CDfpErrorContext& current = *m_contexts.back();
    // Only the newest context's suppression counts here; a lower one applies its own when the
    // records are passed down.
    if (current.m_suppressed.test(static_cast<std::size_t>(error.code)))
        return;
    // One record for each code across all open contexts. If the outer one holds code 6 once and
    // the inner one reports it twice, the outer count becomes 3 and the inner context stays empty.
    for (CDfpErrorContext* context : m_contexts) {
        for (CDfpError& known : context->m_errors) {
            if (known.code == error.code) {
                known.count += error.count;
                return;
            }
        }
    }
    current.m_errors.push_back(std::move(error));
}

MorrinTestSaver::MorrinTestSaver()
    : m_contexts(CDfpErrorHandler::getInstance().m_contexts),
      m_firstErrors(CDfpErrorHandler::getInstance().m_firstContext.m_errors),
      m_firstSuppressed(CDfpErrorHandler::getInstance().m_firstContext.m_suppressed), m_lastError(getLastError())
{}

// The copied stack holds bare pointers, so contexts open at construction must still exist here.
MorrinTestSaver::~MorrinTestSaver()
{
    CDfpErrorHandler& handler = CDfpErrorHandler::getInstance();
    handler.m_contexts = m_contexts;
    handler.m_firstContext.m_errors = m_firstErrors;
    handler.m_firstContext.m_suppressed = m_firstSuppressed;
    setLastError(m_lastError);
}

} // namespace VqTarvik
