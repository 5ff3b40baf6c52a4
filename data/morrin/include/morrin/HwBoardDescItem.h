#pragma once

#include <morrin/DevFpBPartIdentificationDescItem.h>
#include <morrin/DevFpMaintenanceDataDescItem.h>
#include <morrin/DevFpPropertyDescItem.h>
#include <morrin/DevFpServiceDescItem.h>
#include <morrin/HwProgrammablePartDescItem.h>

#include <mutex>
#include <vector>

namespace VqTolm {

class IHwBoardDescItem
{
public:
    virtual ~IHwBoardDescItem() = default;

    /// The name up to its first "[".
    virtual WideText getName() const = 0;
    virtual std::uint32_t getId() const = 0;
    /// The thousands of the id.
    virtual std::uint32_t getIdGroup() const = 0;
    virtual std::int32_t getSn() const = 0;
    virtual std::int32_t getExtraInt1() const = 0;
    virtual std::int32_t getPartChangeIndexMajor() const = 0;
    virtual std::int32_t getPartChangeIndexMinor() const = 0;
    virtual double getExtraReal() const = 0;
    virtual std::int32_t getExtraInt2() const = 0;
    virtual std::int32_t getHardwareCode() const = 0;
    virtual std::int32_t getExtraInt3() const = 0;
    virtual WideText getConnectorName() const = 0;
    virtual bool getExtraFlag() const = 0;
    virtual std::list<IHwProgrammablePartDescItem*> getProgrammableParts() const = 0;
    virtual IDevFpMaintenanceDataDescItem* getMaintenanceData() const = 0;
    virtual std::list<IDevFpServiceDescItem*> getServices() const = 0;
    virtual std::int32_t getProductId() const = 0;
    virtual WideText getProductDate() const = 0;
    virtual std::int32_t getReadCode() const = 0;
    virtual WideText getTestInstruction() const = 0;
    virtual WideText getPartName() const = 0;
    virtual std::int32_t getParentId() const = 0;
    virtual bool getExternConnected() const = 0;
    virtual IDevFpBPartIdentificationDescItem* getBPartIdentification() const = 0;
    virtual std::list<IDevFpPropertyDescItem*> getProperties() const = 0;
    /// An index past the end gives 0 or the empty text. Entry 0 goes into the footprint.
    virtual std::int32_t getPartNumber(std::uint32_t index, bool* found = nullptr) const = 0;
    virtual std::int32_t getVariant(std::uint32_t index, bool* found = nullptr) const = 0;
    virtual WideText getPartNumberText(std::uint32_t index, bool* found = nullptr) const = 0;
    virtual std::uint64_t getPartNumberCount() const = 0;
    virtual std::int32_t getVariantOption() const = 0;
};

class IHwBoardDescItemEx : public IHwBoardDescItem
{
public:
    virtual void setName(WideText name) = 0;
    virtual void setId(std::uint32_t id) = 0;
    virtual void setSn(std::int32_t sn) = 0;
    virtual void setExtraInt1(std::int32_t extraInt1) = 0;
    virtual void setPartChangeIndexMajor(std::int32_t partChangeIndexMajor) = 0;
    virtual void setPartChangeIndexMinor(std::int32_t partChangeIndexMinor) = 0;
    virtual void setHardwareCode(std::int32_t hardwareCode) = 0;
    virtual void setExtraInt3(std::int32_t extraInt3) = 0;
    virtual void setConnectorName(WideText connectorName) = 0;
    virtual void setExtraFlag(bool extraFlag) = 0;
    virtual void setProgrammableParts(std::list<IHwProgrammablePartDescItem*> programmableParts) = 0;
    virtual void setMaintenanceData(IDevFpMaintenanceDataDescItem* maintenanceData) = 0;
    virtual void setServices(std::list<IDevFpServiceDescItem*> services) = 0;
    virtual void setProductId(std::int32_t productId) = 0;
    virtual void setProductDate(const WideText& productDate) = 0;
    /// Years since 1980 in bits 15 to 9, the month in bits 8 to 5, the day in bits 4 to 0.
    virtual void setProductDatePacked(std::uint32_t packedDate) = 0;
    /// A negative read code is not saved.
    virtual void setReadCode(std::int32_t readCode) = 0;
    virtual void setTestInstruction(const WideText& testInstruction) = 0;
    /// 1205 stands for "12.5".
    virtual void setTestInstructionNumber(std::uint32_t number) = 0;
    virtual void setPartName(const WideText& partName) = 0;
    /// A negative parent id is not saved. Renumbering the boards does not adjust it.
    virtual void setParentId(std::int32_t parentId) = 0;
    virtual void setExternConnected(bool externConnected) = 0;
    virtual void setBPartIdentification(IDevFpBPartIdentificationDescItem* bPartIdentification) = 0;
    virtual void setProperties(std::list<IDevFpPropertyDescItem*> properties) = 0;
    /// Takes 1234.5678.02 or 12345678.02. The adders return the index of the entry, or -1 for an invalid number.
    virtual std::int32_t addPartNumberText(WideText text) = 0;
    virtual std::int32_t addPartNumberVariantText(WideText partNumber, WideText variant) = 0;
    virtual std::int32_t addPartNumberVariant(std::uint32_t partNumber, std::uint32_t variant) = 0;
    virtual void setVariantOption(std::int32_t variantOption) = 0;
    virtual void setExtraReal(double extraReal) = 0;
    virtual void setExtraInt2(std::int32_t extraInt2) = 0;
};

/// One board. Owns its programmable parts, maintenance data, properties and bought-in part, but not its services.
class HwBoardDescItem : public IHwBoardDescItemEx
{
public:
    /// The part numbers of a board. Entries are only ever added, from any thread.
    class CPartNumberVariant
    {
    public:
        struct SEntry
        {
            std::int32_t partNumber = 0;
            std::int32_t variant = 0;
            WideText text;
        };

