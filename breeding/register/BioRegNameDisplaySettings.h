#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QString>

#include "common/forms/boxprops/CmnHighlight.h"

// How animal names are shown: the highlight that marks the names of titled animals
// (red text unless the user chooses otherwise) and whether the name suffix follows
// the name. Kept with each data file's general settings and copied into the
// register, whose display names read it.
//
// Stream form, tag 100, version 0: a 32-bit flags word (1 include suffix, 2 a
// highlight record follows), then the highlight record. The writer always writes the
// highlight.
class CBioRegNameDisplaySettings
{
public:
    CBioRegNameDisplaySettings();

    void Save(QDataStream& stream) const;
    // Resets to the defaults, then reads. False on a wrong tag or version or a
    // damaged stream; the value is then left at the defaults.
    bool Read(QDataStream& stream);
    QByteArray ToByteArray() const;
    bool FromByteArray(const QByteArray& bytes);

    bool operator==(const CBioRegNameDisplaySettings& other) const;
    bool operator!=(const CBioRegNameDisplaySettings& other) const { return !(*this == other); }

    CCmnHighlight titleHighlight;
    bool fIncludeSuffix = true;
};

QDataStream& operator<<(QDataStream& stream, const CBioRegNameDisplaySettings& settings);
// Marks the stream ReadCorruptData when Read fails.
QDataStream& operator>>(QDataStream& stream, CBioRegNameDisplaySettings& settings);

// The text, HTML-escaped, in the highlight's bold, italic, underline and text colour
// (a span with a "color:#rrggbb;" style, outermost). Hatching and decoration are not
// shown in HTML.
QString BioHighlightHtml(const CCmnHighlight& highlight, const QString& text);
