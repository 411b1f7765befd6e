/*
 * Shows a configured printer's name and paper size as text and asks only for a copy count.
 * DataExchange fills the labels from the printer on load and exchanges the count through the spin
 * box; exec puts an accepted count onto the printer.
 */
#include "common/printing/CmnScenePrintDialog.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QPrinter>
#include <QVBoxLayout>

#include "common/widgets/CmnDx.h"
#include "common/widgets/CmnKitTexts.h"
#include "common/widgets/CmnLabel.h"
#include "common/widgets/CmnSpinBox.h"

namespace
{
QString Tr(const char* text)
{
    return QCoreApplication::translate("CmnScenePrintDialog", text);
}
}

CCmnScenePrintDialog::CCmnScenePrintDialog(QPrinter* printer, QWidget* parent)
    : CCmnDialogEx(parent, CmnDefaultDialogFlags)
    , m_printer(printer)
    , m_printerName(new CCmnLabel(this))
    , m_paperSize(new CCmnLabel(this))
    , m_copies(new CCmnSpinBox(this))
{
    setWindowTitle(Tr("Print"));

    // The count stays within 1 to 99.
    m_copies->setRange(1, 99);
    m_copies->setSingleStep(1);
    auto* copiesLabel = new CCmnLabel(Tr("#Copies:"), this);
    copiesLabel->setBuddy(m_copies);

    auto* grid = new QGridLayout;
    grid->addWidget(new CCmnLabel(Tr("Printer:"), this), 0, 0);
    grid->addWidget(m_printerName, 0, 1);
    grid->addWidget(new CCmnLabel(Tr("Paper size:"), this), 1, 0);
    grid->addWidget(m_paperSize, 1, 1);
    grid->addWidget(copiesLabel, 2, 0);
    grid->addWidget(m_copies, 2, 1);
    MainLayout()->addLayout(grid);
    SetInitialFocusWidget(m_copies);
}

bool CCmnScenePrintDialog::DataExchange(CCmnDataExchange& context)
{
    // Labels are filled only when loading and only when a printer was given; without one, just the
    // count is exchanged.
    if (context.IsLoad() && m_printer)
    {
        // The toolkit's printer where none is installed writes a PDF file: say so
        // rather than show an empty name. One file holds one copy.
        const bool fPdf = m_printer->outputFormat() == QPrinter::PdfFormat && m_printer->printerName().isEmpty();
        m_printerName->setText(fPdf ? Tr("No printer is installed: a PDF file") : m_printer->printerName());
        m_copies->setEnabled(!fPdf);
        m_paperSize->setText(CmnPaperSizeText(int(m_printer->pageLayout().pageSize().id()), true));
    }
    if (!CmnDxSpinBox(context, m_nCopies, m_copies))
        return false;
    return CCmnDialogEx::DataExchange(context);
}

int CCmnScenePrintDialog::exec()
{
    // While IsModalRunning reports true, the base result passes straight through and the printer
    // is left alone.
    if (IsModalRunning())
        return CCmnDialogEx::exec();
    const int result = CCmnDialogEx::exec();
    // The copy count reaches the printer only on acceptance.
    if (result == QDialog::Accepted && m_printer)
        m_printer->setCopyCount(m_nCopies);
    return result;
}
