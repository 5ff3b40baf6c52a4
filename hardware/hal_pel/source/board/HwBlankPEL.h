/*
 * Declares the blanking control of the interface board, which reaches the hardware by the register
 * window, the bus writer and a digital port.
 */
#pragma once

#include <hal_common/board/IHwBlankPEL.h>
#include <hal_common/board/IHwDigiPort.h>

#include <memory>

namespace VqTolm {

class IHwPelWrite2BusAndTrace;
class IHwRepository;

class HwBlankPEL : public IHwBlankPEL
{
public:
    explicit HwBlankPEL(IHwRepository& repository);
    ~HwBlankPEL() override;

    /// Back to the state at load time. The library can stay loaded after it has been closed.
    static void resetSharedState() { blankDelay = 0.0; }

    void resetBlankControlBit1() override;
    void setBlankControlBit1() override;
    void startBlank() override;
    void stopBlank() override;
    void setTimedBlank() override;
    void resetTimedBlank() override;
    void setBlankTime(double seconds) override;
    void clearBlankTime() override;
    void disableBlankDelay() override;
    void enableBlankDelay() override;
    void resetBlankRegister2Bit2() override;
    void setBlankRegister2Bit2() override;

private:
    /// 0 without a window.
    std::uint32_t control() const;
    void changeDirectly(std::uint32_t offset, std::uint32_t bits, bool set);
    // Does nothing without a writer. The write flag is handed through, and setBlankTime() alone
    // passes false.
    void writeRecorded(std::uint32_t offset, std::uint32_t value, bool write = true);
    void clearBlankLine();

    // Static, so enabling the delay on one object affects stopBlank() on all.
    static inline double blankDelay = 0.0; ///< seconds

    // Used by the destructor too, so the repository must outlive this object.
    IHwRepository& m_repository;
    // Borrowed from the repository, and checked for null before each write.
    IHwPelWrite2BusAndTrace* m_writer;
    std::unique_ptr<IHwDigiPort> m_digitalPort;
};

} // namespace VqTolm
