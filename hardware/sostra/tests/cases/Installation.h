#pragma once

#include "../modules/TestModules.h"

#include <testing/Files.h>

namespace VqTolm::Testing {

/// A library folder that a test fills with copies of the test libraries.
class Installation : public TemporaryFolder
{
public:
    void install(const QString& testLibrary, const QString& name) const
    {
        writeFile(path(name), readFile(qApp->applicationDirPath() + "/sostra/" + testLibrary + ".so"));
    }
};

} // namespace VqTolm::Testing
