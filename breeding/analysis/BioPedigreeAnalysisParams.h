#pragma once

#include <QtGlobal>

class CCmnSettingsExchanger;
class QDataStream;

// The user's choices for the pedigree analysis: how many generations the inbreeding
// computation looks back, and how many decimals a shown coefficient has. Any value
// is kept as given; nothing checks the range.
class CBioPedigreeAnalysisParams
{
public:
    bool operator==(const CBioPedigreeAnalysisParams& other) const
    {
        return m_nGenerations == other.m_nGenerations && m_nDecimals == other.m_nDecimals;
    }
    bool operator!=(const CBioPedigreeAnalysisParams& other) const { return !(*this == other); }

    // "inbreedinggens" and "inbreedingdecimals" under the exchanger's prefix.
    void Exchange(CCmnSettingsExchanger& exchanger, const CBioPedigreeAnalysisParams& defaults);

    // The record: tag 101, version 0, then the two values as 32-bit integers.
    void Write(QDataStream& stream) const;
    // False for another tag (after reading only the tag) or another version (after
    // the version byte), the values unchanged; false too when the stream runs short.
    bool Read(QDataStream& stream);

    qint32 m_nGenerations = 8;
    qint32 m_nDecimals = 2;
};
