#pragma once

#include <QString>
#include <QStringList>

#include "common/dates/CmnDate.h"
#include "common/register/CmnRegFieldType.h"
#include "common/widgets/CmnTextCase.h"

class QDataStream;
class QVariant;
class CCmnExportTableColumn;
class CCmnExportTableValue;
class CCmnDataExchange;
struct CCmnRegFieldEditCtrls;
class CCmnRegFieldMetadata;
class CCmnRegFieldRendition;
class CCmnRegMetadata;
class QWidget;
class CCmnRegRecord;

// The option bits of a field configuration.
enum ECmnRegFieldOption : int
{
    RegFieldOpt_Required = 0x1, // a Boolean then has no not-given state
    RegFieldOpt_HasDefault = 0x2, // new records receive the current type's default
    RegFieldOpt_PrivateLookupList = 0x4, // Text: offers the values already used in this field
    RegFieldOpt_WordWrap = 0x8, // Text: without it spaces are unbreakable in HTML
    RegFieldOpt_DefaultTrue = 0x10,
    RegFieldOpt_DefaultFalse = 0x20,
    RegFieldOpt_DefaultNotGiven = 0x40,
    RegFieldOpt_UseRadioButtons = 0x80, // Boolean
    RegFieldOpt_IncludeInSelectWindow = 0x100, // key field of the Select window
    RegFieldOpt_EditableValues = 0x200, // Choice
    RegFieldOpt_IntegerHasMinimum = 0x400,
    RegFieldOpt_IntegerHasMaximum = 0x800,
    RegFieldOpt_IntegerHasDefault = 0x1000,
    RegFieldOpt_IntegerUseSpinBox = 0x2000,
    RegFieldOpt_NumberHasMinimum = 0x4000,
    RegFieldOpt_NumberHasMaximum = 0x8000,
    RegFieldOpt_NumberHasDefault = 0x10000,
    RegFieldOpt_NumberUseSpinBox = 0x20000,
    RegFieldOpt_PercentageHasMinimum = 0x40000,
    RegFieldOpt_PercentageHasMaximum = 0x80000,
    RegFieldOpt_PercentageHasDefault = 0x100000,
    RegFieldOpt_PercentageUseSpinBox = 0x200000,
    RegFieldOpt_TextLabelAbove = 0x400000,
    RegFieldOpt_ChoiceLabelAbove = 0x800000,
    RegFieldOpt_MultilineLabelAbove = 0x1000000,
    RegFieldOpt_FormatParagraphs = 0x2000000, // Multiline Text
    RegFieldOpt_UsesSharedLookupList = 0x4000000, // Text
};

// A field description from which a configuration is built (the optional-field
// catalogue of new data files and the import of older files fill it).
struct CCmnRegFieldSpec
{
    enum Flag
    {
        Multiline = 0x01,
        KeyField = 0x02,
        PrivateList = 0x04,
        SharedList = 0x08,
        WordWrap = 0x10,
        Date = 0x20,
        Boolean = 0x40,
        Integer = 0x80,
        FormatParagraphs = 0x100,
    };

    QString strName;
    int nFlags = 0;
    int nMultilineWidth = 0;
    int nMultilineLines = 0;
    QString strSharedLookupList;
    int nTextWidth = 0;
};

// The configuration of one field: its type and everything that decides how a value
// of the field is defaulted, edited, validated, shown and exported. A plain value.
//
// Stored as record tag 39, version 2 (versions 0 to 2 are read). The stream order
// differs from the member order; the percentage values, floats in memory, are
// written as 8-byte doubles.
class CCmnRegFieldConf
{
public:
    // The option word of a new configuration, before SetDefaults adds the two
    // percentage limit bits.
    static constexpr int ConstructedOptions = RegFieldOpt_PrivateLookupList | RegFieldOpt_WordWrap
        | RegFieldOpt_IncludeInSelectWindow | RegFieldOpt_FormatParagraphs;

    // Type Text, option word 0x0200010C, then SetDefaults (0x020C010C in all).
    CCmnRegFieldConf();
    // The given type and option word, then SetDefaults.
    CCmnRegFieldConf(int type, int options);

    // Every member but the type and the option word back to its default; the option
    // word gains the percentage minimum and maximum bits.
    void SetDefaults();

    void Save(QDataStream& stream) const;
    // False for a tag other than 39 or a version above 2, before anything else is
    // read. A date default that fails to read marks the stream corrupt and reading
    // goes on; a stream that runs dry leaves the rest as the stream yields it.
    bool Load(QDataStream& stream);

