/*
 * Throttles progress updates to the dialog and relays its cancel state to the inbreeding
 * computation.
 */
#include "breeding/analysis/BioPedigreeAnalysisProgressDialog.h"

#include <QCoreApplication>

#include "common/widgets/CmnProgressDialog.h"

CBioPedigreeAnalysisProgressDialog::CBioPedigreeAnalysisProgressDialog(CCmnProgressDialog* dialog)
    : m_pDialog(dialog)
{
}

bool CBioPedigreeAnalysisProgressDialog::Step(int done)
{
    if (!m_pDialog)
        return true;
    // An invalid timer means nothing has been shown yet, so the first step always updates; the
    // cancel is still asked on every step.
    if (!m_sinceShown.isValid() || m_sinceShown.elapsed() >= 50)
    {
        m_pDialog->SetPhaseValue(done);
        QCoreApplication::processEvents();
        m_sinceShown.start();
    }
    return !m_pDialog->Cancelled();
}

bool CBioPedigreeAnalysisProgressDialog::Cancelled()
{
    return m_pDialog && m_pDialog->Cancelled();
}
