#pragma once

#include <QString>

#include <cstdint>

namespace VqTolm {

/// The commands that every instrument has, with plain texts for answers. The order of the operations must not change.
class IHwCommonCmdsIfc
{
public:
    virtual ~IHwCommonCmdsIfc() = default;

    virtual QString getIdentification(int mode) = 0;
    /// Of the items of this name, or of all for an empty one.
    virtual QString getHardwareConfiguration(const QString& name, int mode) = 0;
    /// The caller frees `*list` with delete[]. It is null when there is nothing to list.
    virtual void getHardwareList(std::uint32_t path, QString** list, std::uint32_t* count) = 0;
    /// The names of a board's datablocks, handed over in the same way.
    virtual void getIdentBlockCatalog(std::uint32_t instance, const QString& board, QString** list,
                                      std::uint32_t* count) = 0;
    /// Replaces the footprints in the folder, or in the system's own for an empty one, and returns the new one's text.
    /// `fileName` may be null. Both are empty when the file could not be written.
    virtual QString writeDeviceFootprint(const QString& folder, QString* fileName) = 0;
    virtual int getOperatingHours() = 0;
    virtual void setOperatingHours(int hours) = 0;
    virtual int getMakeAndBreakCycles() = 0;
    virtual void setMakeAndBreakCycles(int cycles) = 0;
    virtual void reserved() = 0;
    /// Appends to the text.
    virtual void getInstrumentDescription(QString* text) = 0;
};

} // namespace VqTolm
