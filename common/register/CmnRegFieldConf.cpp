/*
 * Holds the settings of one register field and moves them to and from a QDataStream as a single
 * tagged, versioned record. Both constructors call SetDefaults, which fills every member except
 * the type and option word. InitFromFieldSpec builds a fresh configuration and then adjusts its
 * type, options and sizes from a spec. Save writes the members in a fixed order and Load reads
 * them back in that order; for members that version 0 or 1 records lack, Load puts in the
 * defaults. LabelAbove, EditRowSpan and ApplyDefault use the type and option bits to choose the
 * form layout and the value written into a new record.
 */
#include "common/register/CmnRegFieldConf.h"

#include <QDataStream>
#include <cfloat>
#include <cmath>
#include <limits>

#include "common/register/CmnRegRecord.h"

namespace
{
const qint8 ConfTag = 39;
const qint8 ConfVersion = 2;

quint8 ReadUnsignedByte(QDataStream& stream)
{
    quint8 value = 0;
    stream >> value;
    return value;
}

int ReadSignedByte(QDataStream& stream)
{
    qint8 value = 0;
    stream >> value;
    return value;
}

int ReadInt16(QDataStream& stream)
{
    qint16 value = 0;
    stream >> value;
    return value;
}

QString ReadString(QDataStream& stream)
{
    QString value;
    stream >> value;
    return value;
}

double ReadDouble(QDataStream& stream)
{
    // Eight bytes whatever the stream's floating-point precision says.
    const QDataStream::FloatingPointPrecision precision = stream.floatingPointPrecision();
    stream.setFloatingPointPrecision(QDataStream::DoublePrecision);
    double value = 0;
    stream >> value;
    // Restoring the caller's precision keeps the caller's own later float or double reads as they
    // were before this call.
    stream.setFloatingPointPrecision(precision);
    return value;
}

// Mirrors ReadDouble, so Save and Load agree on 8 bytes for every double, including the float
// percentages.
void WriteDouble(QDataStream& stream, double value)
{
    const QDataStream::FloatingPointPrecision precision = stream.floatingPointPrecision();
    stream.setFloatingPointPrecision(QDataStream::DoublePrecision);
    stream << value;
    stream.setFloatingPointPrecision(precision);
}
} // namespace

// The range checks come before the cast because converting an out-of-range double to float is
// undefined. For example, 1e39 is above FLT_MAX (about 3.4e38) and gives +infinity, -1e39 gives
// -infinity, and NaN stays NaN; infinities take the same branches.
float CmnRegDoubleToFloat(double value)
{
    if (std::isnan(value))
        return std::numeric_limits<float>::quiet_NaN();
    if (value > double(FLT_MAX))
        return std::numeric_limits<float>::infinity();
    if (value < -double(FLT_MAX))
        return -std::numeric_limits<float>::infinity();
    return float(value);
}

CCmnRegFieldConf::CCmnRegFieldConf()
{
    SetDefaults();
}

CCmnRegFieldConf::CCmnRegFieldConf(int type, int options)
    : nType(ECmnRegFieldType(type))
    , nOptions(options)
{
    SetDefaults();
}

// Only ORs in the two percentage limit bits, so every option bit a constructor set survives. The
// resulting percentage range is 0 to 1.0 with two decimals.
void CCmnRegFieldConf::SetDefaults()
{
    nOptions |= RegFieldOpt_PercentageHasMinimum | RegFieldOpt_PercentageHasMaximum;
    strTextDefault.clear();
    nTextCase = CmnTextCase_None;
    nTextWidth = 15;
    strSharedLookupList.clear();
    strTrueLabel = QStringLiteral("Yes");
    strFalseLabel = QStringLiteral("No");
    strNotGivenLabel = QStringLiteral("Not Given");
    strChoiceDefault.clear();
    lstChoiceValues.clear();
    nEnumUserInterfaceStyle = CmnRegEnumUiStyle_Pulldown;
    strIntegerSuffix.clear();
    nIntegerMinimum = 0;
    nIntegerMaximum = 0;
    nIntegerDefault = 0;
    strNumberSuffix.clear();
    nNumberPrecision = 3;
    dNumberMinimum = 0;
    dNumberMaximum = 0;
    dNumberDefault = 0;
    nPercentagePrecision = 2;
    rPercentageMinimum = 0;
    rPercentageMaximum = 1.0f;
    rPercentageDefault = 0;
    dtDateDefault = CCmnDate();
    strMultilineDefault.clear();
    nMultilineCase = CmnTextCase_None;
    nMultilineWidth = 30;
    nMultilineLines = 3;
}

