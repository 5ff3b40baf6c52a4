#pragma once

#include <QString>

// The messages to the progress daemon, each sent only while it is connected.

namespace VqTolm::Progress {

enum class Log { No, Yes };

bool connected();
void send(const QString& message, Log log);
void sendProgress(const QString& body, Log log);
QString slotCommand(const QString& verb, int slot);

} // namespace VqTolm::Progress
