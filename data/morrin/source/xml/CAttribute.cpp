/*
 * Converts attribute values from the stored wide text on request. A failing getter returns false
 * and leaves its output alone. The reason goes into the last error.
 */
#include <morrin/CAttribute.h>
#include <morrin/LastError.h>

#include <common/Text.h>
#include <platform/Clock.h>

namespace VqTarvik {

bool CReadOnlyAttribute::requireValue() const
{
    // setLastError returns false, so the right side both reports and fails.
    return !isEmpty() || setLastError("Can not access empty attribute \"" + m_name + "\"!");
}

bool CReadOnlyAttribute::getValue(WideText& out) const
{
    if (!requireValue())
        return false;
    out = m_value;
    return true;
}

bool CReadOnlyAttribute::getValue(std::string& out) const
{
    if (!requireValue())
        return false;
    out = narrow(m_value);
    return true;
}

bool CReadOnlyAttribute::getValue(bool& out) const
{
    if (!requireValue())
        return false;
    // The exact lower-case words are required; "True" and "1" are refused.
    if (m_value != u"true" && m_value != u"false")
        return setLastError("invalid boolean attribute");
    out = m_value == u"true";
    return true;
}

bool CReadOnlyAttribute::getValue(std::int32_t& out) const
{
    if (!requireValue())
        return false;
    // "12abc" gives 12, and numbers beyond 32 bits are clamped.
    out = leadingNumber(m_value).value;
    return true;
}

bool CReadOnlyAttribute::isEqual(const CReadOnlyAttribute& other, bool emptyEqualsEmpty) const
{
    if (&other == this)
        return true;
    // Without emptyEqualsEmpty, two empty attributes differ even under one name.
    return m_name == other.m_name && m_value == other.m_value && (emptyEqualsEmpty || !isEmpty());
}

bool CAttribute::setValue(const WideText& value)
{
    m_value = value;
    return true;
}

CAttribute& CAttribute::operator=(const WideText& value)
{
    m_value = value;
    return *this;
}

void CTimeAttribute::setNow()
{
    const std::time_t now = std::chrono::system_clock::to_time_t(VqTolm::Platform::clock()->timeOfDay());
    m_time = now;
    // Cleared first, so that the value stays empty if gmtime_r fails.
    m_value.clear();
    std::tm utc{};
    if (gmtime_r(&now, &utc)) {
        // tm_year counts from 1900 and tm_mon from 0, so 119 and 3 become 2019-04.
        m_value = widen(VqTolm::formatText("%d-%02d-%02dT%02d:%02d:%02d", utc.tm_year + 1900, utc.tm_mon + 1,
                                           utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec));
    }
}

} // namespace VqTarvik
