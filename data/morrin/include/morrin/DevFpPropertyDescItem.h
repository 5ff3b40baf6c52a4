#pragma once

#include <morrin/DescItem.h>

namespace VqTolm {

class IDevFpPropertyDescItem
{
public:
    virtual ~IDevFpPropertyDescItem() = default;

    virtual WideText getName() const = 0;
    virtual WideText getValue() const = 0;
};

class IDevFpPropertyDescItemEx : public IDevFpPropertyDescItem
{
public:
    virtual void setName(WideText name) = 0;
    virtual void setValue(WideText value) = 0;
};

class DevFpPropertyDescItem : public IDevFpPropertyDescItemEx
{
public:
    WideText getName() const override { return m_name; }
    WideText getValue() const override { return m_value; }

    void setName(WideText name) override { m_name = std::move(name); }
    void setValue(WideText value) override { m_value = std::move(value); }

private:
    WideText m_name;
    WideText m_value;
};

} // namespace VqTolm
