#pragma once

namespace VqTolm {

/// Finds the daemon program that shows progress windows. The ports are filled only when it can be reached.
bool initWendal(int& commandPort, int& eventPort, const char* instrument);

} // namespace VqTolm
