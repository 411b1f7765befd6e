#pragma once

#include <QList>
#include <QString>

class CCmnComboBox;
class CCmnDataExchange;
class QComboBox;
class QWidget;

// Combo boxes for the role and the type of an import column. A factory lists the
// given values in list order (without a list: every role 1 to 15, every type 1 to 4),
// skips values without a name, puts the prefix before each name and the value in the
// item data, and shows at most 20 items at a time. The getter reads the current
// item's value held inside the roles (types), so that no item and stray data still
// give a value the import knows; the index setter takes an item index and ignores one
// the box does not have; the data exchange moves the value by item data and writes
// it back only when the exchange succeeds.

CCmnComboBox* BioImportColRoleMakeComboBox(const QList<int>* roles, const QString& prefix, QWidget* parent);
int BioImportColRoleFromComboBox(QComboBox* combo);
void BioImportColRoleSelectComboBoxIndex(QComboBox* combo, int index);
bool BioImportColRoleDxComboBox(CCmnDataExchange& context, int& value, QComboBox* combo,
                                const QString& label = QString());

CCmnComboBox* BioImportColTypeMakeComboBox(const QList<int>* types, const QString& prefix, QWidget* parent);
int BioImportColTypeFromComboBox(QComboBox* combo);
void BioImportColTypeSelectComboBoxIndex(QComboBox* combo, int index);
bool BioImportColTypeDxComboBox(CCmnDataExchange& context, int& value, QComboBox* combo,
                                const QString& label = QString());
