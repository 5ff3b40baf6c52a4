/*
 * Buffers a limited number of texts as Latin-1 bytes and wraps the oldest in a SCPI reply when it
 * is taken.
 */
#pragma once

#include "SErrorEntry.h"

#include <QByteArray>

#include <deque>

namespace VqTolm {

/// The latest informations that a remote client has not fetched yet.
class InfoTexts
{
public:
    void add(const QString& text)
    {
        // With 21 texts held, the front one goes first, so the count never passes 21.
        if (m_texts.size() >= maxTexts)
            m_texts.pop_front();
        m_texts.push_back(text.toLatin1());
    }

    QString takeNextText()
    {
        if (m_texts.empty())
            return "0, \"No info\"";
        const QString text = QString::fromLatin1(m_texts.front());
        m_texts.pop_front();
        return QString::number(scpiInfo) + ",\"" + withDoubledQuotes(text) + '"';
    }

private:
    static constexpr std::size_t maxTexts = 21;

    std::deque<QByteArray> m_texts{"Info;=== Instrument startup... ==="};
};

} // namespace VqTolm
