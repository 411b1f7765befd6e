/*
 * Builds combo boxes for the small enumerations the settings dialogs edit, and reads, sets and
 * exchanges what they show. The enumeration families go through MakeCombo into the shared
 * enum-combo helpers, which take an optional subset of values, a prefix and a text function. Brush
 * and pen styles are filled directly with every index from 0 to count-1. Getters turn the current
 * item's data back into a value, index setters take an item position rather than a value, and the
 * Dx functions pass the value through the data exchange context. Line endings and text encodings
 * carry string keys, with "LOCALE" standing for the locale's choice.
 */
#include "common/widgets/CmnEnumComboBoxes.h"

#include <QCoreApplication>
#include <QTextCodec>

#include "common/text/CmnTextEncoding.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnComboBoxHelpers.h"
#include "common/widgets/CmnDx.h"
#include "common/widgets/CmnLength.h"

namespace
{
// Adapts a typed text function to the int-based helper: the lambda casts each stored int back to E
// before asking for its text. count is the full range the helper uses when values is null, so it
// has to match the enumeration, for example 9 for picture positions.
template <typename E>
CCmnComboBox* MakeCombo(const QList<E>* values, int count, const QString& prefix, QWidget* parent,
                        QString (*text)(E))
{
    return CmnMakeEnumComboBox(CmnEnumComboValues(values, count), prefix, parent,
                               [text](int value) { return text(E(value)); });
}

// Returns the current item's data as an int. A null combo or no current item (index -1) gives 0,
// which is also the value of the first style, so a caller cannot tell the two cases apart.
int CurrentData(QComboBox* combo)
{
    if (!combo || combo->currentIndex() < 0)
        return 0;
    return combo->currentData(Qt::UserRole).toInt();
}

// Two named wrappers give the measurement-unit factory plain function pointers for the long and
// short forms, because MakeCombo takes a QString (*)(E) and cannot take a bound flag.
QString MeasurementUnitLongText(ECmnMeasurementUnit unit)
{
    return CmnMeasurementUnitText(unit, false);
}

QString MeasurementUnitShortText(ECmnMeasurementUnit unit)
{
    return CmnMeasurementUnitText(unit, true);
}

// Items are inserted in order with their own index as data, so in these combos an item's index and
// its data are always equal. Setting the visible count to count shows the whole list without
// scrolling.
CCmnComboBox* MakeStyleCombo(int count, QWidget* parent, QString (*text)(int))
{
    auto* combo = new CCmnComboBox(parent);
    combo->setMaxVisibleItems(count);
    for (int style = 0; style < count; ++style)
        combo->insertItem(combo->count(), QIcon(), text(style), style);
    return combo;
}
}

// ---- Picture position ----------------------------------------------------------

CCmnComboBox* CmnMakePicturePositionComboBox(const QList<ECmnPicturePosition>* values, const QString& prefix,
                                             QWidget* parent)
{
    return MakeCombo(values, 9, prefix, parent, &CmnPicturePositionText);
}

ECmnPicturePosition CmnPicturePositionComboBoxValue(QComboBox* combo)
{
    // 8 is CmnPicturePosition_BottomLeft, the highest enumerator, and it is passed to the helper
    // as the top of the range.
    return ECmnPicturePosition(CmnEnumComboBoxValue(combo, 8));
}

void CmnSetPicturePositionComboBoxIndex(QComboBox* combo, int index)
{
    CmnSetEnumComboBoxIndex(combo, index);
}

bool CmnDxPicturePositionComboBox(CCmnDataExchange& context, ECmnPicturePosition& value, QComboBox* combo,
                                  const QString& label)
{
    return CmnDxEnumComboBox(context, value, combo, label);
}

// ---- Text case --------------------------------------------------------------------

