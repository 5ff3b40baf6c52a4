#pragma once

#include <cstdint>

// The selectors and flag sets of the modulation board's registers. The FPGA gives them their meaning, and this layer
// only their places and limits, so the enumerations are open: a value is written as PRG_RUN_ENUM{2}.

namespace VqTolm {

/// A set of flags.
enum class PEL_MODULATION_TYPE : std::uint32_t { Am = 1, Fm = 2, AmAndFm = 3 };

enum class PRG_TEST_MUX_ENUM : std::uint32_t {};
enum class PRG_PREDIV_RANGE_ENUM : std::uint32_t {};
enum class PRG_EXT_MODE_ENUM : std::uint32_t {};
enum class PRG_EXT_IMP_ENUM : std::uint32_t {};
enum class PRG_RUN_ENUM : std::uint32_t {};
enum class PRG_MUX_EN_ENUM : std::uint32_t {};

enum class ALC_MODE_INT_ENUM : std::uint32_t {};
enum class ALC_MODE_OUT_ENUM : std::uint32_t {};
enum class ALC_LLEV_TABLE_ENUM : std::uint32_t {};
enum class ALC_LREF_TABLE_ENUM : std::uint32_t {};
enum class ALC_LDAC_TABLE_ENUM : std::uint32_t {};

enum class DDS_CTRL_BITS_ENUM : std::uint32_t {};
enum class DDS_CTRL_DPHI_ENUM : std::uint32_t {};
enum class DDS_CTRL_DELAY_ENUM : std::uint32_t {};
enum class DDS_CTRL_TEST_MUX_ENUM : std::uint32_t {};
enum class DDS_DITH_AMPL_ENUM : std::uint32_t {};
enum class DDS_SCALE_ENUM : std::uint32_t {};
enum class DDS_CTRL_OUT_ENUM : std::uint32_t {};

enum class DRI_INSEL_ENUM : std::uint32_t {};
enum class DCC_MODE_ENUM : std::uint32_t {};
enum class EXP_MODE_ENUM : std::uint32_t {};
enum class XSK_SEL_MUX_ENUM : std::uint32_t {};
enum class LF_OUT_MUX_ENUM : std::uint32_t {};

enum class PULS_MODES_ENUM : std::uint32_t {};
enum class PULS_OUTPORTS_ENUM : std::uint32_t {};
enum class PULS_GENERATOR_SELECT_ENUM : std::uint32_t {};

/// The bits of an accessor's result, which is 0 on success.
namespace PelModResult {

constexpr int failed = 1;
constexpr int limited = 2;

} // namespace PelModResult

} // namespace VqTolm
