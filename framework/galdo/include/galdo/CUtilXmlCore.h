#pragma once

#include <galdo/IdEDevFunc.h>

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QIODevice;

namespace VqTolm {

struct TAVModuleVersion
{
    std::uint32_t reserved[2];
    std::uint32_t majorNumber;
    std::uint32_t minorNumber;
    std::uint32_t buildNumber;
};

using CUtilXmlSavVal = std::unique_ptr<QString>;

/// What the two settings parsers share: the stack of open elements, the standard elements with their filters, and the
/// writer of the standard header.
class CUtilXmlCore
{
public:
    virtual ~CUtilXmlCore();

    void setModuleName(const QString& name) { m_moduleName = name; }

    /// Appends to the save buffer, without escaping. 0, or 1 for a null pointer.
    int setSavString(const QString& text);
    int setSavString(const char* text);

    /// Append to `out` and leave the save buffer alone. The Instrument line has no service pack. A null `moduleType`
    /// stands for the module name.
    void getHeaderStart(QString& out, const TAVModuleVersion* version, const char* mode, const char* moduleType) const;
    void getHeaderEnd(QString& out) const;

protected:
    struct ErrorRecord
    {
        static constexpr int parserError = 1;
        static constexpr int wrongInstrument = 8;

        int code = 0;
        const char* text = nullptr;
        const char* element = nullptr;
    };

    /// The attributes of a start tag, whichever reader found them.
    struct Attributes
    {
        int count;
        std::function<std::optional<QString>(const char* name)> find;
    };

    /// The attributes of an element that has more are not read.
    static constexpr int maxAttributes = 32;
    /// A deeper document counts as malformed: the simple reader recurses, and would run out of stack.
    static constexpr int maxDepth = 1000;
    static constexpr const char* tooDeepMessage = "elements are nested too deeply";

    CUtilXmlCore();

    /// A handler pushes its element at the start tag and pops it at the end tag. False inside a rejected element.
    bool incrLevel(const char* name);
    void decrLevel();
    /// Rejects the innermost open element with all that it holds.
    void invalidLevel();
    /// 0 is the innermost open element, -1 its parent.
    bool isLevel(int relative, const char* name) const;

    // The filters take lists separated by commas.
    bool isDevType(const QString& types, IdEDevFunc function, bool familyMode, bool* noFamily) const;
    bool isDevice(const QString& types, bool anyEntry) const;
    bool isModule(const QString& modules) const;

    static IdEDevFunc devFuncStr2Val(const QString& word);
    /// By the first letter, in either case: A is 1, H is 2, B is 3, anything else 0.
    static int codeStr2Num(const QString& text);
    /// -1 when the text is no decimal number.
    static int qstring2Int(const QString& text);
    static void xmlChar2Token(QString& text);
    /// Decodes a document as its declaration says. 0, or 1 with `out` empty.
    static int xmlFile2String(QIODevice& device, QString& out);

    // These write into the save buffer.
    void headerStart(const TAVModuleVersion* version, const char* mode);
    void headerEnd();
    void setInstrumentStart(const QString& mode);
    void setInstrumentStart(const char* mode);
    void setModuleStart(const TAVModuleVersion* version);
    /// The used part of the save buffer.
    QString savedText() const;

    void getInstrumentStart(QString& out, const char* mode) const;
    void getModuleStart(QString& out, const TAVModuleVersion* version, const char* moduleType) const;

    // The standard elements.
    void recallRoot(bool start);
    void recallInstrument(const Attributes& attributes, bool start);
    void recallModule(const Attributes& attributes, bool start);
    void recallPath(const Attributes& attributes, bool start, bool knowsVolatilePath);

    QStringList m_levels;
    unsigned m_invalidLevel = 0; ///< The depth of the rejected element; 0 when there is none.
    QString m_moduleName;
    QString m_moduleVersion;
    QString m_instrumentType;
    QString m_instrumentVersion;
    QString m_instrumentServicePack;
    bool m_bigEndian = false;
    ErrorRecord m_error;
    CUtilXmlSavVal m_saveBuffer;
    unsigned m_saveLength = 0; ///< What lies beyond it in the buffer is filler.

private:
    virtual std::optional<QString> serialNumberForHeader() const { return std::nullopt; }

    /// Pushes the element and tells whether its attributes are to be read.
    bool enterElement(const char* name, const Attributes& attributes);
    void leaveElement(const char* name);
    void readInstrument(const Attributes& attributes);
    QString instrumentLine(const std::optional<QString>& mode, bool withServicePack) const;
};

} // namespace VqTolm
