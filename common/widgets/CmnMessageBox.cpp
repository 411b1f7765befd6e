/*
 * Builds, runs and reads the answers of the program's message boxes. CCmnMessageBox adds an
 * optional check box to QMessageBox. CCmnMessageBoxEx takes a parameter block, fits and places
 * itself as it shows, and runs through CmnExecMessageBox with the busy cursor suspended. Each box
 * function copies the caller's parameters and may return a remembered answer from the system
 * settings without showing anything. Otherwise it builds a CCmnMessageBoxEx, runs it through
 * ExecWithButtons and maps the clicked button to a standard code, storing that code when the check
 * box was ticked.
 */
#include "common/widgets/CmnMessageBox.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QLabel>
#include <QLayout>
#include <QShowEvent>
#include <QTextDocument>

#include "common/text/CmnApplicationDescriptor.h"
#include "common/text/CmnSystemSettings.h"
#include "common/widgets/CmnBusyCursor.h"
#include "common/widgets/CmnCheckBox.h"
#include "common/widgets/CmnMessageBoxPresenter.h"
#include "common/widgets/CmnScreen.h"
#include "common/widgets/CmnWindowPlacement.h"

namespace
{
// The window flags every box function passes: a dialog, with the Windows hint for a fixed-size
// dialog frame.
const Qt::WindowFlags kBoxFlags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint;

QString DontDisplayAgainText()
{
    // Translated in the CCmnMessageBox context rather than this function's, so these captions are
    // listed under that class.
    return QCoreApplication::translate("CCmnMessageBox", "Don't display this message again");
}

QString DontAskAgainText()
{
    return QCoreApplication::translate("CCmnMessageBox", "Don't ask next time");
}

// The answer remembered under the id, or NoButton.
QMessageBox::StandardButton RememberedAnswer(int messageId)
{
    const CCmnSystemSettings* settings = CCmnSystemSettings::Get();
    // A missing settings object and an id of 0 or below both read as no answer, so callers need
    // not check either.
    if (!settings || messageId <= 0)
        return QMessageBox::NoButton;
    // The stored map holds ints; an id with no entry gives NoButton, which none of the skipping
    // lists passed to Skip contains.
    return QMessageBox::StandardButton(settings->DontAskAgainResults().value(messageId, QMessageBox::NoButton));
}

void RememberAnswer(int messageId, QMessageBox::StandardButton answer)
{
    CCmnSystemSettings* settings = CCmnSystemSettings::GetWritable();
    // Without the writable settings object, or for an id of 0 or below, nothing is stored and the
    // box shows again next time.
    if (settings && messageId > 0)
        settings->DontAskAgainResults().insert(messageId, int(answer));
}

}

// ---- CCmnMessageBox -----------------------------------------------------

CCmnMessageBox::CCmnMessageBox(QWidget* parent)
    : QMessageBox(parent)
{
}

CCmnMessageBox::CCmnMessageBox(QWidget* parent, const QString& checkBoxText)
    : QMessageBox(parent)
{
    // The check box is made only for a non-empty caption; otherwise IsCheckBoxChecked stays false.
    CreateCheckBox(checkBoxText);
}

CCmnMessageBox::CCmnMessageBox(Icon icon, const QString& title, const QString& text, StandardButtons buttons,
                               QWidget* parent, Qt::WindowFlags flags, const QString& checkBoxText)
    : QMessageBox(icon, title, text, buttons, parent, flags)
{
    CreateCheckBox(checkBoxText);
}

void CCmnMessageBox::CreateCheckBox(const QString& text)
{
    if (text.isEmpty())
        return;
    // setCheckBox hands ownership to the QMessageBox; m_checkBox only keeps the pointer for
    // IsCheckBoxChecked.
    m_checkBox = new CCmnCheckBox(text);
    setCheckBox(m_checkBox);
}

bool CCmnMessageBox::IsCheckBoxChecked() const
{
    // False when no check box was made, so callers can test it without knowing whether the box has
    // one.
    return m_checkBox && m_checkBox->isChecked();
}

// ---- CCmnMessageBoxEx ---------------------------------------------------

