#pragma once

#include <QByteArray>
#include <QDataStream>

#include "common/forms/themes/CmnThemeOld.h"

// A pedigree theme as earlier versions of the program stored it (section "THEMES"). It
// is built with the 21 elements of that format, under their old names and with their
// old built-in content, so that an element the file does not mention keeps that
// content; reading parses each stored element into its prototype. It is only read,
// never written: the document converts it into a CCmnTheme at once.
class COldTheme : public CCmnThemeOld
{
public:
    COldTheme();

    using CCmnThemeOld::Load;
    // The old theme record followed by the two closing bytes -123 and 0. False when the
    // record cannot be read or the closing bytes differ (stream status left alone).
    bool Load(QDataStream& stream);
    bool FromByteArray(const QByteArray& bytes);
};

// Marks the stream ReadCorruptData when the theme cannot be read.
QDataStream& operator>>(QDataStream& stream, COldTheme& theme);
