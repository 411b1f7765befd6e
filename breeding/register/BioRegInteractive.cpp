/*
 * Runs the animal register's dialogs for adding, editing, choosing and deleting an animal and for
 * adding a parent, plus the layout test that shows the record or select dialog under candidate
 * field settings. EditRecordWithMatching is the shared core. It runs the record dialog and, when
 * the General tab was shown first, looks for other animals with the same name. It then asks
 * whether to use a match, add the animal as it is, or edit again, going round the loop on a
 * re-edit. NewRecordInteractive, NewParentInteractive and EditRecordInteractive give it their own
 * button captions, then store the record and send a notification. NewParentInteractive also
 * settles a chosen match through the select dialog, a loop check and a possible sex change. Every
 * box and dialog opens at the caller's point, with its animal words taken from the terminology.
 */
#include "breeding/register/BioRegInteractive.h"

#include <QMessageBox>

#include "breeding/register/BioReg.h"
#include "breeding/register/BioRegRecordPicTab.h"
#include "breeding/register/BioRegRecordSelectDialog.h"
#include "breeding/register/BioRegRecordTabDialog.h"
#include "breeding/register/BioTerminology.h"
#include "common/printing/CmnPicCroppingAdvice.h"
#include "common/text/CmnTextBound.h"
#include "common/widgets/CmnDialogRunner.h"
#include "common/widgets/CmnMessageBox.h"
#include "common/widgets/CmnScreen.h"

namespace
{
// Short form of the terminology lookup; flags such as lower case or plural pass through unchanged.
QString Term(int term, int flags = 0)
{
    return BioTermText(term, flags);
}

// "-" and the display name, the sex word and the date of birth, escaped for the
// question box.
QString MatchLine(const CBioReg& reg, const CBioRegRecord& animal)
{
    QString line = QStringLiteral("-")
                   + CmnShownText(animal.DisplayName(reg.NameDisplaySettings()), CmnShownNameChars).toHtmlEscaped();
    // Only male and female add a sex word, so an unset or unknown sex leaves just the name and any
    // birth date, e.g. "-Rex, Male" for a male with no birth date.
    if (animal.Sex() == BioSex_Male || animal.Sex() == BioSex_Female)
        line += QStringLiteral(", ") + Term(animal.Sex() == BioSex_Male ? BioTerm_Male : BioTerm_Female).toHtmlEscaped();
    const QString born = animal.BirthDateText();
    if (!born.isEmpty())
        line += QStringLiteral(", ") + (Term(BioTerm_DateOfBirth) + QLatin1Char(' ') + born).toHtmlEscaped();
    return line;
}

// A button caption shown as written: the captions name the user's terms, and an
// "&" in a term would otherwise mark a shortcut letter and vanish.
QString ButtonCaption(const QString& text)
{
    QString caption = text;
    // E.g. "Sire & Dam" becomes "Sire && Dam", which the button shows as "Sire & Dam".
    caption.replace(QLatin1Char('&'), QLatin1String("&&"));
    return caption;
}

CCmnMessageBoxParams ParamsAt(const QPoint& pos)
{
    // Only the position is set; callers add informative text or a message id on the copy they get.
    CCmnMessageBoxParams params;
    params.position = pos;
    return params;
}
}

void BioInstallRecordDialogs()
{
    // Until this runs, the register has no runner to call for a layout test.
    CBioReg::SetLayoutTestRunner(&BioRunLayoutTest);
}

