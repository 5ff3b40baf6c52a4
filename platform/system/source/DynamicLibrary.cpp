/*
 * Loads shared libraries at run time, keeps at most one handle per object, and maps Windows
 * library names to local ones.
 */
#include <platform/DynamicLibrary.h>

#include <filesystem>

#include <dlfcn.h>
#include <strings.h>

namespace VqTolm::Platform {

std::string libraryFileName(const std::string& name)
{
    std::filesystem::path path(name);
    // The comparison ignores case: "hal.DLL" becomes "hal.so", while "libm.so.6" has the extension
    // ".6" and stays as it is.
    return strcasecmp(path.extension().c_str(), ".dll") == 0 ? path.replace_extension(".so").string() : name;
}

bool DynamicLibrary::open(const std::string& name)
{
    close();
    // The loader takes an empty name for the program itself.
    if (name.empty()) {
        m_errorText = "no library name";
        return false;
    }
    m_handle.reset(dlopen(libraryFileName(name).c_str(), RTLD_NOW | RTLD_LOCAL));
    // dlerror() must be read before another loader call replaces its message.
    m_errorText = isOpen() ? "" : dlerror();
    return isOpen();
}

void* DynamicLibrary::symbol(const char* name) const
{
    return isOpen() && name ? dlsym(m_handle.get(), name) : nullptr;
}

void DynamicLibrary::Closer::operator()(void* handle) const
{
    dlclose(handle);
}

} // namespace VqTolm::Platform
