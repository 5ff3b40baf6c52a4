#pragma once

#include <morrin/DescItem.h>

namespace VqTarvik {
class CSoftware;
} // namespace VqTarvik

namespace VqTolm {

class IDevFpSoftwareDescItem
{
public:
    virtual ~IDevFpSoftwareDescItem() = default;

    virtual WideText getName() const = 0;
    virtual WideText getVersion() const = 0;
    virtual WideText getStatus() const = 0;
    virtual WideText getLicenseStatus() const = 0;
    virtual WideText getPartNumber() const = 0;
    virtual WideText getPartChangeIndex() const = 0;
    virtual WideText getSn() const = 0;
    virtual WideText getVendorName() const = 0;
    virtual std::list<IDevFpSoftwareDescItem*> getSoftwareList() const = 0;
    virtual std::list<void*> getExtraItems() const = 0;
};

class IDevFpSoftwareDescItemEx : public IDevFpSoftwareDescItem
{
public:
    virtual void setName(WideText name) = 0;
    virtual void setVersion(WideText version) = 0;
    virtual void setStatus(WideText status) = 0;
    virtual void setLicenseStatus(WideText licenseStatus) = 0;
    virtual void setPartNumber(WideText partNumber) = 0;
    virtual void setPartChangeIndex(WideText partChangeIndex) = 0;
    virtual void setSn(WideText sn) = 0;
    virtual void setVendorName(WideText vendorName) = 0;
    virtual void setExtraItems(std::list<void*> extraItems) = 0;
    virtual void setSoftwareList(std::list<IDevFpSoftwareDescItem*> softwareList) = 0;
};

/// A software package. Owns only the nested packages that it built from an element. Nested packages are not saved.
class DevFpSoftwareDescItem : public IDevFpSoftwareDescItemEx
{
public:
    DevFpSoftwareDescItem() = default;
    explicit DevFpSoftwareDescItem(const VqTarvik::CSoftware& element);

    WideText getName() const override { return m_name; }
    WideText getVersion() const override { return m_version; }
    WideText getStatus() const override { return m_status; }
    WideText getLicenseStatus() const override { return m_licenseStatus; }
    WideText getPartNumber() const override { return m_partNumber; }
    WideText getPartChangeIndex() const override { return m_partChangeIndex; }
    WideText getSn() const override { return m_sn; }
    WideText getVendorName() const override { return m_vendorName; }
    std::list<IDevFpSoftwareDescItem*> getSoftwareList() const override { return m_softwareList; }
    std::list<void*> getExtraItems() const override { return m_extraItems; }

    void setName(WideText name) override { m_name = std::move(name); }
    void setVersion(WideText version) override { m_version = std::move(version); }
    void setStatus(WideText status) override { m_status = std::move(status); }
    void setLicenseStatus(WideText licenseStatus) override { m_licenseStatus = std::move(licenseStatus); }
    void setPartNumber(WideText partNumber) override { m_partNumber = std::move(partNumber); }
    void setPartChangeIndex(WideText partChangeIndex) override { m_partChangeIndex = std::move(partChangeIndex); }
    void setSn(WideText sn) override { m_sn = std::move(sn); }
    void setVendorName(WideText vendorName) override { m_vendorName = std::move(vendorName); }
    void setExtraItems(std::list<void*> extraItems) override { m_extraItems = std::move(extraItems); }
    void setSoftwareList(std::list<IDevFpSoftwareDescItem*> softwareList) override
    {
        m_softwareList = std::move(softwareList);
    }

    /// Nested software is not validated.
    bool validate(ValidationMessages& messages) const;

private:
    WideText m_name;
    WideText m_version;
    WideText m_status;
    WideText m_licenseStatus;
    WideText m_partNumber;
    WideText m_partChangeIndex;
    WideText m_sn;
    WideText m_vendorName;
    std::list<IDevFpSoftwareDescItem*> m_softwareList;
    std::list<void*> m_extraItems;
    OwnedItems<IDevFpSoftwareDescItem> m_loadedSoftware;
};

} // namespace VqTolm
