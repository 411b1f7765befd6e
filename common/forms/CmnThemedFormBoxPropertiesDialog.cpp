/*
 * Runs a one-page box-properties dialog over one layout element. The first exec takes the element
 * into the working theme and adds the subclass's rows; later runs reuse those rows, and only an
 * accepted run writes them back.
 */
#include "common/forms/CmnThemedFormBoxPropertiesDialog.h"

CCmnThemedFormBoxPropertiesDialog::CCmnThemedFormBoxPropertiesDialog(CCmnTheme& workingTheme,
                                                                     const CCmnTheme& defaultsTheme,
                                                                     const QString& eltName,
                                                                     const CCmnThemedFormBoxNames& boxNames,
                                                                     const CCmnThemedFormAutoParams* pAutoParams,
                                                                     QWidget* parent)
    : CCmnFormBoxPropertiesDialog(parent)
    , CCmnThemedFormBoxPropertiesDialogOrTabMixin(workingTheme, defaultsTheme, eltName, boxNames, pAutoParams)
{
}

int CCmnThemedFormBoxPropertiesDialog::exec()
{
    // The modal runner comes back here: only the loop runs then.
    if (IsModalRunning())
        return CCmnFormBoxPropertiesDialog::exec();
    // Rows are built only once per dialog. A second exec reuses the same controls; adding them
    // again would append duplicate records to the row list, and each property would be written
    // twice.
    if (!m_fRowsBuilt)
    {
        m_fRowsBuilt = true;
        // Copies the element into the working theme, or creates it there, before the rows read its
        // unset flags through EditedLayout.
        LayoutEltForEdit(EltName());
        BuildRows();
    }
    const int result = CCmnFormBoxPropertiesDialog::exec();
    // A rejected run writes no row, so the element keeps the values it had when the rows were
    // built.
    if (result == QDialog::Accepted)
        WriteBackRows();
    return result;
}
