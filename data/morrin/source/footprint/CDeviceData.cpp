#include <morrin/DeviceElements.h>

namespace VqTarvik {

bool CDeviceData::setDeviceId(const std::string& partNumber, const std::string& serialNumber)
{
    const std::string base = partNumber + '-' + serialNumber;
    return deviceId.setValue(base + '-' + computeCheckLetters(base));
}

bool CDeviceData::getDevicePartNumber(std::string& out) const
{
    const std::string id = narrow(deviceId.text());
    const std::size_t hyphen = id.find('-');
    if (hyphen == id.npos)
        return false;
    out = id.substr(0, hyphen);
    return true;
}

bool CDeviceData::getDeviceSerialNumber(std::string& out) const
{
    const std::string id = narrow(deviceId.text());
    const std::size_t first = id.find('-');
    const std::size_t second = first == id.npos ? id.npos : id.find('-', first + 1);
    if (second == id.npos)
        return false;
    out = id.substr(first + 1, second - first - 1);
    return true;
}

std::string CDeviceData::computeCheckLetters(const std::string& text)
{
    // Stored device ids carry these letters, so the scheme must stay. With a prime modulus and distinct weights, any
    // one wrong digit and any two exchanged digits change them. I and O are left out for looking like digits.
    constexpr std::string_view alphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ";
    constexpr std::size_t modulus = 571;
    constexpr std::string_view form = "dddd.ddddKdd-dddddd";

    if (text.size() != form.size() || text[4] != '.' || (text[9] != 'K' && text[9] != '.') || text[12] != '-')
        return {};
    std::size_t sum = 0;
    for (std::size_t position = 0; position < form.size(); ++position) {
        const int digit = text[position] - '0';
        if (form[position] == 'd' && digit >= 0 && digit <= 9)
            sum += (position + 1) * static_cast<std::size_t>(digit);
    }
    sum %= modulus;
    return {alphabet[sum / alphabet.size()], alphabet[sum % alphabet.size()]};
}

} // namespace VqTarvik
