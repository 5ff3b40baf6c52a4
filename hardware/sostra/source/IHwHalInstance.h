#pragma once

#include <sostra/Sostra.h>

namespace VqTolm {

/// One loaded hardware layer.
class IHwHalInstance
{
public:
    virtual ~IHwHalInstance() = default;

    /// Returns getHalLibrary().
    virtual IHwHalInstance* initInstance(bool small, HwEHalState state) = 0;
    virtual void exitInstance() = 0;
    virtual int initServExtInstance(IHwRepository** out) = 0;
    virtual int exitServExtInstance() = 0;

    virtual bool isSimulated() const = 0;
    virtual HwEPravelFamily getPravelFamily() const = 0;
    virtual IHwRepository* getRepository() const = 0;
    /// The object that holds the library; null after the exit and after a failed load.
    virtual IHwHalInstance* getHalLibrary() const = 0;
};

} // namespace VqTolm
