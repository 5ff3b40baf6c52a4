#pragma once

#include <morrin/DescItem.h>

namespace VqTarvik {
class CMaintenance;
class CMaintenanceData;
} // namespace VqTarvik

namespace VqTolm {

class IDevFpMaintenanceTaskDescItem
{
public:
    virtual ~IDevFpMaintenanceTaskDescItem() = default;

    virtual WideText getName() const = 0;
    virtual WideText getDone() const = 0;
    virtual WideText getResult() const = 0;
};

class IDevFpMaintenanceTaskDescItemEx : public IDevFpMaintenanceTaskDescItem
{
public:
    virtual void setName(WideText name) = 0;
    virtual void setDone(WideText done) = 0;
    virtual void setResult(WideText result) = 0;
};

class DevFpMaintenanceTaskDescItem : public IDevFpMaintenanceTaskDescItemEx
{
public:
    WideText getName() const override { return m_name; }
    WideText getDone() const override { return m_done; }
    WideText getResult() const override { return m_result; }

    void setName(WideText name) override { m_name = std::move(name); }
    void setDone(WideText done) override { m_done = std::move(done); }
    void setResult(WideText result) override { m_result = std::move(result); }

private:
    WideText m_name;
    WideText m_done;
    WideText m_result;
};

class IDevFpMaintenanceDescItem
{
public:
    virtual ~IDevFpMaintenanceDescItem() = default;

    virtual WideText getResponsiblePerson() const = 0;
    virtual WideText getMaintenanceDate() const = 0;
    virtual WideText getGeneratedBy() const = 0;
    virtual std::list<IDevFpMaintenanceTaskDescItem*> getMaintenanceTasks() const = 0;
    virtual bool validate(ValidationMessages& messages) const = 0;
};

class IDevFpMaintenanceDescItemEx : public IDevFpMaintenanceDescItem
{
public:
    virtual void setResponsiblePerson(WideText responsiblePerson) = 0;
    virtual void setMaintenanceDate(WideText maintenanceDate) = 0;
    virtual void setGeneratedBy(WideText generatedBy) = 0;
    virtual void setMaintenanceTasks(std::list<IDevFpMaintenanceTaskDescItem*> maintenanceTasks) = 0;
};

/// Owns only the tasks that it built from an element.
class DevFpMaintenanceDescItem : public IDevFpMaintenanceDescItemEx
{
public:
    DevFpMaintenanceDescItem() = default;
    explicit DevFpMaintenanceDescItem(const VqTarvik::CMaintenance& element);

    WideText getResponsiblePerson() const override { return m_responsiblePerson; }
    WideText getMaintenanceDate() const override { return m_maintenanceDate; }
    WideText getGeneratedBy() const override { return m_generatedBy; }
    std::list<IDevFpMaintenanceTaskDescItem*> getMaintenanceTasks() const override { return m_maintenanceTasks; }
    bool validate(ValidationMessages& messages) const override;

    void setResponsiblePerson(WideText responsiblePerson) override
    {
        m_responsiblePerson = std::move(responsiblePerson);
    }
    void setMaintenanceDate(WideText maintenanceDate) override { m_maintenanceDate = std::move(maintenanceDate); }
    void setGeneratedBy(WideText generatedBy) override { m_generatedBy = std::move(generatedBy); }
    void setMaintenanceTasks(std::list<IDevFpMaintenanceTaskDescItem*> maintenanceTasks) override
    {
        m_maintenanceTasks = std::move(maintenanceTasks);
    }

private:
    WideText m_responsiblePerson;
    WideText m_maintenanceDate;
    WideText m_generatedBy;
    std::list<IDevFpMaintenanceTaskDescItem*> m_maintenanceTasks;
    OwnedItems<IDevFpMaintenanceTaskDescItem> m_loadedTasks;
};

class IDevFpMaintenanceDataDescItem
{
public:
    virtual ~IDevFpMaintenanceDataDescItem() = default;

    virtual std::int32_t getOperatingHours() const = 0;
    virtual std::int32_t getMakeAndBreakCycles() const = 0;
    virtual std::list<IDevFpMaintenanceDescItem*> getMaintenances() const = 0;
};

class IDevFpMaintenanceDataDescItemEx : public IDevFpMaintenanceDataDescItem
{
public:
    virtual void setOperatingHours(std::int32_t operatingHours) = 0;
    virtual void setMakeAndBreakCycles(std::int32_t makeAndBreakCycles) = 0;
    virtual void setMaintenances(std::list<IDevFpMaintenanceDescItem*> maintenances) = 0;
};

/// Owns its maintenances. A counter of -1 is not set.
class DevFpMaintenanceDataDescItem : public IDevFpMaintenanceDataDescItemEx
{
public:
    DevFpMaintenanceDataDescItem() = default;
    explicit DevFpMaintenanceDataDescItem(const VqTarvik::CMaintenanceData& element);

    std::int32_t getOperatingHours() const override { return m_operatingHours; }
    std::int32_t getMakeAndBreakCycles() const override { return m_makeAndBreakCycles; }
    std::list<IDevFpMaintenanceDescItem*> getMaintenances() const override { return m_maintenances.get(); }

    void setOperatingHours(std::int32_t operatingHours) override { m_operatingHours = operatingHours; }
    void setMakeAndBreakCycles(std::int32_t makeAndBreakCycles) override { m_makeAndBreakCycles = makeAndBreakCycles; }
    void setMaintenances(std::list<IDevFpMaintenanceDescItem*> maintenances) override
    {
        m_maintenances.set(std::move(maintenances));
    }

private:
    std::int32_t m_operatingHours = -1;
    std::int32_t m_makeAndBreakCycles = -1;
    OwnedItems<IDevFpMaintenanceDescItem> m_maintenances;
};

} // namespace VqTolm
