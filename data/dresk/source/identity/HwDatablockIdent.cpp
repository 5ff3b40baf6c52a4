/*
 * Reads, writes and prints the identity data that the main and the miscellaneous ident blocks have
 * in common. The base class does the work on the shared record, and the two derived classes add
 * their ID line and pass their class name for the message on refusal. A record comes in either
 * through setBlock(), which checks the checksum and tidies the name, or through swapBlock(), which
 * copies the bytes as they are.
 */
#include <dresk/HwDatablockIdent.h>

#include "PackedFields.h"

#include <common/Latin1.h>

#include <iomanip>
#include <ostream>

namespace VqTolm {

namespace {

/// As 01.05.
std::string hundredthsText(unsigned value)
{
    // 105 is split into 1 and 5 and gives 01.05. From 10000 on the first part grows wider, so
    // 12345 gives 123.45.
    return uintToZeroPaddedString(value / 100, 2) + '.' + uintToZeroPaddedString(value % 100, 2);
}

} // namespace

QString HwDatablockIdentBase::getName() const
{
    const auto name = get(&Record::name);
    return latin1Field(name.data(), name.size());
}

void HwDatablockIdentBase::setName(const QString& name)
{
    const QByteArray bytes = name.toLatin1();
    decltype(Record::name) padded{};
    // Copying stops at the first zero or at the end of the field, and the rest of the field stays
    // zero. A name that fills the field exactly is stored without a terminator, so readers must go
    // by the field size, as getName() does.
    std::copy_n(bytes.begin(), qstrnlen(bytes.constData(), padded.size()), padded.begin());
    set(&Record::name, padded);
}

void HwDatablockIdentBase::swapBlock(const Record* record)
{
    overwrite(record, sizeof(Record));
}

int HwDatablockIdentBase::loadIdentity(const Record* record, const char* className)
{
    // After a refusal the block is left untouched, so the name may be rewritten only if loading
    // succeeded.
    const int result = loadRecord(record, sizeof(Record), className);
    // This clears whatever the record had behind the end of the name.
    if (result == 0)
        setName(getName());
    return result;
}

void HwDatablockIdentBase::printIdentity(std::ostream& os) const
{
    // Part number 12340056 with variant 2 prints as 1234.0056.02. The zero fill keeps the leading
    // zeros of the second half, and std::right keeps them in front of the digits even if the
    // stream was set to left.
    os << std::dec << "PARTNUMBER:      " << getPartNumber() / 10000 << '.' << std::right << std::setfill('0')
       << std::setw(4) << getPartNumber() % 10000 << '.' << uintToZeroPaddedString(getVariant(), 2) << '\n'
       << "HWCODE:          " << unsigned{getHardwareCode()} << '\n'
       << "PRODUCTINDEX:    " << hundredthsText(getProductIndex()) << '\n'
       << "SN:              " << getSerialNumber() << '\n'
       << "PRODUCTDATE:     " << dateText(getProductDate()) << '\n'
       << "READCODE:        " << getReadCode() << '\n'
       << "TESTINSTRUCTION: " << hundredthsText(getTestInstruction()) << '\n'
       << "NAME:            " << getName().toLatin1().constData();
}

HwDatablockIdent::HwDatablockIdent() : HwDatablockIdentBase(HwEVariantEDresk::Ident) {}

int HwDatablockIdent::setBlock(const HwSDatablockIdent* record)
{
    return loadIdentity(record, "HwDatablockIdent");
}

std::ostream& HwDatablockIdent::printToStream(std::ostream& os) const
{
    os << std::dec << "# Das sind die Kopfdaten\n"
       << "ID:              IDENT_" << getId() << '\n'
       << "ALIGNMENT:       " << getAlignment() << '\n'
       << "EEPROMSIZE:      " << getEepromSize() << '\n';
    printIdentity(os);
    // The last ident block gets two blanks at the end of the name line, the others none.
    return os << (getId() == blockIdOf(HwEVariantEDresk::LastIdent) ? "  \n" : "\n") << std::endl;
}

HwDatablockMiscIdent::HwDatablockMiscIdent(HwEVariantEDresk id) : HwDatablockIdentBase(id), m_miscBlockId(id) {}

int HwDatablockMiscIdent::setBlock(const HwSDatablockMiscIdent* record)
{
    return loadIdentity(record, "HwDatablockMiscIdent");
}

std::ostream& HwDatablockMiscIdent::printToStream(std::ostream& os) const
{
    os << "ID:           ";
    // For any other ID the text after the label stays empty.
    if (getId() == blockIdOf(HwEVariantEDresk::StreamOptIdent))
        os << "STREAM_OPT_IDENT";
    else if (getId() == blockIdOf(HwEVariantEDresk::StreamAuxIdent))
        os << "STREAM_AUX_IDENT";
    os << '\n';
    printIdentity(os);
    return os << '\n' << std::endl;
}

} // namespace VqTolm
