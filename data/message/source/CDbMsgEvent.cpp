#include <message/CDbMsgEvent.h>

namespace VqTolm {

// Out of line, so that the virtual tables and the type information are this library's own.
CDbMsgEvent::~CDbMsgEvent() = default;

} // namespace VqTolm
