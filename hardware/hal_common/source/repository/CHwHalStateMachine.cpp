/*
 * Keeps the one current state of the hardware layer and decides which requested states are
 * accepted. createHalStateMachineAccess() builds the single object on first use, which puts the
 * shared state at HwHalStateInitial; destroying the object puts it back to HwHalStateNone.
 * enterHalState() traces each request, while updateState() has it judged by checkStateChange() and
 * stores the state if the change is accepted.
 */
#include <hal_common/repository/CHwHalStateMachine.h>

#include <hal_common/repository/HalTrace.h>

namespace VqTolm {

HwEHalState CHwHalStateMachine::m_HalDriState = HwHalStateNone;
CHwHalStateMachine* CHwHalStateMachine::m_pHalStateMachine = nullptr;

CHwHalStateMachine* CHwHalStateMachine::createHalStateMachineAccess()
{
    if (m_pHalStateMachine)
        return m_pHalStateMachine;
    try {
        // If construction throws, the pointer stays null, so the caller gets null and the next
        // call tries again.
        m_pHalStateMachine = new CHwHalStateMachine;
        halStateDebugPrintf("CHwHalStateMachine::createHalStateMachineAccess(). \n");
    } catch (...) {
        halDebugPrintf("Unhandled Exception within CHwHalStateMachine::createHalStateMachineAccess()! \n");
    }
    return m_pHalStateMachine;
}

CHwHalStateMachine::CHwHalStateMachine()
{
    m_HalDriState = HwHalStateInitial;
    halStateDebugPrintf("CHwHalStateMachine::CHwHalStateMachine(): HAL state=%2d changed!. \n", m_HalDriState);
}

CHwHalStateMachine::~CHwHalStateMachine()
{
    m_HalDriState = HwHalStateNone;
    m_pHalStateMachine = nullptr;
}

HwEHalStateChange CHwHalStateMachine::enterHalState(HwEHalState state)
{
    halStateDebugPrintf("CHwHalStateMachine::enterHalState(): Start: state=%2d. \n", m_HalDriState);
    const HwEHalStateChange change = updateState(state);
    if (change == HwEHalStateChange::Changed)
        halStateDebugPrintf("CHwHalStateMachine::enterHalState(): To HAL state=%2d changed! \n", state);
    else if (change == HwEHalStateChange::Kept)
        halStateDebugPrintf("CHwHalStateMachine::enterHalState(): HAL state=%2d kept! \n", state);
    else
        halStateDebugPrintf("CHwHalStateMachine::enterHalState(): Not allowed HAL state=%2d commanded! \n", state);
    halStateDebugPrintf("CHwHalStateMachine::enterHalState(): End: state=%2d. \n", m_HalDriState);
    return change;
}

HwEHalStateChange CHwHalStateMachine::checkStateChange(HwEHalState state)
{
    // This test comes first, so asking for the current state counts as Kept even after shutdown,
    // when updateState() refuses a change.
    if (state == m_HalDriState)
        return HwEHalStateChange::Kept;
    // HwHalStateFullHardware is the highest state accepted. The current state imposes no order
    // here, so a request may skip states or go back.
    return state > HwHalStateFullHardware ? HwEHalStateChange::NotAllowed : HwEHalStateChange::Changed;
}

HwEHalStateChange CHwHalStateMachine::updateState(HwEHalState state)
{
    const HwEHalStateChange change = checkStateChange(state);
    if (change != HwEHalStateChange::Changed)
        return change;
    // A layer that has been shut down stays down.
    if (m_HalDriState < HwHalStateInitial)
        return HwEHalStateChange::NotAllowed;
    m_HalDriState = state;
    return change;
}

} // namespace VqTolm
