#pragma once

#include <QString>

// What the layer asks of the program that hosts it. The program need not have an anchor, nor the anchor any module.

namespace VqTolm {

class TAVBusyModuleInterface;

/// All empty without an anchor.
struct HostVersion
{
    QString version;
    QString date;
    QString platformVersion;
    QString servicePack;
    QString patchVersion;
};

HostVersion hostVersion();

/// Whether datablocks must not be removed, nor EEPROMs written raw. Only a protection module can allow that.
bool areDatablocksProtected();

/// Shows the host as busy for a scope.
class HostBusyNotice
{
public:
    HostBusyNotice();
    ~HostBusyNotice();
    HostBusyNotice(const HostBusyNotice&) = delete;
    HostBusyNotice& operator=(const HostBusyNotice&) = delete;

private:
    TAVBusyModuleInterface* m_module = nullptr;
};

} // namespace VqTolm
