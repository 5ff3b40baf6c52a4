#pragma once

#include <hal/IHwCommonCmdsIfc.h>

namespace VqTolm {

class IHwRepository;

/// Answers the common commands from the repository.
class HwCommonCmdsIfcWrapper : public IHwCommonCmdsIfc
{
public:
    explicit HwCommonCmdsIfcWrapper(IHwRepository& repository) : m_repository(repository) {}

    QString getIdentification(int mode) override;
    QString getHardwareConfiguration(const QString& name, int mode) override;
    void getHardwareList(std::uint32_t path, QString** list, std::uint32_t* count) override;
    void getIdentBlockCatalog(std::uint32_t instance, const QString& board, QString** list,
                              std::uint32_t* count) override;
    QString writeDeviceFootprint(const QString& folder, QString* fileName) override;
    int getOperatingHours() override;
    void setOperatingHours(int hours) override;
    int getMakeAndBreakCycles() override;
    void setMakeAndBreakCycles(int cycles) override;
    void reserved() override;
    void getInstrumentDescription(QString* text) override;

private:
    IHwRepository& m_repository;
};

} // namespace VqTolm