CCmnMessageBoxEx::CCmnMessageBoxEx(Icon icon, const QString& title, const QString& text,
                                   const CCmnMessageBoxParams* params, StandardButtons buttons, QWidget* parent,
                                   Qt::WindowFlags flags)
    : CCmnMessageBox(icon, title.isEmpty() ? CmnAppDescriptor()->ApplicationName() : title, text, buttons, parent,
                     flags, params ? params->checkBoxText : QString())
    , m_params(params ? params : &m_ownParams)
{
}

// Delegates with no parameters, so m_params points at the box's own default block.
CCmnMessageBoxEx::CCmnMessageBoxEx(QWidget* parent)
    : CCmnMessageBoxEx(parent, nullptr)
{
}

// A null params makes m_params point at m_ownParams, so Params() and exec never dereference null.
// Only the address of a caller's block is kept, so that block must outlive the box.
CCmnMessageBoxEx::CCmnMessageBoxEx(QWidget* parent, const CCmnMessageBoxParams* params)
    : CCmnMessageBox(parent, params ? params->checkBoxText : QString())
    , m_params(params ? params : &m_ownParams)
{
    // This constructor takes no title, so the application name is set directly.
    setWindowTitle(CmnAppDescriptor()->ApplicationName());
}

int CCmnMessageBoxEx::exec()
{
    // The presenter runs the toolkit's loop through exec() again; that inner call
    // is the plain modal run.
    if (m_fRunning)
        return QMessageBox::exec();

    // Modal to the whole program, as every dialog is, also where it belongs to one
    // window: a box modal to its window alone loses the keyboard to that window when
    // the user clicks it, since the toolkit then names the window itself as what
    // blocks it and passes the window manager's activation on to no box. Every window
    // of the program belongs to its main window, so no window is blocked that a box
    // modal to its window alone would leave free.
    setWindowModality(Qt::ApplicationModal);
    const QPoint& position = m_params->position;
    // With no position given the placement stays at its default, so m_fit centres the box on the
    // window it belongs to.
    const bool fPositioned = CmnIsPointGiven(position);
    // Placed by the program at its point, or on the window it belongs to once the
    // toolkit has given it its size as it shows it: the toolkit's own centring knows
    // neither the program's screens nor the box's final size.
    adjustSize();
    CCmnWindowPlacement placement;
    if (fPositioned)
        placement.SetPosition(ECmnWindowAnchorCentre, position);
    // Set before showing, because m_fit applies the placement from showEvent.
    m_fit.SetPlacement(placement);
    // A custom pixmap replaces the icon chosen by the Icon argument.
    if (!m_params->icon.isNull())
        setIconPixmap(m_params->icon);

    CCmnBusyCursorSuspension suspension;
    // Set around the presenter call so that the nested exec() it makes falls straight through to
    // QMessageBox::exec instead of repeating this setup.
    m_fRunning = true;
    const int result = CmnExecMessageBox(*this);
    m_fRunning = false;
    return result;
}

void CCmnMessageBoxEx::showEvent(QShowEvent* event)
{
    // The toolkit gives the box its size only here, after its dialog was centred by
    // the size it had before: off centre by the difference. Placed once the size is
    // known, before the window system shows it.
    QMessageBox::showEvent(event);
    // Only a show the toolkit makes, not one the window system reports, widens the text, so the
    // box is not resized again when the window system shows it.
    if (!event->spontaneous())
        FitTextToScreen();
    // m_fit runs after any resize above, so it centres the box by its final size.
    m_fit.OnShow(event);
}

