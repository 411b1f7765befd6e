/*
 * Implements the progress dialog. Every event and the show event are passed to an opening-fit
 * helper that places the window. Init and InitWithoutCancel set up modality, reset behaviour and
 * the cancel button. In phased mode, NextPhase starts a phase, SetPhaseMaximum starts a pass over
 * a range and SetPhaseValue detects a new pass when the value drops. Each new pass relabels the
 * dialog with the phase and a letter for the sub-phase.
 */
#include "common/widgets/CmnProgressDialog.h"

#include "common/text/CmnNumberText.h"

CCmnProgressDialog::CCmnProgressDialog(QWidget* parent, Qt::WindowFlags flags)
    : QProgressDialog(parent, flags)
    , m_fit(this)
{
}

CCmnProgressDialog::CCmnProgressDialog(const QString& labelText, const QString& cancelButtonText, int minimum,
                                       int maximum, QWidget* parent, Qt::WindowFlags flags)
    : QProgressDialog(labelText, cancelButtonText, minimum, maximum, parent, flags)
    , m_fit(this)
{
}

bool CCmnProgressDialog::event(QEvent* event)
{
    // The helper sees each event before the base dialog handles it.
    m_fit.OnEvent(event);
    return QProgressDialog::event(event);
}

void CCmnProgressDialog::showEvent(QShowEvent* event)
{
    // The base runs first so that the helper sees the size given at showing.
    QProgressDialog::showEvent(event);
    m_fit.OnShow(event);
}

void CCmnProgressDialog::InitCommon(const QString& title)
{
    if (!title.isEmpty())
        setWindowTitle(title);
    setWindowModality(Qt::ApplicationModal);
    // With automatic reset off, reaching the maximum leaves the dialog shown and its value in
    // place.
    setAutoReset(false);
}

void CCmnProgressDialog::Init(const QString& title)
{
    InitCommon(title);
    setCancelButtonText(tr("&Cancel"));
}

void CCmnProgressDialog::InitWithoutCancel(const QString& title)
{
    InitCommon(title);
    setCancelButton(nullptr);
}

void CCmnProgressDialog::EnablePhases()
{
    m_fPhased = true;
}

void CCmnProgressDialog::NextPhase(const QString& text)
{
    if (!m_fPhased)
    {
        // Without phases, NextPhase only sets the given label; the counters stay unchanged.
        setLabelText(text);
        return;
    }
    ++m_nPhase;
    // −1 marks that no value has arrived yet in this phase, so the first value starts sub-phase 0
    // without relabelling.
    m_nSubPhase = -1;
    setLabelText(tr("Phase %1").arg(m_nPhase));
}

void CCmnProgressDialog::SetPhaseMaximum(int maximum)
{
    // Going through SetPhaseValue(0) counts a new pass when a previous pass left a value above 0.
    // For example, after a pass ended at 100, calling SetPhaseMaximum(100) raises the sub-phase
    // from 0 to 1 and relabels.
    SetPhaseValue(0);
    setMaximum(maximum);
}

void CCmnProgressDialog::SetPhaseValue(int value)
{
    if (m_fPhased)
    {
        // A value equal to the last one is not a new pass; only a strict drop counts.
        if (m_nSubPhase == -1)
            m_nSubPhase = 0;
        else if (value < m_nLastValue)
        {
            // A new pass over the range has begun.
            ++m_nSubPhase;
            setLabelText(tr("Phase %1.%2").arg(m_nPhase).arg(CmnNumberToLetterLabel(m_nSubPhase)));
        }
    }
    m_nLastValue = value;
    setValue(value);
}
