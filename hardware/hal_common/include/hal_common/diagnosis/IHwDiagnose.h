#pragma once

#include <hal_common/diagnosis/HwSDiagnose.h>

#include <QString>

#include <vector>

namespace VqTolm {

class IHwDiagItem;
class IHwDiagParser;
struct SDefDiagPoint;
struct TDiagItem;

/// Measures the analogue test points of the boards. A measurement returns 0 for a valid reading, else 1.
/// Any thread may call.
class IHwDiagnose
{
public:
    virtual ~IHwDiagnose() = default;

    virtual IHwDiagItem* getDiagItem(int) = 0;
    virtual IHwDiagItem* getDiagItem(QString) = 0;
    /// `value` is untouched after a failure.
    virtual int measure(std::uint32_t point, std::uint32_t path, double* value, SDefDiagPoint*) = 0;
    virtual int measure(const char*, std::uint32_t, double*, QString&) = 0;
    virtual std::vector<QString> getDiagPointList() = 0;
    virtual void putDiagHardwareXml(QString&, unsigned, int) = 0;
    virtual void putDiagParserIfc(IHwDiagParser*, bool) = 0;
    virtual void putDiagPathXml(unsigned, int) = 0;
    /// The readings of all points. They also go to "diagnose.dbg" in the folder that the variable TMP names.
    virtual QString debugPage() = 0;
    virtual int fast_diagpoint_measure(DIAG_POINT, int, double*, double, int) = 0;
};

} // namespace VqTolm
