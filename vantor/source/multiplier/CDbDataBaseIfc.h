#pragma once

#include "multiplier/DeviceRecord.h"

#include <QObject>

namespace VqTolm {

/// The device table as a parameter database, and the GUI thread's end of the device callback.
class CDbDataBaseIfc : public QObject
{
    Q_OBJECT

public:
    /// Starts the device table and the SCPI port afresh.
    CDbDataBaseIfc();

    /// `key` is one of ParameterIds.h, and `instance` chooses the record. The result is 0 for a null key and 1 for
    /// any other; an unknown key leaves `*value` as it is.
    int getDoubleValue(double* value, const char* key, int device, int instance) const;
    int getIntValue(int* value, const char* key, int device, int instance) const;

    /// `value` is the screw position or the DAC code, by `levelControlType`.
    void setLevelControlResult(double value, double level, LimitStatus status, int levelControlType, int index);

    /// Restores the SCPI port, and into record 0 what was stored for this multiplier.
    void readSettings(const SOlOrvInfo& info);
    void writeSettings();

public slots:
    void updateDbSlot(VqTolm::SOlOrvInfo info, int index, int function);
    void orvCloseSlot() { writeSettings(); }

signals:
    void deviceChanged(VqTolm::SOlOrvInfo info, int index, int function);
    void progressChanged(VqTolm::SOlOrvInfo info, int index, int percent);

private:
    bool m_settingsRead = false;
};

} // namespace VqTolm
