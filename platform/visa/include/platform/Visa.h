#pragma once

#include <platform/DynamicLibrary.h>

#include <cstdint>

/// As much of the VISA interface as Vantor uses.
namespace VqTolm::Platform::Visa {

using Status = std::int32_t; ///< Negative for an error.
using Session = std::uint32_t;
using AttributeValue = std::uintptr_t;

using OpenDefaultRm = Status(Session* manager);
using Open = Status(Session manager, const char* resource, std::uint32_t accessMode, std::uint32_t timeoutMs,
                    Session* instrument);
using Close = Status(Session session);
using Write = Status(Session instrument, const std::uint8_t* data, std::uint32_t size, std::uint32_t* written);
using Read = Status(Session instrument, std::uint8_t* buffer, std::uint32_t size, std::uint32_t* received);
using SetAttribute = Status(Session session, std::uint32_t attribute, AttributeValue value);

constexpr Session noSession = 0;
constexpr std::uint32_t defaultAccessMode = 0;
constexpr std::uint32_t timeoutAttribute = 0x3FFF001A; ///< In ms, for reading and writing.

constexpr Status success = 0;
constexpr Status successBufferFull = 0x3FFF0006;
constexpr Status successDeviceNotPresent = 0x3FFF007D;
constexpr Status errorInvalidSession = static_cast<Status>(0xBFFF000E);
constexpr Status errorResourceNotFound = static_cast<Status>(0xBFFF0011);
constexpr Status errorTimeout = static_cast<Status>(0xBFFF0015);
constexpr Status errorUnsupportedAttribute = static_cast<Status>(0xBFFF001D);
constexpr Status errorInvalidBuffer = static_cast<Status>(0xBFFF0071);
constexpr Status errorConnectionLost = static_cast<Status>(0xBFFF00A6);

/// Opens what stands for "visa32.dll": the file that VANTOR_VISA_LIBRARY names; without that setting an installed
/// libvisa.so, or else Vantor's own library.
bool openLibrary(DynamicLibrary& library);

} // namespace VqTolm::Platform::Visa
