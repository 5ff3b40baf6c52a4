/*
 * Moves values between the caller and the mapped window at widths of 4, 2 and 1 bytes. Everything
 * ends in load and store, which here alone touch the window: without one, reads give 0 and writes
 * are dropped. Word and block access can be traced; 16-bit and 8-bit access is not.
 */
#include <hal_common/board/HwHardwareAccess.h>

#include "board/HardwareAccessWords.h"

#include <platform/RegisterWindow.h>

#include <algorithm>
#include <cstring>

namespace VqTolm {

void HwHardwareAccess::writeReg(std::uint32_t offset, std::uint32_t value)
{
    // Traced before the store, whereas readReg can trace only after its load has supplied the
    // value.
    if (m_traceEnabled)
        traceRegister("WRITING:", offset, value);
    store(offset, wordBytes, value);
}

void HwHardwareAccess::readReg(std::uint32_t offset, std::uint32_t* value)
{
    *value = load(offset, wordBytes);
    if (m_traceEnabled)
        traceRegister("READING:", offset, *value);
}

void HwHardwareAccess::writeMemory(std::uint32_t offset, const std::uint32_t* data, std::uint32_t byteCount)
{
    if (m_traceEnabled)
        traceBlock("WRITING:", offset, data, byteCount);
    // Whole words go out: a byteCount of 6 stores two, so the source must hold 8 bytes.
    for (std::uint32_t done = 0; done < byteCount; done += wordBytes)
        store(offset + done, wordBytes, data[done / wordBytes]);
}

void HwHardwareAccess::readMemory(std::uint32_t offset, std::uint32_t* data, std::uint32_t byteCount)
{
    for (std::uint32_t done = 0; done < byteCount; done += wordBytes) {
        const std::uint32_t word = load(offset + done, wordBytes);
        // The last copy is cut to the bytes still wanted: for 6 bytes the second word is read in
        // full, but 2 bytes of it are copied.
        std::memcpy(data + done / wordBytes, &word, std::min(wordBytes, byteCount - done));
    }
    if (m_traceEnabled)
        traceBlock("READING:", offset, data, byteCount);
}

void HwHardwareAccess::writeWord(std::uint32_t offset, std::uint16_t value)
{
    store(offset, sizeof value, value);
}

void HwHardwareAccess::writeByte(std::uint32_t offset, std::uint8_t value)
{
    store(offset, sizeof value, value);
}

void HwHardwareAccess::readWord(std::uint32_t offset, std::uint16_t* value)
{
    *value = static_cast<std::uint16_t>(load(offset, sizeof *value));
}

void HwHardwareAccess::readByte(std::uint32_t offset, std::uint8_t* value)
{
    *value = static_cast<std::uint8_t>(load(offset, sizeof *value));
}

std::uint32_t HwHardwareAccess::load(std::uint32_t offset, unsigned width)
{
    return m_window ? m_window->load(offset, width) : 0;
}

void HwHardwareAccess::store(std::uint32_t offset, unsigned width, std::uint32_t value)
{
    if (m_window)
        m_window->store(offset, width, value);
}

} // namespace VqTolm
