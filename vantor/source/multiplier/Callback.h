#pragma once

#include "multiplier/DeviceRecord.h"

#include <QObject>

namespace VqTolm {

/// Turns the hardware layer's device callback into a signal. There is one at a time.
class Callback : public QObject
{
    Q_OBJECT

public:
    Callback();
    ~Callback() override;

    /// A DeviceCallback for any thread. It is dropped while no object exists.
    static void halCallback(SOlOrvInfo info, std::string name, int index, int function);

signals:
    void updateDbSignal(VqTolm::SOlOrvInfo info, int index, int function);
};

} // namespace VqTolm
