#pragma once

#include <QByteArray>
#include <QDataStream>

#include "breeding/register/BioRegNameDisplaySettings.h"

// The general settings of one data file: whether photos chosen for animals are stored
// inside the file, and how animal names are shown. Kept in the section "GENERAL".
//
// Stream form, tag -127, version 0: qint32 embed-photos flag (bit 0), then the name
// display settings (tag 100). With the defaults that is 26 bytes.
class CDocumentGeneralSettings
{
public:
    CDocumentGeneralSettings() = default;

    void Save(QDataStream& stream) const;
    // Resets to the defaults, then reads. False on another tag, a version other than
    // 0, damaged name display settings or a stream that fails; the caller discards
    // the value then.
    bool Load(QDataStream& stream);
    QByteArray ToByteArray() const;
    bool FromByteArray(const QByteArray& bytes);

    bool operator==(const CDocumentGeneralSettings& other) const
    {
        return fEmbedPhotos == other.fEmbedPhotos && nameDisplay == other.nameDisplay;
    }
    bool operator!=(const CDocumentGeneralSettings& other) const { return !(*this == other); }

    bool fEmbedPhotos = false;
    CBioRegNameDisplaySettings nameDisplay;
};

QDataStream& operator<<(QDataStream& stream, const CDocumentGeneralSettings& settings);
// Marks the stream ReadCorruptData when Load fails.
QDataStream& operator>>(QDataStream& stream, CDocumentGeneralSettings& settings);
