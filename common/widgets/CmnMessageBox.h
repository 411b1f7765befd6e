#pragma once

#include <QMessageBox>
#include <QPixmap>
#include <QPoint>
#include <QString>

#include "common/widgets/CmnOpeningFit.h"
#include "common/widgets/CmnSlotBlockingMixin.h"

class CCmnCheckBox;

// Optional parameters of one message box (a null pointer means all defaults).
struct CCmnMessageBoxParams
{
    // Bit 0: application-modal, which every box is (see CCmnMessageBoxEx::exec).
    int flags = 0;
    // Shown as the box's informative text when not empty.
    QString informativeText;
    // Above 0: the box may remember its answer under this id (only the box
    // functions that remember answers look at it). Ids are fixed per question and
    // unique across the program.
    int messageId = 0;
    // The caption of the check box; a box has a check box exactly when it is not
    // empty. The remembering functions fill in their default caption.
    QString checkBoxText;
    // When both coordinates are 0 or more, the box is centred on this screen point.
    QPoint position{-1, -1};
    // Replaces the standard icon when not null.
    QPixmap icon;
};

// QMessageBox with the kit's slot-blocking counter and an optional check box.
class CCmnMessageBox : public QMessageBox, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnMessageBox(QWidget* parent = nullptr);
    CCmnMessageBox(QWidget* parent, const QString& checkBoxText);
    CCmnMessageBox(Icon icon, const QString& title, const QString& text, StandardButtons buttons, QWidget* parent,
                   Qt::WindowFlags flags, const QString& checkBoxText);

    bool IsCheckBoxChecked() const;

protected:
    void CreateCheckBox(const QString& text);

private:
    CCmnCheckBox* m_checkBox = nullptr; // owned by the box once set
};

// The box the box functions build: application-modal, positioned by its parameters,
// an empty title replaced by the application name, and the busy cursor suspended
// while it runs. It is shown through CmnExecMessageBox, and placed as the program's
// other windows are: centred on its position or on the window it belongs to, on
// that monitor and inside it.
class CCmnMessageBoxEx : public CCmnMessageBox
{
    Q_OBJECT
public:
    CCmnMessageBoxEx(Icon icon, const QString& title, const QString& text, const CCmnMessageBoxParams* params,
                     StandardButtons buttons, QWidget* parent,
                     Qt::WindowFlags flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    explicit CCmnMessageBoxEx(QWidget* parent);
    CCmnMessageBoxEx(QWidget* parent, const CCmnMessageBoxParams* params);

    int exec() override;

    // Sets the informative text when not empty and the default and escape
    // buttons, runs the box and returns the clicked button (null when none).
    QAbstractButton* ExecWithButtons(const QString& informativeText, StandardButton defaultButton,
                                     StandardButton escapeButton);
    QAbstractButton* ExecWithButtons(const QString& informativeText, QAbstractButton* defaultButton,
                                     QAbstractButton* escapeButton);

    const CCmnMessageBoxParams& Params() const { return *m_params; }

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // A box taller than its screen gives its text more of the screen's width.
    void FitTextToScreen();

    const CCmnMessageBoxParams* m_params;
    CCmnMessageBoxParams m_ownParams;
    bool m_fRunning = false;
    // Centred on its position, else on the window it belongs to, inside that point's
    // screen, at the size the toolkit gives it.
    CCmnOpeningFit m_fit{this, [this](const QSize&) { return size(); }};
};

// One button of CmnMessageBoxChoices.
struct CCmnMessageBoxButtonSpec
{
    // Empty: the toolkit's own text for the standard button.
    QString text;
    // The code returned when this button is clicked.
    QMessageBox::StandardButton button = QMessageBox::NoButton;
    QMessageBox::ButtonRole role = QMessageBox::AcceptRole;
    bool fDefault = false;
};

// A box picks rich or plain text by the look of its text. For a plain text that
// names the user's words (a file name, a custom term): when those words make it look
// rich, it comes back as rich text that shows it as written; otherwise unchanged.
// Tool tips choose their format the same way.
QString CmnPlainMessageText(const QString& text);

// Every warning, notice and question goes through these. With a message id above
// 0, the remembering functions show a check box ("Don't display this message
// again" for the notice, "Don't ask next time" for questions); when it is ticked
// the answer is remembered in the system settings, and next time that answer is
// returned at once without a box.

// OK only; remembers and skips on Ok.
void CmnMessageBoxOk(QMessageBox::Icon icon, QWidget* parent, const QString& title, const QString& text,
                     const CCmnMessageBoxParams* params = nullptr);
// Ok, Cancel; Escape gives Cancel; remembers and skips on Ok only.
QMessageBox::StandardButton CmnMessageBoxOkCancel(QMessageBox::Icon icon, bool fDefaultCancel, QWidget* parent,
                                                  const QString& title, const QString& text,
                                                  const CCmnMessageBoxParams* params = nullptr);
// Yes, No; Escape gives No; never remembers (the message id is ignored).
QMessageBox::StandardButton CmnMessageBoxYesNo(QMessageBox::Icon icon, bool fDefaultNo, QWidget* parent,
                                               const QString& title, const QString& text,
                                               const CCmnMessageBoxParams* params = nullptr);
// Two buttons with the given texts: Yes for the first, No for the second (and for
// Escape); never remembers.
QMessageBox::StandardButton CmnMessageBoxTwoChoices(QMessageBox::Icon icon, bool fDefaultSecond, QWidget* parent,
                                                    const QString& title, const QString& text,
                                                    const CCmnMessageBoxParams* params, const QString& firstText,
                                                    const QString& secondText);
// Yes, No, Cancel; default 0 Yes, 1 No, else Cancel; remembers and skips on Yes
// or No.
QMessageBox::StandardButton CmnMessageBoxYesNoCancel(QMessageBox::Icon icon, int nDefault, QWidget* parent,
                                                     const QString& title, const QString& text,
                                                     const CCmnMessageBoxParams* params = nullptr);
// Two buttons with the given texts and "Cancel": Yes, No or Cancel; remembers and
// skips on Yes or No.
QMessageBox::StandardButton CmnMessageBoxTwoChoicesCancel(QMessageBox::Icon icon, int nDefault, QWidget* parent,
                                                          const QString& title, const QString& text,
                                                          const CCmnMessageBoxParams* params,
                                                          const QString& firstText, const QString& secondText);
// Up to five buttons; the code of the clicked button, Cancel for the cancelling
// button (the Cancel button, else the first No button) or none; remembers any
// other code, skips on a remembered Yes or No.
QMessageBox::StandardButton CmnMessageBoxChoices(QMessageBox::Icon icon, QWidget* parent, const QString& title,
                                                 const QString& text, const CCmnMessageBoxParams* params,
                                                 const CCmnMessageBoxButtonSpec* spec1,
                                                 const CCmnMessageBoxButtonSpec* spec2 = nullptr,
                                                 const CCmnMessageBoxButtonSpec* spec3 = nullptr,
                                                 const CCmnMessageBoxButtonSpec* spec4 = nullptr,
                                                 const CCmnMessageBoxButtonSpec* spec5 = nullptr);

