#include <sostra/HwNameTables.h>

#include <common/Text.h>
#include <hal/PciVendor.h>

#include <algorithm>

namespace VqTolm {

namespace {

using Names = std::vector<std::string>;

struct NumberedName
{
    std::size_t number;
    const char* name;
};

constexpr int serialBusSlots = 16;
constexpr int instancesPerDevice = 4;
constexpr int optionsPerSlot = 4;

/// Devices that take one number for each instance, from the one given.
constexpr NumberedName multipleDevices[] = {
    {0, "SSyn"},       {4, "SynEx"},  {8, "IqOp3"},          {12, "IqOp6"},
    {16, "SAtt3"},     {20, "SAtt6"}, {40, "LowPhaseNoise"}, {44, "OverVoltageProt"},
    {48, "HighPower"}, {68, "CwOp3"}, {72, "CwOp6"},         {76, "SAtt3C"},
    {80, "SAtt6C"}};

constexpr NumberedName singleDevices[] = {
    {26, "BBinR"},       {27, "BBinS"},    {37, "BBOut"}, {38, "Mbrd"}, {67, "ClkSyn"},    {84, "HobIf 1"},
    {85, "FreqCounter"}, {96, "IfBo"},     {97, "FSyn"},  {98, "Adu"},  {99, "DCon"},      {100, "Ocxo"},
    {101, "Mod"},        {102, "PGen"},    {103, "Tmo"},  {104, "Dma"}, {105, "Det"},      {106, "Doub"},
    {107, "Filt"},       {108, "Hpa"},     {109, "PMod"}, {110, "Swi"}, {111, "Att22"},    {112, "Att44"},
    {113, "Upc22"},      {114, "Upc44"},   {115, "MwIf"}, {116, "Esm"}, {119, "FdSwitch"}, {161, "BBInR 2"},
    {162, "BBInS 2"},    {163, "BBOut 2"}, {256, "Bab"},  {257, "Rf"},  {258, "Arb"}};

/// A board on the serial bus has the same number as a board group and as a bus device.
void enterSerialBusDevices(Names& names)
{
    for (const auto& [first, name] : multipleDevices) {
        for (int instance = 0; instance < instancesPerDevice; ++instance)
            names[first + instance] = formatText("%s %d", name, instance + 1);
    }
    for (const auto& [number, name] : singleDevices)
        names[number] = name;
}

Names boardNames()
{
    constexpr std::size_t boardGroups = 310;
    constexpr std::size_t firstPelBoard = 96;
    constexpr const char* pelBoards[] = {"PEL Interface Board",
                                         "PEL Frequency Synthesis",
                                         "PEL ALC/DDS Unit",
                                         "PEL Down Converter",
                                         "PEL Reference Oscillator",
                                         "PEL Modulation Board",
                                         "PEL Pulse Generator",
                                         "PEL Tuneable Microwave Oscillator",
                                         "PEL DMA Module",
                                         "PEL Detector",
                                         "PEL Frequency Doubler",
                                         "PEL Filter Bank",
                                         "PEL High Power Amplifier",
                                         "PEL Pulse Modulator",
                                         "PEL Switch",
                                         "PEL Step Attenuator 22 GHz",
                                         "PEL Step Attenuator 44 GHz",
                                         "PEL IF Upconverter 22 GHz",
                                         "PEL IF Upconverter 44 GHz",
                                         "PEL Microwave Interface"};
    constexpr NumberedName otherBoards[] = {{36, "DacIf"}, {38, "Motherboard"}, {123, "ORV Frequency Multiplier"}};

    Names names;
    for (std::size_t group = 0; group < boardGroups; ++group)
        names.push_back(formatText("Board Group %zu", group));
    names.emplace_back();
    enterSerialBusDevices(names);
    std::copy(std::begin(pelBoards), std::end(pelBoards), names.begin() + firstPelBoard);
    for (const auto& [number, name] : otherBoards)
        names[number] = name;
    return names;
}

Names serialBusDeviceNames()
{
    constexpr std::size_t firstSlotOption = 320;
    Names names(firstSlotOption, HwNameTable::undefinedName);
    enterSerialBusDevices(names);
    const auto appendOptions = [&](int slot, const char* device) {
        for (int option = 0; option < optionsPerSlot; ++option)
            names.push_back(formatText("Slot%d %sDeviceOption %d", slot, device, option));
    };
    for (int slot = 0; slot < serialBusSlots; ++slot) {
        appendOptions(slot, "");
        if (slot == 12 || slot == 14 || slot == 15)
            appendOptions(slot, "SAtt 3 ");
    }
    return names;
}

Names serialBusSlotNames()
{
    Names names;
    for (int slot = 0; slot < serialBusSlots; ++slot)
        names.push_back(formatText("Serial Bus Slot %d", slot));
    names.emplace_back("Serial Bus Slot None");
    return names;
}

Names pciHardwareIds()
{
    const std::string dacIf = formatText("PCI\\VEN_%04X&DEV_1311", instrumentVendorId);
    const std::string fader = "PCI\\VEN_104C&DEV_A106";
    const std::string coder = formatText("PCI\\VEN_%04X&DEV_1312", instrumentVendorId);
    // Types 9 to 11 are boards whose ids are not known here.
    const std::string none = HwNameTable::undefinedName;
    const std::string pelIfb = formatText("PCI\\VEN_%04X&DEV_1351", instrumentVendorId);
    return {dacIf, fader, fader, fader, fader, coder, coder, coder, coder, none, none, none, pelIfb};
}

} // namespace

const HwNameTable BguString(boardNames());
const HwNameTable SerialBusDeviceString(serialBusDeviceNames());
const HwNameTable SerialBusSlotString(serialBusSlotNames());
const HwNameTable PciPnPDeviceIdString(pciHardwareIds());

const HwNameTable BootDeviceName({"epc2",
                                  "snif",
                                  "ezusb",
                                  "prenoi",
                                  "bbins",
                                  "psd",
                                  "cod_d",
                                  "rout_cfg1",
                                  "rout_cfg2",
                                  "rout_cfg3",
                                  "takt",
                                  "suc",
                                  "lcm",
                                  "DUNMAR_noise",
                                  "dds_mod2",
                                  "cod_w",
                                  "cod_c",
                                  "cod_g",
                                  "cod_gp",
                                  "cod_o",
                                  "cod_dab",
                                  "cod_fm",
                                  "cod_c2k",
                                  "cod_sir",
                                  "fad_standard_delay_1",
                                  "fad_standard_delay_235678",
                                  "fad_standard_delay_234",
                                  "fad_standard_delay_4",
                                  "fad_fine_delay_30mhz_1",
                                  "fad_fine_delay_30mhz_235678",
                                  "fad_fine_delay_30mhz_234",
                                  "fad_fine_delay_30mhz_4",
                                  "fad_fine_delay_30mhz_5",
                                  "fad_fine_delay_50mhz_1",
                                  "fad_fine_delay_50mhz_235678",
                                  "fad_fine_delay_50mhz_234",
                                  "fad_fine_delay_50mhz_4",
                                  "dsp1_software",
                                  "dsp2_software",
                                  "dsp2_boot_loader",
                                  "epc_spi",
                                  "hob_com",
                                  "hob_mod",
                                  "pel_com",
                                  "pel_mod",
                                  "pel_sio",
                                  "amb",
                                  "bbout",
                                  "arbbbgen_bbout",
                                  "rtbbgen_bbout",
                                  "rtbbgen_xm_bbout",
                                  "rtbbgen_sir_bbout",
                                  "rtbbgen_dab_bbout",
                                  "rtbbgen_gnssa_bbout",
                                  "rtbbgen_gnssb_bbout",
                                  "rtbbgen_gnssc_bbout",
                                  "rtbbgen_avionics_bbout",
                                  "arbbbgen_bbin",
                                  "rtbbgen_bbin",
                                  "rtbbgen_xm_bbin",
                                  "rtbbgen_sir_bbin",
                                  "rtbbgen_dab_bbin",
                                  "rtbbgen_gnssa_bbin",
                                  "rtbbgen_gnssb_bbin",
                                  "rtbbgen_gnssc_bbin",
                                  "rtbbgen_avionics_bbin",
                                  "plenta_lvds",
                                  "plenta_cmos15",
                                  "plenta_cmos18",
                                  "plenta_cmos25",
                                  "plenta_cmos33",
                                  "plenta_lvttl",
                                  "plenta_ssi18",
                                  "plenta_ssi28",
                                  "jurk_mod",
                                  "jurk_mil_mod",
                                  "lif_mod",
                                  "bovr_mod",
                                  "rix_mod",
                                  "yul_mod",
                                  "last"});

const HwNameTable DeviceTypeString({"DACIF Base Address 0", "DACIF Base Address 1", "UNICOD Base Address 0",
                                    "UNICOD Base Address 1", "UNICOD Base Address 2", "UNICOD Base Address 3",
                                    "FADER Base Address 0", "FADER Base Address 1", "FADER Base Address 2", "Unknown"});

const HwNameTable PciBusSlotString({"Pci Slot None", "Pci Slot 1", "Pci Slot 2", "Pci Slot 3", "Pci Slot 4",
                                    "Pci Slot 5", "Pci Slot 6"});

const HwNameTable DacIfInterruptString({"DACIF None",
                                        "DACIF Snif Bert",
                                        "DACIF Snif Hop",
                                        "DACIF Snif User1",
                                        "DACIF Snif User2",
                                        "DACIF Snif User3",
                                        "DACIF Snif User4",
                                        "DACIF Snif Timer0",
                                        "DACIF Snif Timer1",
                                        "DACIF Snif Timer2",
                                        "DACIF Snif UsbN",
                                        "DACIF Snif CmdQueueEmpty",
                                        "DACIF Pif SerialBusBB",
                                        "DACIF Pif SerialBusHF",
                                        "DACIF Pif InstrTrigIn",
                                        "DACIF Pif PllUnlocked",
                                        "DACIF Pif Prenoi",
                                        "DACBA OverflowIDac",
                                        "DACBA OverflowQDac",
                                        "DACBB OverflowIDac",
                                        "DACBB OverflowQDac",
                                        "BBINS OvlFlagN",
                                        "BBINS VqIrb1N",
                                        "BBINS VqIrb2N",
                                        "IQOP3 1 Thermo",
                                        "IQOP3 1 QuadIqMod",
                                        "IQOP3 1 AmpControl",
                                        "IQOP3 2 Thermo",
                                        "IQOP3 2 QuadIqMod",
                                        "IQOP3 2 AmpControl",
                                        "IQOP6 1 UThermo",
                                        "IQOP6 1 PDoublerDown",
                                        "SSYN 1 RefLocalInt0",
                                        "SSYN 1 RefLoopInt1",
                                        "SSYN 1 FraLoopInt2",
                                        "SSYN 1 MlpInt3",
                                        "SSYN 1 RefOcxoInt4",
                                        "SSYN 2 RefLocalInt0",
                                        "SSYN 2 RefLoopInt1",
                                        "SSYN 2 FraLoopInt2",
                                        "SSYN 2 MlpInt3",
                                        "SSYN 2 RefOcxoInt4",
                                        "SATT3 1 OvlInt0",
                                        "SATT3 1 TempInt1",
                                        "SATT3 1 OptInt2",
                                        "SATT3 2 OvlInt0",
                                        "SATT3 2 TempInt1",
                                        "SATT3 2 OptInt2",
                                        "SATT6 1 OvlInt0",
                                        "SATT6 1 TempInt1",
                                        "SATT6 1 OptInt2",
                                        "DACIF TimeOut",
                                        "DACIF Last"});

const HwNameTable FaderInterruptString({"FADER None", "FADER", "FADER TimeOut", "FADER Last"});

const HwNameTable UnicodInterruptString({"UNICOD None", "UNICOD Arb", "UNICOD Cod", "UNICOD MDat", "UNICOD TimeOut",
                                         "UNICOD Last"});

} // namespace VqTolm
