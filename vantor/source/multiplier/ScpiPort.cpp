#include "multiplier/ScpiPort.h"

namespace VqTolm {

int scpiPort = defaultScpiPort;

} // namespace VqTolm
