#pragma once

#include <cstdint>

namespace VqTolm {

/// The kind of a value or of a GUI descriptor. Peers rely on the numbers.
enum class IdEDataType : std::int32_t {
    None = 0,
    Event = 1,
    NBit = 2,
    NByte = 3,
    NDbl = 4,
    NInt = 5,
    NIntDblDbl = 6,
    NString = 7,
    Number = 8,
    Select = 9,
    String = 10,
    GuiEvent = 11,
    GuiNBit = 12,
    GuiNByte = 13,
    GuiNDbl = 14,
    GuiNInt = 15,
    GuiNIntDblDbl = 16,
    GuiNString = 17,
    GuiNumber = 18,
    GuiSelect = 19,
    GuiString = 20,
    NNInt = 21,
    GuiNNInt = 22,
    NIntDbl = 23,
    NDblDbl = 24,
    GuiNIntDbl = 25,
    GuiNDblDbl = 26,
    NShort = 29,
    GuiNShort = 30,
    NDblDblDbl = 35,
    GuiNDblDblDbl = 36,
    NNDbl = 37,
    GuiNNDbl = 38,
    NIntDblDblDbl = 39,
    GuiNIntDblDblDbl = 40,
    NumbInt = 41,
    GuiNumbInt = 42,
    NNByte = 43,
    GuiNNByte = 44,
    NLong = 45,
    GuiNLong = 46,
    NumbIntLong = 47,
    GuiNumbIntLong = 48,
};

// These are carried unchanged. Only the values that this library acts on have names here.
enum class IdEModule : std::int32_t { None = 0, Database = 4, Remote = 6, Gui = 7 };
enum class IdEMsgType : std::int32_t { None = 0, ValNone = 7, ParmIdNone = 60 };
enum class IdEMsgEventType : std::int32_t { None = 0 };
enum class IdEUnit : std::int32_t { None = 0 };
enum class IdEListType : std::int32_t { None = 0 };

/// A slot of CDbAuxData, 0 to 39.
enum class IdEAuxData : std::int32_t {};

} // namespace VqTolm
