/*
 * Formats register and block access as text and appends it to the trace file. Addresses are the
 * window's base plus the offset, so without a window just the offset shows.
 */
#include <hal_common/board/HwHardwareAccess.h>

#include "board/HardwareAccessWords.h"

#include <common/Text.h>

#include <cstring>
#include <fstream>

namespace VqTolm {

namespace {

constexpr std::size_t traceFileNameLimit = 260;

} // namespace

void HwHardwareAccess::SetPciTraceFileName(const char* path)
{
    // A null path or one of 260 characters or more is ignored, and the previous name stays.
    if (path && std::strlen(path) < traceFileNameLimit)
        m_traceFileName = path;
}

void HwHardwareAccess::traceRegister(const char* direction, std::uint32_t offset, std::uint32_t value)
{
    const unsigned long long address = getVirtualBaseAddress() + offset;
    appendToTrace(formatText("%s     ADDR: 0x%llx     DATA: 0x%x\n", direction, address, value));
}

void HwHardwareAccess::traceBlock(const char* direction, std::uint32_t offset, const std::uint32_t* data,
                                  std::uint32_t byteCount)
{
    std::string lines;
    // 8 bytes give two lines: the first carries the direction and SIZE 0x00000008, the second only
    // its word and an address 4 higher.
    for (std::uint32_t done = 0; done < byteCount; done += wordBytes) {
        const unsigned long long address = getVirtualBaseAddress() + offset + done;
        const std::uint32_t word = data[done / wordBytes];
        if (done == 0)
            lines += formatText("%s     ADDR: 0x%08llx   SIZE: 0x%08x   DATA: 0x%08x\n", direction, address, byteCount,
                                word);
        else
            lines += formatText("             ADDR: 0x%08llx                  DATA: 0x%08x\n", address, word);
    }
    appendToTrace(lines);
}

void HwHardwareAccess::appendToTrace(const std::string& text) const
{
    // The stream is a temporary that closes at the end of the statement, so no text waits in its
    // buffer after the call.
    std::ofstream(m_traceFileName, std::ios::app) << text;
}

} // namespace VqTolm
