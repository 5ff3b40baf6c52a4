/*
 * Keeps a record for each hardware part reported present and turns the records into display texts
 * on request. A part has to be entered with markPresent before update can fill in its versions,
 * serial number and status; describe then joins the records with the constant table of kinds. The
 * records are keyed by instance and kind and shared under one mutex, which each public method
 * locks for its whole run. None of them calls another, so the lock is not taken twice.
 */
#include <hal_common/repository/HwHardwareInventory.h>

#include <QStringList>

#include <algorithm>
#include <iterator>

namespace VqTolm {

namespace {

// What is known about a kind of part in advance, as opposed to the HwHardwareListEntry gathered at
// run time.
struct Kind
{
    // The key of the search in describe. It is not the row's index: 102, 119 and 161 have no row,
    // so 103 already stands at index 102.
    std::uint32_t number;
    // describe hands out one group per call. Neighbouring numbers may belong to different groups,
    // as 56 (group 2) and 57 (group 1) do.
    std::uint32_t group;
    const char* displayName; ///< Indented for the parts of a board.
    const char* name;
    // The letter at position `instance` is taken. With "AABB", instances 0 and 1 give A while 2
    // and 3 give B; with "AAAA" all four give A. An instance past the end, or the empty string of
    // the last row, gives no letter.
    const char* pathLetters = "ABCD"; ///< By instance.
};

// clang-format off
constexpr Kind kinds[] = {
    {0, 0, "SSyn", "SSYN"}, {1, 0, "SynEx", "SYNEX"}, {2, 0, "  FM/PhiM", "SYNEX_FM/PhiM"},
    {3, 0, "  Low Phase Noise", "SYNEX_LOWPHASENOISE"}, {4, 0, "IqOp3", "IQOP3"}, {5, 0, "  LCM", "IQOP3_LCM"},
    {6, 0, "    DSP-SW", "IQOP3_LCM_DSP-SW"}, {7, 0, "  RFM", "IQOP3_RFM"}, {8, 0, "IQOP6", "IQOP6"},
    {9, 0, "SAtt3", "SATT3"}, {10, 0, "SAtt6", "SATT6"}, {11, 0, "  High Power", "SATT_HIGHPOWER"},
    {12, 0, "  Overvoltage Protection", "SATT_OVERVOLTAGE"}, {13, 0, "LoSync", "LOSYNC"}, {14, 1, "DacIf", "DACIF"},
    {15, 1, "  PIF-FPGA", "DACIF_PIF-FPGA"}, {16, 1, "  SNIF-FPGA", "DACIF_SNIF-FPGA"}, {17, 1, "BBinS", "BBINS"},
    {18, 1, "  BBINS-FPGA", "BBINS-FPGA"}, {19, 1, "BBinR", "BBINR"}, {20, 1, "BBOut", "BBOUT"},
    {21, 1, "  BBOut-FPGA", "BBOUT-FPGA"}, {22, 1, "Plenta", "PLENTA"}, {23, 1, "Plenta-Board", "PLENTA-BOARD"},
    {24, 1, "Plenta-FW", "PLENTA-FW"}, {25, 1, "Plenta-FPGA", "PLENTA-FPGA"}, {26, 1, "Plenta-CPLD", "PLENTA-CPLD"},
    {27, 1, "Plenta", "PLENTA"}, {28, 1, "Plenta-Board", "PLENTA-BOARD"}, {29, 1, "Plenta-FW", "PLENTA-FW"},
    {30, 1, "Plenta-FPGA", "PLENTA-FPGA"}, {31, 1, "Plenta-CPLD", "PLENTA-CPLD"}, {32, 1, "Fader", "FADER"},
    {33, 1, "  SUC-FPGA", "FADER_SUC-FPGA"}, {34, 1, "  STD_1-FPGA", "FADER_STD_1-FPGA"},
    {35, 1, "  STD_2-FPGA", "FADER_STD_2-FPGA"}, {36, 1, "  STD_4-FPGA", "FADER_STD_4-FPGA"},
    {37, 1, "  30MHZ_1-FPGA", "FADER_30MHZ_1-FPGA"}, {38, 1, "  30MHZ_2-FPGA", "FADER_30MHZ_2-FPGA"},
    {39, 1, "  30MHZ_4-FPGA", "FADER_30MHZ_4-FPGA"}, {40, 1, "  50MHZ_1-FPGA", "FADER_50MHZ_1-FPGA"},
    {41, 1, "  50MHZ_2-FPGA", "FADER_50MHZ_2-FPGA"}, {42, 1, "  50MHZ_4-FPGA", "FADER_50MHZ_4-FPGA"},
    {43, 1, "  DSP-SW", "FADER_DSP-SW"}, {44, 1, "DacBoard", "DACB"}, {45, 1, "  PRENOI-FPGA", "DACB_PRENOI-FPGA"},
    {46, 1, "Unicod", "UNICOD"}, {47, 1, "  PSD-FPGA", "UNICOD_PSD-FPGA"}, {48, 1, "  COD_D-FPGA", "UNICOD_COD_D-FPGA"},
    {49, 1, "  COD_W-FPGA", "UNICOD_COD_W-FPGA"}, {50, 1, "  ROUT-FPGA", "UNICOD_ROUT-FPGA"},
    {51, 1, "  TAKT-FPGA", "UNICOD_TAKT-FPGA"}, {52, 1, "  DSP-SW", "UNICOD_DSP-SW"}, {53, 2, "Motherboard", "MBRD"},
    {54, 2, "  AMB-FPGA", "MBRD_AMB-FPGA"}, {55, 2, "FrontModul (FMR6)", "FRONTMODUL"},
    {56, 2, "  Frontpanel Microcontroller", "FRONTMODUL-SW"}, {57, 1, "DAConverter", "DACONV", "AAAA"},
    {58, 1, "  PIF-FPGA", "DACONV_PIF-FPGA", "AAAA"}, {59, 1, "  NOISE-FPGA(SNIF)", "DACONV_NOISE-FPGA(SNIF)", "AAAA"},
    {60, 1, "  NOISE-FPGA(PRENOI)", "DACONV_NOISE-FPGA(PRENOI)", "AAAA"}, {61, 1, "Coder", "CODER", "AAAA"},
    {62, 1, "Interface Board", "INTERFACEBOARD", "AAAA"}, {63, 0, "CwOp3", "CWOP3"}, {64, 0, "CwOp6", "CWOP6"},
    {65, 2, "IfBoard", "HOB_IF"}, {66, 2, "COM-FPGA", "COM-FPGA"}, {67, 2, "MOD-FPGA", "MOD-FPGA"},
    {68, 0, "SAtt3C", "SATT3C"}, {69, 0, "SAtt6C", "SATT6C"}, {70, 0, "ClkSyn", "CLKSYN"},
    {71, 0, "FreqCounter", "FREQ_COUNTER"}, {72, 2, "BaseBoard", "ZEP_BASEBOARD"},
    {73, 1, "Analog Output", "ZEP_ANALOG", "AABB"}, {74, 1, "Digital Output", "ZEP_DIGITAL", "AABB"},
    {75, 2, "SFB", "ZEP_SFB"}, {76, 2, "PAF", "ZEP_PAF"}, {77, 1, "IfBoard", "IFBO"}, {78, 1, "COM-FPGA", "COM-FPGA"},
    {79, 1, "ALC/DDS Unit", "ADU"}, {80, 1, "MOD-FPGA", "MOD-FPGA"}, {81, 0, "FSyn", "FSYN"},
    {82, 0, "SIO-FPGA", "SIO-FPGA"}, {83, 0, "MWIf", "MWIF"}, {84, 0, "DCon", "DCON"}, {85, 0, "OCXO", "OCXO"},
    {86, 1, "Mod", "MOD"}, {87, 0, "TMO", "TMO"}, {88, 0, "DMA", "DMA"}, {89, 0, "Detector", "DET"},
    {90, 0, "Filter", "FILT"}, {91, 0, "HPA", "HPA"}, {92, 0, "ESM", "ESM"}, {93, 0, "Attenuator 22", "ATT22"},
    {94, 0, "Attenuator 44", "ATT44"}, {95, 0, "Doubler", "DOUB"}, {96, 0, "Switch", "SWI"},
    {97, 0, "UpConverter 22", "UPC22"}, {98, 0, "UpConverter 44", "UPC44"}, {99, 0, "Pulse Modulator", "PMOD"},
    {100, 2, "Basis Board", "BABO"}, {101, 2, "COM-FPGA", "COM-FPGA"}, {103, 2, "Flash", "FLASH"},
    {104, 2, "FPNL-Firmware", "FPNL-FW"}, {105, 2, "Hard disc", "HARDDISC"}, {106, 0, "RF Board", "RFBO"},
    {107, 0, "MOD-FPGA", "MOD-FPGA"}, {108, 0, "Ocx Board", "OCX"}, {109, 1, "BBGEN Board", "BBGEN"},
    {110, 1, "GEN2-FPGA", "GEN2-FPGA"}, {111, 0, "Vector Board", "VECTORBOARD"}, {112, 1, "Stereo Coder", "STEREO"},
    {113, 1, "  Firmware", "STEREOFW"}, {114, 1, "  DSP", "STEREODSP"}, {115, 2, "Stream", "STREAM"},
    {116, 2, "PSL", "PSL"}, {117, 2, "Basis Board", "BABO"}, {118, 2, "COM-FPGA", "COM-FPGA"},
    {120, 0, "RF Board", "LIF_RFBO"}, {121, 0, "MOD-FPGA", "MOD-FPGA"},
    {122, 1, "Wideband Analog Output", "ZEPW_ANALOG", "AABB"}, {123, 0, "Wideband IQ Board", "ZEPW_IQ", "AABB"},
    {124, 1, "Stream Aux", "STREAM_AUX"}, {125, 0, "RF Board 13 GHz", "RFB13"}, {126, 0, "MOD-FPGA", "MOD-FPGA"},
    {127, 0, "RF Board 20 GHz", "RFB20"}, {128, 0, "FD40", "FD40"}, {129, 0, "Attenuator 13 GHz", "ASATT13"},
    {130, 0, "Attenuator 40 GHz", "ATT40"}, {131, 0, "LFPA", "LFPA"}, {132, 0, "LFPA-CPLD", "LFPA-CPLD"},
    {133, 0, "FILTER6", "FILTER6"}, {134, 0, "FILTER13", "FILTER13"}, {135, 0, "FILTER20", "FILTER20"},
    {136, 0, "FILTER40G", "FILTER40G"}, {137, 0, "RPP13", "RPP13"}, {138, 0, "HP20", "HP20"},
    {139, 0, "FD40P", "FD40P"}, {140, 0, "FD40 Control", "FD40_CONTROL"}, {141, 0, "FD40P Control", "FD40P_CONTROL"},
    {142, 0, "Attenuator 20 GHz", "ATT20"}, {143, 0, "RfBoard", "RFMB"}, {144, 2, "Controller", "COBO"},
    {145, 0, "Attenuator", "ASATT13"}, {146, 0, "Doubler", "DBL12"}, {147, 0, "RfBoard FPGA", "RFFPGA"},
    {148, 2, "PCI FPGA", "COMFPGA"}, {149, 0, "OCXO", "OCX10M"}, {150, 0, "ORV", "ORV"},
    {151, 0, "IqUpcon FPGA", "IQUPCONFPGA"}, {152, 0, "IqUpcon20", "IQUPCON20"}, {153, 0, "IqUpcon40", "IQUPCON40"},
    {154, 0, "  IqUpcon40 BRD", "IQUPCON40_BRD"}, {155, 0, "  IqUpcon40 uW", "IQUPCON40_UW"},
    {156, 0, "ASAtt6", "ASATT6"}, {157, 0, "Attenuator", "SATT40"}, {158, 0, "ASAtt6Hp", "ASATT6HP"},
    {159, 2, "Controller", "ARBCOBO"}, {160, 2, "PCI FPGA", "ARBCOMFPGA"}, {162, 2, "Last", "LAST", ""},
};
// clang-format on

constexpr int longestPartNumber = 10;
// Both limits count characters and are applied when a text is stored, so entry and describe return
// the shortened form.
constexpr int longestStatus = 32;

// Fills with zeros on the left up to the width and never cuts: 7 at width 2 gives "07", 123 stays
// "123". Base 16 yields lower-case digits.
QString padded(qlonglong number, int width, int base = 10)
{
    return QString("%1").arg(number, width, base, QLatin1Char('0'));
}

// Builds the display texts of one part without locking, so describe has to hold the mutex while
// the entry is read.
HwBoardDescriptor descriptorOf(const Kind& kind, int instance, const HwHardwareListEntry& entry)
{
    // For the front module the last two version numbers and the serial number are written in
    // hexadecimal: version 18 appears as "12" and serial number 1234 as "0004d2". The first
    // version number and the product index stay decimal.
    const int base = kind.number == InventoryKind::frontModule ? 16 : 10;
    QStringList revision{padded(entry.version[1], 2, base), padded(entry.version[2], 2, base)};
    // With a part number, the first version number only says which one it is.
    if (entry.partNumber.isEmpty())
        revision.prepend(padded(entry.version[0], 2));

    HwBoardDescriptor descriptor;
    descriptor.displayName = kind.displayName;
    // -1 stands for no product index and leaves the suffix empty. Index 5 gives ".05", which is
    // also appended to the part number.
    if (entry.productIndex != -1)
        descriptor.indexSuffix = "." + padded(entry.productIndex, 2);
    descriptor.partNumber = entry.partNumber + descriptor.indexSuffix;
    descriptor.revision = revision.join('.');
    descriptor.status = entry.status;
    // -1 stands for no serial number; the text then stays empty instead of showing a padded
    // negative number.
    if (entry.serialNumber != -1)
        descriptor.serialNumber = padded(entry.serialNumber, 6, base);
    descriptor.pathLetter = QString(kind.pathLetters).mid(instance, 1);
    descriptor.name = kind.name;
    return descriptor;
}

} // namespace

// Creates the record if there is none. For a part already present it replaces the part number
// alone, so values from an earlier update survive.
void HwHardwareInventory::markPresent(std::uint32_t kind, int instance, const QString& partNumber)
{
    const std::lock_guard lock(m_mutex);
    m_present[{instance, kind}].partNumber = partNumber.left(longestPartNumber);
}

// Changes nothing for a part that markPresent has not entered. identity must supply as many
// numbers as the entry's version array holds.
void HwHardwareInventory::update(std::uint32_t kind, int instance, const std::uint32_t* identity,
                                 std::uint32_t productIndex, std::uint32_t serialNumber, const QString& status)
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_present.find({instance, kind});
    if (found == m_present.end())
        return;
    HwHardwareListEntry& entry = found->second;
    // The conversion to signed turns 4294967295 into -1, the value descriptorOf takes as missing.
    // The serial number below is treated the same way.
    entry.productIndex = static_cast<std::int32_t>(productIndex);
    std::copy_n(identity, entry.version.size(), entry.version.begin());
    entry.serialNumber = static_cast<std::int32_t>(serialNumber);
    entry.status = status.left(longestStatus);
}

