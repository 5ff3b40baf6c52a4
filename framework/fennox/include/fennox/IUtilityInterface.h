#pragma once

#include <QMargins>
#include <QString>

namespace VqTolm {

/// What the trace needs of the utility library, which it cannot link.
class IUtilityInterface
{
public:
    virtual ~IUtilityInterface() = default;

    virtual int getIntegerProperty(const QString& section, const QString& key, int defaultValue) = 0;
    virtual QString getStringProperty(const QString& section, const QString& key, const QString& defaultValue) = 0;
    virtual void setIntegerProperty(const QString& section, const QString& key, int value) = 0;
    virtual void setStringProperty(const QString& section, const QString& key, const QString& value) = 0;

    /// The thickness of a window's frame, in pixels.
    virtual QMargins getWindowFrame() { return defaultWindowFrame; }
    /// In Hz.
    virtual double getProcessorClock() = 0;

    static constexpr QMargins defaultWindowFrame{8, 30, 8, 8};
};

} // namespace VqTolm
