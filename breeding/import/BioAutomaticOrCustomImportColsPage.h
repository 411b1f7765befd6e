#pragma once

#include <QList>
#include <QStringList>

#include "breeding/import/BioImportColsSettings.h"
#include "common/widgets/CmnWizard.h"

class CBioAutomaticOrCustomImportColsPanel;

// The "Columns" page that the import of a delimited text file adds to the import
// wizard after its encoding and format pages. It edits the caller's column settings
// through its panel; when the user backed out of the page before finishing, the
// caller's settings get back what they held when the page was first entered.
class CBioAutomaticOrCustomImportColsPage : public CCmnWizardPanelPage
{
    Q_OBJECT
public:
    // The header fields and data lines are the wizard's, read each time the page is
    // entered.
    CBioAutomaticOrCustomImportColsPage(CBioImportColsSettings* settings, const QStringList* headers,
                                        const QList<QStringList>* dataLines, QWidget* parent = nullptr);

    void SaveInitialValues() override { m_initial = *m_settings; }
    void RestoreInitialValues() override { *m_settings = m_initial; }

    CBioAutomaticOrCustomImportColsPanel* ColumnsPanel() const { return m_panel; }

    // The page with its whole table: every column side by side above all its rows of
    // settings, header and data lines, so that the wizard opens the page large enough
    // to compare the columns with the file (as far as the screen allows).
    QSize sizeHint() const override;

private:
    CBioImportColsSettings* m_settings;
    CBioImportColsSettings m_initial;
    CBioAutomaticOrCustomImportColsPanel* m_panel;
};
