/*
 * Checks items and collects readable messages about missing or malformed values. A validate method
 * chains its checks on a Validator, which appends to the caller's list, and an item passes if the
 * list has not grown. Child items append to the same list, so a fault in a service also fails its
 * device. Empty values pass the syntax checks; a mandatory value needs require as well.
 */
#include <morrin/DevFpDeviceDataDescItem.h>
#include <morrin/DevFpSoftwareDescItem.h>

namespace VqTolm {

namespace {

bool isEmptyOrMatches(const WideText& text, std::string_view pattern)
{
    return text.empty() || VqTarvik::matchesDigitPattern(text, pattern);
}

/// Runs every check, also after one has failed.
class Validator
{
public:
    // Counting from the present size keeps earlier messages from failing this item: with 2 on
    // entry, 2 at the end means passed and 3 means failed.
    explicit Validator(ValidationMessages& messages) : m_messages(messages), m_initialCount(messages.size()) {}

    Validator& require(const WideText& value, const char16_t* message)
    {
        if (value.empty())
            m_messages.emplace_back(message);
        return *this;
    }

    Validator& check(bool (*isValid)(const WideText&), const WideText& value, const WideText& subject)
    {
        // Gives, for example, DeviceData:PartChangeIndex "1.0" not valid.
        if (!isValid(value))
            m_messages.push_back(subject + u" \"" + value + u"\" not valid");
        return *this;
    }

    template <typename Concrete, typename Item>
    Validator& each(const std::list<Item*>& items)
    {
        for (const Item* item : items) {
            // Entries that are null or of another type yield a null cast and are skipped. The
            // result of validate can be dropped, as passed() sees the added messages.
            if (const auto* concrete = dynamic_cast<const Concrete*>(item))
                concrete->validate(m_messages);
        }
        return *this;
    }

    bool passed() const { return m_messages.size() == m_initialCount; }

private:
    ValidationMessages& m_messages;
    std::size_t m_initialCount;
};

} // namespace

bool isValidDateSyntax(const WideText& text)
{
    // Checks the form, not the calendar: 2015-2-2 fails for its length, 2015-99-99 passes.
    return isEmptyOrMatches(text, "dddd-dd-dd");
}

bool isValidPartChangeIndexSyntax(const WideText& text)
{
    return isEmptyOrMatches(text, "dd.dd");
}

bool isValidPartNumberSyntax(const WideText& text)
{
    // 5555.6666.00 passes, 55556666.00 does not.
    return isEmptyOrMatches(text, "dddd.dddd.dd");
}

bool DevFpDeviceDataDescItem::validate(ValidationMessages& messages) const
{
    Validator validator(messages);
    validator.require(m_deviceId, u"DeviceData:DeviceID is required but is empty")
        .check(isValidPartChangeIndexSyntax, m_partChangeIndex, u"DeviceData:PartChangeIndex")
        .require(m_type, u"DeviceData:Type is required but empty")
        .check(isValidDateSyntax, m_productDate, u"DeviceData:ProductDate")
        .each<IDevFpTestInstructionDescItemEx>(m_testInstructions.get());
    // Missing maintenance data is not a fault.
    if (const auto* maintenanceData = m_maintenanceData.get())
        validator.each<IDevFpMaintenanceDescItem>(maintenanceData->getMaintenances());
    return validator.each<IDevFpServiceDescItemEx>(m_services.get()).passed();
}

bool DevFpTestInstructionDescItem::validate(ValidationMessages& messages) const
{
    return Validator(messages).require(m_name, u"DeviceData:TestInstruction:Name is empty").passed();
}

bool DevFpMaintenanceDescItem::validate(ValidationMessages& messages) const
{
    return Validator(messages)
        .check(isValidDateSyntax, m_maintenanceDate, u"DeviceData:Maintenance:maintenanceDate")
        .passed();
}

bool DevFpServiceDescItem::validate(ValidationMessages& messages) const
{
    return Validator(messages).check(isValidDateSyntax, m_serviceDate, u"ServiceData:ServiceDate").passed();
}

bool DevFpSoftwareDescItem::validate(ValidationMessages& messages) const
{
    return Validator(messages)
        .require(m_name, u"Software:Name is required but empty")
        .check(isValidPartNumberSyntax, m_partNumber, u"Software:PartNumber")
        .check(isValidPartChangeIndexSyntax, m_partChangeIndex, u"Software:PartChangeIndex")
        .passed();
}

} // namespace VqTolm