void BioRunLayoutTest(CBioReg& reg, const CCmnRegFieldsSettings& candidate, QWidget* page, bool fSelect)
{
    // The current settings and metadata are parked in the register's saved slots, and the same
    // slots bring them back after the dialog closes, whatever the dialog returned.
    reg.SavedFieldsSettings() = reg.FieldsSettings();
    reg.SavedMetadata() = reg.Metadata();
    reg.SetFieldsSettings(candidate, false);

    // (-1, -1) is the point passed to the dialog when there is no page.
    QPoint centre(-1, -1);
    if (page)
    {
        QWidget* window = (page->parentWidget() ? page->parentWidget() : page)->window();
        // The centre of the settings window's frame, as every dialog is centred on the
        // window it belongs to.
        centre = CmnMiddleOf(CmnWindowFrame(window));
    }
    const QString animal = Term(BioTerm_Animal);
    if (fSelect)
    {
        CBioRegRecordSelectDialog dialog(centre, &reg, page);
        dialog.setWindowTitle(QObject::tr("Test of Select %1 Layout").arg(animal));
        // Only Cancel is offered and the result of exec is ignored: the test shows the layout and
        // stores nothing.
        dialog.m_standardButtons = QDialogButtonBox::Cancel;
        dialog.exec();
    }
    else
    {
        CBioRegRecordTabDialog dialog(centre, true, &reg, page);
        dialog.setWindowTitle(QObject::tr("Test of %1 Details Layout").arg(animal));
        dialog.m_standardButtons = QDialogButtonBox::Cancel;
        dialog.exec();
    }
    // Put back as they were, without a rebuild.
    reg.SetFieldsSettings(reg.SavedFieldsSettings(), false);
    reg.Metadata() = reg.SavedMetadata();
}

