/*
 * Computes hash keys of parameter instances by mixing the instance numbers into a seed taken from
 * the identifier.
 */
#include <message/SDbParmInst.h>

namespace VqTolm {

namespace {

std::uint64_t combined(std::uint64_t seed, const SDbInstTupel& tupel)
{
    // The first sum wraps at 32 bits.
    for (const int value : tupel.values())
        seed ^= std::uint64_t{static_cast<std::uint32_t>(value) + 0x9E3779B9u} + (seed << 6) + (seed >> 2);
    return seed;
}

/// The ELF hash, in 64 bits and over signed characters.
std::uint64_t textHash(const char* text)
{
    std::uint64_t hash = 0;
    for (; text && *text; ++text) {
        // For "abc" the hash runs 0x61, 0x672, 0x6783. A null text gives 0.
        hash = (hash << 4) + static_cast<std::uint64_t>(static_cast<signed char>(*text));
        const std::uint64_t high = hash & 0xF0000000u;
        hash = (hash ^ (high >> 24)) & ~high;
    }
    return hash;
}

} // namespace

std::uint64_t SDbParmInst::calculateHashKey(const SDbParmInst& instance)
{
    // The seed is the address of the identifier, not its text, so equal texts at different
    // addresses give different seeds. The Gnss variant hashes the characters instead.
    return combined(reinterpret_cast<std::uintptr_t>(instance.m_parmId), instance);
}

std::uint64_t SDbParmInst::calculateHashKey(const char* id, const SDbInstTupel& tupel)
{
    return id && *id ? calculateHashKey(SDbParmInst(id, tupel)) : 0;
}

std::uint64_t SDbParmInst::calculateHashKeyGnss(const SDbParmInst& instance)
{
    return combined(textHash(instance.m_parmId), instance);
}

} // namespace VqTolm
