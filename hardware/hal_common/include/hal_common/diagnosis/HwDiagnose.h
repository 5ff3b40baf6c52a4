#pragma once

#include <hal/HwEnumerations.h>
#include <hal_common/diagnosis/IHwDiagnose.h>

#include <map>

namespace VqTolm {

class CDbDataTypeNString;
class CDbDataTypeString;

// For models that have further multiplexers in front of the converter.
enum class HwEDiagSettingMux4 : std::uint32_t { Standard = 0 };
enum class HwEDiagSettingMux1 : std::uint32_t { Standard = 1 };

/// The diagnosis as the layer itself sees it.
class HwDiagnose : public IHwDiagnose
{
public:
    /// Stands where there is no reading.
    static constexpr double noReading = 99.99999;

    IHwDiagItem* getDiagItem(int) override { return nullptr; }
    IHwDiagItem* getDiagItem(QString) override { return nullptr; }

    virtual std::map<int, std::map<int, TDiagItem*>>* getDiagItemMapping() = 0;
    /// An unknown name gives noReading. A known point that cannot be measured is also signalled.
    virtual int diagpoint_measure(const char* name, int path, double* value, HwEDiagSettingMux4,
                                  HwEDiagSettingMux1) = 0;
    virtual int diagpoint_measure(DIAG_POINT point, int path, double* value, HwEDiagSettingMux4,
                                  HwEDiagSettingMux1) = 0;

    // The caller deletes these values.
    virtual CDbDataTypeNString* idCatalog(int path) = 0;
    virtual CDbDataTypeString* diagMeasRemote(const char* name, int path) = 0;
    virtual CDbDataTypeNString* diagMeasIdCat(int path) = 0;

    virtual void diagPointCalib(DIAG_POINT, int) = 0;

    /// Holds the converter and the multiplexers. It comes before the locks of the FIFO and the serial bus.
    virtual void lock() = 0;
    virtual void listLock() = 0;
    virtual void unlock() = 0;
    virtual void listUnlock() = 0;

    virtual HwEDeviceBoard convertIfcDeviceToDeviceBoard(HwESerialBusDevice device) = 0;
    /// Enters the table's points in the list of each path that has their board.
    virtual void checkAndHookDiagnosisPoints(const HwSDiagnose* table) = 0;
    virtual bool checkDiagnosisPointDevice(const HwSDiagnose* row, int path) = 0;
    virtual bool checkDiagnosisPointTreatment(std::uint32_t treatment, HwSDiagnose* copy, int path) = 0;
    virtual void checkDiagnosisPointDeviceTransfer(const HwSDiagnose* row, HwEDeviceBoard* board, std::uint32_t) = 0;
};

} // namespace VqTolm