void CCmnMessageBoxEx::FitTextToScreen()
{
    // The toolkit wraps a long text at no more than half a screen's width, which with
    // large text can make a box taller than its screen: the text then takes as much
    // more of the screen's width as it needs for the box, buttons and all, to fit.
    auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label || !label->wordWrap() || !layout())
        return;
    // room is the size available inside the area the box is shown on, less the window frame
    // margins.
    const QSize room = CmnRoomInside(m_fit.Placement().ShownArea(this), CmnWindowFrameMargins(this));
    // Nothing to do when the box already fits in height, or when it is already as wide as the
    // room, so no more width is available.
    if (height() <= room.height() || width() >= room.width())
        return;
    // Activating the layout first makes the label and box sizes current, so beside measures what
    // surrounds the label.
    layout()->activate();
    // beside is what the box needs apart from the label: a 500x700 box with a 300x600 label gives
    // 200x100.
    const QSize beside = size() - QSize(label->width(), label->height());
    const auto heightAt = [&](int labelWidth) { return beside.height() + label->heightForWidth(labelWidth); };
    // The search runs from the label's current width up to the widest it can be while the box
    // stays inside room.
    int least = label->width();
    int most = room.width() - beside.width();
    if (most <= least)
        return;
    // The narrowest text that fits, else the widest the screen allows.
    while (least < most)
    {
        // Each step halves the range: a middle width that fits lowers most, one that does not
        // raises least, so they meet at the narrowest fitting width, or at most if none fits. With
        // least 300 and most 900: 600 fits, so most is 600; 450 does not, so least is 451.
        const int middle = (least + most) / 2;
        if (heightAt(middle) <= room.height())
            most = middle;
        else
            least = middle + 1;
    }
    // The minimum width stops the layout from narrowing the label back to the toolkit's wrap
    // width.
    label->setMinimumWidth(least);
    // The height is the one computed for the chosen width, and the fixed size keeps the layout
    // from changing it before m_fit places the box.
    setFixedSize(beside.width() + least, heightAt(least));
}

bool CCmnMessageBoxEx::event(QEvent* event)
{
    // m_fit sees every event before the box handles it.
    m_fit.OnEvent(event);
    return CCmnMessageBox::event(event);
}

QAbstractButton* CCmnMessageBoxEx::ExecWithButtons(const QString& informativeText, StandardButton defaultButton,
                                                   StandardButton escapeButton)
{
    // button() gives null for a code the box has no button for; the other overload then leaves
    // that default or escape button unset.
    return ExecWithButtons(informativeText, button(defaultButton), button(escapeButton));
}

QAbstractButton* CCmnMessageBoxEx::ExecWithButtons(const QString& informativeText, QAbstractButton* defaultButton,
                                                   QAbstractButton* escapeButton)
{
    // An empty text leaves any informative text set earlier in place.
    if (!informativeText.isEmpty())
        setInformativeText(informativeText);
    // Only a push button can be a default, so any other kind of button given here is ignored.
    if (auto* push = qobject_cast<QPushButton*>(defaultButton))
        setDefaultButton(push);
    if (escapeButton)
        setEscapeButton(escapeButton);
    // The exec() result is dropped; callers read the clicked button, which is null when the box
    // closed without one.
    exec();
    return clickedButton();
}

// ---- Box functions ------------------------------------------------------

QString CmnPlainMessageText(const QString& text)
{
    // Only text that would be taken as rich is converted, with normal whitespace, so its
    // markup-like characters show as written; any other text is returned unchanged.
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}

