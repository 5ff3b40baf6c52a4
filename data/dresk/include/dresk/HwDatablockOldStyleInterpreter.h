#pragma once

#include <dresk/DatablockTypes.h>

#include <iosfwd>
#include <map>
#include <memory>

namespace VqTolm {

class HwDatablock;

using IdHwDatablockOldStyleClassDict = std::map<std::int32_t, std::unique_ptr<HwDatablock>>;

/// Knows the class of every block that does not describe its own contents.
class HwDatablockOldStyleInterpreter
{
public:
    HwDatablockOldStyleInterpreter();
    virtual ~HwDatablockOldStyleInterpreter();

    HwDatablockOldStyleInterpreter(const HwDatablockOldStyleInterpreter&) = delete;
    HwDatablockOldStyleInterpreter& operator=(const HwDatablockOldStyleInterpreter&) = delete;

    /// Writes the block in the text form of its class, whatever its checksum. False, with nothing written, when no
    /// class is known for its id. One thread at a time.
    bool printHwDatablockOldStyleInfo(const HwDatablock* block, std::ostream& os);

    /// Converts the block as the class of `id` does. False, with the block untouched, when no class converts that id.
    static bool swapHwDatablock(HwEDataFormatTyp format, int id, HwDatablock* block);

private:
    IdHwDatablockOldStyleClassDict m_prototypes;
};

} // namespace VqTolm