        virtual ~CPartNumberVariant() = default;

        /// Returns the index of the entry, which may have been there before.
        std::int32_t add(std::int32_t partNumber, std::int32_t variant);
        SEntry entry(std::uint32_t index, bool* found) const;
        std::size_t count() const;

    private:
        std::vector<SEntry> m_entries;
        mutable std::recursive_mutex m_mutex;
    };

    WideText getName() const override;
    std::uint32_t getId() const override { return m_id; }
    std::uint32_t getIdGroup() const override;
    std::int32_t getSn() const override { return m_sn; }
    std::int32_t getExtraInt1() const override { return m_extraInt1; }
    std::int32_t getPartChangeIndexMajor() const override { return m_partChangeIndexMajor; }
    std::int32_t getPartChangeIndexMinor() const override { return m_partChangeIndexMinor; }
    double getExtraReal() const override { return m_extraReal; }
    std::int32_t getExtraInt2() const override { return m_extraInt2; }
    std::int32_t getHardwareCode() const override { return m_hardwareCode; }
    std::int32_t getExtraInt3() const override { return m_extraInt3; }
    WideText getConnectorName() const override { return m_connectorName; }
    bool getExtraFlag() const override { return m_extraFlag; }
    std::list<IHwProgrammablePartDescItem*> getProgrammableParts() const override { return m_programmableParts.get(); }
    IDevFpMaintenanceDataDescItem* getMaintenanceData() const override { return m_maintenanceData.get(); }
    std::list<IDevFpServiceDescItem*> getServices() const override { return m_services; }
    std::int32_t getProductId() const override { return m_productId; }
    WideText getProductDate() const override { return m_productDate; }
    std::int32_t getReadCode() const override { return m_readCode; }
    WideText getTestInstruction() const override { return m_testInstruction; }
    WideText getPartName() const override { return m_partName; }
    std::int32_t getParentId() const override { return m_parentId; }
    bool getExternConnected() const override { return m_externConnected; }
    IDevFpBPartIdentificationDescItem* getBPartIdentification() const override { return m_bPartIdentification.get(); }
    std::list<IDevFpPropertyDescItem*> getProperties() const override { return m_properties.get(); }
    std::int32_t getPartNumber(std::uint32_t index, bool* found = nullptr) const override;
    std::int32_t getVariant(std::uint32_t index, bool* found = nullptr) const override;
    WideText getPartNumberText(std::uint32_t index, bool* found = nullptr) const override;
    std::uint64_t getPartNumberCount() const override;
    std::int32_t getVariantOption() const override { return m_variantOption; }