namespace
{
// Steps 1 and 2 of every remembering box function: the local parameters, and the
// remembered answer when it is one of the skipping answers.
CCmnMessageBoxParams LocalParams(const CCmnMessageBoxParams* params)
{
    // A copy, so that Skip can fill in the check box caption without changing the caller's block.
    return params ? *params : CCmnMessageBoxParams();
}

bool Skip(CCmnMessageBoxParams& local, std::initializer_list<QMessageBox::StandardButton> skipping,
          const QString& defaultCaption, QMessageBox::StandardButton* answer)
{
    // With no id there is nothing to look up, and no default caption is added, so the box gets no
    // check box unless the caller gave a caption.
    if (local.messageId <= 0)
        return false;
    const QMessageBox::StandardButton remembered = RememberedAnswer(local.messageId);
    // Only the listed answers skip the box; any other remembered code still shows it.
    for (QMessageBox::StandardButton b : skipping)
    {
        if (remembered == b)
        {
            *answer = remembered;
            return true;
        }
    }
    // A caller's own caption is kept; the default caption is set only when none was given, and
    // that is what gives the box its check box.
    if (local.checkBoxText.isEmpty())
        local.checkBoxText = defaultCaption;
    return false;
}

// A button that stands for a standard code but carries another text (the toolkit
// test seams find it by its code).
QAbstractButton* AddButton(QMessageBox& box, QMessageBox::StandardButton code, const QString& text,
                           QMessageBox::ButtonRole role)
{
    // When the box has no button for the code yet, a standard button is tried first so that the
    // button still carries its code.
    if (code != QMessageBox::NoButton && !box.button(code))
    {
        QAbstractButton* b = box.addButton(code);
        // The standard button is kept only if the toolkit gives its code the wanted role; a given
        // text replaces the standard label.
        if (b && box.buttonRole(b) == role)
        {
            if (!text.isEmpty())
                b->setText(text);
            return b;
        }
        if (b)
        {
            // A standard button with another role is taken off the box and deleted, so it does not
            // stay on the box.
            box.removeButton(b);
            delete b;
        }
    }
    // Fallback, reached also when the box already has a button for the code: a plain button with
    // the wanted role, which carries no standard code.
    QString caption = text;
    if (caption.isEmpty() && code != QMessageBox::NoButton)
    {
        // The toolkit's own text for the code.
        QDialogButtonBox probe;
        // QMessageBox and QDialogButtonBox share their standard button values, so the code
        // converts directly; the throwaway button box only supplies the label.
        if (QPushButton* standard = probe.addButton(QDialogButtonBox::StandardButton(int(code))))
            caption = standard->text();
    }
    return box.addButton(caption, role);
}
}

void CmnMessageBoxOk(QMessageBox::Icon icon, QWidget* parent, const QString& title, const QString& text,
                     const CCmnMessageBoxParams* params)
{
    CCmnMessageBoxParams local = LocalParams(params);
    QMessageBox::StandardButton answer = QMessageBox::NoButton;
    // A remembered Ok returns without showing the box; this function returns no result, so answer
    // is not read.
    if (Skip(local, {QMessageBox::Ok}, DontDisplayAgainText(), &answer))
        return;
    CCmnMessageBoxEx box(icon, title, text, &local, QMessageBox::Ok, parent, kBoxFlags);
    // Ok is both the default and the escape button, so Escape closes the box as Ok.
    box.ExecWithButtons(local.informativeText, QMessageBox::Ok, QMessageBox::Ok);
    // Stored only when Ok was clicked with an id given and the check box ticked.
    if (box.standardButton(box.clickedButton()) == QMessageBox::Ok && local.messageId > 0 && box.IsCheckBoxChecked())
        RememberAnswer(local.messageId, QMessageBox::Ok);
}

QMessageBox::StandardButton CmnMessageBoxOkCancel(QMessageBox::Icon icon, bool fDefaultCancel, QWidget* parent,
                                                  const QString& title, const QString& text,
                                                  const CCmnMessageBoxParams* params)
{
    CCmnMessageBoxParams local = LocalParams(params);
    QMessageBox::StandardButton answer = QMessageBox::NoButton;
    if (Skip(local, {QMessageBox::Ok}, DontAskAgainText(), &answer))
        return answer;
    CCmnMessageBoxEx box(icon, title, text, &local, QMessageBox::Ok | QMessageBox::Cancel, parent, kBoxFlags);
    QAbstractButton* clicked = box.ExecWithButtons(local.informativeText,
                                                   fDefaultCancel ? QMessageBox::Cancel : QMessageBox::Ok,
                                                   QMessageBox::Cancel);
    // A box closed without any button counts as Cancel.
    const QMessageBox::StandardButton result =
        clicked ? box.standardButton(clicked) : QMessageBox::Cancel;
    // Only Ok is stored, the single skipping answer; Cancel is not stored even when the check box
    // is ticked.
    if (result == QMessageBox::Ok && local.messageId > 0 && box.IsCheckBoxChecked())
        RememberAnswer(local.messageId, result);
    return result == QMessageBox::NoButton ? QMessageBox::Cancel : result;
}

