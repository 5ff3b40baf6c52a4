#pragma once

#include <platform/DynamicLibrary.h>

namespace VqTolm {

/// A library that is loaded at run time. Names end in ".dll"; the platform layer knows the file behind them.
class TAVSharedLibrary
{
public:
    TAVSharedLibrary() = default;
    ~TAVSharedLibrary() { close(); }

    TAVSharedLibrary(const TAVSharedLibrary&) = delete;
    TAVSharedLibrary& operator=(const TAVSharedLibrary&) = delete;

    static bool exists(const char* path);

    /// The flags have no effect.
    bool open(const char* path, bool = true, bool = false);
    void close();
    bool isOpen() const { return m_library.isOpen(); }
    void* getProcAddress(const char* name) const { return m_library.symbol(name); }

private:
    Platform::DynamicLibrary m_library;
    std::string m_path;
};

} // namespace VqTolm