CCmnComboBox* CmnMakeTextCaseComboBox(const QList<ECmnTextCase>* values, const QString& prefix, QWidget* parent)
{
    // Five text cases are offered when no list is given; the getter below passes 4, the last of
    // them.
    return MakeCombo(values, 5, prefix, parent, &CmnTextCaseText);
}

ECmnTextCase CmnTextCaseComboBoxValue(QComboBox* combo)
{
    return ECmnTextCase(CmnEnumComboBoxValue(combo, 4));
}

void CmnSetTextCaseComboBoxIndex(QComboBox* combo, int index)
{
    CmnSetEnumComboBoxIndex(combo, index);
}

bool CmnDxTextCaseComboBox(CCmnDataExchange& context, ECmnTextCase& value, QComboBox* combo, const QString& label)
{
    return CmnDxEnumComboBox(context, value, combo, label);
}

// ---- Measurement unit ----------------------------------------------------------------

CCmnComboBox* CmnMakeMeasurementUnitComboBox(const QList<ECmnMeasurementUnit>* values, bool fShort,
                                             const QString& prefix, QWidget* parent)
{
    // fShort only chooses the label form. Both forms store the same unit values, so the getter and
    // the Dx function behave the same for either.
    return MakeCombo(values, 3, prefix, parent, fShort ? &MeasurementUnitShortText : &MeasurementUnitLongText);
}

ECmnMeasurementUnit CmnMeasurementUnitComboBoxValue(QComboBox* combo)
{
    return ECmnMeasurementUnit(CmnEnumComboBoxValue(combo, 2));
}

void CmnSetMeasurementUnitComboBoxIndex(QComboBox* combo, int index)
{
    CmnSetEnumComboBoxIndex(combo, index);
}

bool CmnDxMeasurementUnitComboBox(CCmnDataExchange& context, ECmnMeasurementUnit& value, QComboBox* combo,
                                  const QString& label)
{
    return CmnDxEnumComboBox(context, value, combo, label);
}

// ---- Brush and pen styles -----------------------------------------------------------

CCmnComboBox* CmnMakeBrushStyleComboBox(QWidget* parent)
{
    // Fifteen items, Qt::BrushStyle 0 to 14. The getter returns the raw data without clamping it.
    return MakeStyleCombo(15, parent, &CmnBrushStyleText);
}

int CmnBrushStyleComboBoxValue(QComboBox* combo)
{
    return CurrentData(combo);
}

void CmnSetBrushStyleComboBoxIndex(QComboBox* combo, int index)
{
    CmnSetEnumComboBoxIndex(combo, index);
}

bool CmnDxBrushStyleComboBox(CCmnDataExchange& context, int& style, QComboBox* combo, const QString& label)
{
    // Exchanges the int through the current item's data (CmnDx_ItemData) rather than its index, so
    // the stored style is the enumeration value.
    return CmnDxComboBox(context, style, combo, CmnDx_ItemData, label);
}

CCmnComboBox* CmnMakePenStyleComboBox(QWidget* parent)
{
    // Six items, Qt::PenStyle 0 to 5.
    return MakeStyleCombo(6, parent, &CmnPenStyleText);
}

int CmnPenStyleComboBoxValue(QComboBox* combo)
{
    return CurrentData(combo);
}

void CmnSetPenStyleComboBoxIndex(QComboBox* combo, int index)
{
    CmnSetEnumComboBoxIndex(combo, index);
}

bool CmnDxPenStyleComboBox(CCmnDataExchange& context, int& style, QComboBox* combo, const QString& label)
{
    return CmnDxComboBox(context, style, combo, CmnDx_ItemData, label);
}

// ---- Data type ------------------------------------------------------------------------

CCmnComboBox* CmnMakeDataTypeComboBox(const QList<ECmnDataType>* values, const QString& prefix, QWidget* parent)
{
    return MakeCombo(values, 11, prefix, parent, &CmnDataTypeText);
}

ECmnDataType CmnDataTypeComboBoxValue(QComboBox* combo)
{
    return ECmnDataType(CmnEnumComboBoxValue(combo, 10));
}

