/*
 * Defines the errors of the hardware layer, each with its number, severity and message, and hands
 * them to the error system. The definitions sit in one constant table, and registerHalErrors()
 * passes it on as a whole before it has the datablock framework register its own errors. Nothing
 * is reported from here; the table only settles what a number means once other code raises it. A
 * number thus fixes both the text and the severity, and changing a row changes the error wherever
 * that number is raised.
 */
#include <hal_common/repository/HalErrors.h>

#include <dresk/HwDatablock.h>
#include <pirrel/Pirrel.h>

#include <iterator>

namespace VqTolm {

namespace {

// Short names for the severities keep the table rows readable; changing one changes the severity
// of all rows that use it. This level covers, among others, a driver that could not be started, an
// RF board that cannot be accessed and a missing register config file. The two overheating rows
// show the step up to it: 60113 is a warning that asks for the instrument to be switched off, and
// 60114 becomes critical once the temperature has reached a critical level.
constexpr auto critical = CPirrel::LevelCritical;
// Used for operations that failed or were refused, such as 60073 for a datablock that could not be
// removed; its successful counterpart 60072 is info. The same split applies to the PCI FPGA
// update: 60056 and 60062 only recommend it and are info, while 60064 requires it because the FPGA
// is incompatible, and is an error.
constexpr auto error = CPirrel::LevelError;
// For conditions that are reported while a fallback or normal operation is still possible, as in
// 60131, where a default file replaces missing overload protection data. The missing downgrade
// info file, 60121, is a warning too, whereas the missing dependency list file for programmable
// parts, 60091, is an error, so a missing file has no fixed severity.
constexpr auto warning = CPirrel::LevelWarning;
// Covers success messages such as 60068 and 60087, but not these alone: 60029 and 60030 report
// device errors of the PnP Manager at this level too. Code that filters by severity therefore
// cannot take info to mean that all went well. The closing row of the table also carries this
// level, merely to fill the column.
constexpr auto info = CPirrel::LevelInfo;

// Rows are in ascending order, but the numbers have gaps, so a row's position is not its number
// minus 60000: 60049 is not defined, which puts 60050 at index 49. Texts are no key either.
// "Invalid eeprom datablock" belongs to 60038 as info and to 60076 as error, and "Reprogram Of
// Front Panel Eeprom" to 60134 as error and to 60135 as info, so the number raised decides the
// severity. Some rows add a longer text with causes or advice; the others leave that last member
// at its default. New rows go before the closing row with number -1.
const CPirrel::SErrorDefinition errorTable[] = {
    {60000, critical, 200, 0, "Hardware error"},
    {60001, critical, 200, 0, "Hardware error on DACIF device board"},
    {60002, critical, 204, 0, "Windows Device Driver could not be started"},
    {60003, critical, 204, 0, "Could not create a instance for PCI base address"},
    {60004, critical, 204, 0, "Could not map PCI memory to user space"},
    {60005, error, -241, 0, "No simulation device specified"},
    {60006, error, 204, 0, "Could not create driver class instance"},
    {60007, error, 460, 0, "Cannot open file"},
    {60008, error, 203, 0, "Variant eeprom content invalid"},
    {60009, error, 204, 1, "Error while booting FPGA"},
    {60010, error, 203, 0, "Variant eeprom isn't configured"},
    {60011, error, 203, 0, "Could not find Datablock in variant eeprom"},
    {60012, error, 200, 0, "Wrong datablock size"},
    {60013, error, 203, 0, "Unknown variant eeprom"},
    {60014, error, 204, 0, "Jtag chain could not be created"},
    {60015, error, 200, 0, "Too much data to send"},
    {60016, error, 204, 0, "Cannot initialize the serial bus"},
    {60017, error, 204, 0, "Plug and play error"},
    {60018, error, 204, 0, "Operating system does not support plug and play"},
    {60019, error, 204, 0, "The installation of the requested driver failed"},
    {60020, error, 204, 0, "The device isn't installed in the system"},
    {60021, error, 90, 0, "Shutting down firmware according to user request"},
    {60022, error, 200, 1, "Timeout"},
    {60023, error, 202, 1, "Cannot insert new EEPROM data, out of space"},
    {60024, error, 204, 0, "FMR6 invalid control parameter"},
    {60025, warning, 201, 0, "Unknown partnumber"},
    {60026, warning, 80, 0, "Unhandled interrupt"},
    {60027, info, 204, 0, "PnP Manager: Cannot enumerate devices"},
    {60028, info, 204, 0, "PnP Manager: Device disabled"},
    {60029, info, 204, 0, "PnP Manager: Device error"},
    {60030, info, 204, 0, "PnP Manager: Device internal error"},
    {60031, info, 90, 0, "PnP Manager: Device started"},
    {60032, info, 204, 0, "PnP Manager: Device not started"},
    {60033, info, 90, 0, "PnP Manager: Driver is loaded"},
    {60034, error, -240, 0, "FPGA configuration file missing"},
    {60035, info, 90, 0, "FPGA configuration file renamed"},
    {60036, info, 204, 0, "Internal error code"},
    {60037, info, -222, 0, "Invalid diagnostic point"},
    {60038, info, -100, 0, "Invalid eeprom datablock"},
    {60039, info, 90, 0, "The specified assembly isn't installed in the system"},
    {60040, error, -240, 0, "WriteToEepromFailed"},
    {60041, error, 203, 0, "Check of new EEPROM data failed, download to Eeprom is denied"},
    {60042, error, -241, 0, "Invalid simulation configuration"},
    {60043, error, -240, 0, "The Flash chip is not supported for updating"},
    {60044, error, -240, 0, "Tried to use an unavailable Flash page (normally only 0 or 1 valid)"},
    {60045, error, -240, 0, "Error during verification of Flash contents"},
    {60046, error, -240, 0, "Timeout occured while writing to Flash"},
    {60047, error, -240, 0, "Timeout occured while erasing Flash"},
    {60048, error, 461, 0, "Error while trying to save Fpga contents to the selected file"},
    {60050, error, -240, 0, "WriteToEepromDenied"},
    {60051, warning, 80, 0, "Reserved bytes of device data set was for checksum 0xff instead of 0x00"},
    {60056, info, 90, 1,
     "Update PCI-FPGA: A PCI FPGA update is recommended. Please execute update in menu Setup -> Update!"},
    {60057, info, 90, 0, "Update PCI-FPGA: The PCI FPGA is up to date. An update of the PCI FPGA isn't required"},
    {60058, info, 90, 0, "Update PCI-FPGA: For the PCI FPGA no update is available!"},
    {60059, info, 90, 0,
     "Update FPGA/uC: All PCI FPGAs and uCs were reconfigured successfully. Please reboot the instrument!"},
    {60060, critical, -240, 1,
     "Update FPGA/uC: Error while reconfiguring FPGA/uC! Please contact the service for more information!"},
    {60061, error, 80, 0, "Driver not loaded. Please contact the service"},
    {60062, info, 90, 1,
     "Update PCI-FPGA: A PCI FPGA update is recommended. Please execute update in menu Setup -> System -> Update"},
    {60063, info, 90, 1, "Loaded FPGA configuration is debug version"},
    {60064, error, 90, 1,
     "Incompatible PCI FPGA: A PCI FPGA update is required. Please execute update in menu Setup -> System -> Update"},
    {60065, info, 90, 0, "Datablock not support by Software Version"},
    {60066, error, 202, 0, "Corrupt Datablock found in Eeprom memory. Please contact service"},
    {60067, error, -300, 0, "The instrument is already customized!"},
    {60068, info, 90, 0, "The instrument is customized successfully!"},
    {60070, error, -300, 0, "Could not read and/or write to Stereocoder",
     "restart JURK, if error persists, contact service"},
    {60071, info, 90, 0, "No hard disc found ! Operation of digital standards / ARB is limited!",
     "No hard disc could be detected.  Without hard disc, it is possible that the generation of digital standards / "
     "ARB is not always possible due to lack of enough memory for temporary files. To have all features available, "
     "switch off the K&V WERX100A, build in the hard disc and switch on again. If you do not have a WERX-B92 option, "
     "please contact your K&V sales representative."},
    {60072, info, 90, 0, "Removed Datablock Successful"},
    {60073, error, -300, 0, "Remove Datablock Failed"},
    {60074, error, 203, 0, "Following Datablock exist multiple"},
    {60075, error, 203, 0, "Verify failed during reading eeprom data from device"},
    {60076, error, -100, 0, "Invalid eeprom datablock"},
    {60077, info, 90, 0, "Insert Datablock Successful"},
    {60079, info, 90, 0, "Datablock is not available"},
    {60080, info, 90, 0, "Could not find Datablock in variant eeprom"},
    {60081, critical, -240, 1, "Cannot access RF board"},
    {60082, critical, -240, 1, "Illegal version of RF board FPGA"},
    {60083, critical, -240, 1, "Illegal PCI FPGA version"},
    {60084, critical, -240, 1, "FPGA configuration loader: download process not successful"},
    {60085, critical, -240, 1, "FPGA configuration loader: no regular FPGA configuration file found"},
    {60086, error, -300, 0,
     "Write to eprom failed. Verify of written data failed (stored eprom data are different to written data)",
     "Please try again. The problem could be caused by hardware ( problems of internal bus ). Please contact K&V "
     "service."},
    {60087, info, 90, 0, "Write Eepromdata Successful"},
    {60088, critical, -221, 0,
     "There is not enough acquireable RAM available for the number of ListMode lines/touples spezified",
     "Reduce number of lines within the ListMode list."},
    {60089, critical, -300, 0,
     "The memory info read from /proc/meminfo is not consistent (wrong format) or not plausible",
     "Unexpected format of /proc/meminfo or wrong/unplausible values for memTotal, memFree, memBuffers or memCached."},
    {60091, error, -300, 0, "The programmable part dependency list file is missing",
     "The programmable part dependency list file is needed to check if the programmable parts are up to date. If the "
     "file is missing, it could not be guarantee that all programmable parts are up to date. Please reinstall the "
     "firmware."},
    {60092, error, -300, 0, "Error while parsing the programmable part dependency list file",
     "The programmable part dependency list file is needed to check if the programmable parts are up to date. If the "
     "file is not valid, it could not be guarantee that all programmable parts are up to date. Please reinstall the "
     "firmware."},
    {60094, error, -300, 0, "Fastbus error"},
    {60095, error, -300, 0, "Fastbus read error"},
    {60096, error, -300, 0, "Fastbus write error"},
    {60097, error, -300, 0, "Fastbus fifo full"},
    {60098, error, -300, 0, "Fastbus error (add specific text)"},
    {60099, error, -300, 0, "Fastbus error (add specific text)"},
    {60100, error, -300, 0, "Fastbus error (add specific text)"},
    {60101, error, -300, 0, "Fastbus error (add specific text)"},
    {60102, error, -300, 0, "Fastbus error (add specific text)"},
    {60104, error, -300, 0, "Fastbus error (add specific text)"},
    {60105, error, -300, 0, "Insufficient space to store all received data to device",
     "please reduce data  or contact K&V Service"},
    {60106, error, -241, 0, "eeprom vs. Sector"},
    {60107, warning, 80, 0, "Interrupt received, no error code installed"},
    {60108, error, -241, 0,
     "The firmware detected that a mandatory device board isn't plugged in in the instrument. For more information, "
     "please contact the K&V Customer Support or K&V Service"},
    {60111, critical, -300, 0, "Invalid baseband configuration detected. All baseband board will be deactivated!"},
    {60113, warning, 80, 0, "The instrument is overheated",
     "Please switch-off the instrument too protect it! Wait 10 minutes and switch-on the instrument again. If the "
     "error occurs again, please contact your local K&V service center."},
    {60114, critical, -300, 0,
     "The instrument is overheated. The temperature has reached a critical level. If the temperature increase "
     "furthermore the instrument will be switch-off automatically",
     "Please switch-off the instrument too protect it! Wait 10 minutes and switch-on the instrument again. If the "
     "error occurs again, please contact your local K&V service center."},
    {60115, error, -300, 0, "Error while reading KOV200A Specification: No Datasheet Version found in RFMB-Flash",
     "Please insert the correct datasheet version block for your KOV in RFMB-Flash"},
    {60116, info, 90, 0, "Datasheet of current device is set to version",
     "The version of datasheet is updated in RFMB - Flash"},
    {60117, error, -240, 1, "The RfOpu6 STROPU-FPGA address mapping is NOT consistent"},
    {60118, info, 90, 0, "Update FPGA/uC: The FPGA/uC was reconfigured successfully"},
    {60119, error, -240, 1, "The RfMb RFMOBO-FPGA address mapping is NOT consistent"},
    {60120, critical, -300, 0, "The mac address of the system is invalid!"},
    {60121, warning, 80, 0, "The downgrade info file is missing"},
    {60122, warning, 80, 0, "Error while parsing the downgrade info file"},
    {60123, error, -300, 0,
     "Different versions of the device board SSYN are plugged in in path A and path B. This configuration is "
     "incompatible"},
    {60124, error, -300, 0, "A illegal combination of BBMB and RFMB is installed in the instrument"},
    {60125, info, 90, 1, "A FPGA/uC update is recommended"},
    {60126, critical, -300, 1, "A diagnosis config file is missing, can't be read or interpreted",
     "The diagnosis config file is needed to configure the board-own diagnosis. Without this file or the ability to "
     "interpret it, no diagnosis services are available. Please reinstall the firmware."},
    {60127, critical, -300, 1, "Register config file is missing, can't access hardware properly"},
    {60128, error, -300, 1, "Board Configuration Parameter Check: Configuration Parameters NOT consistent"},
    {60129, error, -240, 0, "I2CBus Read / Write Timeout  / Error occured"},
    {60130, warning, 80, 1, "Wrong drive type"},
    {60131, warning, -300, 1, "Overload protection data missing - default file used"},
    {60132, info, 90, 1,
     "SD-Card missing - All user data will be stored in a volatile memory. Please insert SD-Card and restart "
     "Instrument"},
    {60133, error, -300, 1, "Hard Disk Drive Error"},
    {60134, error, -300, 0, "Reprogram Of Front Panel Eeprom"},
    {60135, info, 90, 0, "Reprogram Of Front Panel Eeprom"},
    {60136, info, 90, 0, "Reprogram Of Eeprom"},
    {60137, info, 90, 0, "BIOS update is running: Please wait..."},
    {60138, info, 90, 1, "Wrong IPM2 board found"},
    {60140, critical, -300, 0, "Invalid SSYNW configuration detected"},
    {-1, info, 0, 0, ""},
};

} // namespace

// The errors of the datablock framework are not in errorTable; they come from the framework's own
// registration, which is why there are two calls. Numbers added to the table need no change here.
void registerHalErrors()
{
    // The table is passed as a pointer and a row count. std::size() takes the count from the array
    // itself, so added rows are included without further edits, and the count covers the closing
    // row as well: 127 errors and the row with -1 make 128. The table has static storage duration,
    // so pointers into it stay valid after this function has returned.
    Pirrel().registerErrorsOnce(errorTable, static_cast<int>(std::size(errorTable)));
    // The layer's stores hand blocks to the datablock framework from the first reading on, at any state of the layer.
    HwDatablock::registerErrors();
}

} // namespace VqTolm
