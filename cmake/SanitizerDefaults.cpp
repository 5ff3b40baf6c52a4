// Built into every program of the sanitize preset.

#include <dlfcn.h>
#include <link.h>

#include <cstring>

/// What Qt's screens, its desktop bus and the font libraries keep until the process ends.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libqoffscreen\n"
           "leak:QScreen::QScreen\n"
           "leak:QPlatformScreen::QPlatformScreen\n"
           "leak:QWindowSystemInterface::handleScreenAdded\n"
           "leak:libdbus-1\n"
           "leak:libfontconfig\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}

/// Keeps Mesa's GL drivers loaded to the end. Qt's GLX integration loads one, and closing the X display unloads it,
/// together with the globals through which the driver still reaches what it set up once; the leak checker would then
/// report that memory as lost, from frames of a module that no longer exists, which no suppression can name.
extern "C" int dlclose(void* library)
{
    link_map* map = nullptr;
    if (dlinfo(library, RTLD_DI_LINKMAP, &map) == 0 && std::strstr(map->l_name, "_dri.so"))
        return 0;
    static const auto next = reinterpret_cast<int (*)(void*)>(dlsym(RTLD_NEXT, "dlclose"));
    return next(library);
}
