#pragma once

#include <morrin/WideText.h>

namespace VqTarvik {

/// An attribute or an element.
class CNode
{
public:
    virtual ~CNode() = default;
    virtual const std::string& getName() const = 0;
};

/// An empty value means "not set": it is not written, and a missing attribute reads as empty.
class CReadOnlyAttribute : public CNode
{
public:
    explicit CReadOnlyAttribute(const char* name) : m_name(name) {}

    const std::string& getName() const override { return m_name; }
    bool isEmpty() const { return m_value.empty(); }
    const WideText& text() const { return m_value; }

    /// When the attribute is empty these record a last error, return false and leave `out` alone.
    bool getValue(WideText& out) const;
    bool getValue(std::string& out) const;
    bool getValue(bool& out) const;
    bool getValue(std::int32_t& out) const;

    bool isEqual(const CReadOnlyAttribute& other, bool emptyEqualsEmpty) const;
    void clear() { m_value.clear(); }

protected:
    WideText m_value;

private:
    friend class CElementNode;
    friend class CDeviceFootprintData;

    bool requireValue() const;

    std::string m_name;
};

class CAttribute : public CReadOnlyAttribute
{
public:
    using CReadOnlyAttribute::CReadOnlyAttribute;

    bool setValue(const WideText& value);
    bool setValue(const std::string& value) { return setValue(widen(value)); }
    bool setValue(bool value) { return setValue(value ? "true" : "false"); }
    bool setValue(std::int32_t value) { return setValue(std::to_string(value)); }
    bool setValue(std::uint32_t value) { return setValue(std::to_string(value)); }
    // Without these two a literal would be stored as "true".
    bool setValue(const char* value) { return setValue(widen(value)); }
    bool setValue(const char16_t* value) { return setValue(WideText(value)); }

    CAttribute& operator=(const WideText& value);
    CAttribute& operator=(const std::string& value) { return *this = widen(value); }
};

/// "creationDate". Reading a file sets only the text; the time that is compared stays as it was.
class CTimeAttribute : public CReadOnlyAttribute
{
public:
    CTimeAttribute() : CReadOnlyAttribute("creationDate") {}

    /// The text is UTC, like 2019-04-07T09:05:00.
    void setNow();
    bool isSameTime(const CTimeAttribute& other) const { return m_time == other.m_time; }
    bool isBefore(const CTimeAttribute& other) const { return m_time < other.m_time; }

private:
    std::int64_t m_time = 0; ///< seconds since 1970
};

} // namespace VqTarvik
