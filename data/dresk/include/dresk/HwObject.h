#pragma once

#include <QString>

namespace VqTolm {

/// Base of every hardware object. It traces in two steps, so that no text is built for nothing:
///
///     if (chkdbg(HwProtocolTypeEeprom, HwProtocolLevelWarning))
///         dbgout(text);
class HwObject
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

    /// Indexed by level and by class. Each ends with a null entry.
    static const char* levelDisplayStr[];
    static const char* classDisplayStr[];

    HwObject() = default;
    HwObject(const HwObject&) = default;
    HwObject& operator=(const HwObject&) = default;
    virtual ~HwObject();

    virtual int getDebugLevel() const;

    /// 1 when a message would be written, else 0. The first form asks for the object's own level.
    int chkdbg(int messageClass) const;
    int chkdbg(int messageClass, int level) const;

    /// Writes with the class, and in the first form the level, of the latest check.
    void dbgout(const QString& text) const;
    void dbgout(int level, const QString& text) const;

    /// The prefix and the Qt object name.
    QString getClassName(const QString& prefix) const;
};

} // namespace VqTolm
