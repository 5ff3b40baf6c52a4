#pragma once

#include <QStringList>

#include <cstdint>
#include <optional>

// The names by which service clients ask for datablocks.

namespace VqTolm {

class IHwVariantEeprom;

/// Takes a block's name, in upper case, or "USER_" and a decimal id. The end marker cannot be asked for.
std::optional<std::uint32_t> lookupDatablockId(const QString& name);

/// The names of the blocks that a store holds, as far as they have one.
QStringList datablockNamesOf(IHwVariantEeprom& store);

} // namespace VqTolm