QPair<bool, int> CBioReg::EditRecordWithMatching(QWidget* parent, const QPoint& pos, const QString& title,
                                                 const QString& initialTab, int recNo, CBioRegRecord& record,
                                                 const QString& useMatchCaption, const QString& selectMatchCaption,
                                                 const QString& addAsIsCaption, const QString& reEditCaption,
                                                 int sexPreset)
{
    // An empty initial tab means the General tab; this value stays the same on every pass of the
    // loop.
    const QString tab = initialTab.isEmpty() ? CBioRegRecordTabDialog::GeneralTabName() : initialTab;
    // Each pass opens the dialog on the record as last accepted, so after Retry the user sees
    // their earlier edits again.
    for (;;)
    {
        bool fPhotoAdded = false;
        {
            // The inner block closes the dialog before the question box or the cropping advice
            // appears.
            CBioRegRecordTabDialog dialog(pos, sexPreset == 0, this, parent);
            dialog.WorkingRecord() = record;
            dialog.m_nRecNo = recNo;
            dialog.m_tabToShowFirst = tab;
            dialog.setWindowTitle(title);
            // Cancel returns {false, 0}; record then holds what the previous pass accepted, or the
            // caller's value on the first pass.
            if (dialog.exec() != QDialog::Accepted)
                return {false, 0};
            record = dialog.WorkingRecord();
            fPhotoAdded = dialog.PhotoTab() && dialog.PhotoTab()->PhotoWasAdded();
        }

        // A dialog opened on another tab was about that tab: the name is not checked.
        if (tab == CBioRegRecordTabDialog::GeneralTabName())
        {
            // On an existing animal its own number is taken out so that it does not match itself;
            // a new record passes 0 and keeps every match.
            QVector<int> matches = FindByName(m_allIndex, record.Name());
            if (recNo > 0)
                matches.removeAll(recNo);
            if (!matches.isEmpty())
            {
                QStringList lines;
                // At most four matches are listed, e.g. six matches give four lines and "+2 more";
                // a number with no animal adds no line but still counts.
                for (int i = 0; i < matches.size() && i < 4; ++i)
                    if (const CBioRegRecord* animal = Animal(matches.at(i)))
                        lines.append(MatchLine(*this, *animal));
                QString list = lines.join(QStringLiteral("<br/>"));
                if (matches.size() > 4)
                    list += tr("<br/>+%1 more").arg(matches.size() - 4);
                const QString question =
                    tr("<p>Is this %1 already in your file? The following matching %2 were found:</p>"
                       "<p><small>%3</small></p>")
                        .arg(Term(BioTerm_Animal, BioTermFlag_Lower).toHtmlEscaped(),
                             Term(BioTerm_Animal, BioTermFlag_Plural | BioTermFlag_Lower).toHtmlEscaped(), list);

                CCmnMessageBoxButtonSpec first;
                // One role for the three choices keeps them in the order given.
                first.button = QMessageBox::Open;
                first.role = QMessageBox::AcceptRole;
                first.fDefault = true;
                bool fFirst = false;
                // The first button appears only when there is a caption for this count: the use
                // caption for exactly one match, the select caption for several. Otherwise the box
                // offers add, re-edit and cancel, and add becomes the default.
                if (matches.size() == 1 && !useMatchCaption.isEmpty())
                {
                    first.text = ButtonCaption(useMatchCaption);
                    fFirst = true;
                }
                else if (matches.size() > 1 && !selectMatchCaption.isEmpty())
                {
                    first.text = ButtonCaption(selectMatchCaption);
                    fFirst = true;
                }
                CCmnMessageBoxButtonSpec addAsIs;
                addAsIs.text = ButtonCaption(addAsIsCaption);
                addAsIs.button = QMessageBox::Ok;
                addAsIs.role = QMessageBox::AcceptRole;
                addAsIs.fDefault = !fFirst;
                CCmnMessageBoxButtonSpec reEdit;
                reEdit.text = ButtonCaption(reEditCaption);
                reEdit.button = QMessageBox::Retry;
                reEdit.role = QMessageBox::AcceptRole;
                CCmnMessageBoxButtonSpec cancel;
                cancel.button = QMessageBox::Cancel;
                cancel.role = QMessageBox::RejectRole;

                const CCmnMessageBoxParams params = ParamsAt(pos);
                const QMessageBox::StandardButton answer =
                    fFirst ? CmnMessageBoxChoices(QMessageBox::Question, parent, title, question, &params, &first,
                                                  &addAsIs, &reEdit, &cancel)
                           : CmnMessageBoxChoices(QMessageBox::Question, parent, title, question, &params, &addAsIs,
                                                  &reEdit, &cancel);
                // Results: {true, 0} accepts the record as edited, {false, 0} is a cancel, {false,
                // n} picks the single match n, and {false, -n} asks the caller to choose among
                // several matches starting from n, the first one found.
                if (answer == QMessageBox::Open && fFirst)
                    return {false, matches.size() == 1 ? matches.first() : -matches.first()};
                if (answer == QMessageBox::Retry)
                    continue;
                // Anything but Ok, such as Cancel or closing the box, abandons the edit.
                if (answer != QMessageBox::Ok)
                    return {false, 0};
            }
        }

        // The cropping advice comes only after the name question has been settled, and only when
        // the photo tab reports a newly added photo.
        if (fPhotoAdded)
        {
            // The advice is rich text: the animal word shows as typed.
            const QString subject =
                tr("a %1 for the %2").arg(tr("photo"), Term(BioTerm_Animal, BioTermFlag_Lower).toHtmlEscaped());
            CmnShowPicCroppingAdvice(parent, pos, QStringLiteral("design_croppingpics.html"), subject,
                                     tr("the box in which it is displayed"));
        }
        return {true, 0};
    }
}

int CBioReg::NewRecordInteractive(QWidget* parent, const QPoint& pos, int sex)
{
    const QString animal = Term(BioTerm_Animal);
    CBioRegRecord record(this);
    // The same sex value is passed on as sexPreset, so the dialog's second argument is true only
    // when sex is 0.
    record.SetSex(sex);
    const QPair<bool, int> result =
        EditRecordWithMatching(parent, pos, tr("New %1").arg(animal), QString(), 0, record, QString(), QString(),
                               tr("Add New %1 As Is").arg(animal), tr("Change The Name Of The New %1").arg(animal), sex);
    if (!result.first)
        return 0;
    // AddNewRecord tells no one: the notification follows the full record.
    const int recNo = AddNewRecord(record.Name(), true);
    ReplaceRecord(recNo, QSharedPointer<CCmnRegRecord>(new CBioRegRecord(record)), true);
    Notify(recNo, CmnRegNotification_Added);
    return recNo;
}

