/*
 * Tab that edits a CDocumentGeneralSettings in place through the pointer it is given.
 * CreateContents builds a grid with four rows: a label, then the title highlight control, the
 * suffix check box and the embed photos check box. DataExchange moves values between these
 * controls and the settings in whichever direction the context asks. Until CreateContents has made
 * the controls, or when no settings were given, it passes straight to the base exchange.
 */
#include "app/document/DocumentGeneralSettingsTab.h"

#include <QBoxLayout>
#include <QGridLayout>

#include "app/document/DocumentGeneralSettings.h"
#include "common/forms/boxprops/CmnHighlightCtrl.h"
#include "common/widgets/CmnCheckBox.h"
#include "common/widgets/CmnDx.h"
#include "common/widgets/CmnLabel.h"
#include "common/widgets/CmnLayout.h"

CDocumentGeneralSettingsTab::CDocumentGeneralSettingsTab(CDocumentGeneralSettings* settings, QWidget* parent)
    : CCmnTab(parent)
    , m_settings(settings)
{
    SetHelpPageName(QStringLiteral("CDocumentGeneralSettingsTab.html"));
}

CDocumentGeneralSettingsTab::~CDocumentGeneralSettingsTab() = default;

void CDocumentGeneralSettingsTab::CreateContents()
{
    auto* grid = new QGridLayout;
    grid->addWidget(new CCmnLabel(tr("Title highlighting:")), 0, 0);
    m_highlightCtrl = new CCmnHighlightCtrl(this, 6, tr("CH. Bonzo"), 3, tr("E.g."));
    m_highlightCtrl->SetWhatsThis(this, QStringLiteral("TitleHighlighting"));
    grid->addLayout(CmnMakeBoxLayout(CmnBox_Horizontal | CmnBox_Stretch, m_highlightCtrl->Layout()), 1, 0);
    m_includeSuffixCheck = new CCmnCheckBox(tr("Include suffix in names"));
    SetWhatsThis(m_includeSuffixCheck, QStringLiteral("IncludeSuffixInNames"));
    grid->addWidget(m_includeSuffixCheck, 2, 0);
    m_embedPhotosCheck = new CCmnCheckBox(tr("Embed photos in data file"));
    SetWhatsThis(m_embedPhotosCheck, QStringLiteral("EmbedPics"));
    grid->addWidget(m_embedPhotosCheck, 3, 0);
    MainLayout()->addLayout(grid);
    MainLayout()->addStretch(1);
    FinishContents();
}

bool CDocumentGeneralSettingsTab::DataExchange(CCmnDataExchange& context)
{
    if (m_settings && m_highlightCtrl)
    {
        // Works on a local copy and writes it back only when saving, so loading the controls never
        // changes the settings.
        CCmnHighlight highlight = m_settings->nameDisplay.titleHighlight;
        if (!m_highlightCtrl->DataExchange(context, &highlight))
            return false;
        if (context.IsSave())
            m_settings->nameDisplay.titleHighlight = highlight;
        // Each exchange stops at its first failure and returns false without running the base
        // class exchange.
        if (!CmnDxButton(context, m_settings->nameDisplay.fIncludeSuffix, m_includeSuffixCheck))
            return false;
        if (!CmnDxButton(context, m_settings->fEmbedPhotos, m_embedPhotosCheck))
            return false;
    }
    // The base class exchange runs last, after this tab's own fields have been handled.
    return CCmnTab::DataExchange(context);
}
