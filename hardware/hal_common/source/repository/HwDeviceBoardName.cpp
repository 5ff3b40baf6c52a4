/*
 * Translates between device board numbers and their names through one constant table. Going from
 * number to name uses the number as an index, while going from name to number searches the rows
 * from the start, so the order of the rows matters in both directions.
 */
#include <hal_common/repository/HwDeviceBoardName.h>

#include <algorithm>
#include <iterator>

namespace VqTolm {

namespace {

// One board's texts. The two optional ones stay null where they can be derived from the name, and
// deviceBoardName fills them in.
struct Row
{
    // Equals the row's index for 0 to 192, which deviceBoardName relies on: a row inserted or
    // removed among these would shift the names of the boards behind it. The extra row for 106
    // therefore stands after them.
    std::int32_t value;
    const char* name;
    const char* fileWord = nullptr;    ///< Null: the name in lower case.
    const char* displayName = nullptr; ///< Null: the name.
};

// Names such as "LOWPHASENOISE" fill this width exactly. Shorter ones are padded with blanks on
// the right, and a longer one would not be cut.
constexpr int displayWidth = 13;

// clang-format off
constexpr Row rows[] = {
    {0, "DACIF"}, {1, "DACB", "dacboard"}, {2, "UNICOD"}, {3, "FADER"}, {4, "BBINS"}, {5, "BBINR"}, {6, "SSYN"},
    {7, "SSYNW"}, {8, "SYNEX"}, {9, "IQOP3", nullptr, "IQOP3_LCM"}, {10, "IQOP6"}, {11, "SATT3"}, {12, "SATT6"},
    {13, "SATT6M"}, {14, "MBRD"}, {15, "BBOUT"}, {16, "LOWPHASENOISE"}, {17, "OVERVOLTAGE", "overvoltageprot"},
    {18, "HIGHPOWER"}, {19, "IQOP3_RFM", "rfm"}, {20, "FMR6", nullptr, "FRONTMODUL"}, {21, "FM_PHI_M", "fmphim"},
    {22, "LOSYNC"}, {23, "ZEP_BASEBOARD", "zepbaseboard"}, {24, "ZEP_ANALOG", "zepanalog"},
    {25, "ZEP_DIGITAL", "zepdigital"}, {26, "HOB_IF", "hobif"}, {27, "CLKSYN"}, {28, "CWOP3"}, {29, "CWOP6"},
    {30, "SATT3C"}, {31, "SATT6C"}, {32, "HESKA89"}, {33, "FREQCNTR"}, {34, ""}, {35, "IFBO"}, {36, "FSYN"},
    {37, "ADU"}, {38, "DCON"}, {39, "OCXO"}, {40, "MOD"}, {41, "PGEN"}, {42, "TMO"}, {43, "DMA"}, {44, "DET"},
    {45, "DOUB"}, {46, "FILT"}, {47, "HPA"}, {48, "PMOD"}, {49, "SWI"}, {50, "ATT22"}, {51, "ATT44"}, {52, "UPC22"},
    {53, "UPC44"}, {54, "MWIF"}, {55, "ESM"}, {56, "FD_SWITCH", "fdswitch"}, {57, "FILT_2"}, {58, "HPA_2"},
    {59, "DOUB_2"}, {60, "PLENTA_IN", "plenta_in", "PLENTA"}, {61, "PLENTA_OUT", "plenta_out", "PLENTA"},
    {62, "DACB", "dodaconverter"}, {63, "CODER", "dolvcoder"}, {64, "IFB", "dolvifboard"}, {65, "BABO"}, {66, "RFBO"},
    {67, "STEREOCODER"}, {68, "BBGEN"}, {69, "VECTORBOARD"}, {70, "OCX"}, {71, "STREAM"}, {72, "BABO"},
    {73, "LIF_RFBO"}, {74, "ZEPW_ANALOG"}, {75, "ZEPW_IQ", "zepwiq"}, {76, "STREAM_AUX", "streamaux"}, {77, "RFB13"},
    {78, "RFB20"}, {79, "FD40"}, {80, "ASATT13"}, {81, "ATT40"}, {82, "LFPA"}, {83, "FILTER6"}, {84, "FILTER13"},
    {85, "FILTER20"}, {86, "FILTER40G"}, {87, "RPP13"}, {88, "HP20"}, {89, "FD40P"},
    {90, "FD40_CONTROL", "fd40control"}, {91, "FD40P_CONTROL", "fd40pcontrol"}, {92, "ATT20"}, {93, "COBO"},
    {94, "DBL12"}, {95, "OCX10M"}, {96, "RFMB"}, {97, "RFOPU"}, {98, "RFOPU13"}, {99, "MWOPU"}, {100, "MW4OPU"},
    {101, "MWOPU44"}, {102, "MWOPU70"}, {103, "ASATT6"}, {104, "ASATT6HP", "asatt6Hp"}, {105, "AMP70"},
    {106, "BBB", "bbcoder"}, {107, "BBB", "bbfader"}, {108, "BBB"}, {109, "BBW", "bbwcoder"}, {110, "BBW", "bbwfader"},
    {111, "BBW"}, {112, "DAC_BOARD"}, {113, "DACW", "dacw_board"}, {114, "BBIN"}, {115, "IEC_BOARD"},
    {116, "BNC_BOARD"}, {117, "BBMB"}, {118, "FPNL", "FPNL"}, {119, "FRONT_AF"}, {120, "FRONT.BB"}, {121, "FRONT.RX"},
    {122, "IPC", "IPC"}, {123, "ORV"}, {124, ""}, {125, ""}, {126, ""}, {127, "IQUPCON20"}, {128, "IQUPCON40"},
    {129, "IQUPCON40_BRD"}, {130, "IQUPCON40_uW"}, {131, "SAMPLEBOARD"}, {132, "SSYNTEST"}, {133, "NERU_DUMMY"},
    {134, "ARBCOBO"}, {135, "ARBCOBO2"}, {136, "HP6"}, {137, "HP40_AF"}, {138, "ATT40"}, {139, "HPFILTER6"},
    {140, "OPUATT20"}, {141, "RFBB"}, {142, "MB150"}, {143, "MB300"}, {144, "IQB.RX", "iqbrx"}, {145, "DACBRX"},
    {146, "PSU300"}, {147, "PSU150"}, {148, "IFB.RX", "ifbrx"}, {149, "MEM"}, {150, "SATA"}, {151, "CFAST"},
    {152, "MB2_AF"}, {153, "MB3_AF"}, {154, "RSYN1_AF"}, {155, "MSYN6_AF"}, {156, "CSYN_AF"}, {157, "OPU3_AF"},
    {158, "OPU6_AF"}, {159, "OPU20_AF"}, {160, "OPU40_AF"}, {161, "OPU40"}, {162, "OPU70_AF", "opu20_af"},
    {163, "ATT6HP_AF"}, {164, "ATT20HP_AF"}, {165, "ATT70"}, {166, "PSU600"}, {167, "ADAP_CPU_AF"}, {168, "DCDC2_AF"},
    {169, "DCDC3_AF"}, {170, "SD_AF"}, {171, "SDCARD"}, {172, "MIRT100A", "Mirt100a"}, {173, "UD1065"}, {174, "IPM21"},
    {175, "IPM22"}, {176, "IPM24"}, {177, "TRX24_AR"}, {178, "TRX77_AR"}, {179, "TRX81_AR"}, {180, "FDLB_AR"},
    {181, "DELDOP_AR"}, {182, "FRONT_AR"}, {183, "BNC1_AF"}, {184, "PSU800"}, {185, "IPS3"}, {186, "IPS14"},
    {187, "FRONTCV"}, {188, "BBCV"}, {189, "RFCV", "frcv"}, {190, "DCDC3HP_AF"}, {191, "EXT_FRONT_END"},
    {192, "FPNL_2"}, {106, "NERU_CODER", nullptr, "BBB"}, {193, "LAST"},
};
// clang-format on

} // namespace

// The returned number comes from the row and can differ from the one passed in. Board 9 yields the
// name "IQOP3", the display name "IQOP3_LCM" with four blanks, and the file word "iqop3"; board 1
// has its own file word, "dacboard".
HwDeviceBoardName deviceBoardName(HwEDeviceBoard board)
{
    // The cast turns a negative number into a huge one, so negative numbers and those beyond the
    // table both end at the last row, "LAST".
    const Row& row = rows[std::min(static_cast<std::size_t>(board), std::size(rows) - 1)];
    const QString name = row.name;
    const QString displayName = row.displayName ? row.displayName : name;
    return {HwEDeviceBoard{row.value}, name, displayName.leftJustified(displayWidth),
            row.fileWord ? row.fileWord : name.toLower()};
}

// Compares case-sensitively with the name column alone, so "IQOP3_LCM", which is just a display
// name, gives LAST. Where a name occurs more than once the first row wins: "BBB" gives 106, not
// 107 or 108, and an empty name gives 34.
HwEDeviceBoard lookupDeviceBoard(const QString& name)
{
    // The search stops before the row at index LAST, so LAST must not exceed the number of rows.
    const Row* end = rows + static_cast<int>(HwEDeviceBoard::LAST);
    const Row* row = std::find_if(rows, end, [&](const Row& candidate) { return name == candidate.name; });
    return row == end ? HwEDeviceBoard::LAST : HwEDeviceBoard{row->value};
}

} // namespace VqTolm
