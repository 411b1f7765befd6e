#pragma once

#include <QSharedPointer>
#include <QString>

#include "common/widgets/CmnTab.h"

class CCmnReg;
class CCmnRegFieldsSettings;

// The captions of the five field-settings tabs, in the order the document settings
// dialog shows them. The layout tabs quote three of them in their explanations, so
// they are defined here once.
QString CmnRegUserFieldsTabCaption();       // "User Fields"
QString CmnRegSystemFieldsTabCaption();     // "System Fields"
QString CmnRegFormFieldOrderTabCaption();   // "Form Field Order"
QString CmnRegDetailsLayoutTabCaption();    // "Details Window Layout"
QString CmnRegSelectLayoutTabCaption();     // "Select Window Layout"

// The common part of the tabs that edit the fields of a data file: the words that
// name records and printouts in their texts, the working copy of the field settings
// that every tab of the dialog shares, and the register that names the system
// fields. Nothing reaches the register: the dialog's owner installs the copy when the
// dialog is accepted.
class CCmnRegFieldsSettingsTab : public CCmnTab
{
    Q_OBJECT
public:
    // The settings belong to the dialog and must outlive the tab.
    CCmnRegFieldsSettingsTab(const QString& printedItemsWord, const QString& recordWord, const QString& recordsWord,
                             CCmnRegFieldsSettings* settings, const QSharedPointer<CCmnReg>& reg,
                             QWidget* parent = nullptr);
    ~CCmnRegFieldsSettingsTab() override;

    CCmnRegFieldsSettings* Settings() const { return m_settings; }
    const QSharedPointer<CCmnReg>& Register() const { return m_reg; }

protected:
    // The name of any field as the tabs list it: a system field by the register's
    // name, a user field by its name in the settings being edited; empty for an id
    // that names no field.
    QString FieldName(int fieldId) const;

    QString m_printedItemsWord;
    QString m_recordWord;
    QString m_recordsWord;
    CCmnRegFieldsSettings* m_settings;
    QSharedPointer<CCmnReg> m_reg;
};
