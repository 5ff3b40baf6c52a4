/*
 * Keeps a list of diagnostic points for each signal path and finds, measures and translates them.
 * checkAndHookDiagnosisPoints fills the lists from a master table, letting through the rows that
 * the device and treatment checks accept. A measurement by name looks up the point in the path's
 * list and goes on to the overload that takes the point's number. The conversions turn an
 * interface device into the board it sits on, with LAST for none.
 */
#include <hal_common/diagnosis/HwDiagnoseBase.h>

#include <hal/IHwRepository.h>
#include <hal_common/repository/HalErrors.h>
#include <hal_common/repository/HalTrace.h>
#include <pirrel/Pirrel.h>

#include <algorithm>
#include <cstring>

namespace VqTolm {

namespace {

constexpr std::uint32_t fewestPaths = 2;
constexpr std::uint32_t mostPaths = 4;

struct SerialBusBoard
{
    std::int32_t device;
    std::int32_t board;
};

// The search compares the device column row by row, so the order is free, but a device may stand
// here only once to be found. Boards can repeat: devices 128 and 130 both lead to board 62, so the
// table cannot be read backwards.
constexpr SerialBusBoard serialBusBoards[] = {
    {0, 6},    {4, 8},    {8, 9},    {12, 10},  {16, 11},  {20, 12},  {24, 1},    {27, 4},   {28, 2},   {32, 3},
    {36, 0},   {37, 15},  {38, 14},  {39, 20},  {60, 22},  {67, 27},  {68, 28},   {72, 29},  {76, 30},  {80, 31},
    {84, 26},  {85, 33},  {96, 35},  {97, 36},  {98, 37},  {99, 38},  {104, 43},  {128, 62}, {129, 63}, {130, 62},
    {176, 65}, {177, 66}, {179, 68}, {180, 69}, {184, 72}, {185, 73}, {186, 77},  {187, 78}, {189, 80}, {190, 81},
    {191, 82}, {274, 85}, {276, 87}, {277, 88}, {279, 90}, {280, 91}, {292, 103}, {294, 104}};

} // namespace

HwDiagnoseBase::HwDiagnoseBase(IHwRepository& repository)
{
    // Both counts start at 1 in case the repository leaves them unset.
    std::uint32_t first = 1;
    std::uint32_t second = 1;
    repository.getHwPathCounts(&first, &second, nullptr, nullptr);
    // The larger count decides, held between 2 and 4: counts of 1 and 1 give two lists, 3 and 1
    // give three, and 6 would give four. The lists are sized only here.
    m_diagPointLists.resize(std::clamp(std::max(first, second), fewestPaths, mostPaths));
}

int HwDiagnoseBase::measure(std::uint32_t point, std::uint32_t path, double* value, SDefDiagPoint*)
{
    return diagpoint_measure(point, static_cast<int>(path), value, HwEDiagSettingMux4::Standard,
                             HwEDiagSettingMux1::Standard);
}

// The lists are keyed by point, so a name is searched for entry by entry. A null name matches
// nothing.
int HwDiagnoseBase::diagpoint_measure(const char* name, int path, double* value, HwEDiagSettingMux4 mux4,
                                      HwEDiagSettingMux1 mux1)
{
    const PointList& points = pointsOf(path);
    const auto found = std::find_if(points.begin(), points.end(), [name](const auto& entry) {
        return name && std::strcmp(entry.second.diagPointName, name) == 0;
    });
    // An unknown name sets the value to noReading and returns 1 without a signal; only a 1 from
    // the measurement itself is signalled below. The value pointer must not be null.
    if (found == points.end() || found->first == DIAG_NO_DP) {
        *value = noReading;
        return 1;
    }
    const int result = diagpoint_measure(found->first, path, value, mux4, mux1);
    if (result == 1) {
        Pirrel().signal(HalError::invalidDiagnosticPoint, path,
                        QStringLiteral("Invalid diagnostic point %1 for path %2!").arg(QLatin1String(name)).arg(path));
    }
    return result;
}

HwEDeviceBoard HwDiagnoseBase::convertIfcDeviceToDeviceBoard(HwESerialBusDevice device)
{
    for (const SerialBusBoard& entry : serialBusBoards) {
        if (HwESerialBusDevice{entry.device} == device)
            return HwEDeviceBoard{entry.board};
    }
    return HwEDeviceBoard::LAST;
}

// The fans have no board of their own here and count as part of the interface board.
HwEDeviceBoard HwDiagnoseBase::convertIfcDeviceToDeviceBoard(HwEParallelIfDevice device)
{
    switch (device) {
    case HwEParallelIfDevice::Fans:
    case HwEParallelIfDevice::InterfaceBoard: return HwEDeviceBoard::IFBO;
    case HwEParallelIfDevice::FrequencySynthesis: return HwEDeviceBoard::FSYN;
    case HwEParallelIfDevice::DownConverter: return HwEDeviceBoard::DCON;
    case HwEParallelIfDevice::AlcDdsUnit: return HwEDeviceBoard::ADU;
    case HwEParallelIfDevice::DmaModule: return HwEDeviceBoard::DMA;
    default: return HwEDeviceBoard::LAST;
    }
}

// Row 0 is skipped, and the table must end with a DIAG_LAST_DP row, as nothing else stops the
// loop. Every path goes through the whole table, so the same point can be in several lists.
void HwDiagnoseBase::checkAndHookDiagnosisPoints(const HwSDiagnose* table)
{
    for (int path = 0; path < pathCount(); ++path) {
        for (const HwSDiagnose* row = table + 1; row->diagPoint != DIAG_LAST_DP; ++row) {
            // The treatment check gets a copy that it may adjust for this path; the master table
            // stays the same for the next path.
            HwSDiagnose copy = *row;
            if (!checkDiagnosisPointDevice(row, path) || !checkDiagnosisPointTreatment(row->adjustFunct, &copy, path))
                continue;
            addToList(copy, path);
            halDebugPrintf("HwDiagnoseBase::checkAndHookDiagnosisPoints: diagPath =%1d, diagPoint =%3d, address =%2d, "
                           "muxaddr =%3d, muxRange =%2d, wait[s] =%6.1f, skal =%8.3f, measures =%3d, ground =%3d, "
                           "diagPointName =%30s, adjustFunct =%2d. \n",
                           path, copy.diagPoint, static_cast<int>(copy.address), copy.muxaddr,
                           static_cast<int>(copy.muxRange), copy.wait, copy.skal, copy.measures, copy.ground,
                           copy.diagPointName, copy.adjustFunct);
        }
    }
}

void HwDiagnoseBase::checkDiagnosisPointDeviceTransfer(const HwSDiagnose* row, HwEDeviceBoard* board, std::uint32_t)
{
    *board = convertIfcDeviceToDeviceBoard(row->address);
}

// Counts from row 0, unlike the loops that fill the lists. The point is compared before the end
// mark, so a search for DIAG_LAST_DP finds the end row. On false the index is not written.
bool HwDiagnoseBase::findDiagPointInMasterTable(DIAG_POINT point, std::uint32_t* index, const HwSDiagnose* table) const
{
    std::uint32_t row = 0;
    for (; table[row].diagPoint != point; ++row) {
        if (table[row].diagPoint == DIAG_LAST_DP)
            return false;
    }
    *index = row;
    return true;
}

// The pointer leads into the list and is used after the lock is released, so it is valid only as
// long as the entry stays there. An unknown path or point gives null.
const HwSDiagnose* HwDiagnoseBase::getDiagPointFromList(DIAG_POINT point, int path)
{
    const std::lock_guard guard(*this);
    const PointList& points = pointsOf(path);
    const auto found = points.find(point);
    return found != points.end() ? &found->second : nullptr;
}

// Passes on row numbers, not rows, starting at 1 and ending before the DIAG_LAST_DP row.
void HwDiagnoseBase::scanInfoMasterTable(const HwSDiagnose* table, int path)
{
    for (std::uint32_t row = 1; table[row].diagPoint != DIAG_LAST_DP; ++row)
        hookMasterTableEntry(row, path);
}

// A point for a path that does not exist is dropped silently.
void HwDiagnoseBase::addToList(const HwSDiagnose& row, int path)
{
    if (hasPath(path))
        m_diagPointLists[path].emplace(row.diagPoint, row);
}

// An invalid path gets a shared empty list, so callers can search or loop without checking the
// path first.
const HwDiagnoseBase::PointList& HwDiagnoseBase::pointsOf(int path) const
{
    static const PointList none;
    return hasPath(path) ? m_diagPointLists[path] : none;
}

} // namespace VqTolm
