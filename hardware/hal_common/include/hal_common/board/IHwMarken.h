#pragma once

namespace VqTolm {

/// The RF marker.
class IHwMarken
{
public:
    virtual void disableMarker() = 0;
    virtual void enableMarker() = 0;
    virtual void resetMarkerMode() = 0;
    /// 1 to 5; any other mode selects none.
    virtual void setMarkerMode(int mode) = 0;
    /// In dB below full scale.
    virtual void setMarkerLevel(double dB) = 0;

    virtual ~IHwMarken() = default;
};

/// For a model without markers.
class HwMarkenBase : public IHwMarken
{
public:
    void disableMarker() override {}
    void enableMarker() override {}
    void resetMarkerMode() override {}
    void setMarkerMode(int) override {}
    void setMarkerLevel(double) override {}
};

} // namespace VqTolm
