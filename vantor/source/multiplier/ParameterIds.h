#pragma once

// The keys of CDbDataBaseIfc. They are matched by their text.

namespace VqTolm {

inline constexpr char IdPDbFreq[] = "IdPDbFreq";
inline constexpr char IdPDbPow[] = "IdPDbPow";
inline constexpr char IdPDbFreqMultDac1[] = "IdPDbFreqMultDac1";
inline constexpr char IdPDbFreqMultDac2[] = "IdPDbFreqMultDac2";
inline constexpr char IdPDbFreqMultPowOffset[] = "IdPDbFreqMultPowOffset";
inline constexpr char IdPDbFreqMultInfoPowInput[] = "IdPDbFreqMultInfoPowInput";
inline constexpr char IdPDbFreqMultInfoMultiplier[] = "IdPDbFreqMultInfoMultiplier";
inline constexpr char IdPDbFreqMultInfoModel[] = "IdPDbFreqMultInfoModel";

} // namespace VqTolm