    void InitFromFieldSpec(const CCmnRegFieldSpec& spec);

    // Whether the edit control's label goes above it (Text, Choice, Multiline Text).
    bool LabelAbove() const;
    // Grid rows the edit control takes in a record form.
    int EditRowSpan(bool editable) const;

    bool HasOption(int option) const { return (nOptions & option) != 0; }
    void SetOption(int option, bool on) { nOptions = on ? (nOptions | option) : (nOptions & ~option); }

    // Stores the field's default value in the record when the option word asks for
    // one (option 0x2); otherwise does nothing.
    void ApplyDefault(CCmnRegRecord* record, int fieldId) const;

    // Fills the asked forms (1 text, 2 HTML, 4 HTML lines, or any sum) of the
    // rendition of a stored value; an invalid value (no value) leaves it empty.
    void RenderValue(CCmnRegFieldRendition& out, const QVariant& value, int forms) const;
    // The export text and display text of a stored value; two empty texts for none.
    CCmnExportTableValue ValueToExportText(const QVariant& value, const CCmnExportTableColumn& column) const;
    // The export column of the field: its kind by type, decimals -1, the default
    // date-entry pattern.
    CCmnExportTableColumn ExportColumn() const;

    // ---- Edit controls of a record window (defined with the field editors of the
    // field configuration library, which link the widget toolkit) ----
    // The widgets of the field. Not editable: a read-only elided label. The register's
    // metadata supplies the shared drop-down lists and the field's own entry its
    // private list; both may be null. The widgets get the parent when one is given;
    // a layout in the result (radio buttons) has none until it is placed.
    CCmnRegFieldEditCtrls CreateEditCtrls(bool editable, const QString& label, const QString& helpKey,
                                          const CCmnRegMetadata* metadata, const CCmnRegFieldMetadata* ownMetadata,
                                          QWidget* parent = nullptr) const;
    // Moves the stored value (an invalid variant: no value) into the widgets or back.
    // On save an invalid result means "no value"; on a refusal the value is unchanged,
    // the widget focused and the warning shown through the context, and the result is
    // false.
    bool DataExchange(CCmnDataExchange& context, QVariant& value, CCmnRegFieldEditCtrls& ctrls) const;
    // Shows a rendered value in the read-only widgets: the plain text in the elided
    // label, the HTML (else the plain text) in the HTML label.
    static void ShowRendition(const CCmnRegFieldRendition& rendition, CCmnRegFieldEditCtrls& ctrls);

    bool operator==(const CCmnRegFieldConf& other) const;
    bool operator!=(const CCmnRegFieldConf& other) const { return !(*this == other); }

    ECmnRegFieldType nType = CmnRegFieldType_Text;
    int nOptions = ConstructedOptions;
    QString strTextDefault;
    ECmnTextCase nTextCase = CmnTextCase_None;
    int nTextWidth = 15;
    QString strSharedLookupList;
    QString strTrueLabel;
    QString strFalseLabel;
    QString strNotGivenLabel;
    QString strChoiceDefault;
    QStringList lstChoiceValues;
    ECmnRegEnumUiStyle nEnumUserInterfaceStyle = CmnRegEnumUiStyle_Pulldown;
    QString strIntegerSuffix;
    qint32 nIntegerMinimum = 0;
    qint32 nIntegerMaximum = 0;
    qint32 nIntegerDefault = 0;
    QString strNumberSuffix;
    int nNumberPrecision = 3;
    double dNumberMinimum = 0;
    double dNumberMaximum = 0;
    double dNumberDefault = 0;
    int nPercentagePrecision = 2;
    float rPercentageMinimum = 0;
    float rPercentageMaximum = 1.0f;
    float rPercentageDefault = 0;
    CCmnDate dtDateDefault;
    QString strMultilineDefault;
    ECmnTextCase nMultilineCase = CmnTextCase_None;
    int nMultilineWidth = 30;
    int nMultilineLines = 3;
};

QDataStream& operator<<(QDataStream& stream, const CCmnRegFieldConf& conf);
// Marks the stream ReadCorruptData when the configuration is refused.
QDataStream& operator>>(QDataStream& stream, CCmnRegFieldConf& conf);

// Helpers of the stored records of the register: a double read back into a float
// without undefined behaviour (out-of-range values become infinities, as the
// hardware conversion gives).
float CmnRegDoubleToFloat(double value);
