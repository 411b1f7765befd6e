/*
 * Builds the prototype of a pedigree theme in the old format and reads a stored old theme into it.
 * The constructor adds each element under its old name, with its old content where it had any.
 * Load parses the old theme record against a fresh prototype and then checks the two closing
 * bytes. FromByteArray and operator>> both lead to Load: the first wraps a byte array in a stream,
 * and the second turns a failed read into a stream status.
 */
#include "app/document/OldTheme.h"

#include "breeding/pedigree/BioThemedFormWithAncestryPanelsCellDataElt.h"
#include "breeding/pedigree/BioThemedFormWithAncestryPanelsCellLayoutElt.h"
#include "breeding/register/BioTerminology.h"
#include "common/forms/themes/CmnThemedFormBoxGenericDataElt.h"
#include "common/forms/themes/CmnThemedFormBoxGenericLayoutElt.h"
#include "common/text/CmnStream.h"

namespace
{
// The bytes that close an old theme: the header of an empty trailing record.
constexpr qint8 kClosingTag = -123;
constexpr qint8 kClosingVersion = 0;

// Creates a generic layout element under a Latin-1 name, with no content of its own.
CCmnThemeElt* Layout(const char* name)
{
    return new CCmnThemedFormBoxGenericLayoutElt(QString::fromLatin1(name));
}

// Creates a generic data element whose text is the given default, empty when none is passed.
CCmnThemeElt* Data(const char* name, const QString& text = QString())
{
    auto* pElt = new CCmnThemedFormBoxGenericDataElt(QString::fromLatin1(name));
    pElt->content.text.text = text;
    return pElt;
}
}

COldTheme::COldTheme()
{
    AddElt(Layout("CMN-DEFAULT"));
    AddElt(Layout("CMN-HEADER"));
    AddElt(Layout("CMN-FOOTER"));
    AddElt(Layout("BIO-REGRECORDANIPED-RIGHTHEADERORNAMENT-LAYOUT"));
    AddElt(Data("BIO-REGRECORDANIPED-RIGHTHEADERORNAMENT-DATA"));

    auto* pLeftHeader = new CCmnThemedFormBoxGenericLayoutElt(QStringLiteral("BIO-REGRECORD-LEFTHEADERORNAMENT-LAYOUT"));
    // The left header layout is the only element built with a set text size rather than an unset
    // one.
    pLeftHeader->content.fUnsetTextsize = false;
    pLeftHeader->content.textsize.fontText = QStringLiteral(";24;");
    AddElt(pLeftHeader);
    AddElt(Data("BIO-REGRECORD-LEFTHEADERORNAMENT-DATA"));

    AddElt(Layout("BIO-REGRECORDANIPED-TOPLEVEL-LAYOUT"));
    AddElt(Data("BIO-REGRECORDANIPED-TOPLEVEL-DATA"));
    AddElt(Layout("BIO-REGRECORDANIPED-TITLE-LAYOUT"));
    // The title text embeds the generic name term from the register's terminology, so it is formed
    // each time a prototype is built.
    AddElt(Data("BIO-REGRECORDANIPED-TITLE-DATA",
                QStringLiteral("Pedigree Of\n{S 120}[#%1]{/S}\n{S 40}[$b * L]{/S}")
                    .arg(BioTermText(BioTerm_Name, BioTermFlag_Generic))));
    AddElt(Layout("PEDIGREE-DETAILS-LAYOUT"));
    AddElt(Data("PEDIGREE-DETAILS-DATA", QStringLiteral("[$b * T]")));
    AddElt(Layout("BIO-REGRECORDANIPED-ANC-TABLELAYOUT"));
    AddElt(Data("BIO-REGRECORDANIPED-ANC-TABLEDATA"));
    AddElt(new CBioThemedFormWithAncestryPanelsCellLayoutElt(QStringLiteral("BIO-REGRECORDANIPED-ANC-CELLLAYOUT")));
    AddElt(new CBioThemedFormWithAncestryPanelsCellDataElt(QStringLiteral("BIO-REGRECORDANIPED-ANC-CELLDATA")));
    AddElt(Layout("BIO-REGRECORDANIPED-SUBJECTPIC-LAYOUT"));
    AddElt(Data("BIO-REGRECORDANIPED-SUBJECTPIC-DATA"));
    AddElt(Layout("BIO-REGRECORDANIPED-LEFTFOOTERORNAMENT-LAYOUT"));
    AddElt(Data("BIO-REGRECORDANIPED-LEFTFOOTERORNAMENT-DATA",
                QStringLiteral("I certify this pedigree to be true.  Signed: ......................")));
}

bool COldTheme::Load(QDataStream& stream)
{
    {
        // The prototype is a separate default-built instance scoped to this block, passed to the
        // base reader as the prototype for the stored elements, and destroyed before the closing
        // bytes are read.
        const COldTheme prototype;
        if (!CCmnThemeOld::Load(stream, prototype))
            return false;
    }
    qint8 closingTag = 0;
    qint8 closingVersion = 0;
    // Each closing byte is checked for both a stream error and the expected value; a short read
    // and a wrong byte both give false without this method setting any status.
    stream >> closingTag;
    if (stream.status() != QDataStream::Ok || closingTag != kClosingTag)
        return false;
    stream >> closingVersion;
    if (stream.status() != QDataStream::Ok || closingVersion != kClosingVersion)
        return false;
    return true;
}

bool COldTheme::FromByteArray(const QByteArray& bytes)
{
    auto stream = CmnMakeByteArrayStream(bytes);
    return Load(stream);
}

QDataStream& operator>>(QDataStream& stream, COldTheme& theme)
{
    // Load leaves the status alone when a closing byte is wrong, so the operator marks the stream
    // corrupt to make every failure visible to chained reads.
    if (!theme.Load(stream))
        stream.setStatus(QDataStream::ReadCorruptData);
    return stream;
}