QMessageBox::StandardButton CmnMessageBoxYesNo(QMessageBox::Icon icon, bool fDefaultNo, QWidget* parent,
                                               const QString& title, const QString& text,
                                               const CCmnMessageBoxParams* params)
{
    // Skip is not called, so no caption is added and the message id has no effect.
    const CCmnMessageBoxParams local = LocalParams(params);
    CCmnMessageBoxEx box(icon, title, text, &local, QMessageBox::Yes | QMessageBox::No, parent, kBoxFlags);
    QAbstractButton* clicked = box.ExecWithButtons(local.informativeText,
                                                   fDefaultNo ? QMessageBox::No : QMessageBox::Yes,
                                                   QMessageBox::No);
    // Anything but a click on Yes, including closing the box, gives No.
    return clicked && box.standardButton(clicked) == QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::No;
}

QMessageBox::StandardButton CmnMessageBoxTwoChoices(QMessageBox::Icon icon, bool fDefaultSecond, QWidget* parent,
                                                    const QString& title, const QString& text,
                                                    const CCmnMessageBoxParams* params, const QString& firstText,
                                                    const QString& secondText)
{
    const CCmnMessageBoxParams local = LocalParams(params);
    // Built with no standard buttons so that AddButton can give both buttons their own texts.
    CCmnMessageBoxEx box(icon, title, text, &local, QMessageBox::NoButton, parent, kBoxFlags);
    QAbstractButton* first = AddButton(box, QMessageBox::Yes, firstText, QMessageBox::YesRole);
    QAbstractButton* second = AddButton(box, QMessageBox::No, secondText, QMessageBox::NoRole);
    // The second button is also the escape button, so Escape gives No.
    QAbstractButton* clicked = box.ExecWithButtons(local.informativeText, fDefaultSecond ? second : first, second);
    // Buttons are compared by pointer, since a fallback button from AddButton carries no standard
    // code.
    return clicked == first ? QMessageBox::Yes : QMessageBox::No;
}

QMessageBox::StandardButton CmnMessageBoxYesNoCancel(QMessageBox::Icon icon, int nDefault, QWidget* parent,
                                                     const QString& title, const QString& text,
                                                     const CCmnMessageBoxParams* params)
{
    CCmnMessageBoxParams local = LocalParams(params);
    QMessageBox::StandardButton answer = QMessageBox::NoButton;
    if (Skip(local, {QMessageBox::Yes, QMessageBox::No}, DontAskAgainText(), &answer))
        return answer;
    CCmnMessageBoxEx box(icon, title, text, &local, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent,
                         kBoxFlags);
    const QMessageBox::StandardButton defaultButton =
        nDefault == 0 ? QMessageBox::Yes : nDefault == 1 ? QMessageBox::No : QMessageBox::Cancel;
    QAbstractButton* clicked = box.ExecWithButtons(local.informativeText, defaultButton, QMessageBox::Cancel);
    QMessageBox::StandardButton result = clicked ? box.standardButton(clicked) : QMessageBox::Cancel;
    // Cancel, or a close without a button, returns at once, before anything is stored.
    if (result != QMessageBox::Yes && result != QMessageBox::No)
        return QMessageBox::Cancel;
    if (local.messageId > 0 && box.IsCheckBoxChecked())
        RememberAnswer(local.messageId, result);
    return result;
}

