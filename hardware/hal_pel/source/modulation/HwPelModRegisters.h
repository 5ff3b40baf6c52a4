#pragma once

#include "modulation/HwPelModint.h"
#include "modulation/ModFields.h"

#include <hal_common/modulation/IHwPelMod.h>

namespace VqTolm {

class IHwShadowRegPEL;

/// What the accessors remember while a modulation is disabled.
struct PelModEnableStruct
{
    using GainWords = std::array<std::uint16_t, 3>;

    GainWords usFmGain{};
    GainWords usAmGain{};
    std::uint16_t usPulModes = 0;
    std::uint16_t usPulStop = 0;
    std::uint16_t usPulStart = 0;
    bool boAmEnabled = true;
    bool boFmEnabled = true;
    bool boPmEnabled = true;
};

/// The ground that the blocks of HwPelMod share: it moves values between arguments and the registers that a
/// descriptor names. Every operation returns an accessor's result, and goes on after an access has failed.
class HwPelModRegisters : public IHwPelMod
{
public:
    /// Back to the state at load time. The library can stay loaded after it has been closed.
    static void resetSharedState();

protected:
    static constexpr double clockHertz = 50000000.0;
    static constexpr double tickSeconds = 2e-8;

    explicit HwPelModRegisters(IHwRepository* repository);
    ~HwPelModRegisters() override;

    IHwRepository* repository() const { return m_pRepository; }

    int read(ModRegister source, std::uint16_t& word);
    int write(ModRegister target, std::uint32_t word);
    int read(const ModNumber& source, std::uint64_t& number);
    int write(const ModNumber& target, std::uint64_t number);

    /// A register or a number as a whole, as an integer or an enumeration.
    template <typename Source, typename Value>
    int getWhole(const Source& source, Value& value)
    {
        std::conditional_t<std::is_same_v<Source, ModNumber>, std::uint64_t, std::uint16_t> bits = 0;
        const int result = read(source, bits);
        value = static_cast<Value>(bits);
        return result;
    }

    /// The same, counted in `unit`.
    template <typename Source, typename Real>
    int getScaled(const Source& source, double unit, Real& value)
    {
        const int result = getWhole(source, value);
        value = static_cast<Real>(value * unit);
        return result;
    }

    template <typename... Values>
    int get(ModRegister source, BoundModField<Values>... fields)
    {
        std::uint16_t word = 0;
        const int result = read(source, word);
        (fields.takeFrom(word), ...);
        return result;
    }

    /// The bits that belong to none of the fields are written as 0.
    template <typename... Values>
    int set(ModRegister target, BoundModField<Values>... fields)
    {
        const int limited = (fields.limit() | ...);
        return limited | write(target, (fields.placed() | ...));
    }

    static PelModEnableStruct modEnabled;
    /// Every run bit that was ever set.
    static PRG_RUN_ENUM runBitShadowMem;

private:
    IHwRepository* m_pRepository;
    IHwShadowRegPEL* m_pShadow;
    HwPelModint m_modint;
};

} // namespace VqTolm
