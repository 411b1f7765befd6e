#pragma once

#include <QElapsedTimer>

#include "breeding/analysis/BioPedigreeAnalysis.h"

class CCmnProgressDialog;

// Lets the inbreeding computation drive a progress dialog: a step sets the dialog's
// value and runs the pending events (so that its Cancel button is heard), at most
// every 50 ms so that a million animals are not slowed down by their own progress,
// and reports the user's cancel. The caller sets the dialog's range and labels.
class CBioPedigreeAnalysisProgressDialog : public CBioPedigreeAnalysisProgress
{
public:
    explicit CBioPedigreeAnalysisProgressDialog(CCmnProgressDialog* dialog);
    bool Step(int done) override;
    bool Cancelled() override;

private:
    CCmnProgressDialog* m_pDialog;
    QElapsedTimer m_sinceShown;
};
