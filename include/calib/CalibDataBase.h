#pragma once

#include <dresk/CommonDatablockAccess.h>

#include <QString>

#include <cstdint>
#include <memory>
#include <string>

namespace VqTolm {

// The table templates take three policies:
//   Access        static CommonDatablockAccess* getDatablockAccess(int blockId, int device, int instance);
//                 the result is the caller's, and may be null
//   PathWrapper   where a text form of the table would lie; tables are loaded from EEPROMs only
//   ErrorHandler  static void handleError(const std::string& text)

struct RoPathWrapper
{};

struct DefaultPathWrapper
{};

struct CalibDataNoErrorHandler
{
    static void handleError(const std::string&) {}
};

/// What every calibration table has: the place that it is loaded from, and whether that has succeeded.
class CalibDataBase
{
public:
    enum class Source : std::int32_t { Default, Eeprom, Ascii };

    virtual ~CalibDataBase() = default;

    /// Nothing sets it; see isValid().
    virtual bool getStatusFlag() const { return m_statusFlag; }
    /// False for a table that has no text form.
    virtual bool writeToFile(std::ostream&) const { return false; }

    /// True from the first successful load on.
    bool isValid() const { return m_valid; }
    Source getSource() const { return m_source; }

protected:
    /// `name` is not copied. `tableIndex` counts the tables inside the block.
    CalibDataBase(const char* name, int blockId, int device, int instance, std::uint32_t tableIndex)
        : m_name(name), m_blockName("USER_" + std::to_string(blockId)), m_tableIndex(tableIndex), m_device(device),
          m_instance(instance), m_blockId(blockId)
    {}

    /// Null unless the block exists and holds this table complete.
    template <typename Access>
    std::unique_ptr<CommonDatablockAccess> openBlock() const
    {
        std::unique_ptr<CommonDatablockAccess> access(Access::getDatablockAccess(m_blockId, m_device, m_instance));
        if (access && access->getBlockCount() <= std::int64_t{m_tableIndex})
            access.reset();
        return access;
    }

    QString describeState(std::size_t rows, std::size_t columns) const
    {
        const char* source = m_source == Source::Default ? "default" : m_source == Source::Ascii ? "ascii" : "eeprom";
        return QString::asprintf("%s ( %s )\nuse %s data\nDimension:          %zu * %zu\n", m_name,
                                 m_valid ? "valid" : "invalid", source, rows, columns);
    }

    bool m_statusFlag = false;
    const char* m_name;
    std::string m_blockName;
    std::uint32_t m_tableIndex;
    int m_device;
    int m_instance;
    int m_blockId;
    Source m_source = Source::Ascii;
    bool m_valid = false;
};

} // namespace VqTolm
