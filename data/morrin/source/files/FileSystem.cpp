#include "files/FileSystem.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <filesystem>
#include <functional>

namespace VqTarvik {

namespace fs = std::filesystem;

namespace {

qint64 creationTime(const fs::path& path)
{
    const QFileInfo file(QFile::decodeName(path.c_str()));
    // Not every file system keeps a creation time.
    const QDateTime time = file.birthTime().isValid() ? file.birthTime() : file.lastModified();
    return time.isValid() ? time.toMSecsSinceEpoch() : 0;
}

} // namespace

bool directoryExists(const std::string& path)
{
    std::error_code error;
    return fs::is_directory(path, error);
}

bool createDirectory(const std::string& path)
{
    std::error_code error;
    fs::create_directories(path, error);
    return directoryExists(path);
}

bool isRelativePath(const std::string& path)
{
    return fs::path(path).is_relative();
}

bool isSameFile(const std::string& a, const std::string& b)
{
    std::error_code error;
    return fs::equivalent(a, b, error);
}

bool getFullPath(const std::string& path, std::string& out)
{
    std::error_code error;
    out = fs::absolute(path, error).lexically_normal().string();
    return !error;
}

std::string withSeparator(const std::string& folder)
{
    return folder.empty() || folder.back() == '/' ? folder : folder + '/';
}

std::string joinPath(const std::string& folder, const std::string& name)
{
    return name.empty() ? folder : withSeparator(folder) + name;
}

bool listFiles(const std::string& folder, const std::string& pattern, std::vector<std::string>& names)
{
    const QString wildcard = QString::fromStdString(pattern);
    std::vector<std::pair<qint64, std::string>> files;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (QDir::match(wildcard, QString::fromStdString(name)))
            files.emplace_back(creationTime(entry->path()), name);
    }
    std::sort(files.begin(), files.end(), std::greater<>());

    names.clear();
    for (const auto& file : files)
        names.push_back(file.second);
    return !names.empty();
}

bool replaceFile(const std::string& path, const std::string& content)
{
    // The new file takes the place of the old one, which must not be a folder or a device.
    const QFileInfo existing(QFile::decodeName(path.c_str()));
    if (existing.exists() && !existing.isFile())
        return false;

    // commit() syncs to the disk, but overlooks an error of its own flush.
    QSaveFile file(existing.filePath());
    const auto size = static_cast<qint64>(content.size());
    return file.open(QIODevice::WriteOnly) && file.write(content.data(), size) == size && file.flush() && file.commit();
}

} // namespace VqTarvik
