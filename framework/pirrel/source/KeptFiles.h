#pragma once

#include <common/SavedFile.h>

#include <QString>
#include <QStringList>

#include <map>

namespace VqTolm {

/// The bytes that files held before the manager first touched them while a CPirrelSnapshot was alive, so that the
/// snapshot can put them back. Without a snapshot nothing is noted.
class KeptFiles
{
public:
    KeptFiles();
    ~KeptFiles();

    KeptFiles(const KeptFiles&) = delete;
    KeptFiles& operator=(const KeptFiles&) = delete;

    /// Every KeptFiles alive notes the files that it has not noted yet, as they are now.
    static void noteAll(const QStringList& paths);
    /// Gives each noted file its bytes again, or removes it when it was absent.
    void putBack() const;

private:
    void note(const QString& path);

    std::map<QString, SavedFile> m_files;
};

} // namespace VqTolm
