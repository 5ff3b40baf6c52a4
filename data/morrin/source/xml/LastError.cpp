/*
 * Keeps the latest error text in one static string; setting it returns false for callers to pass
 * on.
 */
#include <morrin/LastError.h>

namespace VqTarvik {

namespace {

std::string& lastError()
{
    static std::string text;
    return text;
}

} // namespace

bool setLastError(const std::string& text)
{
    lastError() = text;
    return false;
}

std::string getLastError()
{
    return lastError();
}

} // namespace VqTarvik
