#pragma once

#include <morrin/DescItem.h>

namespace VqTolm {

class IDevFpBPartIdentificationDescItem
{
public:
    virtual ~IDevFpBPartIdentificationDescItem() = default;

    virtual WideText getName() const = 0;
    virtual WideText getPartNumber() const = 0;
    virtual WideText getSn() const = 0;
    virtual WideText getPartChangeIndex() const = 0;
    virtual WideText getVendorName() const = 0;
    virtual WideText getAdditionalInfo() const = 0;
};

class IDevFpBPartIdentificationDescItemEx : public IDevFpBPartIdentificationDescItem
{
public:
    virtual void setName(WideText name) = 0;
    virtual void setPartNumber(WideText partNumber) = 0;
    virtual void setSn(WideText sn) = 0;
    virtual void setPartChangeIndex(WideText partChangeIndex) = 0;
    virtual void setVendorName(WideText vendorName) = 0;
    virtual void setAdditionalInfo(WideText additionalInfo) = 0;
};

/// The bought-in part that forms a board, as its vendor identifies it.
class DevFpBPartIdentificationDescItem : public IDevFpBPartIdentificationDescItemEx
{
public:
    WideText getName() const override { return m_name; }
    WideText getPartNumber() const override { return m_partNumber; }
    WideText getSn() const override { return m_sn; }
    WideText getPartChangeIndex() const override { return m_partChangeIndex; }
    WideText getVendorName() const override { return m_vendorName; }
    WideText getAdditionalInfo() const override { return m_additionalInfo; }

    void setName(WideText name) override { m_name = std::move(name); }
    void setPartNumber(WideText partNumber) override { m_partNumber = std::move(partNumber); }
    void setSn(WideText sn) override { m_sn = std::move(sn); }
    void setPartChangeIndex(WideText partChangeIndex) override { m_partChangeIndex = std::move(partChangeIndex); }
    void setVendorName(WideText vendorName) override { m_vendorName = std::move(vendorName); }
    void setAdditionalInfo(WideText additionalInfo) override { m_additionalInfo = std::move(additionalInfo); }

private:
    WideText m_name;
    WideText m_partNumber;
    WideText m_sn;
    WideText m_partChangeIndex;
    WideText m_vendorName;
    WideText m_additionalInfo;
};

} // namespace VqTolm
