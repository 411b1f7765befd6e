/*
 * Hosts the pedigree form for the open document and keeps the document, its settings bundle and
 * its sticky view state together. SetDocument swaps in a document: it closes the forms, rewires
 * the register's signals, applies the bundle and state, and shows the remembered form. Register
 * changes mark the document modified and are passed on to the forms. Dropped data files are handed
 * back to the window by a signal.
 */
#include "app/shell/DocumentWidget.h"

#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>

#include "app/document/Document.h"
#include "app/shell/MainWindow.h"
#include "breeding/pedigree/BioRegThemedFormInterface.h"
#include "breeding/register/BioReg.h"
#include "breeding/register/BioRegFieldContexts.h"
#include "common/printing/CmnPicCtrl.h"
#include "common/exchange/CmnRegExportData.h"
#include "common/shell/CmnDropDataFile.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/widgets/CmnMessageBox.h"

const QString CDocumentWidget::PedigreeKey = QStringLiteral("BIOREGTHEMEDFORMINTERFACE");
const QString CDocumentWidget::PedigreeComponent = QStringLiteral("PEDIGREE");

CDocumentWidget::CDocumentWidget(CMainWindow* mainWindow, const QList<CCmnWidgetOrLayout>& extraItems)
    : CCmnInterfaceHostWidget(mainWindow), m_mainWindow(mainWindow)
{
    setAcceptDrops(true);
    CCmnSlotBlocker blocker(this);
    // Registers the pedigree form under its key and component; CreateInterface builds it when the
    // host first asks for that key.
    RegisterInterface(tr("Pedigree"), PedigreeKey, PedigreeComponent);
    BuildContents(extraItems);
}

CDocumentWidget::~CDocumentWidget() = default;

QSharedPointer<CCmnInterface> CDocumentWidget::CreateInterface(const QString& key, QWidget* parent)
{
    if (key != PedigreeKey)
        return CCmnInterfaceHostWidget::CreateInterface(key, parent);
    // The host's returned pointer and m_pedigree share the one form, so SetDocument can hand it
    // the register directly.
    m_pedigree.reset(new CBioRegThemedFormInterface(QStringLiteral("biothemedforminterface"), parent));
    m_pedigree->m_photoHelpPage = QStringLiteral("design_croppingpics.html");
    connect(m_pedigree.data(), &CCmnThemedFormInterface::SettingsModified, this, &CDocumentWidget::Slot_SettingsModified);
    return m_pedigree;
}

void CDocumentWidget::OnCurrentInterfaceChanged(const QString&, const QString& component)
{
    // The shown component becomes the sticky form name, so the same form opens the next time the
    // document is shown.
    m_stickyState.strFormName = component;
}

void CDocumentWidget::SetDocument(QWidget* parent, const QSharedPointer<CDocument>& document,
                                  const CDocumentSettingsBundle& bundle, const CDocumentStickyState& state)
{
    CloseInterfaces();
    SetMenus(m_savedMenus, m_savedBaseItems);
    EnableInterfaces(false);

    // This runs before m_document is replaced, because the old register can only be reached
    // through it.
    if (m_document)
        disconnect(m_document->Register().data(), nullptr, this, nullptr);
    m_document = document;
    m_settingsBundle = bundle;
    m_stickyState = state;
    if (m_document)
    {
        // The true flag marks the first application of a bundle to a newly set document;
        // ApplyDocumentSettings passes false.
        m_document->ApplySettings(parent, m_settingsBundle, true);
        m_document->Reopen();
    }

    UpdateInterfaceTexts();
    ApplySettingsToInterfaces();
    ApplyStickyState();

    const QSharedPointer<CBioReg> reg = m_document ? m_document->Register() : QSharedPointer<CBioReg>();
    if (m_pedigree)
    {
        // Slots are blocked while the register is set, so the form's reaction does not come back
        // as a settings change.
        CCmnSlotBlocker blocker(this);
        m_pedigree->SetRegister(reg);
    }
    if (reg)
    {
        // UniqueConnection keeps a second SetDocument with the same register from connecting the
        // slots twice.
        connect(reg.data(), &CCmnReg::RegModified, this, &CDocumentWidget::Slot_RegModified, Qt::UniqueConnection);
        connect(reg.data(), &CCmnReg::RegRecordNotification, this, &CDocumentWidget::Slot_RegRecordNotification,
                Qt::UniqueConnection);
    }
    // A newly set document starts with its settings unmodified, even though applying them above
    // may have signalled changes.
    SetSettingsModified(false);
    SelectCurrentInterface();
}

void CDocumentWidget::ApplyDocumentSettings(QWidget* parent, const CDocumentSettingsBundle& bundle)
{
    CloseInterfaces();
    // An unchanged bundle neither marks the settings modified nor reaches the document; the forms
    // are still refreshed.
    if (bundle != m_settingsBundle)
    {
        m_settingsBundle = bundle;
        SetSettingsModified(true);
        if (m_document)
            m_document->ApplySettings(parent, m_settingsBundle, false);
    }
    ApplySettingsToInterfaces();
    SelectCurrentInterface();
}

