#pragma once

#include <memory>
#include <string>

namespace VqTolm::Platform {

/// The file that stands for a library's name on this system: "hal_pel.dll" is "hal_pel.so". Other names stay.
std::string libraryFileName(const std::string& name);

class DynamicLibrary
{
public:
    /// Closes what was open. A name without a folder is looked up by the system's loader.
    bool open(const std::string& name);
    void close() { m_handle.reset(); }
    bool isOpen() const { return m_handle != nullptr; }

    /// Null when the library is closed or does not export the name.
    void* symbol(const char* name) const;

    /// Why the last open() failed.
    const std::string& errorText() const { return m_errorText; }

private:
    struct Closer
    {
        void operator()(void* handle) const;
    };

    std::unique_ptr<void, Closer> m_handle;
    std::string m_errorText;
};

} // namespace VqTolm::Platform
