#pragma once

namespace VqTolm {

/// What a module or an instrument does.
enum IdEDevFunc : int {
    IdDevFuncAll = -1,
    IdDevFuncNone,
    IdDevFuncDigStd,
    IdDevFuncFading,
    IdDevFuncModAnalog,
    IdDevFuncModule, ///< Has no word in settings files.
    IdDevFuncPlenta,
    IdDevFuncQesh
};

} // namespace VqTolm
