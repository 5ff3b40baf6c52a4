#pragma once

#include "ImageCursor.h"

#include <dresk/DatablockTypes.h>

#include <string>

namespace VqTolm {

/// One table of a second-edition image. Identifiers and cells are its bytes as stored, a STRING's NUL included.
/// In a table that was cut short, the lists hold less than the counts say.
struct DatablockTable
{
    std::uint16_t rows = 0;
    std::uint16_t columns = 0;
    ETypeId rowIdType = ETypeId::NONE;
    ETypeId columnIdType = ETypeId::NONE;
    std::vector<ETypeId> columnTypes;
    std::vector<std::string> rowIds;
    std::vector<std::string> columnIds;
    std::vector<std::string> cells; ///< row by row

    /// Reads the table at the cursor, whose counts are in the given order. False when the image ends inside it or it
    /// makes no sense; nothing can be read after that. It stores only what it has found, so counts cost no memory.
    bool read(ImageCursor& cursor, HwEDataFormatTyp order);

    /// Without padding, the form is the compact layout's.
    void appendTo(Bytes& image, bool padded) const;
};

} // namespace VqTolm
