/*
 * Carries out one recorded list entry at once on the calling thread: a pause or a serial bus
 * write. Other kinds return false, as does a write without a repository or bus.
 */
#include <hal_common/board/HwListModeRecorder.h>

#include <common/Bytes.h>
#include <hal/IHwRepository.h>
#include <hal_common/board/HwSerialBusInterface.h>
#include <sostra/Sostra.h>
#include <zelto/CBaseThread.h>

namespace VqTolm {

bool HwListModeClassicExecuter::execute(const HwListModeEntry& entry)
{
    if (entry.kind == HwListModeEntry::Kind::Wait) {
        // Microseconds become seconds: 250 turn into 0.00025.
        CBaseThread::busyWaitSecondsHard(readField<HwListModeEntry::Pause>(entry.payload, 0).microseconds / 1e6);
        return true;
    }
    if (entry.kind != HwListModeEntry::Kind::SerialBus)
        return false;

    const auto write = readField<HwListModeEntry::SerialBusWrite>(entry.payload, 0);
    IHwRepository* repository = Sostra::getHalPointer(0);
    HwSerialBusInterface* bus = repository ? repository->getSerialBusController(0) : nullptr;
    // The length is checked before the data is passed on, and a result of 0 from the bus means
    // success.
    return bus && write.byteCount <= sizeof write.data &&
           bus->writeSerialBusDevice(static_cast<HwESerialBusDevice>(write.device), write.subAddress, write.data,
                                     write.byteCount) == 0;
}

} // namespace VqTolm
