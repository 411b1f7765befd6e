#pragma once

#include <QByteArray>
#include <QDataStream>

#include "common/forms/boxprops/CmnFormBoxPropBordercolor.h"
#include "common/forms/boxprops/CmnFormBoxPropBorderstyle.h"
#include "common/forms/boxprops/CmnFormBoxPropFillcolor.h"
#include "common/forms/boxprops/CmnFormBoxPropFillstyle.h"
#include "common/forms/boxprops/CmnFormBoxPropPadding.h"
#include "common/forms/boxprops/CmnFormBoxPropPicpos.h"
#include "common/forms/boxprops/CmnFormBoxPropTextalign.h"
#include "common/forms/boxprops/CmnFormBoxPropTextcolor.h"
#include "common/forms/boxprops/CmnFormBoxPropTextface.h"
#include "common/forms/boxprops/CmnFormBoxPropTextscale.h"
#include "common/forms/boxprops/CmnFormBoxPropTextsize.h"
#include "common/widgets/CmnMetricLength.h"

// The layout set of a box: twelve box properties, each either unset (the box then
// falls back to its parents and the defaults) or set to a value. An unset property
// still holds a value, which the property dialogs show again when it is set.
//
// Stream form: tag 36, version 0, a qint32 flag word with bit i set when property i is
// unset, then every set property in bit order, each in its own form.
class CCmnThemedFormBoxGenericLayout
{
public:
    // The bits of the flag word.
    enum EProperty
    {
        Padding = 0,
        Bordercolor = 1,
        Borderstyle = 2,
        Fillcolor = 3,
        Fillstyle = 4,
        Textface = 5,
        Textsize = 6,
        Textcolor = 7,
        Textalign = 8,
        Textscale = 9,
        Picpos = 10,
        Boxgap = 11,
        PropertyCount = 12,
    };

    void Save(QDataStream& stream) const;
    // False on a wrong tag or version (stream status left alone) or when a property
    // cannot be read (the stream is then marked ReadCorruptData).
    bool Load(QDataStream& stream);
    QByteArray ToByteArray() const;
    bool FromByteArray(const QByteArray& bytes);

    // Unset flags and values alike, values also where unset.
    bool operator==(const CCmnThemedFormBoxGenericLayout& other) const;
    bool operator!=(const CCmnThemedFormBoxGenericLayout& other) const { return !(*this == other); }

    // The flag word: bit i set when property i is unset.
    qint32 UnsetFlags() const;

    bool fUnsetPadding = true;
    CCmnFormBoxPropPadding padding;
    bool fUnsetBordercolor = true;
    CCmnFormBoxPropBordercolor bordercolor;
    bool fUnsetBorderstyle = true;
    CCmnFormBoxPropBorderstyle borderstyle;
    bool fUnsetFillcolor = true;
    CCmnFormBoxPropFillcolor fillcolor;
    bool fUnsetFillstyle = true;
    CCmnFormBoxPropFillstyle fillstyle;
    bool fUnsetTextface = true;
    CCmnFormBoxPropTextface textface;
    bool fUnsetTextsize = true;
    CCmnFormBoxPropTextsize textsize;
    bool fUnsetTextcolor = true;
    CCmnFormBoxPropTextcolor textcolor;
    bool fUnsetTextalign = true;
    CCmnFormBoxPropTextalign textalign;
    bool fUnsetTextscale = true;
    CCmnFormBoxPropTextscale textscale;
    bool fUnsetPicpos = true;
    CCmnFormBoxPropPicpos picpos;
    bool fUnsetBoxgap = true;
    CCmnMetricLength boxgap;
};

QDataStream& operator<<(QDataStream& stream, const CCmnThemedFormBoxGenericLayout& layout);
// Marks the stream ReadCorruptData when the layout set cannot be read.
QDataStream& operator>>(QDataStream& stream, CCmnThemedFormBoxGenericLayout& layout);
