#pragma once

#include <anchor/TAVModuleInterface.h>

#include <cstdint>
#include <string>

class QObject;

// What the libraries call on the objects that a hosting program puts into its anchor.

namespace VqTolm {

class TAVGuiModuleInterface : public TAVModuleInterface
{
public:
    /// The object that error events are posted to; may be null.
    virtual QObject* getErrorReceiver() = 0;
};

class TAVBusyModuleInterface : public TAVModuleInterface
{
public:
    virtual void beginBusy(int reason) = 0;
    virtual void endBusy(int reason) = 0;
};

class TAVProtectionModuleInterface : public TAVModuleInterface
{
public:
    virtual bool isProtected(int kind) = 0;
};

/// The remote-control platform. Its texts are Latin-1.
class TAVPlatformInterface
{
public:
    virtual ~TAVPlatformInterface() = default;

    virtual const char* getVersionText() = 0;

    virtual void getDeviceText(std::string& text, std::int32_t scpiErrNo) = 0;
    virtual void defineDeviceText(std::int32_t firstScpiErrNo, std::int32_t lastScpiErrNo, const char* text) = 0;
    /// May call back into the error manager.
    virtual void reportError(std::int32_t scpiErrNo, const char* message) = 0;
};

} // namespace VqTolm