void CmnSetDataTypeComboBoxIndex(QComboBox* combo, int index)
{
    CmnSetEnumComboBoxIndex(combo, index);
}

bool CmnDxDataTypeComboBox(CCmnDataExchange& context, ECmnDataType& value, QComboBox* combo, const QString& label)
{
    return CmnDxEnumComboBox(context, value, combo, label);
}

// ---- Line endings and text encodings ---------------------------------------------------

CCmnComboBox* CmnMakeLineEndingComboBox(QWidget* parent)
{
    auto* combo = new CCmnComboBox(parent);
    // Each text is marked for extraction with QT_TRANSLATE_NOOP and translated at insertion under
    // the same context. The data keys stay untranslated, so a stored setting does not depend on
    // the interface language.
    const struct
    {
        const char* text;
        const char* data;
    } items[] = {{QT_TRANSLATE_NOOP("CmnEnumComboBoxes", "Linefeed (LF)"), "LF"},
                 {QT_TRANSLATE_NOOP("CmnEnumComboBoxes", "Carriage Return (CR)"), "CR"},
                 {QT_TRANSLATE_NOOP("CmnEnumComboBoxes", "Carriage Return, Linefeed (CR+LF)"), "CRLF"},
                 {QT_TRANSLATE_NOOP("CmnEnumComboBoxes", "Default"), "LOCALE"}};
    for (const auto& item : items)
        combo->insertItem(combo->count(), QIcon(), QCoreApplication::translate("CmnEnumComboBoxes", item.text),
                          QString::fromLatin1(item.data));
    return combo;
}

// Sorts names into three groups by their upper-cased prefix, sorts each group case-sensitively and
// joins the groups. For example, {"windows-1252", "ISO-8859-1", "utf-16le", "UTF-8"} gives UTF-8,
// utf-16le, ISO-8859-1, windows-1252, because uppercase 'U' sorts before lowercase 'u'. Duplicate
// names are kept.
QList<QPair<QString, QString>> CmnTextEncodingItems(const QStringList& codecNames, const QString& localeName)
{
    QStringList unicode;
    QStringList iso;
    QStringList others;
    for (const QString& name : codecNames)
    {
        const QString upper = name.toUpper();
        if (upper.startsWith(QStringLiteral("UTF-8")) || upper.startsWith(QStringLiteral("UTF-16")))
            unicode.append(name);
        else if (upper.startsWith(QStringLiteral("ISO-")))
            iso.append(name);
        else
            others.append(name);
    }
    unicode.sort(Qt::CaseSensitive);
    iso.sort(Qt::CaseSensitive);
    others.sort(Qt::CaseSensitive);
    QList<QPair<QString, QString>> items;
    for (const QString& name : unicode + iso + others)
        items.append({name, name == localeName ? QStringLiteral("LOCALE") : name});
    return items;
}

CCmnComboBox* CmnMakeTextEncodingComboBox(QWidget* parent)
{
    QStringList names;
    for (int mib : QTextCodec::availableMibs())
    {
        // codecForMib may return null for a listed MIB, and such entries are skipped.
        if (QTextCodec* codec = QTextCodec::codecForMib(mib))
        {
            const QByteArray name = codec->name();
            // Keeps only the bytes before the first zero byte, if there is one, and reads them as
            // Latin-1.
            const int zero = name.indexOf('\0');
            names.append(QString::fromLatin1(zero >= 0 ? name.left(zero) : name));
        }
    }
    auto* combo = new CCmnComboBox(parent);
    // The locale's codec is recognised by the name that CmnResolveEncodingName returns for
    // "LOCALE".
    for (const auto& item : CmnTextEncodingItems(names, CmnResolveEncodingName(QStringLiteral("LOCALE"))))
        combo->insertItem(combo->count(), QIcon(), item.first, item.second);
    return combo;
}
