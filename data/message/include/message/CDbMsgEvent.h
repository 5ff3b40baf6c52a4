#pragma once

#include <message/CMsg.h>

namespace VqTolm {

/// A message without a value.
class CDbMsgEvent : public CDbRoutedMsg<CDbMsgEvent, IdEMsgEventType>
{
public:
    ~CDbMsgEvent() override;
    CDbMsgEvent(IdEModule source, IdEModule destination, int engineId, IdEMsgEventType type, int priority)
        : CDbMsgEvent(source, destination, engineId, type, 0, priority)
    {}

    CDbMsgEvent(IdEModule source, IdEModule destination, int engineId, IdEMsgEventType type, unsigned int flags,
                int priority)
        : CDbRoutedMsg(DbMsgEvent, source, destination, type, flags, priority), m_engineId(engineId)
    {}

    int getEngineId() const { return m_engineId; }
    void setEngineId(int engineId) { m_engineId = engineId; }

protected:
    CDbMsgEvent(const CDbMsgEvent&) = default;
    CDbMsgEvent& operator=(const CDbMsgEvent&) = default;

private:
    int m_engineId;
};

} // namespace VqTolm
