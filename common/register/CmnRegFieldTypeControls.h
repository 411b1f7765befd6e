#pragma once

#include <QList>
#include <QString>

#include "common/register/CmnRegFieldType.h"

class CCmnComboBox;
class CCmnDataExchange;
class QComboBox;
class QWidget;

// Combo boxes of field types and of Choice editing styles. Every item carries its
// value as item data, so that a combo of a subset of the values still reports the
// right value.

// One item per type of the list (all eight in order without a list): prefix + the
// type's text, the type as item data; at most 20 visible items.
CCmnComboBox* CmnMakeRegFieldTypeComboBox(const QList<int>* types = nullptr, const QString& prefix = QString(),
                                          QWidget* parent = nullptr);
// The current item's type, clamped to 0..7; 0 when no item is current.
ECmnRegFieldType CmnRegFieldTypeComboBoxValue(QComboBox* combo);
// Makes the item at that index current; an index outside the items does nothing.
void CmnSetRegFieldTypeComboBoxIndex(QComboBox* combo, int index);
// Moves the type by item data; the value changes only when the exchange succeeds.
bool CmnDxRegFieldTypeComboBox(CCmnDataExchange& context, ECmnRegFieldType& value, QComboBox* combo,
                               const QString& label = QString());

CCmnComboBox* CmnMakeRegEnumUiStyleComboBox(const QList<int>* styles = nullptr, const QString& prefix = QString(),
                                            QWidget* parent = nullptr);
// Clamped to 0..3.
ECmnRegEnumUiStyle CmnRegEnumUiStyleComboBoxValue(QComboBox* combo);
void CmnSetRegEnumUiStyleComboBoxIndex(QComboBox* combo, int index);
bool CmnDxRegEnumUiStyleComboBox(CCmnDataExchange& context, ECmnRegEnumUiStyle& value, QComboBox* combo,
                                 const QString& label = QString());
