#include "breeding/import/BioAutomaticOrCustomImportColsPage.h"

#include <QCoreApplication>
#include <QVBoxLayout>

#include "breeding/import/BioAutomaticOrCustomImportColsPanel.h"
#include "common/text/CmnApplicationDescriptor.h"

namespace
{
QString Tr(const char* text)
{
    return QCoreApplication::translate("BioAutomaticOrCustomImportColsPage", text);
}
}

CBioAutomaticOrCustomImportColsPage::CBioAutomaticOrCustomImportColsPage(CBioImportColsSettings* settings,
                                                                         const QStringList* headers,
                                                                         const QList<QStringList>* dataLines,
                                                                         QWidget* parent)
    : CCmnWizardPanelPage(parent)
    , m_settings(settings)
{
    setTitle(Tr("Columns"));
    SetHelpPageName(QStringLiteral("CBioAutomaticOrCustomImportColsPage.html"));
    const QString caption =
        Tr("<p>%1 has deduced the input columns as shown below. If you need to make changes, click "
           "<b>Customize</b>. Note the input columns must match the structure of your import file.</p>")
            .arg(CmnAppDescriptor()->ApplicationName());
    m_panel = new CBioAutomaticOrCustomImportColsPanel(caption, HelpPageName(), settings, headers, dataLines,
                                                       MainLayout(), this);
    SetPanel(m_panel);
    FinishContents();
}
