/*
 * Marker control for one repository, which is held by reference and must outlive the object.
 */
#pragma once

#include <hal_common/board/IHwMarken.h>

#include <memory>

namespace VqTolm {

class IHwPelMod;
class IHwRepository;

class HwMarkenPel : public HwMarkenBase
{
public:
    explicit HwMarkenPel(IHwRepository& repository);
    // Defined in the source file, because the unique_ptr needs the complete IHwPelMod to delete
    // it.
    ~HwMarkenPel() override;

    void disableMarker() override { switchMarker(false); }
    void enableMarker() override { switchMarker(true); }
    void resetMarkerMode() override;
    void setMarkerMode(int mode) override;
    void setMarkerLevel(double dB) override;

private:
    void switchMarker(bool on);

    IHwRepository& m_repository;
    // May be null, so test it before use.
    std::unique_ptr<IHwPelMod> m_modBoard;
};

} // namespace VqTolm
