#pragma once

#include <morrin/DescItem.h>

namespace VqTolm {

class IDevFpStatusMessageDescItem
{
public:
    virtual ~IDevFpStatusMessageDescItem() = default;

    virtual WideText getMessage() const = 0;
    virtual WideText getDetails() const = 0;
    virtual WideText getProvider() const = 0;
};

class DevFpStatusMessageDescItem : public IDevFpStatusMessageDescItem
{
public:
    WideText getMessage() const override { return m_message; }
    WideText getDetails() const override { return m_details; }
    WideText getProvider() const override { return m_provider; }

    virtual void setMessage(WideText message) { m_message = std::move(message); }
    virtual void setDetails(WideText details) { m_details = std::move(details); }
    virtual void setProvider(WideText provider) { m_provider = std::move(provider); }

private:
    WideText m_message;
    WideText m_details;
    WideText m_provider;
};

} // namespace VqTolm
