#pragma once

#include <hal_common/diagnosis/HwDiagnoseBase.h>

#include <optional>

namespace VqTolm {

class IHwHardwareAccess;
class IHwPelDCon;

/// Multiplexers on the boards route one test point at a time to the converter of the interface board. Between
/// measurements they are all off.
class HwDiagnosePEL final : public HwDiagnoseBase
{
public:
    /// Takes in the points of the boards that are present now.
    explicit HwDiagnosePEL(IHwRepository& repository);

    using HwDiagnoseBase::diagpoint_measure;
    /// Both paths have the points of path 0. A converter that never gets ready is signalled as a time-out.
    /// A point whose multiplexer cannot be reached through the FIFO has no reading.
    int diagpoint_measure(DIAG_POINT point, int path, double* value, HwEDiagSettingMux4, HwEDiagSettingMux1) override;

    bool checkDiagnosisPointDevice(const HwSDiagnose* row, int path) override;
    bool checkDiagnosisPointTreatment(std::uint32_t treatment, HwSDiagnose* copy, int path) override;
    void hookMasterTableEntry(std::uint32_t index, int path) override;

    void resetDiagnosisMux();

private:
    IHwHardwareAccess* hwAccess() const;
    double readTachometer(const HwSDiagnose& row) const;
    std::optional<double> measureAgainstGround(const HwSDiagnose& row);
    std::optional<double> measureDiagPointOnce(const HwSDiagnose* row, HwEDiagRange range);
    bool waitForConverter(IHwHardwareAccess& window) const;
    /// False when the FIFO did not take the selection.
    bool setDiagnosisMux(IHwHardwareAccess& window, const HwSDiagnose& row);

    IHwRepository& m_repository;
    IHwPelDCon* m_dcon;
    bool m_acceptsTpPrefix; ///< as configured; it has no effect on this model's names
};

} // namespace VqTolm