QMessageBox::StandardButton CmnMessageBoxTwoChoicesCancel(QMessageBox::Icon icon, int nDefault, QWidget* parent,
                                                          const QString& title, const QString& text,
                                                          const CCmnMessageBoxParams* params,
                                                          const QString& firstText, const QString& secondText)
{
    CCmnMessageBoxParams local = LocalParams(params);
    QMessageBox::StandardButton answer = QMessageBox::NoButton;
    if (Skip(local, {QMessageBox::Yes, QMessageBox::No}, DontAskAgainText(), &answer))
        return answer;
    CCmnMessageBoxEx box(icon, title, text, &local, QMessageBox::NoButton, parent, kBoxFlags);
    QAbstractButton* first = AddButton(box, QMessageBox::Yes, firstText, QMessageBox::YesRole);
    QAbstractButton* second = AddButton(box, QMessageBox::No, secondText, QMessageBox::NoRole);
    QAbstractButton* cancel =
        AddButton(box, QMessageBox::Cancel, QMessageBox::tr("Cancel"), QMessageBox::RejectRole);
    QAbstractButton* defaultButton = nDefault == 0 ? first : nDefault == 1 ? second : cancel;
    QAbstractButton* clicked = box.ExecWithButtons(local.informativeText, defaultButton, cancel);
    QMessageBox::StandardButton result = QMessageBox::Cancel;
    if (clicked == first)
        result = QMessageBox::Yes;
    else if (clicked == second)
        result = QMessageBox::No;
    else
        return QMessageBox::Cancel;
    if (local.messageId > 0 && box.IsCheckBoxChecked())
        RememberAnswer(local.messageId, result);
    return result;
}

QMessageBox::StandardButton CmnMessageBoxChoices(QMessageBox::Icon icon, QWidget* parent, const QString& title,
                                                 const QString& text, const CCmnMessageBoxParams* params,
                                                 const CCmnMessageBoxButtonSpec* spec1,
                                                 const CCmnMessageBoxButtonSpec* spec2,
                                                 const CCmnMessageBoxButtonSpec* spec3,
                                                 const CCmnMessageBoxButtonSpec* spec4,
                                                 const CCmnMessageBoxButtonSpec* spec5)
{
    CCmnMessageBoxParams local = LocalParams(params);
    QMessageBox::StandardButton answer = QMessageBox::NoButton;
    // Only a remembered Yes or No skips the box, although any clicked code other than NoButton may
    // be stored below.
    if (Skip(local, {QMessageBox::Yes, QMessageBox::No}, DontAskAgainText(), &answer))
        return answer;
    CCmnMessageBoxEx box(icon, title, text, &local, QMessageBox::NoButton, parent, kBoxFlags);

    QList<QPair<const CCmnMessageBoxButtonSpec*, QAbstractButton*>> pairs;
    // Null specs are passed over, so trailing specs may be left out; pairs keeps each spec with
    // the button made for it.
    for (const CCmnMessageBoxButtonSpec* spec : {spec1, spec2, spec3, spec4, spec5})
        if (spec)
            pairs.append({spec, AddButton(box, spec->button, spec->text, spec->role)});

    QAbstractButton* defaultButton = nullptr;
    QAbstractButton* escapeButton = nullptr;
    QAbstractButton* firstNo = nullptr;
    // The first spec marked default, the first Cancel and the first No are taken; later matches
    // are ignored.
    for (const auto& pair : pairs)
    {
        if (!defaultButton && pair.first->fDefault)
            defaultButton = pair.second;
        if (!escapeButton && pair.first->button == QMessageBox::Cancel)
            escapeButton = pair.second;
        if (!firstNo && pair.first->button == QMessageBox::No)
            firstNo = pair.second;
    }
    // With no spec marked default, the first button added is the default.
    if (!defaultButton && !pairs.isEmpty())
        defaultButton = pairs.first().second;
    // A No button counts as cancelling only when there is no Cancel button, and it is not made the
    // escape button.
    QAbstractButton* cancelling = escapeButton ? escapeButton : firstNo;

    QAbstractButton* clicked = box.ExecWithButtons(local.informativeText, defaultButton, escapeButton);
    if (!clicked || clicked == cancelling)
        return QMessageBox::Cancel;
    QMessageBox::StandardButton result = QMessageBox::Cancel;
    bool fFound = false;
    // Maps the clicked button back to its spec's code by pointer.
    for (const auto& pair : pairs)
    {
        if (pair.second == clicked)
        {
            result = pair.first->button;
            fFound = true;
            break;
        }
    }
    if (!fFound)
        return QMessageBox::Cancel;
    // A clicked button whose spec has NoButton is returned but never stored.
    if (result != QMessageBox::NoButton && local.messageId > 0 && box.IsCheckBoxChecked())
        RememberAnswer(local.messageId, result);
    return result;
}
