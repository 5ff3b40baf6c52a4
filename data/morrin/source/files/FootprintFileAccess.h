#pragma once

#include <morrin/LastError.h>

#include "files/FileSystem.h"

#include <fstream>
#include <string>

// Opening footprint files for reading, and their failures recorded as the last error.

namespace VqTarvik {

inline bool saveError(const std::string& path)
{
    return setLastError("save file error, " + path);
}

inline bool readError(const std::string& path)
{
    return setLastError("read file error, " + path);
}

inline bool openForReading(std::ifstream& file, const std::string& path)
{
    if (!directoryExists(path))
        file.open(path, std::ios::binary);
    return file.is_open() || setLastError("load file error, " + path);
}

} // namespace VqTarvik
