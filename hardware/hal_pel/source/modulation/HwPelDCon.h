/*
 * Keeps 16-bit images of four registers, found by byte address through imageIndex(); switching the
 * multiplexer off is activateMux() with the code Off and channel 0.
 */
#pragma once

#include <hal_common/modulation/IHwModFifoBase.h>
#include <hal_common/modulation/IHwPelDCon.h>

#include <array>
#include <memory>

namespace VqTolm {

class IHwPelWrite2BusAndTrace;
class IHwRepository;

class HwPelDCon : public IHwPelDCon
{
public:
    /// Clears the four registers.
    explicit HwPelDCon(IHwRepository& repository);

    bool activateMux(HwEDiagMuxEnableCodes code, std::uint8_t channel) override;
    bool deactivateMux() override { return activateMux(HwEDiagMuxEnableCodes::Off, 0); }
    void getHWBits(std::uint32_t address, std::uint16_t& value) const override;
    void setHWBits(std::uint32_t address, std::uint16_t value) override;

private:
    // Registers lie two bytes apart, so address 6 gives entry 3. From address 8 on the quotient is
    // outside the array and entry 0 is used instead.
    std::size_t imageIndex(std::uint32_t address) const { return address / 2 < m_images.size() ? address / 2 : 0; }

    std::array<std::uint16_t, 4> m_images{};
    std::unique_ptr<IHwModFifoBase> m_pFifo;
    IHwPelWrite2BusAndTrace* m_pWriter;
};

} // namespace VqTolm
