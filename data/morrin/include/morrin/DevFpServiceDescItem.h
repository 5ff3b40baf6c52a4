#pragma once

#include <morrin/DescItem.h>

namespace VqTarvik {
class CService;
} // namespace VqTarvik

namespace VqTolm {

class IDevFpServiceDescItem
{
public:
    virtual ~IDevFpServiceDescItem() = default;

    virtual std::int32_t getServiceCode() const = 0;
    virtual WideText getServiceDate() const = 0;
};

class IDevFpServiceDescItemEx : public IDevFpServiceDescItem
{
public:
    virtual void setServiceCode(std::int32_t serviceCode) = 0;
    virtual void setServiceDate(WideText serviceDate) = 0;
    virtual bool validate(ValidationMessages& messages) const = 0;
};

/// A service record of the device or of a board. A code of -1 is not set.
class DevFpServiceDescItem : public IDevFpServiceDescItemEx
{
public:
    DevFpServiceDescItem() = default;
    explicit DevFpServiceDescItem(const VqTarvik::CService& element);

    std::int32_t getServiceCode() const override { return m_serviceCode; }
    WideText getServiceDate() const override { return m_serviceDate; }

    void setServiceCode(std::int32_t serviceCode) override { m_serviceCode = serviceCode; }
    void setServiceDate(WideText serviceDate) override { m_serviceDate = std::move(serviceDate); }
    bool validate(ValidationMessages& messages) const override;

private:
    std::int32_t m_serviceCode = -1;
    WideText m_serviceDate;
};

} // namespace VqTolm
