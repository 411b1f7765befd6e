/*
 * Provides the document settings dialog: a General tab and five field-setting tabs, all editing
 * the parts of one working bundle, m_bundle. The field tabs share one register, which is the open
 * document's register or, without one, a register of the dialog's own built from the default field
 * settings. The reset button is offered only when a document is given, and ResetAll copies
 * m_defaults over the working bundle. OnTabActivated keeps the tabs in step: before the field
 * order or a layout tab is shown, the tabs it depends on write their state into the bundle and the
 * shown tab reloads from it.
 */
#include "app/document/DocumentSettingsDialog.h"

#include "app/document/Document.h"
#include "app/document/DocumentGeneralSettingsTab.h"
#include "breeding/register/BioReg.h"
#include "breeding/register/BioRegFieldContexts.h"
#include "breeding/register/BioTerminology.h"
#include "common/fieldconfig/CmnRegFieldsSettingsFormFieldOrderTab.h"
#include "common/fieldconfig/CmnRegFieldsSettingsRecordDetailsLayoutTab.h"
#include "common/fieldconfig/CmnRegFieldsSettingsSelectRecordLayoutTab.h"
#include "common/fieldconfig/CmnRegFieldsSettingsSystemFieldsTab.h"
#include "common/fieldconfig/CmnRegFieldsSettingsUserFieldsTab.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/widgets/CmnDataExchange.h"
#include "common/widgets/CmnTabWidget.h"

CDocumentSettingsDialog::CDocumentSettingsDialog(const QSharedPointer<CDocument>& document, QWidget* parent)
    : CCmnOptionsDialog(parent)
    , m_document(document)
{
    const CCmnApplicationDescriptor* descriptor = CmnAppDescriptor();
    const QString noun = descriptor->documentNoun;
    m_fShowResetButton = !m_document.isNull();
    m_resetButtonText = tr("Use Defaults");
    m_resetConfirmation =
        tr("<p>This will set all %1 settings to their defaults.</p><p>Amongst other things <b>this will delete ALL "
           "user defined fields you may have added to the data file</b>.</p><p>Are you sure you want to do "
           "this?</p>")
            .arg(noun);

    // The tab holds a pointer into m_bundle, and ResetAll assigns into m_bundle rather than
    // replacing it, so the pointer stays valid.
    m_generalTab = new CDocumentGeneralSettingsTab(&m_bundle.generalSettings);
    AddTab(m_generalTab, tr("General"));

    const QString animal = BioTermText(BioTerm_Animal, 0);
    const QString animals = BioTermText(BioTerm_Animal, BioTermFlag_Plural);
    QSharedPointer<CCmnReg> reg;
    // With no document, or a document without a register, m_ownRegister is made from the default
    // field settings and given the register field contexts.
    if (m_document && m_document->Register())
        reg = m_document->Register();
    else
    {
        m_ownRegister = QSharedPointer<CBioReg>::create(BioDefaultRegFieldsSettings());
        m_ownRegister->SetFieldContexts(&BioRegFieldContexts());
        reg = m_ownRegister;
    }
    const QString printed = tr("Pedigrees");
    CCmnRegFieldsSettings* fields = &m_bundle.fieldsSettings;
    // All five field tabs edit the same fieldsSettings object and see the same register.
    m_userFieldsTab = new CCmnRegFieldsSettingsUserFieldsTab(printed, animal, animals, fields, reg, MaxUserFields);
    AddTab(m_userFieldsTab, CmnRegUserFieldsTabCaption());
    m_systemFieldsTab = new CCmnRegFieldsSettingsSystemFieldsTab(printed, animal, animals, fields, reg);
    AddTab(m_systemFieldsTab, CmnRegSystemFieldsTabCaption());
    m_fieldOrderTab = new CCmnRegFieldsSettingsFormFieldOrderTab(printed, animal, animals, fields, reg);
    AddTab(m_fieldOrderTab, CmnRegFormFieldOrderTabCaption());
    m_detailsLayoutTab = new CCmnRegFieldsSettingsRecordDetailsLayoutTab(printed, animal, animals, fields, reg);
    AddTab(m_detailsLayoutTab, CmnRegDetailsLayoutTabCaption());
    m_selectLayoutTab = new CCmnRegFieldsSettingsSelectRecordLayoutTab(printed, animal, animals, fields, reg);
    AddTab(m_selectLayoutTab, CmnRegSelectLayoutTabCaption());

    setWindowTitle(descriptor->DocumentSettingsName(false));
    // Six captions side by side are wider than a small screen: the tab bar scrolls
    // rather than widening the window past it.
    TabWidget()->setUsesScrollButtons(true);
}

CDocumentSettingsDialog::~CDocumentSettingsDialog() = default;

void CDocumentSettingsDialog::ResetAll()
{
    // This assigns into m_bundle, so its generalSettings and fieldsSettings keep the addresses the
    // tabs hold.
    m_bundle = m_defaults;
}

void CDocumentSettingsDialog::OnTabActivated(CCmnTab* page)
{
    CCmnOptionsDialog::OnTabActivated(page);
    // Pages are activated while they are still being added, before they have
    // contents.
    if (!m_selectLayoutTab || !m_selectLayoutTab->ListCtrl())
        return;
    auto exchange = [](CCmnTab* tab, bool fSave) {
        CCmnDataExchange context(fSave);
        tab->DataExchange(context);
    };
    auto saveFieldTabs = [&](bool fWithOrder) {
        exchange(m_userFieldsTab, true);
        exchange(m_systemFieldsTab, true);
        if (fWithOrder)
            exchange(m_fieldOrderTab, true);
    };
    // Each dependent tab either loads, when it is the page being shown, or saves, when it is not.
    // The tab being shown loads only after the tabs before it have saved. For example, showing the
    // details layout first saves the field order tab, then the user fields, system fields and
    // field order tabs, then loads the details layout, then saves the select layout tab.
    if (page == m_fieldOrderTab)
    {
        // The field order tab depends only on the user and system fields, so its own saved state
        // is not written before it loads.
        saveFieldTabs(false);
        exchange(m_fieldOrderTab, false);
    }
    else
        exchange(m_fieldOrderTab, true);
    if (page == m_detailsLayoutTab)
    {
        saveFieldTabs(true);
        exchange(m_detailsLayoutTab, false);
    }
    else
        exchange(m_detailsLayoutTab, true);
    if (page == m_selectLayoutTab)
    {
        saveFieldTabs(true);
        exchange(m_selectLayoutTab, false);
    }
    else
        exchange(m_selectLayoutTab, true);
}