// Load reads exactly this order, so any change here needs the matching change there. The choice
// list goes out as a qint32 count followed by that many strings.
void CCmnRegFieldConf::Save(QDataStream& stream) const
{
    stream << ConfTag << ConfVersion << qint8(nType) << qint32(nOptions) << strTextDefault << qint8(nTextCase)
           << qint16(nTextWidth) << strSharedLookupList << strTrueLabel << strFalseLabel << strNotGivenLabel
           << qint32(lstChoiceValues.size());
    for (const QString& value : lstChoiceValues)
        stream << value;
    stream << strChoiceDefault << qint8(nEnumUserInterfaceStyle) << qint32(nIntegerMinimum) << qint32(nIntegerMaximum)
           << qint32(nIntegerDefault) << strIntegerSuffix;
    WriteDouble(stream, dNumberMinimum);
    WriteDouble(stream, dNumberMaximum);
    WriteDouble(stream, dNumberDefault);
    stream << strNumberSuffix << qint8(nNumberPrecision);
    WriteDouble(stream, double(rPercentageMinimum));
    WriteDouble(stream, double(rPercentageMaximum));
    WriteDouble(stream, double(rPercentageDefault));
    stream << qint8(nPercentagePrecision);
    // The date writes its own encoding at this point in the stream, and Load hands the same
    // position to CCmnDate::Load.
    dtDateDefault.Save(stream);
    stream << strMultilineDefault << qint8(nMultilineCase) << qint16(nMultilineWidth) << qint16(nMultilineLines);
}

bool CCmnRegFieldConf::Load(QDataStream& stream)
{
    qint8 tag = 0;
    stream >> tag;
    if (tag != ConfTag)
        return false;
    const int version = ReadUnsignedByte(stream);
    if (version > ConfVersion)
        return false;

    nType = ECmnRegFieldType(ReadUnsignedByte(stream));
    qint32 options = 0;
    stream >> options;
    nOptions = options;
    strTextDefault = ReadString(stream);
    nTextCase = ECmnTextCase(ReadUnsignedByte(stream));
    // Each version test below supplies the SetDefaults value when an older record lacks the
    // member; for example, a version-0 record gets text width 15 and the pulldown style.
    nTextWidth = version >= 1 ? ReadInt16(stream) : 15;
    strSharedLookupList = version >= 2 ? ReadString(stream) : QString();
    strTrueLabel = ReadString(stream);
    strFalseLabel = ReadString(stream);
    strNotGivenLabel = ReadString(stream);

    // Read the values while the stream supplies them; the count only limits.
    qint32 count = 0;
    stream >> count;
    lstChoiceValues.clear();
    qint32 i = 0;
    // Example: a count of 3 with the stream ending after two strings stops at i = 2, which is
    // below 3, so the stream is marked past end. A negative count reads nothing and sets no
    // status.
    for (; i < count && !stream.atEnd(); ++i)
        lstChoiceValues.append(ReadString(stream));
    if (i < count)
        stream.setStatus(QDataStream::ReadPastEnd); // the data ended inside the list

    strChoiceDefault = ReadString(stream);
    nEnumUserInterfaceStyle = version >= 1 ? ECmnRegEnumUiStyle(ReadUnsignedByte(stream)) : CmnRegEnumUiStyle_Pulldown;
    // Read straight into the qint32 members, matching the qint32 writes in Save.
    stream >> nIntegerMinimum >> nIntegerMaximum >> nIntegerDefault;
    strIntegerSuffix = ReadString(stream);
    dNumberMinimum = ReadDouble(stream);
    dNumberMaximum = ReadDouble(stream);
    dNumberDefault = ReadDouble(stream);
    strNumberSuffix = ReadString(stream);
    nNumberPrecision = ReadSignedByte(stream);
    // The percentages are stored as 8-byte doubles, so each one passes through CmnRegDoubleToFloat
    // before it lands in a float member.
    rPercentageMinimum = CmnRegDoubleToFloat(ReadDouble(stream));
    rPercentageMaximum = CmnRegDoubleToFloat(ReadDouble(stream));
    rPercentageDefault = CmnRegDoubleToFloat(ReadDouble(stream));
    nPercentagePrecision = ReadSignedByte(stream);
    // A failed date does not stop reading. The stream is marked corrupt, the remaining members are
    // still read, and Load can return true with a non-Ok stream status.
    if (!dtDateDefault.Load(stream))
        stream.setStatus(QDataStream::ReadCorruptData);
    // Version-0 records get the same multiline values that SetDefaults gives.
    if (version >= 1) {
        strMultilineDefault = ReadString(stream);
        nMultilineCase = ECmnTextCase(ReadUnsignedByte(stream));
        nMultilineWidth = ReadInt16(stream);
        nMultilineLines = ReadInt16(stream);
    } else {
        strMultilineDefault.clear();
        nMultilineCase = CmnTextCase_None;
        nMultilineWidth = 30;
        nMultilineLines = 3;
    }
    return true;
}