    void setName(WideText name) override { m_name = std::move(name); }
    void setId(std::uint32_t id) override { m_id = id; }
    void setSn(std::int32_t sn) override { m_sn = sn; }
    void setExtraInt1(std::int32_t extraInt1) override { m_extraInt1 = extraInt1; }
    void setPartChangeIndexMajor(std::int32_t partChangeIndexMajor) override
    {
        m_partChangeIndexMajor = partChangeIndexMajor;
    }
    void setPartChangeIndexMinor(std::int32_t partChangeIndexMinor) override
    {
        m_partChangeIndexMinor = partChangeIndexMinor;
    }
    void setHardwareCode(std::int32_t hardwareCode) override { m_hardwareCode = hardwareCode; }
    void setExtraInt3(std::int32_t extraInt3) override { m_extraInt3 = extraInt3; }
    void setConnectorName(WideText connectorName) override { m_connectorName = std::move(connectorName); }
    void setExtraFlag(bool extraFlag) override { m_extraFlag = extraFlag; }
    void setProgrammableParts(std::list<IHwProgrammablePartDescItem*> programmableParts) override
    {
        m_programmableParts.set(std::move(programmableParts));
    }
    void setMaintenanceData(IDevFpMaintenanceDataDescItem* maintenanceData) override
    {
        m_maintenanceData.set(maintenanceData);
    }
    void setServices(std::list<IDevFpServiceDescItem*> services) override { m_services = std::move(services); }
    void setProductId(std::int32_t productId) override { m_productId = productId; }
    void setProductDate(const WideText& productDate) override { m_productDate = productDate; }
    void setProductDatePacked(std::uint32_t packedDate) override;
    void setReadCode(std::int32_t readCode) override { m_readCode = readCode; }
    void setTestInstruction(const WideText& testInstruction) override { m_testInstruction = testInstruction; }
    void setTestInstructionNumber(std::uint32_t number) override;
    void setPartName(const WideText& partName) override { m_partName = partName; }
    void setParentId(std::int32_t parentId) override { m_parentId = parentId; }
    void setExternConnected(bool externConnected) override { m_externConnected = externConnected; }
    void setBPartIdentification(IDevFpBPartIdentificationDescItem* bPartIdentification) override
    {
        m_bPartIdentification.set(bPartIdentification);
    }
    void setProperties(std::list<IDevFpPropertyDescItem*> properties) override
    {
        m_properties.set(std::move(properties));
    }
    std::int32_t addPartNumberText(WideText text) override;
    std::int32_t addPartNumberVariantText(WideText partNumber, WideText variant) override;
    std::int32_t addPartNumberVariant(std::uint32_t partNumber, std::uint32_t variant) override;
    void setVariantOption(std::int32_t variantOption) override { m_variantOption = variantOption; }
    void setExtraReal(double extraReal) override { m_extraReal = extraReal; }
    void setExtraInt2(std::int32_t extraInt2) override { m_extraInt2 = extraInt2; }

    /// Adds a service that, unlike those of setServices(), lives as long as the board.
    void loadService(const VqTarvik::CService& element);

private:
    WideText m_name;
    std::uint32_t m_id = 0;
    std::int32_t m_sn = 0;
    std::int32_t m_extraInt1 = 0;
    std::int32_t m_partChangeIndexMajor = 0;
    std::int32_t m_partChangeIndexMinor = 0;
    std::int32_t m_hardwareCode = 0;
    std::int32_t m_extraInt3 = -1;
    WideText m_connectorName;
    double m_extraReal = 1.0;
    std::int32_t m_extraInt2 = 1;
    bool m_extraFlag = false;
    OwnedItems<IHwProgrammablePartDescItem> m_programmableParts;
    OwnedItem<IDevFpMaintenanceDataDescItem> m_maintenanceData;
    std::list<IDevFpServiceDescItem*> m_services;
    OwnedItems<IDevFpPropertyDescItem> m_properties;
    std::int32_t m_productId = 0;
    WideText m_productDate;
    std::int32_t m_readCode = 0;
    WideText m_testInstruction;
    WideText m_partName;
    std::int32_t m_parentId = 0;
    bool m_externConnected = false;
    OwnedItem<IDevFpBPartIdentificationDescItem> m_bPartIdentification;
    CPartNumberVariant m_partNumberVariant;
    std::int32_t m_variantOption = 0;
    OwnedItems<IDevFpServiceDescItem> m_loadedServices;
};

} // namespace VqTolm
