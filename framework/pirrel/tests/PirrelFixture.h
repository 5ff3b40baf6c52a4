/*
 * Gives each test a temporary log folder and a manager that knows two errors, and puts the
 * previous manager and properties back afterwards. The helpers turn the manager's lists into
 * strings that tests can compare.
 */
#pragma once

#include <pirrel/Pirrel.h>
#include <pirrel/PirrelTestSaver.h>
#include <taliq/TAVProperties.h>
#include <taliq/TaliqTestSaver.h>
#include <testing/Files.h>

#include <QStringList>

#include <gtest/gtest.h>

namespace VqTolm::Testing {

constexpr int conflict = 100;
constexpr int note = 101;
constexpr char noError[] = "0,\"No error\"";

class PirrelFixture : public testing::Test
{
protected:
    PirrelFixture()
    {
        static constexpr CPirrel::SErrorDefinition errors[] = {
            {conflict, 1, -221, 0, "Conflict", "Resolve it"}, {note, 3, 90, 0, "Note"}, {-1, 0, 0, 0, nullptr}};
        TAVProperties::setAppRwPath(folder.path("logs"));
        Pirrel().registerErrors(errors, 0);
    }

    static QStringList drainQueue()
    {
        QStringList texts;
        // Reading removes the entry, so the loop ends when the queue answers with the no-error
        // text.
        for (QString text; (text = Pirrel().getErrorGlobalNext()) != noError;)
            texts += text;
        return texts;
    }

    static QString conflictText(const QString& param) { return "-221,\";Conflict, " + param + '"'; }
    static QString activeErrors() { return Pirrel().getErrorListForScpi(true); }
    static QStringList history() { return Pirrel().getErrorListForScpi(false).split("\r\n, "); }

    // The order matters: members are destroyed in reverse, so the manager and then the properties
    // are restored before the folder goes.
    TemporaryFolder folder;
    const TaliqTestSaver properties;
    const PirrelTestSaver manager;
};

} // namespace VqTolm::Testing
