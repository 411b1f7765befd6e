/*
 * Moves the two analysis settings to and from a settings exchanger, and to and from a binary
 * record whose tag and version let Read refuse other data.
 */
#include "breeding/analysis/BioPedigreeAnalysisParams.h"

#include <QDataStream>
#include <QString>

#include "common/text/CmnSettingsExchanger.h"

namespace
{
constexpr qint8 kTag = 101;
constexpr qint8 kVersion = 0;
}

void CBioPedigreeAnalysisParams::Exchange(CCmnSettingsExchanger& exchanger, const CBioPedigreeAnalysisParams& defaults)
{
    // Works through local ints and writes them back afterwards, so the fields change only once
    // both exchanges are done.
    int generations = m_nGenerations;
    int decimals = m_nDecimals;
    exchanger.ExchangeInt(QStringLiteral("inbreedinggens"), generations, defaults.m_nGenerations);
    exchanger.ExchangeInt(QStringLiteral("inbreedingdecimals"), decimals, defaults.m_nDecimals);
    m_nGenerations = generations;
    m_nDecimals = decimals;
}

void CBioPedigreeAnalysisParams::Write(QDataStream& stream) const
{
    stream << kTag << kVersion << m_nGenerations << m_nDecimals;
}

bool CBioPedigreeAnalysisParams::Read(QDataStream& stream)
{
    qint8 tag = 0;
    stream >> tag;
    if (tag != kTag)
        return false;
    qint8 version = 0;
    stream >> version;
    if (version != kVersion)
        return false;
    stream >> m_nGenerations >> m_nDecimals;
    return stream.status() == QDataStream::Ok;
}
