#pragma once

#include <string>
#include <vector>

// Paths are the bytes that the file system takes. Nothing here throws or records an error.

namespace VqTarvik {

bool directoryExists(const std::string& path);
/// With its missing parents; true when it exists afterwards.
bool createDirectory(const std::string& path);
bool isRelativePath(const std::string& path);
bool isSameFile(const std::string& a, const std::string& b);
bool getFullPath(const std::string& path, std::string& out);
/// Unchanged when the folder is empty or already ends in a separator.
std::string withSeparator(const std::string& folder);
std::string joinPath(const std::string& folder, const std::string& name);

/// The names that match a wildcard pattern, the most recently created first; of equally old files the greater name
/// comes first. False when there is none.
bool listFiles(const std::string& folder, const std::string& pattern, std::vector<std::string>& names);

/// Afterwards the file is either complete or as it was before. It keeps its permissions.
bool replaceFile(const std::string& path, const std::string& content);

} // namespace VqTarvik
