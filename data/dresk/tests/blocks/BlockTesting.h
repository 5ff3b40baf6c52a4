/*
 * Gives the block tests one way to fill a block, seal a record, get a dump as text and read the
 * next reported error. Dumps go to a fresh stream, so they show the default formatting that other
 * output can be compared with. Tests of errors derive from the fixture, which registers the block
 * errors before it initializes the queue.
 */
#pragma once

#include <dresk/HwDatablock.h>
#include <pirrel/Pirrel.h>

#include <gmock/gmock.h>

#include <sstream>
#include <string>

namespace VqTolm::Testing {

inline std::string dumpOf(const HwDatablock& block)
{
    std::ostringstream stream;
    block.printToStream(stream);
    return stream.str();
}

inline std::string repeated(const std::string& text, int times)
{
    std::string result;
    while (times-- > 0)
        result += text;
    return result;
}

inline long lineCount(const std::string& text)
{
    return std::count(text.begin(), text.end(), '\n');
}

/// Gives a record the checksum that makes its words add up to 0.
template <typename Record>
const Record* sealed(Record& record)
{
    // The checksum word is part of the sum, so it has to be 0 while the words are added. A sum of
    // 0x12345 gives the checksum 0xDCBB, and 0x2345 + 0xDCBB is 0x10000, which is 0 in 16 bits.
    // Any later change to the record needs a new seal.
    record.header.checksum = 0;
    unsigned sum = 0;
    for (std::size_t offset = 0; offset < sizeof record; offset += 2)
        sum += readField<std::uint16_t>(&record, sizeof record, offset);
    record.header.checksum = static_cast<std::uint16_t>(-sum);
    return &record;
}

inline void load(HwDatablock& block, const Bytes& image)
{
    block.setDataWithoutChecksumCheck(image.data(), static_cast<std::uint32_t>(image.size()));
}

/// For tests that look at what the blocks signal.
class ErrorQueueTest : public testing::Test
{
protected:
    static constexpr const char* noError = "No error";

    ErrorQueueTest()
    {
        HwDatablock::registerErrors();
        Pirrel().initialize();
    }

    static std::string nextError() { return Pirrel().getErrorGlobalNext().toStdString(); }
};

} // namespace VqTolm::Testing
