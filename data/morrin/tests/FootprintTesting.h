/*
 * Gives the footprint tests a fixed clock, a temporary folder and short ways between text,
 * footprint and file. The helpers parsed and textOf are the two directions of a round trip. Both
 * check their step with EXPECT, so a failure is recorded while the test goes on with what it got.
 */
#pragma once

#include <morrin/CDeviceFootprint.h>
#include <morrin/LastError.h>

#include <testing/Files.h>
#include <testing/ManualClock.h>

#include <QDir>
#include <QXmlStreamReader>

#include <gmock/gmock.h>

#include <iostream>
#include <sstream>

namespace VqTolm::Testing {

inline const std::string xmlHeader = "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n";

/// Every element and every attribute of the format in file order, without a checksum.
extern const std::string fullFootprint;

// Replaces just the first occurrence. When from is missing, the test fails but continues with the
// text unchanged.
inline std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t position = text.find(from);
    EXPECT_NE(position, text.npos) << from;
    return position == text.npos ? text : text.replace(position, from.size(), to);
}

// The text must have plain newlines, as an existing CR LF would become CR CR LF.
inline std::string withCrLf(const std::string& text)
{
    return QByteArray::fromStdString(text).replace("\n", "\r\n").toStdString();
}

inline bool readText(VqTarvik::CDeviceFootprint& footprint, const std::string& text)
{
    std::istringstream input(text);
    return footprint.readFromStream(input);
}

inline VqTarvik::CDeviceFootprint parsed(const std::string& text)
{
    VqTarvik::CDeviceFootprint footprint;
    EXPECT_TRUE(readText(footprint, text)) << VqTarvik::getLastError();
    return footprint;
}

inline bool isWellFormed(const std::string& text)
{
    QXmlStreamReader reader(QByteArray::fromStdString(text));
    // atEnd is also true after an error, so malformed text ends the loop too.
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

// The footprint is not const because writing stores the new checksum in it, which tests read
// afterwards.
inline std::string textOf(VqTarvik::CDeviceFootprint& footprint)
{
    std::string text;
    EXPECT_TRUE(footprint.toText(false, text));
    EXPECT_TRUE(isWellFormed(text)) << text;
    return text;
}

inline std::string contentOf(const std::string& path)
{
    return readFile(QString::fromStdString(path)).toStdString();
}

inline void setContent(const std::string& path, const std::string& content)
{
    writeFile(QString::fromStdString(path), QByteArray::fromStdString(content));
}

/// Sorted, hidden files included.
inline std::vector<std::string> filesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const QString& name : QDir(QString::fromStdString(folder)).entryList(QDir::Files | QDir::Hidden, QDir::Name))
        names.push_back(name.toStdString());
    return names;
}

/// Collects what a standard stream receives while it lives.
class CapturedStream
{
public:
    explicit CapturedStream(std::ostream& stream) : m_stream(stream), m_previous(stream.rdbuf(&m_buffer)) {}
    ~CapturedStream() { m_stream.rdbuf(m_previous); }

    // Empties the buffer, so the next call returns only what arrived after this one.
    std::string take()
    {
        std::string text = m_buffer.str();
        m_buffer.str({});
        return text;
    }

private:
    // Has to stay declared before m_previous, whose initializer already hands this buffer to the
    // stream.
    std::stringbuf m_buffer;
    std::ostream& m_stream;
    std::streambuf* m_previous;
};

/// The clock stands at 2019-04-07T09:05:00 UTC, in a time zone that is not UTC.
class FootprintTest : public testing::Test
{
protected:
    FootprintTest()
    {
        // POSIX counts the offset westwards, so EAST-3 is three hours ahead of UTC and 12:05 local
        // time is 09:05 UTC. The clock is set in local time, so the zone has to come first.
        qputenv("TZ", "EAST-3");
        tzset();
        m_clock.setLocalTime(2019, 4, 7, 12, 5, 0);
    }

    std::string makeFolder(const char* name) const
    {
        QDir().mkpath(m_folder.path(name));
        return m_folder.path(name).toStdString();
    }

    void nextSecond() { m_clock.advance(std::chrono::seconds(1)); }

    ManualClock m_clock;
    TemporaryFolder m_folder;
};

} // namespace VqTolm::Testing
