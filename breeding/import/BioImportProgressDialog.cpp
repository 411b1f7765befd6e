/*
 * Passes import progress to a progress dialog, scaling 64-bit counts into the dialog's int range
 * and letting pending events run after each call so the dialog repaints and its Cancel is seen.
 */
#include "breeding/import/BioImportProgressDialog.h"

#include <QCoreApplication>

#include <climits>

#include "common/widgets/CmnProgressDialog.h"

CBioImportProgressDialog::CBioImportProgressDialog(CCmnProgressDialog* dialog)
    : m_pDialog(dialog)
{
}

void CBioImportProgressDialog::NextPhase(const QString& text)
{
    m_nShift = 0;
    m_pDialog->NextPhase(text);
    QCoreApplication::processEvents();
}

void CBioImportProgressDialog::SetPhaseMaximum(qint64 maximum)
{
    m_nShift = 0;
    // Halves until the maximum fits an int: a maximum of 2^32 gives a shift of 2. Values are
    // shifted the same way, so the bar keeps its proportion.
    while ((maximum >> m_nShift) > INT_MAX)
        ++m_nShift;
    m_pDialog->SetPhaseMaximum(int(qMax<qint64>(0, maximum >> m_nShift)));
    QCoreApplication::processEvents();
}

bool CBioImportProgressDialog::SetPhaseValue(qint64 value)
{
    m_pDialog->SetPhaseValue(int(qMax<qint64>(0, value >> m_nShift)));
    QCoreApplication::processEvents();
    return !m_pDialog->Cancelled();
}
