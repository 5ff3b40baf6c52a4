/*
 * Declares the shared SCPI port and accepts ports from 1024 to 65535.
 */
#pragma once

namespace VqTolm {

constexpr int defaultScpiPort = 5025;
extern int scpiPort;

constexpr bool isAllowedScpiPort(int port)
{
    return port >= 1024 && port <= 65535;
}

} // namespace VqTolm