// Returns a copy, so the caller can use it after the lock is released. An unknown part gives a
// default entry, which can't be told from a present one with the same values.
HwHardwareListEntry HwHardwareInventory::entry(std::uint32_t kind, int instance) const
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_present.find({instance, kind});
    return found == m_present.end() ? HwHardwareListEntry{} : found->second;
}

// Appends to descriptors without clearing it, so several calls can collect into one list. Both
// ends of the range are included: group 2 with kinds 53 to 62 yields at most kinds 53 to 56, as
// the others are in group 1.
void HwHardwareInventory::describe(std::uint32_t group, std::uint32_t firstKind, std::uint32_t lastKind,
                                   std::vector<HwBoardDescriptor>& descriptors) const
{
    const std::lock_guard lock(m_mutex);
    for (const auto& [key, entry] : m_present) {
        const std::uint32_t number = key.second;
        // A linear search, needed because of the gaps in the numbers. A present part whose kind
        // has no row is passed over.
        const Kind* kind =
            std::find_if(std::begin(kinds), std::end(kinds), [&](const Kind& k) { return k.number == number; });
        if (kind != std::end(kinds) && kind->group == group && number >= firstKind && number <= lastKind)
            descriptors.push_back(descriptorOf(*kind, key.first, entry));
    }
}

} // namespace VqTolm
