/*
 * Finds the folders for application data and for the running program, from the environment and the
 * kernel, with fallbacks.
 */
#include <platform/Folders.h>

#include <cstdlib>
#include <filesystem>

#include <pwd.h>
#include <unistd.h>

namespace VqTolm::Platform {

namespace {

namespace fs = std::filesystem;

/// Empty unless the variable holds an absolute path.
fs::path pathVariable(const char* name)
{
    const char* value = std::getenv(name);
    return value && value[0] == '/' ? value : "";
}

fs::path homeFolder()
{
    if (fs::path home = pathVariable("HOME"); !home.empty())
        return home;
    // Without a usable HOME the password database decides, and /tmp serves a user who has no entry
    // there.
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : "/tmp";
}

} // namespace

std::string applicationDataFolder()
{
    fs::path folder = pathVariable("XDG_DATA_HOME");
    if (folder.empty())
        folder = homeFolder() / ".local/share";
    // The appended empty part forces a trailing slash, which parent_path() then strips:
    // "/data/./here/" and "/data/here" both give "/data/here".
    return (folder / "").lexically_normal().parent_path();
}

std::string programFolder()
{
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::current_path(error) : program.parent_path();
}

} // namespace VqTolm::Platform
