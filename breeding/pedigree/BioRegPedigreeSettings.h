#pragma once

#include <QByteArray>

#include "breeding/pedigree/BioRegThemedFormWithAncestryPanelsSettings.h"

// What the user chose about the pedigree chart's layout, kept in the data file's
// section "BIOREGTHEMEDFORMINTERFACE_PEDIGREE": the form settings, the ancestry
// panel's generations and columns, and whether the title, details and photo boxes
// are shown. A new object is landscape, shows the "Logo" ornament, title and photo.
//
// Stream form: records 37, 103 and 97 of the bases, then tag 102, version 1, qint8 has
// title, qint8 1, qint8 has photo, qint8 1, qint8 has details. Version 0 lacks the
// details pair.
class CBioRegPedigreeSettings : public CBioRegThemedFormWithAncestryPanelsSettings
{
    Q_OBJECT

public:
    CBioRegPedigreeSettings();
    ~CBioRegPedigreeSettings() override;

    CBioRegPedigreeSettings& operator=(const CBioRegPedigreeSettings& other);
    bool operator==(const CBioRegPedigreeSettings& other) const;
    bool operator!=(const CBioRegPedigreeSettings& other) const { return !(*this == other); }

    // The header row's key: the shown header ornaments, then the title, details and
    // photo boxes when shown, joined by ";".
    QString HeaderOrnamentBoxNames(const CCmnThemedFormBoxNames& names) const override;

    void Save(QDataStream& stream) const;
    // False when a base part fails, on a wrong tag, a version of 2 or more, or a stream
    // failure. What was read before the failure stays in the object.
    bool Load(QDataStream& stream);
    QByteArray ToByteArray() const;
    bool FromByteArray(const QByteArray& bytes);

    bool fHasTitle = true;
    bool fHasDetails = false;
    bool fHasPhoto = true;
};

QDataStream& operator<<(QDataStream& stream, const CBioRegPedigreeSettings& settings);
// Marks the stream ReadCorruptData when the settings cannot be read.
QDataStream& operator>>(QDataStream& stream, CBioRegPedigreeSettings& settings);
