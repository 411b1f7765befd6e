/*
 * Builds a two-row grid: the "From:" source box with its label, and the "To:" destination box
 * beside a "Select..." button that opens a folder chooser. When the program runs sandboxed, the
 * destination box is disabled, and a folder picked in the chooser also gets a security-scoped
 * bookmark. On save, DataExchange first checks the trimmed source, then exchanges the destination
 * with the caller's string, and only then hands over to the base dialog's exchange.
 */
#include "common/shell/CmnMappedFolderDialog.h"

#include <QBoxLayout>
#include <QDir>
#include <QLabel>

#include "common/shell/CmnFolderChooser.h"
#include "common/text/CmnSandbox.h"
#include "common/text/CmnSecurityScopedBookmarks.h"
#include "common/widgets/CmnDataExchange.h"
#include "common/widgets/CmnDx.h"
#include "common/widgets/CmnGridLayoutEx.h"
#include "common/widgets/CmnLabel.h"
#include "common/widgets/CmnLineEdit.h"
#include "common/widgets/CmnMessageBox.h"
#include "common/widgets/CmnPushButton.h"

namespace
{
// The minimum width of both folder boxes, in characters.
const int FolderBoxWidthInChars = 70;
}

CCmnMappedFolderDialog::CCmnMappedFolderDialog(QString* destination, QWidget* parent)
    : CCmnGetStringDialog(parent)
    , m_destination(destination)
{
    SetHelpPageName(QStringLiteral("CCmnMappedFolderDialog.html"));
    // The source label's text; the mappings control sets it again before each run.
    m_prompt = tr("From:");

    // Owned by the dialog from the start, even before its layout is installed.
    m_promptLabel = new CCmnLabel(this);
    m_lineEdit = new CCmnLineEdit(this);
    m_lineEdit->SetMinimumWidthInChars(FolderBoxWidthInChars);
    // The buddy makes a shortcut in the label's text move focus to the source box.
    m_promptLabel->setBuddy(m_lineEdit);
    SetWhatsThis(m_lineEdit, QStringLiteral("SrcDir"));
    SetInitialFocusWidget(m_lineEdit);

    m_destinationEdit = new CCmnLineEdit(this);
    m_destinationEdit->SetMinimumWidthInChars(FolderBoxWidthInChars);
    SetWhatsThis(m_destinationEdit, QStringLiteral("DestDir"));
    // Sandboxed, only a folder picked in the chooser can be reached later (it gets
    // a bookmark), so the box cannot be typed into.
    if (CmnIsSandboxed())
        m_destinationEdit->setEnabled(false);

    // Clicking the button runs Slot_clicked_DestDir.
    m_selectButton = new CCmnPushButton(tr("Select..."), this);
    SetWhatsThis(m_selectButton, QStringLiteral("DestDir"));
    connect(m_selectButton, &QPushButton::clicked, this, &CCmnMappedFolderDialog::Slot_clicked_DestDir);

    auto* grid = new CCmnGridLayoutEx;
    grid->AddWidget(m_promptLabel, 0, 0);
    grid->AddWidget(m_lineEdit, 0, 1);
    grid->AddWidget(new QLabel(tr("To:"), this), 1, 0);
    auto* destinationRow = new QHBoxLayout;
    destinationRow->addWidget(m_destinationEdit);
    destinationRow->addWidget(m_selectButton);
    grid->AddLayout(destinationRow, 1, 1);
    MainLayout()->addLayout(grid);
}

void CCmnMappedFolderDialog::Slot_clicked_DestDir()
{
    // The chooser starts at the folder now in the box, converted back from native separators.
    const QString folder = CmnGetExistingDirectory(this, windowTitle(),
                                                   QDir::fromNativeSeparators(m_destinationEdit->text()));
    // An empty result means the chooser was cancelled, so the box keeps its text.
    if (folder.isEmpty())
        return;
    if (CmnIsSandboxed())
    {
        // A failed bookmark only shows the error as a warning; the picked folder is still put in
        // the box.
        const QString error = CmnCreateSecurityScopedBookmark(folder);
        if (!error.isEmpty())
            CmnMessageBoxOk(QMessageBox::Warning, this, windowTitle(), error);
    }
    // The box shows the folder with native separators.
    m_destinationEdit->setText(QDir::toNativeSeparators(folder));
}

bool CCmnMappedFolderDialog::DataExchange(CCmnDataExchange& context)
{
    // The source is checked only on save; on load, this method exchanges only the destination.
    if (context.IsSave())
    {
        QString source;
        // The source is read trimmed into a local string; a false result from the helper stops the
        // whole exchange.
        if (!CmnDxLineEdit(context, source, m_lineEdit, CmnDx_Trim))
            return false;
        // A source that is empty after trimming fails the exchange with a message attached to the
        // source box.
        if (source.isEmpty())
            return CCmnDataExchange::FailLineEdit(context, tr("The source folder must be given"), QString(),
                                                  QString(), QString(), m_lineEdit);
    }
    // The caller's destination string is filled into the box on load and written from it on save.
    if (!CmnDxLineEdit(context, *m_destination, m_destinationEdit,
                       CmnDx_Required | CmnDx_Trim | CmnDx_FolderName | CmnDx_NativeSeparators))
        return false;
    // The base exchange runs last, and only after both checks above have passed.
    return CCmnGetStringDialog::DataExchange(context);
}