int CBioReg::NewParentInteractive(QWidget* parent, const QPoint& pos, int side, int childRecNo)
{
    // Side 1 is the sire and 2 the dam, the same numbers used for the new record's sex and for the
    // select dialog's filter.
    if (side != 1 && side != 2)
        return 0;
    const QString p = Term(side == 1 ? BioTerm_Sire : BioTerm_Dam);
    const QString animal = Term(BioTerm_Animal);
    const QString title = tr("New %1").arg(p);
    CBioRegRecord record(this);
    record.SetSex(side);
    const QPair<bool, int> result = EditRecordWithMatching(
        parent, pos, title, QString(), 0, record, tr("Use Matching %1 Above As %2").arg(animal, p),
        tr("Let Me Select The %1 From The Existing Matching %2").arg(p, Term(BioTerm_Animal, BioTermFlag_Plural)),
        tr("Add New %1 As Is").arg(p), tr("Re-Edit New %1").arg(p), side);

    if (result.first)
    {
        const int recNo = AddNewRecord(record.Name(), true);
        ReplaceRecord(recNo, QSharedPointer<CCmnRegRecord>(new CBioRegRecord(record)), true);
        Notify(recNo, CmnRegNotification_Added);
        return recNo;
    }
    // Not accepted and no match chosen means the user cancelled.
    if (result.second == 0)
        return 0;

    const QString selectTitle = tr("Select %1").arg(p);
    const QString loopReason = tr("it would cause an ancestor to be descended from itself");
    int match = result.second;
    // Several matches: the select dialog opens on the first one. It filters by sex only when that
    // first match already has the parent's sex, and with a child it excludes the child's
    // descendants, giving the loop reason.
    if (match < 0)
    {
        const int first = -match;
        CBioRegRecordSelectDialog dialog(pos, this, parent);
        dialog.setWindowTitle(selectTitle);
        dialog.m_nRecNo = first;
        const CBioRegRecord* firstAnimal = Animal(first);
        if (firstAnimal && firstAnimal->Sex() == side)
            dialog.m_sexFilter = side == 1 ? BioSexFilter_Males : BioSexFilter_Females;
        if (childRecNo > 0)
        {
            dialog.m_excludedRecNos = Descendants(childRecNo, true);
            dialog.m_exclusionReason = loopReason;
        }
        // A cancelled select dialog, or one with nothing chosen, returns 0 and changes nothing.
        if (dialog.exec() != QDialog::Accepted || dialog.m_nRecNo <= 0)
            return 0;
        match = dialog.m_nRecNo;
    }

    const CBioRegRecord* chosen = Animal(match);
    if (!chosen)
        return 0;
    const QString name = CmnShownText(chosen->DisplayName(m_nameDisplaySettings), CmnShownNameChars);
    // A single match taken directly never passed the exclusion list, so the loop check runs here
    // for every choice.
    if (childRecNo > 0 && !ParentAllowed(childRecNo, match))
    {
        // Checked before the sex question, so that nothing is changed for a refusal.
        CCmnMessageBoxParams params = ParamsAt(pos);
        CmnMessageBoxOk(QMessageBox::Warning, parent, selectTitle,
                        tr("Sorry, this record cannot be used because %1.").arg(loopReason), &params);
        return 0;
    }
    // Wrong sex: only after the user confirms does a copy with the parent's sex replace the stored
    // record, followed by a Changed notification; the stored record itself is not edited.
    if (chosen->Sex() != side)
    {
        const QString text =
            tr("<p>The selected %1, '%2', is not %3, which doesnt make sense if its to be used as a %4.</p>"
               "<p>If you are sure about this, %2 will be also be changed to be %3.</p><p>Do you want to proceed?</p>")
                .arg(animal.toHtmlEscaped(), name.toHtmlEscaped(),
                     Term(side == 1 ? BioTerm_Male : BioTerm_Female, BioTermFlag_Lower).toHtmlEscaped(),
                     p.toLower().toHtmlEscaped());
        const CCmnMessageBoxParams params = ParamsAt(pos);
        if (CmnMessageBoxOkCancel(QMessageBox::Question, false, parent, selectTitle, text, &params) != QMessageBox::Ok)
            return 0;
        auto* copy = new CBioRegRecord(*chosen);
        copy->SetSex(side);
        ReplaceRecord(match, QSharedPointer<CCmnRegRecord>(copy), true);
        Notify(match, CmnRegNotification_Changed);
    }
    return match;
}