// Starts from a freshly constructed configuration, so nothing of the earlier state survives.
// Non-key fields leave the Select window, and so does every Multiline Text field, key or not.
void CCmnRegFieldConf::InitFromFieldSpec(const CCmnRegFieldSpec& spec)
{
    *this = CCmnRegFieldConf();
    if (!(spec.nFlags & CCmnRegFieldSpec::KeyField))
        SetOption(RegFieldOpt_IncludeInSelectWindow, false);
    // The first matching flag wins: Boolean|Date (0x60) gives Boolean, and a spec with no type
    // flag gives Text.
    if (spec.nFlags & CCmnRegFieldSpec::Boolean)
        nType = CmnRegFieldType_Boolean;
    else if (spec.nFlags & CCmnRegFieldSpec::Integer)
        nType = CmnRegFieldType_Integer;
    else if (spec.nFlags & CCmnRegFieldSpec::Date)
        nType = CmnRegFieldType_Date;
    else if (spec.nFlags & CCmnRegFieldSpec::Multiline)
        nType = CmnRegFieldType_MultilineText;
    else
        nType = CmnRegFieldType_Text;

    // The spec's width and line count replace the defaults (30 wide and 3 lines here, 15 wide for
    // Text) only when positive, so 0 keeps them.
    if (nType == CmnRegFieldType_MultilineText) {
        SetOption(RegFieldOpt_IncludeInSelectWindow, false);
        SetOption(RegFieldOpt_MultilineLabelAbove, true);
        SetOption(RegFieldOpt_FormatParagraphs, (spec.nFlags & CCmnRegFieldSpec::FormatParagraphs) != 0);
        if (spec.nMultilineWidth > 0)
            nMultilineWidth = spec.nMultilineWidth;
        if (spec.nMultilineLines > 0)
            nMultilineLines = spec.nMultilineLines;
    } else if (nType == CmnRegFieldType_Text) {
        SetOption(RegFieldOpt_PrivateLookupList, (spec.nFlags & CCmnRegFieldSpec::PrivateList) != 0);
        // Without the SharedList flag the list name stays empty and the option stays as
        // constructed. With it, the name is trimmed.
        if (spec.nFlags & CCmnRegFieldSpec::SharedList) {
            SetOption(RegFieldOpt_UsesSharedLookupList, true);
            strSharedLookupList = spec.strSharedLookupList.trimmed();
        }
        SetOption(RegFieldOpt_WordWrap, (spec.nFlags & CCmnRegFieldSpec::WordWrap) != 0);
        if (spec.nTextWidth > 0)
            nTextWidth = spec.nTextWidth;
    }
}

// Every other type puts the label beside the control.
bool CCmnRegFieldConf::LabelAbove() const
{
    switch (nType) {
    case CmnRegFieldType_Text:
        return HasOption(RegFieldOpt_TextLabelAbove);
    case CmnRegFieldType_Choice:
        return HasOption(RegFieldOpt_ChoiceLabelAbove);
    case CmnRegFieldType_MultilineText:
        return HasOption(RegFieldOpt_MultilineLabelAbove);
    default:
        return false;
    }
}

