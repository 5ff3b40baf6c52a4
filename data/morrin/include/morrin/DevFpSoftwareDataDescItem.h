#pragma once

#include <morrin/DevFpSoftwareDescItem.h>
#include <morrin/DevFpSystemSoftwareDescItem.h>

namespace VqTarvik {
class CSoftwareData;
} // namespace VqTarvik

namespace VqTolm {

class IDevFpSoftwareDataDescItem
{
public:
    virtual ~IDevFpSoftwareDataDescItem() = default;

    virtual DevFpBiosDescItem* getBios() const = 0;
    virtual DevFpOperatingSystemDescItem* getOperatingSystem() const = 0;
    virtual std::list<IDevFpSoftwareDescItem*> getSoftwareList() const = 0;
};

class IDevFpSoftwareDataDescItemEx : public IDevFpSoftwareDataDescItem
{
public:
    virtual void setBios(DevFpBiosDescItem* bios) = 0;
    virtual void setOperatingSystem(DevFpOperatingSystemDescItem* operatingSystem) = 0;
    virtual void setSoftwareList(std::list<IDevFpSoftwareDescItem*> softwareList) = 0;
    virtual void addSoftware(IDevFpSoftwareDescItem* software) = 0;
};

/// Owns the BIOS and the operating system; of the software list, only the packages that it built from an element.
class DevFpSoftwareDataDescItem : public IDevFpSoftwareDataDescItemEx
{
public:
    DevFpSoftwareDataDescItem() = default;
    explicit DevFpSoftwareDataDescItem(const VqTarvik::CSoftwareData& element);

    DevFpBiosDescItem* getBios() const override { return m_bios.get(); }
    DevFpOperatingSystemDescItem* getOperatingSystem() const override { return m_operatingSystem.get(); }
    std::list<IDevFpSoftwareDescItem*> getSoftwareList() const override { return m_softwareList; }

    void setBios(DevFpBiosDescItem* bios) override { m_bios.set(bios); }
    void setOperatingSystem(DevFpOperatingSystemDescItem* operatingSystem) override
    {
        m_operatingSystem.set(operatingSystem);
    }
    void setSoftwareList(std::list<IDevFpSoftwareDescItem*> softwareList) override
    {
        m_softwareList = std::move(softwareList);
    }
    void addSoftware(IDevFpSoftwareDescItem* software) override { m_softwareList.push_back(software); }

private:
    OwnedItem<DevFpBiosDescItem> m_bios;
    OwnedItem<DevFpOperatingSystemDescItem> m_operatingSystem;
    std::list<IDevFpSoftwareDescItem*> m_softwareList;
    OwnedItems<IDevFpSoftwareDescItem> m_loadedSoftware;
};

} // namespace VqTolm
