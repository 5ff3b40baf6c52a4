#pragma once

#include "multiplier/CalibrationTables.h"
#include "multiplier/LevelControl.h"

namespace VqTolm {

class CDbDataBaseIfc;
class IHwRepository;

/// One multiplier with its calibration: turns settings into level control, and loads firmware. For the GUI thread.
class COlOrvMultiplierBase
{
public:
    /// The result of a firmware update that was refused or broke off.
    static constexpr int updateFailed = static_cast<int>(0xEFF00003);

    /// The hardware layer must be loaded.
    COlOrvMultiplierBase();
    virtual ~COlOrvMultiplierBase() = default;

    /// Loads the calibration table for the multiplier of record 0, or forgets the multiplier.
    int setDevice(CDbDataBaseIfc* database, int connected);

    /// Computes the level control for the database's frequency and level, sends it, and hands the result back.
    int applyLevel(CDbDataBaseIfc* database, bool store, int deviceIndex);
    /// Sends the database's two DAC codes as they are.
    int setDacValues(CDbDataBaseIfc* database, int deviceIndex);
    /// Whether the last DAC codes may not have reached the multiplier.
    bool dacTransferFailed() const { return m_dacTransferFailed; }

    /// At an output frequency in Hz. Empty without a tuning-screw table.
    LevelCurve screwCurve(double frequency);
    bool isSwitchSet() const;

    /// Blocks for 5 s and 0.2 s for each 256 bytes, and reports its progress through the device callback.
    int loadFirmwareFile(const QString& path);
    int transferFirmware(const QString& title, bool start, std::uint16_t blockCommand, const char* data,
                         std::uint32_t size);
    /// Why the last update failed.
    const QString& firmwareFailure() const { return m_firmwareFailure; }

private:
    enum class Table { none, maximumLevel, tuningScrew, tuningDac };

    Table loadTable();
    LevelCurve dacCurve(double frequency);
    LevelSetting applyDacLevel(double frequency, double level);
    LevelSetting applyMaximumLevel(double frequency);
    void sendDacCodes(double first, double second);
    int failUpdate(const QString& reason);

    orvMaxLevelCalibData m_maxLevelData;
    orvTuneScrewData m_tuneScrewData;
    orvTuneDacData m_tuneDacData;
    IHwRepository* m_repository;
    IHwOrvIfc* m_orvIfc;
    bool m_connected = false;
    bool m_dacTransferFailed = false;
    Table m_activeTable = Table::none;
    int m_levelControlType = 0;
    double m_multiplier = 0.0;
    double m_inputPower = 0.0;  ///< dBm
    double m_powerOffset = 0.0; ///< dB
    QString m_firmwareFailure;
};

} // namespace VqTolm

class COlOrvMultiplier : public VqTolm::COlOrvMultiplierBase
{};
