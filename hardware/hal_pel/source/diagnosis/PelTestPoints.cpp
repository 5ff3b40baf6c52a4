#include "diagnosis/PelTestPoints.h"

namespace VqTolm {

namespace {

constexpr auto fans = HwEParallelIfDevice::Fans;
constexpr auto noDevice = HwEParallelIfDevice::None;
constexpr auto interfaceBoard = HwEParallelIfDevice::InterfaceBoard;
constexpr auto synthesis = HwEParallelIfDevice::FrequencySynthesis;
constexpr auto downConverter = HwEParallelIfDevice::DownConverter;
constexpr auto alcDdsUnit = HwEParallelIfDevice::AlcDdsUnit;
constexpr auto dmaModule = HwEParallelIfDevice::DmaModule;

constexpr auto automatic = HwEDiagRange::Automatic;
constexpr auto narrow = HwEDiagRange::Narrow;
constexpr auto wide = HwEDiagRange::Wide;

// Seconds to settle.
constexpr double fast = 0.002;
constexpr double slow = 0.005;

constexpr HwSDiagnose point(DIAG_POINT number, const char* name, HwEParallelIfDevice device, std::uint32_t chip,
                            std::uint32_t channel, double scale, DIAG_POINT ground, std::uint32_t testPoint,
                            HwEDiagRange range, double wait = fast, std::uint32_t measures = 10)
{
    return {number, device, channel, chip, wait, scale, measures, ground, name, 0, testPoint, range};
}

constexpr HwSDiagnose boundary(DIAG_POINT number, const char* name)
{
    return point(number, name, noDevice, 0, 0, 0.0, 0, 0, automatic, 0.0, 0);
}

} // namespace

constexpr decltype(pelTestPoints) pelTestPoints{
    boundary(DIAG_NO_DP, "DIAG_NO_DP"),

    point(427, "DIAG_IFBRD_GND", interfaceBoard, 8, 0, 1.225, 0, 0, narrow),
    point(428, "DIAG_IFBRD_TEMP", interfaceBoard, 8, 1, 1.225, 0, 1, narrow),
    point(429, "DIAG_IFBRD_P4V", interfaceBoard, 8, 2, 1.225, 0, 2, wide),
    point(430, "DIAG_IFBRD_P1V8", interfaceBoard, 8, 3, 1.225, 0, 3, wide),
    point(431, "DIAG_IFBRD_M5V", interfaceBoard, 8, 4, 1.225, 0, 4, wide),
    point(432, "DIAG_IFBRD_P15", interfaceBoard, 8, 5, 3.271, 0, 5, wide),
    point(433, "DIAG_IFBRD_P24", interfaceBoard, 8, 6, 3.271, 0, 6, wide),
    point(434, "DIAG_IFBRD_P40", interfaceBoard, 8, 7, 6.306, 0, 7, wide),
    point(435, "DIAG_IFBRD_V_GHZ", interfaceBoard, 16, 0, 3.271, 427, 8, wide),
    point(436, "DIAG_IFBRD_X_AXIS", interfaceBoard, 16, 1, 1.225, 427, 9, wide),
    point(437, "DIAG_IFBRD_Z_AXIS", interfaceBoard, 16, 2, 1.225, 427, 10, wide),
    point(438, "DIAG_IFBRD_SRC_MODULE", interfaceBoard, 16, 4, 1.225, 427, 12, wide),
    point(439, "DIAG_IFBRD_DMA_MODULE", interfaceBoard, 16, 5, 1.225, 427, 13, wide),
    point(440, "DIAG_IFBRD_FILT_TEMP", interfaceBoard, 16, 6, 1.225, 427, 14, wide),
    point(441, "DIAG_IFBRD_HPA_TEMP", interfaceBoard, 16, 7, 1.225, 427, 15, wide),
    point(443, "DIAG_MWIFC_GND", interfaceBoard, 32, 0, 1.225, 427, 16, wide),
    point(444, "DIAG_MWIFC_DOUBLER", interfaceBoard, 32, 1, 1.225, 427, 17, wide),
    point(445, "DIAG_MWIFC_DET_TEMP", interfaceBoard, 32, 2, 1.225, 427, 18, wide),
    point(446, "DIAG_MWIFC_OCXO_12V", interfaceBoard, 32, 3, 2.248, 427, 19, wide),
    point(447, "DIAG_MWIFC_TEST20", interfaceBoard, 32, 4, 1.225, 427, 20, wide),
    point(448, "DIAG_MWIFC_RELAY", interfaceBoard, 32, 5, 5.095, 427, 21, wide),
    point(449, "DIAG_MWIFC_STEP_ATTN", interfaceBoard, 32, 6, 5.095, 427, 22, wide),
    point(450, "DIAG_MWIFC_SWITCH_TEMP", interfaceBoard, 32, 7, 1.225, 427, 23, wide),

    point(451, "DIAG_FSYN_GND_REF", synthesis, 8, 0, 1.225, 0, 100, narrow),
    point(452, "DIAG_FSYN_TEMP", synthesis, 8, 1, 1.225, 451, 101, narrow),
    point(453, "DIAG_FSYN_P2V5", synthesis, 8, 2, 1.225, 451, 102, wide),
    point(454, "DIAG_FSYN_P5V_A", synthesis, 8, 3, 1.225, 451, 103, wide),
    point(455, "DIAG_FSYN_P5V_B", synthesis, 8, 4, 1.225, 451, 104, wide),
    point(456, "DIAG_FSYN_P5V_C", synthesis, 8, 5, 1.225, 451, 105, wide),
    point(457, "DIAG_FSYN_P6V0", synthesis, 8, 6, 1.225, 451, 106, wide),
    point(458, "DIAG_FSYN_P10V0", synthesis, 8, 7, 1.225, 451, 107, wide),
    point(459, "DIAG_FSYN_M5V0", synthesis, 16, 0, 1.225, 451, 108, wide),
    point(460, "DIAG_FSYN_REF_P8V0", synthesis, 16, 2, 1.225, 451, 110, wide),
    point(461, "DIAG_FSYN_REF_M8V0", synthesis, 16, 3, 1.225, 451, 111, wide),
    point(462, "DIAG_FSYN_TUNE_OCXO", synthesis, 16, 4, 1.225, 451, 112, wide),
    point(463, "DIAG_FSYN_RFL_REFFREQ", synthesis, 16, 5, 1.225, 451, 113, wide),
    point(464, "DIAG_FSYN_RFL_ACTFREQ", synthesis, 16, 6, 1.114, 451, 114, wide),
    point(465, "DIAG_FSYN_RFL_DEV", synthesis, 16, 7, 1.225, 451, 115, wide),
    point(466, "DIAG_FSYN_RFL_CV", synthesis, 32, 0, 1.225, 451, 116, wide),
    point(467, "DIAG_FSYN_LVL_100M_OUT", synthesis, 32, 1, 1.225, 451, 117, narrow),
    point(468, "DIAG_FSYN_LVL_100M_FB", synthesis, 32, 2, 1.225, 451, 118, narrow),
    point(469, "DIAG_FSYN_EXTREF_10M_OUT", synthesis, 32, 3, 1.225, 451, 119, wide),
    point(470, "DIAG_FSYN_LVL_100M_SRD", synthesis, 32, 4, 1.225, 451, 120, narrow),
    point(471, "DIAG_FSYN_LVL_SFM_OUT", synthesis, 32, 5, 4.05, 451, 121, narrow),
    point(472, "DIAG_FSYN_SFM_TUNE", synthesis, 32, 6, 1.225, 451, 122, wide),
    point(473, "DIAG_FSYN_SFM_ALC", synthesis, 32, 7, 1.225, 451, 123, wide),
    point(474, "DIAG_FSYN_LVL_RFDIV_IN", synthesis, 64, 0, 1.225, 451, 124, narrow),
    point(475, "DIAG_FSYN_CFL_REFFREQ", synthesis, 64, 1, 1.225, 451, 125, narrow),
    point(476, "DIAG_FSYN_CFL_ACTFREQ", synthesis, 64, 2, 1.225, 451, 126, narrow),
    point(477, "DIAG_FSYN_CFL_DEV", synthesis, 64, 3, 1.225, 451, 127, wide),
    point(478, "DIAG_FSYN_VCO_CV", synthesis, 64, 4, 1.225, 451, 128, narrow),
    point(479, "DIAG_FSYN_VCO_PRETUNE", synthesis, 64, 5, 4.496, 451, 129, wide),
    point(480, "DIAG_FSYN_MIX1_LVL_LO", synthesis, 64, 6, 1.225, 451, 130, narrow),
    point(481, "DIAG_FSYN_MIX2_LVL_LO", synthesis, 64, 7, 1.225, 451, 131, narrow),
    point(482, "DIAG_FSYN_MIX2_LVL_RF", synthesis, 128, 0, 1.225, 451, 132, narrow),
    point(483, "DIAG_FSYN_TMO_REFFREQ", synthesis, 128, 1, 1.225, 451, 133, narrow),
    point(484, "DIAG_FSYN_TMO_ACTFREQ", synthesis, 128, 2, 1.225, 451, 134, narrow),
    point(485, "DIAG_FSYN_TMO_DEV", synthesis, 128, 3, 1.225, 451, 135, wide),
    point(486, "DIAG_FSYN_TMO_U", synthesis, 128, 4, 1.225, 451, 136, wide),
    point(487, "DIAG_FSYN_TMO_PRETUNE", synthesis, 128, 5, 1.225, 451, 137, wide),
    point(489, "DIAG_FSYN_CURR_FM", synthesis, 128, 7, 1.225, 451, 138, wide),
    point(488, "DIAG_FSYN_CURR_MAIN", synthesis, 128, 6, 1.225, 451, 139, wide),

    point(490, "DIAG_ADU_GND_REF", alcDdsUnit, 8, 0, 1.225, 0, 200, narrow),
    point(491, "DIAG_ADU_TEMP", alcDdsUnit, 8, 1, 1.225, 490, 201, narrow),
    point(492, "DIAG_ADU_REF_P7V5", alcDdsUnit, 8, 2, 1.225, 490, 202, wide),
    point(493, "DIAG_ADU_M5V0", alcDdsUnit, 8, 3, 1.225, 490, 203, wide),
    point(494, "DIAG_ADU_REF_M7V5", alcDdsUnit, 8, 4, 1.225, 490, 204, wide),
    point(495, "DIAG_ADU_DETADC_P2V4", alcDdsUnit, 8, 5, 1.225, 490, 205, wide),
    point(496, "DIAG_ADU_REFADC_P2V4", alcDdsUnit, 8, 6, 1.225, 490, 206, wide),
    point(497, "DIAG_ADU_FPGA_P1V5", alcDdsUnit, 8, 7, 1.225, 490, 207, wide),
    point(498, "DIAG_ADU_P5V0_A", alcDdsUnit, 16, 0, 1.225, 490, 208, wide),
    point(499, "DIAG_ADU_M5V0_A", alcDdsUnit, 16, 1, 1.225, 490, 209, wide),
    point(500, "DIAG_ADU_CLK_ALC_DAC", alcDdsUnit, 16, 2, 1.225, 490, 210, wide, slow),
    point(501, "DIAG_ADU_REF_DAC_OUT", alcDdsUnit, 16, 3, 1.1, 490, 211, narrow, slow),
    point(502, "DIAG_ADU_REF_DCON_OUT", alcDdsUnit, 16, 4, 1.1, 490, 212, narrow, slow),
    point(503, "DIAG_ADU_REF_DMA_OUT", alcDdsUnit, 16, 5, 1.1, 490, 213, narrow, slow),
    point(504, "DIAG_ADU_REF_EXT_OUT", alcDdsUnit, 16, 6, 1.1, 490, 214, narrow, slow),
    point(505, "DIAG_ADU_ALC_DAC_OUT", alcDdsUnit, 16, 7, 1.225, 490, 215, wide),
    point(506, "DIAG_ADU_FILT_ALC", alcDdsUnit, 32, 0, 1.225, 490, 216, wide),
    point(507, "DIAG_ADU_MUX_LVLDET", alcDdsUnit, 32, 1, 1.225, 490, 217, wide),
    point(508, "DIAG_ADU_MUX_REFDET", alcDdsUnit, 32, 2, 1.225, 490, 218, wide),
    point(509, "DIAG_ADU_PREAMP_LVLDET", alcDdsUnit, 32, 3, 1.225, 490, 219, automatic),
    point(510, "DIAG_ADU_PREAMP_REFDET", alcDdsUnit, 32, 4, 1.225, 490, 220, automatic),
    point(511, "DIAG_ADU_REFFILT_REFDET", alcDdsUnit, 32, 5, 1.225, 490, 221, wide),
    point(512, "DIAG_ADU_FPGA_CLK100B", alcDdsUnit, 32, 6, 1.225, 490, 222, wide, slow),
    point(513, "DIAG_ADU_DIGIPOT_DET", alcDdsUnit, 32, 7, 1.225, 490, 223, wide),
    point(514, "DIAG_ADU_VIDEO_OUT", alcDdsUnit, 64, 0, 1.225, 0, 224, wide),
    point(515, "DIAG_ADU_SYNC_OUT", alcDdsUnit, 64, 1, 1.225, 0, 225, wide),
    point(516, "DIAG_ADU_PGEN_OUT", alcDdsUnit, 64, 2, 1.225, 0, 226, wide),
    point(517, "DIAG_ADU_LVL_PRE_DAC_OUT", alcDdsUnit, 64, 3, 1.225, 490, 227, wide),
    point(518, "DIAG_ADU_DIGIPOT_REFDET", alcDdsUnit, 64, 4, 1.225, 490, 228, wide),
    point(519, "DIAG_ADU_DDS_P3V0", alcDdsUnit, 64, 5, 1.225, 490, 229, wide),
    point(520, "DIAG_ADU_FDDS", alcDdsUnit, 64, 6, 1.225, 490, 230, narrow),
    point(521, "DIAG_ADU_DDS_PLL_LOCK", alcDdsUnit, 64, 7, 1.225, 0, 231, narrow),
    point(522, "DIAG_ADU_P11V0_A", alcDdsUnit, 128, 0, 1.225, 490, 232, wide),
    point(523, "DIAG_ADU_M11V0_A", alcDdsUnit, 128, 1, 1.225, 490, 233, wide),
    point(524, "DIAG_ADU_DDS_P5V0_A", alcDdsUnit, 128, 2, 1.225, 490, 234, wide),
    point(525, "DIAG_ADU_DDS_M5V0_A", alcDdsUnit, 128, 3, 1.225, 490, 235, wide),
    point(526, "DIAG_MOD_GND_REF", alcDdsUnit, 256, 0, 1.2252, 0, 250, narrow),
    point(527, "DIAG_MOD_TEMP", alcDdsUnit, 256, 1, 1.2252, 526, 251, narrow),
    point(528, "DIAG_MOD_M5V0", alcDdsUnit, 256, 2, 1.2252, 526, 252, wide),
    point(529, "DIAG_MOD_LFGEN_DACOUT", alcDdsUnit, 256, 4, 1.2252, 526, 254, wide),
    point(530, "DIAG_MOD_LFGEN_AMPOUT", alcDdsUnit, 256, 5, 1.4296, 526, 255, wide),
    point(531, "DIAG_MOD_LFGEN_OUT", alcDdsUnit, 256, 6, 1.4296, 526, 256, wide),
    point(532, "DIAG_MOD_FM_DACOUT", alcDdsUnit, 256, 7, 1.2252, 526, 257, wide),
    point(533, "DIAG_MOD_FM_OUT", alcDdsUnit, 512, 0, 1.2252, 526, 258, wide),
    point(534, "DIAG_MOD_REF_EXT1_M2V4", alcDdsUnit, 512, 1, 1.2252, 526, 259, wide),
    point(535, "DIAG_MOD_REF_EXT2_M2V4", alcDdsUnit, 512, 2, 1.2252, 526, 260, wide),
    point(536, "DIAG_MOD_CLK_FM_DAC", alcDdsUnit, 512, 3, 1.2252, 0, 261, wide, slow),
    point(537, "DIAG_MOD_EXT1_IN_FILTER", alcDdsUnit, 512, 4, 1.2252, 526, 262, wide),
    point(538, "DIAG_MOD_EXT2_IN_FILTER", alcDdsUnit, 512, 5, 1.2252, 526, 263, wide),

    point(539, "DIAG_DCON_GND_REF", downConverter, 8, 0, 1.022, 0, 300, narrow),
    point(540, "DIAG_DCON_TEMP", downConverter, 8, 1, 1.216, 0, 301, narrow),
    point(541, "DIAG_DCON_P11V0", downConverter, 8, 2, 2.228, 0, 302, wide),
    point(542, "DIAG_DCON_PUM_VLSW1", downConverter, 8, 3, 1.216, 0, 303, narrow),
    point(543, "DIAG_DCON_LVLOUT_DRV", downConverter, 8, 4, 1.215, 0, 304, wide),
    point(544, "DIAG_DCON_OPPOINT_DRV", downConverter, 8, 5, 1.215, 0, 305, wide),
    point(545, "DIAG_DCON_LVLOUT_PWR", downConverter, 8, 6, 1.215, 0, 306, wide),
    point(546, "DIAG_DCON_OPPOINT_PWR", downConverter, 8, 7, 2.228, 0, 307, wide),
    point(547, "DIAG_DCON_RFLEVEL_OUT", downConverter, 16, 0, 1.215, 0, 308, wide),
    point(548, "DIAG_DCON_LVL_MULTI_500M", downConverter, 16, 1, 1.215, 0, 309, wide),
    point(549, "DIAG_DCON_LVL_MULTI_1500M", downConverter, 16, 2, 1.215, 0, 310, wide),
    point(550, "DIAG_DCON_LVL_IFAMP", downConverter, 16, 3, 1.215, 0, 311, wide),
    point(551, "DIAG_DCON_LVL_PRE_PINADJ", downConverter, 16, 4, 1.215, 0, 312, wide),
    point(552, "DIAG_DCON_LVL_POST_PINADJ", downConverter, 16, 5, 1.215, 0, 313, wide),
    point(553, "DIAG_DCON_REF_DETECTOR", downConverter, 16, 6, 1.215, 0, 314, wide),
    point(554, "DIAG_DCON_DETECTOR", downConverter, 16, 7, 1.215, 0, 315, wide),
    point(555, "DIAG_DCON_ADJ_CURR_PINADJ", downConverter, 32, 0, 1.215, 0, 316, wide),
    point(556, "DIAG_DCON_M11V0", downConverter, 32, 1, 2.228, 0, 317, wide),
    point(557, "DIAG_DCON_PUM_VLSW23", downConverter, 32, 2, 1.216, 0, 318, narrow),
    point(558, "DIAG_DCON_TEMP_PULSEMOD", downConverter, 32, 3, 1.216, 0, 319, narrow),
    point(559, "DIAG_DCON_TEMP_DETECTOR", downConverter, 32, 4, 1.216, 0, 320, narrow),
    point(560, "DIAG_DCON_ADJ_DET_OVEN", downConverter, 32, 5, 2.228, 0, 321, wide),
    point(561, "DIAG_DCON_REF1_PULSEMOD", downConverter, 32, 6, 1.489, 0, 322, wide),
    point(562, "DIAG_DCON_REF23_PULSEMOD", downConverter, 32, 7, 1.489, 0, 323, wide),

    point(563, "DIAG_DMA_GND_REF", dmaModule, 8, 0, 1.238, 0, 800, narrow, slow),
    point(564, "DIAG_DMA_TEMP", dmaModule, 8, 4, 1.238, 563, 801, narrow, slow),
    point(565, "DIAG_DMA_P5V0_A", dmaModule, 8, 2, 1.238, 563, 802, wide, slow),
    point(566, "DIAG_DMA_M5V0_A", dmaModule, 8, 6, 1.238, 563, 803, wide, slow),
    point(567, "DIAG_DMA_P11V_A", dmaModule, 8, 1, 1.238, 563, 804, wide, slow),
    point(568, "DIAG_DMA_M11V_A", dmaModule, 8, 5, 1.238, 563, 805, wide, slow),
    point(569, "DIAG_DMA_P5V0_B", dmaModule, 8, 3, 1.238, 563, 806, wide, slow),
    point(570, "DIAG_DMA_P7V5_A", dmaModule, 8, 7, 1.238, 563, 807, wide, slow),
    point(571, "DIAG_DMA_P9V6_A", dmaModule, 16, 0, 1.238, 563, 808, wide, slow),
    point(572, "DIAG_DMA_VD_1", dmaModule, 16, 4, 1.238, 563, 809, wide, slow),
    point(573, "DIAG_DMA_VG1_1", dmaModule, 16, 2, 1.238, 563, 810, wide, slow),
    point(574, "DIAG_DMA_VD_2", dmaModule, 16, 6, 1.238, 563, 811, wide, slow),
    point(575, "DIAG_DMA_VG1_2", dmaModule, 16, 1, 1.238, 563, 812, wide, slow),
    point(576, "DIAG_DMA_VD_3", dmaModule, 16, 5, 1.238, 563, 813, wide, slow),
    point(577, "DIAG_DMA_VG1_3", dmaModule, 16, 3, 1.238, 563, 814, wide, slow),
    point(578, "DIAG_DMA_VD_4", dmaModule, 16, 7, 1.238, 563, 815, wide, slow),
    point(579, "DIAG_DMA_VG1_4", dmaModule, 32, 0, 1.238, 563, 816, wide, slow),
    point(580, "DIAG_DMA_VD_PA", dmaModule, 32, 4, 1.238, 563, 817, wide, slow),
    point(581, "DIAG_DMA_VG_PA", dmaModule, 32, 2, 1.238, 563, 818, wide, slow),
    point(582, "DIAG_DMA_VD_DBL", dmaModule, 32, 6, 1.238, 563, 819, wide, slow),
    point(583, "DIAG_DMA_VG_DBL", dmaModule, 32, 1, 1.238, 563, 820, wide, slow),
    point(584, "DIAG_DMA_MOD", dmaModule, 32, 5, 1.238, 563, 821, wide, slow),
    point(585, "DIAG_DMA_PRE", dmaModule, 32, 3, 1.238, 563, 822, wide, slow),
    point(586, "DIAG_DMA_PLS", dmaModule, 32, 7, 1.238, 563, 823, wide, slow),

    point(587, "DIAG_FANSPEED_1", fans, 0, 0, 1.0, 0, 996, automatic),
    point(588, "DIAG_FANSPEED_2", fans, 0, 1, 1.0, 0, 997, automatic),
    point(589, "DIAG_FANSPEED_3", fans, 0, 2, 1.0, 0, 998, automatic),
    point(615, "DIAG_CPU_TEMP", interfaceBoard, 0, 0, 1.0, 0, 999, automatic, 0.0, 1),

    boundary(DIAG_LAST_DP, "DIAG_LAST_DP"),
};
static_assert(pelTestPoints.back().diagPoint == DIAG_LAST_DP);

} // namespace VqTolm
