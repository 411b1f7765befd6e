#pragma once

#include "breeding/analysis/BioPedigreeAnalysis.h"

class CCmnProgressDialog;

// Lets the inbreeding computation drive a progress dialog: every step sets the
// dialog's value, runs the pending events (so that its Cancel button is heard) and
// reports the user's cancel. The caller sets the dialog's range and labels.
class CBioPedigreeAnalysisProgressDialog : public CBioPedigreeAnalysisProgress
{
public:
    explicit CBioPedigreeAnalysisProgressDialog(CCmnProgressDialog* dialog);
    bool Step(int done) override;
    bool Cancelled() override;

private:
    CCmnProgressDialog* m_pDialog;
};
