/*
 * Holds the service record: department, service date, operating time and repair data. Date and
 * operating time are packed words, so the setters for their parts read the whole word, replace
 * their own bits and write it back. Those setters do not check ranges; a value too large for its
 * field loses its upper bits.
 */
#include <dresk/HwDatablockServiceData.h>

#include "PackedFields.h"

#include <ostream>

namespace VqTolm {

namespace {

using Department = decltype(HwSDatablockServiceData::department);

constexpr std::size_t departmentOffset = offsetof(HwSDatablockServiceData, department);
// 18 bits of hours reach up to 262143 and 14 bits of switch-on count up to 16383. Together they
// use all 32 bits, so neither can grow without taking from the other.
constexpr BitField opTimeHours{0, 18};
constexpr BitField opTimeTurnOn{18, 14};

} // namespace

HwDatablockServiceData::HwDatablockServiceData(HwEVariantEDresk id) : HwRecordDatablock(id)
{
    // A new block starts with the character '0' in the department, not with zero bytes.
    storeField(departmentOffset, Department{'0', '0', '0', '0', '0', '0'});
}

// The characters have no terminator of their own, so a caller must read exactly sizeof(Department)
// of them. The pointer normally leads into the image and is valid only as long as that is not
// resized; for a short image it leads to a constant of zeros.
const char* HwDatablockServiceData::getDepartment() const
{
    static constexpr Department none{};
    if (!fitsIn(getImageLength(), departmentOffset, sizeof(Department)))
        return none.data();
    return reinterpret_cast<const char*>(&getImage()[departmentOffset]);
}

// Copies a full field without looking for a terminator, so the argument must provide at least that
// many characters.
void HwDatablockServiceData::setDepartment(const char* department)
{
    Department characters{};
    std::copy_n(department, characters.size(), characters.begin());
    set(&Record::department, characters);
}

unsigned HwDatablockServiceData::getServiceDateDay() const
{
    return dateDay.of(getServiceDate());
}

unsigned HwDatablockServiceData::getServiceDateMonth() const
{
    return dateMonth.of(getServiceDate());
}

unsigned HwDatablockServiceData::getServiceDateYear() const
{
    return firstYear + dateYear.of(getServiceDate());
}

void HwDatablockServiceData::setServiceDateDay(unsigned day)
{
    setServiceDate(dateDay.replacedIn(getServiceDate(), day));
}

void HwDatablockServiceData::setServiceDateMonth(unsigned month)
{
    setServiceDate(dateMonth.replacedIn(getServiceDate(), month));
}

// 2019 is stored as 39. The seven bits cover 1980 to 2107, and a year outside wraps around: 2108
// would read back as 1980.
void HwDatablockServiceData::setServiceDateYear(unsigned year)
{
    setServiceDate(dateYear.replacedIn(getServiceDate(), year - firstYear));
}

std::uint32_t HwDatablockServiceData::getOpTimeHours() const
{
    return opTimeHours.of(getOpTime());
}

std::uint32_t HwDatablockServiceData::getOpTimeTurnOn() const
{
    return opTimeTurnOn.of(getOpTime());
}

void HwDatablockServiceData::setOpTimeHours(std::uint32_t hours)
{
    setOpTime(opTimeHours.replacedIn(getOpTime(), hours));
}

void HwDatablockServiceData::setOpTimeTurnOn(std::uint32_t count)
{
    setOpTime(opTimeTurnOn.replacedIn(getOpTime(), count));
}

int HwDatablockServiceData::setBlock(const Record* record)
{
    const int result = loadRecord(record, sizeof(Record), "HwDatablockServiceData");
    // The alignment is cleared only after loading, because the checksum has to be verified over
    // the record as it was delivered.
    if (result == 0)
        setAlignment(0);
    return result;
}

void HwDatablockServiceData::swapBlock(const Record* record)
{
    overwrite(record, sizeof(Record));
    clearAlignment();
}

std::ostream& HwDatablockServiceData::printToStream(std::ostream& os) const
{
    constexpr unsigned million = 1000000;
    return os << std::dec << "# Das sind die Servicedaten Service 200\n"
              << "ID:              SERVICE_" << getId() << '\n'
              << "DEPARTMENT:      " << std::string(getDepartment(), sizeof(Department)) << '\n'
              << "SERVICEDATE:     " << dateText(getServiceDate()) << '\n'
              << "OPHOURS:         " << uintToZeroPaddedString(getOpTimeHours() / million, 5) << '/'
              << uintToZeroPaddedString(getOpTimeHours() % million, 6) << '\n'
              << "REPAIRNUMBER:    " << getRepairNumber() << '\n'
              << "SERVICECODE:     " << getServiceCode() << '\n'
              << std::endl;
}

} // namespace VqTolm
