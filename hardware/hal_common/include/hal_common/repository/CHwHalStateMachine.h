#pragma once

#include <hal/HwEHalState.h>

namespace VqTolm {

enum class HwEHalStateChange : std::int32_t { Changed = 0, Kept = 1, NotAllowed = 2 };

class IHwHalStateMachine
{
public:
    virtual ~IHwHalStateMachine() = default;
    virtual HwEHalState getHalState() = 0;
    virtual HwEHalStateChange enterHalState(HwEHalState state) = 0;
};

/// Remembers how far the layer has been brought up. There is one in the process, for one caller at a time.
class CHwHalStateMachine : public IHwHalStateMachine
{
public:
    /// Makes the instance on first use; the repository deletes it at its own end. Null when it cannot be made.
    static CHwHalStateMachine* createHalStateMachineAccess();
    ~CHwHalStateMachine() override;

    HwEHalState getHalState() override { return m_HalDriState; }
    HwEHalStateChange enterHalState(HwEHalState state) override;

protected:
    CHwHalStateMachine();

private:
    static HwEHalStateChange checkStateChange(HwEHalState state);
    static HwEHalStateChange updateState(HwEHalState state);

    static HwEHalState m_HalDriState;
    static CHwHalStateMachine* m_pHalStateMachine;
};

} // namespace VqTolm
