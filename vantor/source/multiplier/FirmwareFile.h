#pragma once

#include <QByteArray>

#include <cstdint>
#include <string_view>

namespace VqTolm {

class IHwOrvIfc;

// A .efmfirm file: a signature, at 16 the checksum, at 20 the length of the data that it covers, at 24 that data.

constexpr const char* firmwareSignature = "VQORVFW";
constexpr const char* bootloaderSignature = "VQORVBL";

std::uint32_t firmwareChecksum(std::string_view data);

/// Whether the file has this signature and its checksum holds. `link` knows the byte order of the header.
bool isIntactFirmwareFile(const QByteArray& file, const char* signature, IHwOrvIfc& link);

} // namespace VqTolm