int CCmnRegFieldConf::EditRowSpan(bool editable) const
{
    // A read-only control always takes one row, as do Pulldown choices and every type not tested
    // below.
    if (!editable)
        return 1;
    if (nType == CmnRegFieldType_MultilineText)
        return int(qMax(1, nMultilineLines) * 0.8 + 0.3);
    if (nType == CmnRegFieldType_Choice) {
        const int values = lstChoiceValues.size();
        switch (nEnumUserInterfaceStyle) {
        // One column adds a row unless Required: 4 values take 5 rows. Two columns round up (5
        // values give 3 rows), and three columns likewise (5 values give 2 rows).
        case CmnRegEnumUiStyle_Radio1Column:
            return values + (HasOption(RegFieldOpt_Required) ? 0 : 1);
        case CmnRegEnumUiStyle_Radio2Columns:
            return (values + 1) / 2;
        case CmnRegEnumUiStyle_Radio3Columns:
            return (values + 2) / 3;
        case CmnRegEnumUiStyle_Pulldown:
            break;
        }
    }
    return 1;
}

// Writes nothing for a null record or without HasDefault. A Boolean stores true only when
// DefaultTrue is set and false otherwise. The percentage goes in as the float member under
// CmnDataType_Float.
void CCmnRegFieldConf::ApplyDefault(CCmnRegRecord* record, int fieldId) const
{
    if (!record || !HasOption(RegFieldOpt_HasDefault))
        return;
    switch (nType) {
    case CmnRegFieldType_Text:
        record->SetValue(fieldId, CmnDataType_String, strTextDefault);
        break;
    case CmnRegFieldType_Boolean:
        record->SetValue(fieldId, CmnDataType_Boolean, HasOption(RegFieldOpt_DefaultTrue));
        break;
    case CmnRegFieldType_Choice:
        record->SetValue(fieldId, CmnDataType_String, strChoiceDefault);
        break;
    case CmnRegFieldType_Integer:
        record->SetValue(fieldId, CmnDataType_Integer, int(nIntegerDefault));
        break;
    case CmnRegFieldType_Number:
        record->SetValue(fieldId, CmnDataType_Number, dNumberDefault);
        break;
    case CmnRegFieldType_Percentage:
        record->SetValue(fieldId, CmnDataType_Float, rPercentageDefault);
        break;
    case CmnRegFieldType_Date:
        record->SetValue(fieldId, CmnDataType_Date, QVariant::fromValue(dtDateDefault));
        break;
    case CmnRegFieldType_MultilineText:
        record->SetValue(fieldId, CmnDataType_String, strMultilineDefault);
        break;
    }
}

// Compares every member, including those the field's type never uses, so two Text fields differing
// only in an integer default are unequal. Floating members compare exactly.
bool CCmnRegFieldConf::operator==(const CCmnRegFieldConf& other) const
{
    return nType == other.nType && nOptions == other.nOptions && strTextDefault == other.strTextDefault
        && nTextCase == other.nTextCase && nTextWidth == other.nTextWidth
        && strSharedLookupList == other.strSharedLookupList && strTrueLabel == other.strTrueLabel
        && strFalseLabel == other.strFalseLabel && strNotGivenLabel == other.strNotGivenLabel
        && strChoiceDefault == other.strChoiceDefault && lstChoiceValues == other.lstChoiceValues
        && nEnumUserInterfaceStyle == other.nEnumUserInterfaceStyle && strIntegerSuffix == other.strIntegerSuffix
        && nIntegerMinimum == other.nIntegerMinimum && nIntegerMaximum == other.nIntegerMaximum
        && nIntegerDefault == other.nIntegerDefault && strNumberSuffix == other.strNumberSuffix
        && nNumberPrecision == other.nNumberPrecision && dNumberMinimum == other.dNumberMinimum
        && dNumberMaximum == other.dNumberMaximum && dNumberDefault == other.dNumberDefault
        && nPercentagePrecision == other.nPercentagePrecision && rPercentageMinimum == other.rPercentageMinimum
        && rPercentageMaximum == other.rPercentageMaximum && rPercentageDefault == other.rPercentageDefault
        && dtDateDefault == other.dtDateDefault && strMultilineDefault == other.strMultilineDefault
        && nMultilineCase == other.nMultilineCase && nMultilineWidth == other.nMultilineWidth
        && nMultilineLines == other.nMultilineLines;
}

QDataStream& operator<<(QDataStream& stream, const CCmnRegFieldConf& conf)
{
    conf.Save(stream);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, CCmnRegFieldConf& conf)
{
    // Only a refused tag or version turns into ReadCorruptData here; a record that merely ran
    // short keeps the status its own reads set.
    if (!conf.Load(stream))
        stream.setStatus(QDataStream::ReadCorruptData);
    return stream;
}
