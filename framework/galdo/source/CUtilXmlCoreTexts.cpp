#include <galdo/CUtilXmlCore.h>

#include <QIODevice>
#include <QTextCodec>

#include <algorithm>

// The conversions that element handlers use.

namespace VqTolm {

namespace {

constexpr int utf8Mib = 106;
constexpr int utf16Mib = 1000;

/// The encoding that the declaration names: empty when it names none, nothing when its quotes are broken.
std::optional<QString> declaredEncoding(const QString& document)
{
    const QString declaration = document.left(std::max(document.indexOf('>'), 0));
    const int keyword = declaration.indexOf("encoding");
    if (keyword < 0)
        return QString();
    const QStringList pieces = declaration.mid(keyword).replace('\'', '"').split('"');
    if (pieces.size() < 3)
        return std::nullopt;
    return pieces[1];
}

std::optional<QString> decodeDocument(const QByteArray& bytes)
{
    const bool isUtf16 = bytes.startsWith("\xFE\xFF") || bytes.startsWith("\xFF\xFE");
    const QTextCodec* guess = QTextCodec::codecForMib(isUtf16 ? utf16Mib : utf8Mib);
    if (!guess)
        return std::nullopt;
    const QString document = guess->toUnicode(bytes);
    const auto encoding = document.startsWith("<?xml") ? declaredEncoding(document) : std::nullopt;
    if (!encoding)
        return std::nullopt;
    const QTextCodec* declared = QTextCodec::codecForName(encoding->toLatin1());
    return declared ? declared->toUnicode(bytes) : document;
}

} // namespace

IdEDevFunc CUtilXmlCore::devFuncStr2Val(const QString& word)
{
    static constexpr std::pair<const char*, IdEDevFunc> functions[] = {
        {"all", IdDevFuncAll},       {"digStd", IdDevFuncDigStd},
        {"fading", IdDevFuncFading}, {"modAnalog", IdDevFuncModAnalog},
        {"plenta", IdDevFuncPlenta}, {"qesh", IdDevFuncQesh}};
    for (const auto& [name, function] : functions) {
        if (word == name)
            return function;
    }
    return IdDevFuncNone;
}

int CUtilXmlCore::codeStr2Num(const QString& text)
{
    constexpr char lowerCaseBit = 0x20;
    switch (text.isEmpty() ? 0 : text[0].toLatin1() & ~lowerCaseBit) {
    case 'A': return 1;
    case 'H': return 2;
    case 'B': return 3;
    default: return 0;
    }
}

int CUtilXmlCore::qstring2Int(const QString& text)
{
    bool isNumber = false;
    const int value = text.toInt(&isNumber);
    return isNumber ? value : -1;
}

void CUtilXmlCore::xmlChar2Token(QString& text)
{
    text = text.toHtmlEscaped().replace('\'', "&apos;");
}

int CUtilXmlCore::xmlFile2String(QIODevice& device, QString& out)
{
    const bool isOpen = device.isOpen() || device.open(QIODevice::ReadOnly);
    const auto document = isOpen ? decodeDocument(device.readAll()) : std::nullopt;
    out = document.value_or(QString());
    return document ? 0 : 1;
}

} // namespace VqTolm
