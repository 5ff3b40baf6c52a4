#pragma once

#include <platform/Visa.h>

namespace VqTolm {

/// The VISA library, bound at run time so that the program also starts without one.
class VisaLibrary
{
public:
    struct Functions
    {
        Platform::Visa::OpenDefaultRm* viOpenDefaultRM = nullptr;
        Platform::Visa::Open* viOpen = nullptr;
        Platform::Visa::Close* viClose = nullptr;
        Platform::Visa::Write* viWrite = nullptr;
        Platform::Visa::Read* viRead = nullptr;
        Platform::Visa::SetAttribute* viSetAttribute = nullptr;
    };

    /// A library that lacks one of the functions is not kept.
    void load();
    void unload();
    bool isLoaded() const { return m_library.isOpen(); }

    const Functions* operator->() const { return &m_functions; }

private:
    Platform::DynamicLibrary m_library;
    Functions m_functions;
};

} // namespace VqTolm
