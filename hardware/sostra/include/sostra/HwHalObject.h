#pragma once

#include <QString>

namespace VqTolm {

/// Base of the hardware layer's objects. They trace in two steps: `if (chkdbg(type, level)) dbgout(text);`
class HwHalObject
{
public:
    static constexpr int HwProtocolLevelCritical = 0;
    static constexpr int HwProtocolLevelError = 1;
    static constexpr int HwProtocolLevelWarning = 2;
    static constexpr int HwProtocolLevelInfo = 3;
    static constexpr int HwProtocolLevelTrace = 4;
    static constexpr int HwProtocolLevelDebug = 5;

    static constexpr int HwProtocolTypeAllTypes = -1;
    static constexpr int HwProtocolTypeDriverAccess = 0;
    static constexpr int HwProtocolTypeHardwareAccess = 1;
    static constexpr int HwProtocolTypeJtag = 2;
    static constexpr int HwProtocolTypeRepository = 3;
    static constexpr int HwProtocolTypeSpi = 4;
    static constexpr int HwProtocolTypeMicroController = 5;
    static constexpr int HwProtocolTypeSerialBus = 6;
    static constexpr int HwProtocolTypeTimer = 7;
    static constexpr int HwProtocolTypeEeprom = 8;
    static constexpr int HwProtocolTypeJamPlayer = 9;
    static constexpr int HwProtocolTypeInterrupt = 10;
    static constexpr int HwProtocolTypeDiagnose = 12;
    static constexpr int HwProtocolTypeRtm = 13;
    static constexpr int HwProtocolTypeRegReporting = 14;

    /// Indexed by level and by protocol type; each ends with a null entry.
    static const char* levelDisplayStr[];
    static const char* classDisplayStr[];

    HwHalObject() = default;
    HwHalObject(const HwHalObject&) = default;
    HwHalObject& operator=(const HwHalObject&) = default;
    virtual ~HwHalObject();

    virtual int getDebugLevel();

    /// 1 when a trace of this type would be written at the object's own level, else 0.
    int chkdbg(int messageClass);
    int chkdbg(int messageClass, int level) const;
    /// Writes with the type and level of the latest check.
    void dbgout(const QString& text) const;
    void dbgout(int level, const QString& text) const;

    /// The prefix and the Qt object name.
    QString getClassName(const QString& prefix);
};

} // namespace VqTolm
