/*
 * Defines the translated captions of the field-settings tabs and the state that every
 * field-settings tab shares. All texts go through one translation context, so a caption reads the
 * same wherever it is quoted.
 */
#include "common/fieldconfig/CmnRegFieldsSettingsTab.h"

#include <QCoreApplication>

#include "common/register/CmnReg.h"
#include "common/register/CmnRegFieldsSettings.h"

namespace
{
QString Tr(const char* text)
{
    return QCoreApplication::translate("CmnRegFieldsSettingsTab", text);
}
}

QString CmnRegUserFieldsTabCaption()
{
    return Tr("User Fields");
}

QString CmnRegSystemFieldsTabCaption()
{
    return Tr("System Fields");
}

QString CmnRegFormFieldOrderTabCaption()
{
    return Tr("Form Field Order");
}

QString CmnRegDetailsLayoutTabCaption()
{
    return Tr("Details Window Layout");
}

QString CmnRegSelectLayoutTabCaption()
{
    return Tr("Select Window Layout");
}

CCmnRegFieldsSettingsTab::CCmnRegFieldsSettingsTab(const QString& printedItemsWord, const QString& recordWord,
                                                   const QString& recordsWord, CCmnRegFieldsSettings* settings,
                                                   const QSharedPointer<CCmnReg>& reg, QWidget* parent)
    : CCmnTab(parent)
    , m_printedItemsWord(printedItemsWord)
    , m_recordWord(recordWord)
    , m_recordsWord(recordsWord)
    , m_settings(settings)
    , m_reg(reg)
{
}

CCmnRegFieldsSettingsTab::~CCmnRegFieldsSettingsTab() = default;

// The sign of the id picks the source. An id of -3 is named by the register, while 5 (or 0) is
// looked up among the user fields of the settings being edited. A missing register or missing
// settings gives an empty name.
QString CCmnRegFieldsSettingsTab::FieldName(int fieldId) const
{
    if (fieldId < 0)
        return m_reg ? m_reg->FieldName(fieldId, false) : QString();
    return m_settings ? m_settings->UserFieldName(fieldId) : QString();
}
