#pragma once

#include <cstdio>

namespace VqTolm {

class ErrorLog
{
public:
    /// The file that the error printers copy their lines to. No program names one, so it is null.
    static std::FILE* getLogAccess() { return nullptr; }
};

} // namespace VqTolm
