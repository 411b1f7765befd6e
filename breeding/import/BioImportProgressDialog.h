#pragma once

#include "breeding/import/BioImportDelimitedText.h"

class CCmnProgressDialog;

// Lets the text import drive a phased progress dialog: each report sets the dialog's
// value and runs the pending events, so that its Cancel button is heard. Byte counts
// of files beyond the dialog's range are scaled down.
class CBioImportProgressDialog : public CBioImportProgress
{
public:
    explicit CBioImportProgressDialog(CCmnProgressDialog* dialog);
    void NextPhase(const QString& text) override;
    void SetPhaseMaximum(qint64 maximum) override;
    bool SetPhaseValue(qint64 value) override;

private:
    CCmnProgressDialog* m_pDialog;
    int m_nShift = 0;
};
