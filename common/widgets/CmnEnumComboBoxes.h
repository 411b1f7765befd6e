#pragma once

#include <QList>
#include <QString>

#include "common/widgets/CmnDataType.h"
#include "common/widgets/CmnEnumTexts.h"
#include "common/widgets/CmnMetricLength.h"
#include "common/widgets/CmnTextCase.h"

class CCmnComboBox;
class CCmnDataExchange;
class QComboBox;
class QWidget;

// Ready-made combo boxes for the small enumerations of the settings dialogs.
// Every item carries its value as item data, so that a combo built from a subset
// of the values still reports the right value. Per enumeration: a factory (all
// values without a list; the prefix goes before each text), a clamped value
// getter (0 when nothing is current), an index setter (an item index, not a
// value; out of range does nothing) and a data exchange by item data.

CCmnComboBox* CmnMakePicturePositionComboBox(const QList<ECmnPicturePosition>* values = nullptr,
                                             const QString& prefix = QString(), QWidget* parent = nullptr);
ECmnPicturePosition CmnPicturePositionComboBoxValue(QComboBox* combo);
void CmnSetPicturePositionComboBoxIndex(QComboBox* combo, int index);
bool CmnDxPicturePositionComboBox(CCmnDataExchange& context, ECmnPicturePosition& value, QComboBox* combo,
                                  const QString& label = QString());

CCmnComboBox* CmnMakeTextCaseComboBox(const QList<ECmnTextCase>* values = nullptr, const QString& prefix = QString(),
                                      QWidget* parent = nullptr);
ECmnTextCase CmnTextCaseComboBoxValue(QComboBox* combo);
void CmnSetTextCaseComboBoxIndex(QComboBox* combo, int index);
bool CmnDxTextCaseComboBox(CCmnDataExchange& context, ECmnTextCase& value, QComboBox* combo,
                           const QString& label = QString());

CCmnComboBox* CmnMakeMeasurementUnitComboBox(const QList<ECmnMeasurementUnit>* values = nullptr,
                                             bool fShort = false, const QString& prefix = QString(),
                                             QWidget* parent = nullptr);
ECmnMeasurementUnit CmnMeasurementUnitComboBoxValue(QComboBox* combo);
void CmnSetMeasurementUnitComboBoxIndex(QComboBox* combo, int index);
bool CmnDxMeasurementUnitComboBox(CCmnDataExchange& context, ECmnMeasurementUnit& value, QComboBox* combo,
                                  const QString& label = QString());

// Qt::BrushStyle 0..14 (values not clamped).
CCmnComboBox* CmnMakeBrushStyleComboBox(QWidget* parent = nullptr);
int CmnBrushStyleComboBoxValue(QComboBox* combo);
void CmnSetBrushStyleComboBoxIndex(QComboBox* combo, int index);
bool CmnDxBrushStyleComboBox(CCmnDataExchange& context, int& style, QComboBox* combo,
                             const QString& label = QString());

// Qt::PenStyle 0..5 (values not clamped).
CCmnComboBox* CmnMakePenStyleComboBox(QWidget* parent = nullptr);
int CmnPenStyleComboBoxValue(QComboBox* combo);
void CmnSetPenStyleComboBoxIndex(QComboBox* combo, int index);
bool CmnDxPenStyleComboBox(CCmnDataExchange& context, int& style, QComboBox* combo,
                           const QString& label = QString());

// Without a list eleven items, values 0 to 10 (the last showing "??").
CCmnComboBox* CmnMakeDataTypeComboBox(const QList<ECmnDataType>* values = nullptr, const QString& prefix = QString(),
                                      QWidget* parent = nullptr);
ECmnDataType CmnDataTypeComboBoxValue(QComboBox* combo);
void CmnSetDataTypeComboBoxIndex(QComboBox* combo, int index);
bool CmnDxDataTypeComboBox(CCmnDataExchange& context, ECmnDataType& value, QComboBox* combo,
                           const QString& label = QString());

// "Linefeed (LF)", "Carriage Return (CR)", "Carriage Return, Linefeed (CR+LF)",
// "Default", carrying "LF", "CR", "CRLF" and "LOCALE".
CCmnComboBox* CmnMakeLineEndingComboBox(QWidget* parent = nullptr);
// The toolkit's text encodings: UTF-8 and UTF-16 first, then the ISO ones, then
// the rest, each group sorted; the locale's codec carries "LOCALE".
CCmnComboBox* CmnMakeTextEncodingComboBox(QWidget* parent = nullptr);
// The same order for a list of codec names, with the locale codec's name.
QList<QPair<QString, QString>> CmnTextEncodingItems(const QStringList& codecNames, const QString& localeName);
