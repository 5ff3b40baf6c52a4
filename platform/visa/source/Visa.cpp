#include <platform/Visa.h>

#include <cstdlib>

#include <dlfcn.h>

namespace VqTolm::Platform::Visa {

namespace {

/// It lies beside this library, wherever the program is.
std::string ownLibraryPath()
{
    static const char anchor = 0;
    Dl_info self{};
    const std::string path = dladdr(&anchor, &self) ? self.dli_fname : "";
    return path.substr(0, path.rfind('/') + 1) + "libSocketVisa.so";
}

} // namespace

bool openLibrary(DynamicLibrary& library)
{
    const char* chosen = std::getenv("VANTOR_VISA_LIBRARY");
    if (chosen && *chosen)
        return library.open(chosen);
    return library.open("libvisa.so") || library.open(ownLibraryPath());
}

} // namespace VqTolm::Platform::Visa
