#pragma once

#include <dresk/HwObject.h>
#include <hal_common/board/IHwDigiPort.h>

namespace VqTolm {

class IHwRepository;

/// The first object to be made writes the output port. There is no lock: callers on several threads take turns.
class HwIoPortPEL : public IHwDigiPort, public HwObject
{
public:
    explicit HwIoPortPEL(IHwRepository* repository);
    HwIoPortPEL(const HwIoPortPEL& other);
    HwIoPortPEL& operator=(const HwIoPortPEL&) = default;
    ~HwIoPortPEL() override;

    /// The process's own object, made on the first call.
    static HwIoPortPEL* GetDigiPort(IHwRepository* repository);
    /// Ends that object if it works for this repository.
    static void releaseDigiPort(IHwRepository* repository);
    /// Back to the mirrors at load time. The library can stay loaded after it has been closed.
    static void resetSharedState();

    void Set(HwEDigitalPort port, HwEDigitalPortBit bits) override;
    void Reset(HwEDigitalPort port, HwEDigitalPortBit bits) override;
    void SetValue(HwEDigitalPort port, std::uint32_t value) override;
    bool Get(HwEDigitalPort port, HwEDigitalPortBit bits) override { return (GetFullPort(port) & bits) != 0; }
    void SetFullPort(HwEDigitalPort port) override;
    std::uint32_t GetFullPort(HwEDigitalPort port) override;

private:
    bool reachesBoard() const;

    static inline int m_iRefCount = 0;
    static inline HwIoPortPEL* m_pRef = nullptr;

    IHwRepository* m_pRepository;
};

} // namespace VqTolm
