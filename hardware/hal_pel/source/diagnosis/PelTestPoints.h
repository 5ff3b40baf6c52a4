#pragma once

#include <hal_common/diagnosis/HwSDiagnose.h>

#include <array>

namespace VqTolm {

// The points that the layer itself asks for.
constexpr DIAG_POINT DIAG_IFBRD_TEMP = 428;
constexpr DIAG_POINT DIAG_IFBRD_DMA_MODULE = 439;
constexpr DIAG_POINT DIAG_IFBRD_FILT_TEMP = 440;
constexpr DIAG_POINT DIAG_IFBRD_HPA_TEMP = 441;
constexpr DIAG_POINT DIAG_MWIFC_DET_TEMP = 445;
constexpr DIAG_POINT DIAG_MWIFC_STEP_ATTN = 449;
constexpr DIAG_POINT DIAG_FSYN_TEMP = 452;
constexpr DIAG_POINT DIAG_ADU_TEMP = 491;
constexpr DIAG_POINT DIAG_DCON_TEMP = 540;
constexpr DIAG_POINT DIAG_DMA_TEMP = 564;
constexpr DIAG_POINT DIAG_CPU_TEMP = 615;

/// Every test point of this model, between the rows of DIAG_NO_DP and DIAG_LAST_DP.
extern const std::array<HwSDiagnose, 165> pelTestPoints;

} // namespace VqTolm
