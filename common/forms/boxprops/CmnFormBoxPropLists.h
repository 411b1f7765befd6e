#pragma once

#include <QList>
#include <QString>

class CCmnComboBox;
class CCmnDataExchange;
class QComboBox;
class QWidget;

// The small choice lists of the box-property editors: corner roundness, the two
// text alignments, photo mode and photo alignment. Each value is an int stored
// in a box property; every combo item carries its value as item data. Per list:
// the text of a value ("??" outside the list), a factory (all values in
// ascending order without a list; the prefix goes before each text), the current
// value (0 when nothing is current, held inside the list's range), an index
// setter (an item index; out of range does nothing) and a data exchange by item
// data (a value no item carries loads as the first item).

// 0 "Square Corners", 1 "Rounded Corners (Small)", 2 "(Medium)", 3 "(Large)".
QString CmnBorderRoundnessText(int value);
CCmnComboBox* CmnMakeBorderRoundnessComboBox(const QList<int>* values = nullptr, const QString& prefix = QString(),
                                             QWidget* parent = nullptr);
int CmnBorderRoundnessComboBoxValue(QComboBox* combo);
void CmnSetBorderRoundnessComboBoxIndex(QComboBox* combo, int index);
bool CmnDxBorderRoundnessComboBox(CCmnDataExchange& context, int& value, QComboBox* combo,
                                  const QString& label = QString());

// 0 "Centered", 1 "Left": there is no right alignment.
QString CmnTextAlignHorzText(int value);
CCmnComboBox* CmnMakeTextAlignHorzComboBox(const QList<int>* values = nullptr, const QString& prefix = QString(),
                                           QWidget* parent = nullptr);
int CmnTextAlignHorzComboBoxValue(QComboBox* combo);
void CmnSetTextAlignHorzComboBoxIndex(QComboBox* combo, int index);
bool CmnDxTextAlignHorzComboBox(CCmnDataExchange& context, int& value, QComboBox* combo,
                                const QString& label = QString());

// 0 "Middle", 1 "Top", 2 "Bottom".
QString CmnTextAlignVertText(int value);
CCmnComboBox* CmnMakeTextAlignVertComboBox(const QList<int>* values = nullptr, const QString& prefix = QString(),
                                           QWidget* parent = nullptr);
int CmnTextAlignVertComboBoxValue(QComboBox* combo);
void CmnSetTextAlignVertComboBoxIndex(QComboBox* combo, int index);
bool CmnDxTextAlignVertComboBox(CCmnDataExchange& context, int& value, QComboBox* combo,
                                const QString& label = QString());

// 0 "No Photo", 1 "Normal Photo", 2 "Stretch Photo", 3 "Bleed Photo".
QString CmnPicposModeText(int value);
CCmnComboBox* CmnMakePicposModeComboBox(const QList<int>* values = nullptr, const QString& prefix = QString(),
                                        QWidget* parent = nullptr);
int CmnPicposModeComboBoxValue(QComboBox* combo);
void CmnSetPicposModeComboBoxIndex(QComboBox* combo, int index);
bool CmnDxPicposModeComboBox(CCmnDataExchange& context, int& value, QComboBox* combo, const QString& label = QString());

// 0 "Center Photo" or "Centre Photo" by the user's spelling, 1 "Photo To Left",
// 2 "Photo To Right", 3 "Photo At Top", 4 "Photo At Bottom".
QString CmnPicposAlignText(int value);
CCmnComboBox* CmnMakePicposAlignComboBox(const QList<int>* values = nullptr, const QString& prefix = QString(),
                                         QWidget* parent = nullptr);
int CmnPicposAlignComboBoxValue(QComboBox* combo);
void CmnSetPicposAlignComboBoxIndex(QComboBox* combo, int index);
bool CmnDxPicposAlignComboBox(CCmnDataExchange& context, int& value, QComboBox* combo,
                              const QString& label = QString());