void CDocumentWidget::GetSettingsBundle(CDocumentSettingsBundle& out) const
{
    out = m_settingsBundle;
}

void CDocumentWidget::ApplySettingsToInterfaces()
{
    // A photo chosen from now on is stored in the file when the file asks for it.
    CCmnPicCtrl::EmbedPictures = m_document && m_settingsBundle.generalSettings.fEmbedPhotos;
    SetInterfacesPrintParams(m_settingsBundle.printParams);
    SetInterfacesThemes(m_settingsBundle.themes);
    CreateInterfacesSettings();
    SetInterfacesSettings(m_settingsBundle.pedigreeSettings);
}

void CDocumentWidget::ApplyStickyState()
{
    CreateInterfacesStickyState();
    SetInterfacesStickyState(m_stickyState.pedigreeState);
}

void CDocumentWidget::SelectCurrentInterface()
{
    CCmnSlotBlocker blocker(this);
    // Forms are enabled only while a document is open; whether that changed is passed on so the
    // component is shown again when needed.
    const bool fChanged = EnableInterfaces(HasDocument());
    if (HasDocument())
    {
        // A file shown for the first time has no form name: the first entry is shown.
        ShowComponent(m_stickyState.strFormName, true, fChanged);
        UpdateCurrentDesignControls();
    }
    else
    {
        CloseInterfaces();
    }
}

void CDocumentWidget::RefreshAfterPreferences(bool fCheckNames)
{
    CloseInterfaces();
    if (m_document)
        m_document->Reopen();
    UpdateInterfaceTexts();
    SelectCurrentInterface();
    if (!fCheckNames)
        return;
    QString clashes;
    if (m_document)
    {
        clashes = m_document->Register()->CheckTerminologyAndFieldNames(m_settingsBundle.fieldsSettings);
    }
    else
    {
        // Without a document, a register with the default fields settings stands in, so the
        // bundle's field names can still be checked against the terminology.
        const CBioReg scratch(BioDefaultRegFieldsSettings());
        clashes = scratch.CheckTerminologyAndFieldNames(m_settingsBundle.fieldsSettings);
    }
    if (!clashes.isEmpty())
        CmnMessageBoxOk(QMessageBox::Warning, this, CmnAppDescriptor()->ApplicationName(), clashes);
}

void CDocumentWidget::ExchangeSettings(CCmnSettingsExchanger&)
{
}

void CDocumentWidget::SetSavedMenus(const QHash<QString, QMenu*>& menus,
                                    const QHash<QString, QList<CCmnMenuItem>>& baseItems)
{
    m_savedMenus = menus;
    m_savedBaseItems = baseItems;
}

void CDocumentWidget::SetSettingsModified(bool fModified)
{
    m_fSettingsModified = fModified;
}

bool CDocumentWidget::HasDocument()
{
    return !m_document.isNull();
}

void CDocumentWidget::ExportData()
{
    if (!HasDocument())
        return;
    // The export is named after the file without its path or final extension, e.g.
    // "/data/smith.old.vor" gives "smith.old".
    CmnRegExportData(*m_document->Register(), QFileInfo(m_document->Path()).completeBaseName(), 0, this);
}

void CDocumentWidget::PrintData()
{
    if (HasDocument())
        CmnRegPrintData(*m_document->Register(), m_document->Path(), this, false);
}

void CDocumentWidget::PreviewData()
{
    if (HasDocument())
        CmnRegPrintData(*m_document->Register(), m_document->Path(), this, true);
}

void CDocumentWidget::Slot_RegModified(CCmnReg* reg)
{
    // Only a change in the current document's own register marks it modified; signals from any
    // other register are ignored.
    if (m_document && reg && reg == m_document->Register().data())
        m_document->SetModified(true);
}

void CDocumentWidget::Slot_RegRecordNotification(CCmnReg* reg, int nRecNo, int nNotification)
{
    BroadcastRegRecordNotification(reg, nRecNo, nNotification);
}

void CDocumentWidget::Slot_SettingsModified()
{
    SetSettingsModified(true);
}

void CDocumentWidget::dragEnterEvent(QDragEnterEvent* event)
{
    CmnDragEnterDataFile(event);
}

void CDocumentWidget::dragMoveEvent(QDragMoveEvent* event)
{
    CmnDragMoveDataFile(event);
}

void CDocumentWidget::dragLeaveEvent(QDragLeaveEvent* event)
{
    CmnDragLeaveDataFile(event);
}

void CDocumentWidget::dropEvent(QDropEvent* event)
{
    const QString path = CmnDropDataFile(event);
    // A drop that yields no data file path emits nothing.
    if (!path.isEmpty())
        emit SignalFileNameDropped(path);
}
