#pragma once

namespace VqTolm {

/// Root of every object that passes through the plug-in loader.
class IClass
{
public:
    virtual ~IClass() = default;

    virtual int getVersion() = 0;
    virtual int getClassId() = 0;

    /// The loader never deletes a permanent object.
    bool m_bPermanent = false;
};

} // namespace VqTolm
