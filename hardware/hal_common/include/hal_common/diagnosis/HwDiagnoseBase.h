#pragma once

#include <hal_common/diagnosis/HwDiagnose.h>

#include <mutex>

namespace VqTolm {

class IHwRepository;

/// The lists of test points and the texts made from them. A model adds its table and the measurement by number.
/// A path that does not exist has an empty list.
class HwDiagnoseBase : public HwDiagnose
{
public:
    using HwDiagnose::diagpoint_measure;

    int measure(std::uint32_t point, std::uint32_t path, double* value, SDefDiagPoint*) override;
    int diagpoint_measure(const char* name, int path, double* value, HwEDiagSettingMux4 mux4,
                          HwEDiagSettingMux1 mux1) override;
    CDbDataTypeString* diagMeasRemote(const char* name, int path) override;
    CDbDataTypeNString* idCatalog(int path) override;
    CDbDataTypeNString* diagMeasIdCat(int path) override { return idCatalog(path); }
    QString debugPage() override;

    // For models whose boards describe their own test points.
    int measure(const char*, std::uint32_t, double*, QString&) override { return 0; }
    std::vector<QString> getDiagPointList() override { return {QStringLiteral("No Point Available")}; }
    void putDiagHardwareXml(QString&, unsigned, int) override {}
    void putDiagParserIfc(IHwDiagParser*, bool) override {}
    void putDiagPathXml(unsigned, int) override {}
    int fast_diagpoint_measure(DIAG_POINT, int, double*, double, int) override { return 0; }
    std::map<int, std::map<int, TDiagItem*>>* getDiagItemMapping() override { return nullptr; }
    void diagPointCalib(DIAG_POINT, int) override {}

    void lock() override { m_mutex.lock(); }
    void listLock() override { m_listMutex.lock(); }
    void unlock() override { m_mutex.unlock(); }
    void listUnlock() override { m_listMutex.unlock(); }

    HwEDeviceBoard convertIfcDeviceToDeviceBoard(HwESerialBusDevice device) override;
    static HwEDeviceBoard convertIfcDeviceToDeviceBoard(HwEParallelIfDevice device);
    void checkAndHookDiagnosisPoints(const HwSDiagnose* table) override;
    void checkDiagnosisPointDeviceTransfer(const HwSDiagnose* row, HwEDeviceBoard* board, std::uint32_t) override;
    virtual void hookMasterTableEntry(std::uint32_t index, int path) = 0;

    bool findDiagPointInMasterTable(DIAG_POINT point, std::uint32_t* index, const HwSDiagnose* table) const;
    /// Null when the path does not have the point.
    const HwSDiagnose* getDiagPointFromList(DIAG_POINT point, int path);
    /// Hooks every row, without a check.
    void scanInfoMasterTable(const HwSDiagnose* table, int path);

protected:
    explicit HwDiagnoseBase(IHwRepository& repository);

    /// A point that is in the list already stays as it is.
    void addToList(const HwSDiagnose& row, int path);

    /// The catalogue puts the test-point number before each name.
    bool m_tpPrefix = false;

private:
    using PointList = std::map<DIAG_POINT, HwSDiagnose>;

    int pathCount() const { return static_cast<int>(m_diagPointLists.size()); }
    bool hasPath(int path) const { return path >= 0 && path < pathCount(); }
    const PointList& pointsOf(int path) const;

    std::vector<PointList> m_diagPointLists;
    std::recursive_mutex m_mutex;
    std::recursive_mutex m_listMutex;
};

} // namespace VqTolm
