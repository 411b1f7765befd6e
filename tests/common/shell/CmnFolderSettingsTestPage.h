#pragma once

// What the tests of the two folder pages ("Mapped Folders", "Accessible Folders")
// share: the page with the rows its list shows, and the system folder chooser
// answered in place of the user.

#include <QFileDialog>
#include <QLineEdit>
#include <QStringList>

#include "common/widgets/CmnListWidget.h"
#include "support/VorlinTestSettingsPage.h"
#include "support/VorlinTestUi.h"

template <class Tab>
struct TFolderSettingsTestPage : TTestSettingsPage<Tab>
{
    using TTestSettingsPage<Tab>::TTestSettingsPage;
    QStringList Rows() const
    {
        QStringList rows;
        for (int i = 0; i < this->tab.Control()->ListWidget()->count(); ++i)
            rows << this->tab.Control()->ListWidget()->item(i)->text();
        return rows;
    }
};

// Picks the folder in the chooser (cancels for an empty one); records where the
// chooser started and its caption.
inline CTestDialogDriver::Handler ChooseFolder(const QString& folder, QString* startedIn = nullptr,
                                               QString* caption = nullptr)
{
    return [folder, startedIn, caption](QDialog& dialog) {
        auto* chooser = qobject_cast<QFileDialog*>(&dialog);
        if (!chooser)
            return int(QDialog::Rejected);
        if (startedIn)
            *startedIn = chooser->directory().absolutePath();
        if (caption)
            *caption = chooser->windowTitle();
        if (folder.isEmpty())
            return int(QDialog::Rejected);
        chooser->setDirectory(folder);
        if (auto* nameEdit = chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            nameEdit->clear();
        return int(QDialog::Accepted);
    };
}