int CBioReg::SelectRecordInteractive(QWidget* parent, const QPoint& pos, int preselectedRecNo, int sex)
{
    CBioRegRecordSelectDialog dialog(pos, this, parent);
    dialog.setWindowTitle(tr("Select %1").arg(Term(BioTerm_Animal)));
    dialog.m_nRecNo = preselectedRecNo;
    // Sex 0 means no filter. A preselected animal of the other sex also leaves the list
    // unfiltered.
    if (sex != 0)
    {
        const CBioRegRecord* preselected = Animal(preselectedRecNo);
        if (preselectedRecNo <= 0 || !preselected || preselected->Sex() == sex)
            dialog.m_sexFilter = sex == 1 ? BioSexFilter_Males : BioSexFilter_Females;
    }
    if (dialog.exec() != QDialog::Accepted)
        return 0;
    return dialog.m_nRecNo;
}

bool CBioReg::EditRecordInteractive(QWidget* parent, const QPoint& pos, const QString& title, int recNo,
                                    const QString& initialTab)
{
    const CBioRegRecord* stored = Animal(recNo);
    // A missing record returns false without opening any dialog.
    if (!stored)
        return false;
    CBioRegRecord record(*stored);
    // An existing animal passes its own number so that it is left out of the matches, and a sex
    // preset of 0.
    const QPair<bool, int> result =
        EditRecordWithMatching(parent, pos, title, initialTab, recNo, record, QString(), QString(),
                               tr("Continue Anyway"), tr("Re-Edit Changes"), 0);
    // The stored record is looked up again after the dialogs rather than using the earlier
    // pointer, and it must still exist.
    if (!result.first || !Animal(recNo))
        return false;
    // OK on a window the user changed nothing in changes nothing: the document stays
    // unmodified.
    if (record == *Animal(recNo))
        return true;
    ReplaceRecord(recNo, QSharedPointer<CCmnRegRecord>(new CBioRegRecord(record)), true);
    Notify(recNo, CmnRegNotification_Changed);
    return true;
}

bool CBioReg::DeleteRecordInteractive(QWidget* parent, const QPoint& pos, int recNo, const QString& title,
                                      int messageId, const QString& question)
{
    // Numbers below 1 are never looked up.
    const CBioRegRecord* animal = recNo >= 1 ? Animal(recNo) : nullptr;
    if (!animal)
        return false;
    const QString word = Term(BioTerm_Animal, BioTermFlag_Lower);
    // The name is shown as typed: escaped, in a text that is always read as rich text.
    const QString text = QStringLiteral("<p>") + question.arg(word.toHtmlEscaped(),
                                                                CmnShownText(animal->Name(), CmnShownNameChars).toHtmlEscaped())
                         + QStringLiteral("</p>");
    CCmnMessageBoxParams params = ParamsAt(pos);
    params.informativeText = CmnPlainMessageText(
        tr("Note that when you delete a %1, this does not delete its ancestors - they will remain in your data file "
           "and will remain as ancestors of any other %2 from which they are descended.")
            .arg(word, Term(BioTerm_Animal, BioTermFlag_Plural | BioTermFlag_Lower)));
    QMessageBox::StandardButton answer;
    // A message id of 1 or more gives a three-button box carrying that id; otherwise a yes/no box
    // is shown. Either way only Yes deletes, and the result of DeleteRecordAndNotify is returned.
    if (messageId >= 1)
    {
        params.messageId = messageId;
        answer = CmnMessageBoxYesNoCancel(QMessageBox::Question, 1, parent, title, text, &params);
    }
    else
    {
        answer = CmnMessageBoxYesNo(QMessageBox::Question, true, parent, title, text, &params);
    }
    if (answer != QMessageBox::Yes)
        return false;
    return DeleteRecordAndNotify(recNo);
}
