#include "breeding/import/BioAutomaticOrCustomImportColsPage.h"

#include <QCoreApplication>
#include <QScrollArea>
#include <QVBoxLayout>

#include "breeding/import/BioAutomaticOrCustomImportColsPanel.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/widgets/CmnTableWidget.h"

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

QSize CBioAutomaticOrCustomImportColsPage::sizeHint() const
{
    const QSize hint = CCmnWizardPanelPage::sizeHint();
    const CCmnTableWidget* table = m_panel->Table();
    // Until the page is laid out there is nothing in the table to show.
    if (!table->isVisible())
        return hint;
    // As wide as the table with the page around it as laid out now (the text above it
    // wraps to fit), as high as the page with the rows the table lacks. Contents wider
    // than the page scroll: the part beyond it is not room around the table.
    const QSize all = m_panel->TableSizeForAllCells();
    const QScrollArea* area = ContentsArea();
    const int beyond = area && area->widget() ? area->widget()->width() - area->viewport()->width() : 0;
    const int around = width() - table->width() + qMax(0, beyond);
    // No narrower than what the page holds needs.
    const int least = area && area->widget()
                          ? area->widget()->minimumSizeHint().width() + width() - area->viewport()->width()
                          : minimumSizeHint().width();
    return QSize(qMax(least, all.width() + around),
                 hint.height() + qMax(0, all.height() - table->sizeHint().height()));
}
