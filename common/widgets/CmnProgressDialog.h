#pragma once

#include <QProgressDialog>

#include "common/widgets/CmnOpeningFit.h"
#include "common/widgets/CmnSlotBlockingMixin.h"

// The progress window of every long operation, placed as the program's dialogs are:
// centred on the window it belongs to, on that monitor and inside it. It never
// processes events itself: the caller runs the event loop after each step and polls
// Cancelled(). In phased
// mode it numbers the passes of a multi-pass operation itself: "Phase 2" for the
// first pass of the second phase, "Phase 2.a" for its second pass, and so on.
class CCmnProgressDialog : public QProgressDialog, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnProgressDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    CCmnProgressDialog(const QString& labelText, const QString& cancelButtonText, int minimum, int maximum,
                       QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    // Application-modal, no automatic reset, cancel button "&Cancel"; an empty
    // title leaves the window title as it is.
    void Init(const QString& title);
    // As Init, without a cancel button.
    void InitWithoutCancel(const QString& title);

    void EnablePhases();
    bool IsPhased() const { return m_fPhased; }
    void NextPhase(const QString& text = QString());
    void SetPhaseMaximum(int maximum);
    void SetPhaseValue(int value);
    bool Cancelled() const { return wasCanceled(); }

    int Phase() const { return m_nPhase; }
    int SubPhase() const { return m_nSubPhase; }

protected:
    bool event(QEvent* event) override;
    // The toolkit sizes the window as it shows it: placed once that size is known.
    void showEvent(QShowEvent* event) override;

private:
    void InitCommon(const QString& title);

    CCmnOpeningFit m_fit;

    bool m_fPhased = false;
    int m_nPhase = 0;
    int m_nSubPhase = 0;
    int m_nLastValue = 0;
};
