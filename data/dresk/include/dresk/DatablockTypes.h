#pragma once

#include <cstdint>

namespace VqTolm {

/// The byte order of an image.
enum class HwEDataFormatTyp : std::int32_t { Intel = 0, Ppc = 1 };

enum class HwEDatablockClassTyp : std::int32_t { Standard = 0, EventCount = 2 };

/// Block identifiers. Every 16-bit number is a valid value; the ones that code refers to have a name.
enum class HwEVariantEDresk : std::int32_t {
    None = 0,
    Ident = 2,
    LastIdent = 10,
    Modification100 = 100,
    Modification110 = 110,
    Modification120 = 120,
    Service200 = 200,
    Service209 = 209,
    Service299 = 299,
    Statistics300 = 300,
    StreamOptIdent = 10503,
    StreamAuxIdent = 10504,
    PowerOnCount = 11310,
    PowerOnCountBackup = 11311,
    OperatingTimeCount = 11312,
    OperatingTimeCountBackup = 11313,
    FirstSecondEdition = 20000,
    End = 65535
};

constexpr std::uint16_t blockIdOf(HwEVariantEDresk id)
{
    return static_cast<std::uint16_t>(id);
}

/// The first eight bytes of every image but the end marker's.
struct HwSDatablockHeader
{
    std::uint16_t id;
    std::uint16_t size; ///< in bytes, header included
    std::uint16_t checksum;
    std::uint16_t alignment;
};
static_assert(sizeof(HwSDatablockHeader) == 8);

/// The codes that HwDatablock::registerErrors() makes known to the error manager.
namespace DatablockError {
constexpr int invalidOptionChecksum = 1040000;
constexpr int downloadDenied = 1040001;
constexpr int writeToEepromFailed = 1040002;
} // namespace DatablockError

} // namespace VqTolm
