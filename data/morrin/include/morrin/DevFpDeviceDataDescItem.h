#pragma once

#include <morrin/DevFpMaintenanceDataDescItem.h>
#include <morrin/DevFpServiceDescItem.h>

namespace VqTarvik {
class CDeviceData;
} // namespace VqTarvik

namespace VqTolm {

class IDevFpTestInstructionDescItem
{
public:
    virtual ~IDevFpTestInstructionDescItem() = default;

    virtual WideText getName() const = 0;
    virtual WideText getVersion() const = 0;
};

class IDevFpTestInstructionDescItemEx : public IDevFpTestInstructionDescItem
{
public:
    virtual void setName(WideText name) = 0;
    virtual void setVersion(WideText version) = 0;
    virtual bool validate(ValidationMessages& messages) const = 0;
};

class DevFpTestInstructionDescItem : public IDevFpTestInstructionDescItemEx
{
public:
    WideText getName() const override { return m_name; }
    WideText getVersion() const override { return m_version; }

    void setName(WideText name) override { m_name = std::move(name); }
    void setVersion(WideText version) override { m_version = std::move(version); }
    bool validate(ValidationMessages& messages) const override;

private:
    WideText m_name;
    WideText m_version;
};

class IDevFpDeviceDataDescItem
{
public:
    virtual ~IDevFpDeviceDataDescItem() = default;

    virtual WideText getDeviceId() const = 0;
    virtual WideText getPartChangeIndex() const = 0;
    virtual WideText getType() const = 0;
    virtual WideText getPartName() const = 0;
    virtual WideText getProductDate() const = 0;
    virtual WideText getUpgradeType() const = 0;
    virtual WideText getUpgradePartNumber() const = 0;
    virtual IDevFpMaintenanceDataDescItem* getMaintenanceData() const = 0;
    virtual std::list<IDevFpServiceDescItem*> getServices() const = 0;
    virtual std::list<IDevFpTestInstructionDescItem*> getTestInstructions() const = 0;
};

class IDevFpDeviceDataDescItemEx : public IDevFpDeviceDataDescItem
{
public:
    virtual void setDeviceId(WideText deviceId) = 0;
    virtual void setPartChangeIndex(WideText partChangeIndex) = 0;
    virtual void setType(WideText type) = 0;
    virtual void setPartName(WideText partName) = 0;
    virtual void setProductDate(WideText productDate) = 0;
    virtual void setUpgradeType(WideText upgradeType) = 0;
    virtual void setUpgradePartNumber(WideText upgradePartNumber) = 0;
    virtual void setMaintenanceData(IDevFpMaintenanceDataDescItem* maintenanceData) = 0;
    virtual void setServices(std::list<IDevFpServiceDescItem*> services) = 0;
    virtual void setTestInstructions(std::list<IDevFpTestInstructionDescItem*> testInstructions) = 0;
};

/// The device itself. Owns its test instructions, its maintenance data and its services.
class DevFpDeviceDataDescItem : public IDevFpDeviceDataDescItemEx
{
public:
    DevFpDeviceDataDescItem() = default;
    explicit DevFpDeviceDataDescItem(const VqTarvik::CDeviceData& element);

    WideText getDeviceId() const override { return m_deviceId; }
    WideText getPartChangeIndex() const override { return m_partChangeIndex; }
    WideText getType() const override { return m_type; }
    WideText getPartName() const override { return m_partName; }
    WideText getProductDate() const override { return m_productDate; }
    WideText getUpgradeType() const override { return m_upgradeType; }
    WideText getUpgradePartNumber() const override { return m_upgradePartNumber; }
    IDevFpMaintenanceDataDescItem* getMaintenanceData() const override { return m_maintenanceData.get(); }
    std::list<IDevFpServiceDescItem*> getServices() const override { return m_services.get(); }
    std::list<IDevFpTestInstructionDescItem*> getTestInstructions() const override { return m_testInstructions.get(); }

    void setDeviceId(WideText deviceId) override { m_deviceId = std::move(deviceId); }
    void setPartChangeIndex(WideText partChangeIndex) override { m_partChangeIndex = std::move(partChangeIndex); }
    void setType(WideText type) override { m_type = std::move(type); }
    void setPartName(WideText partName) override { m_partName = std::move(partName); }
    void setProductDate(WideText productDate) override { m_productDate = std::move(productDate); }
    void setUpgradeType(WideText upgradeType) override { m_upgradeType = std::move(upgradeType); }
    void setUpgradePartNumber(WideText upgradePartNumber) override
    {
        m_upgradePartNumber = std::move(upgradePartNumber);
    }
    void setMaintenanceData(IDevFpMaintenanceDataDescItem* maintenanceData) override
    {
        m_maintenanceData.set(maintenanceData);
    }
    void setServices(std::list<IDevFpServiceDescItem*> services) override { m_services.set(std::move(services)); }
    void setTestInstructions(std::list<IDevFpTestInstructionDescItem*> testInstructions) override
    {
        m_testInstructions.set(std::move(testInstructions));
    }

    /// Also validates the test instructions, the maintenances and the services.
    bool validate(ValidationMessages& messages) const;

private:
    WideText m_deviceId;
    WideText m_partChangeIndex;
    WideText m_type;
    WideText m_partName;
    WideText m_productDate;
    WideText m_upgradeType;
    WideText m_upgradePartNumber;
    OwnedItems<IDevFpTestInstructionDescItem> m_testInstructions;
    OwnedItem<IDevFpMaintenanceDataDescItem> m_maintenanceData;
    OwnedItems<IDevFpServiceDescItem> m_services;
};

} // namespace VqTolm
