#pragma once

namespace VqTolm {

/// What the exit code of a byte-code file means, in a STAPL file or in one of the older format.
const char* byteCodeExitText(int exitCode, bool stapl = true);

} // namespace VqTolm
