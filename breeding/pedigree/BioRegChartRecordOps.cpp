/*
 * Answers the pedigree chart's questions about an ancestor cell by reading the register and the
 * form: which animal the cell shows, whether an empty cell has parents to choose from, and how
 * many animals may be picked. The caller uses these answers to build either the left-click
 * question or the context-menu entries. Question texts are rich text with the terms and names
 * escaped. BioRegChartAsk hands the built buttons to the message box by position, up to five of
 * them.
 */
#include "breeding/pedigree/BioRegChartRecordOps.h"

#include <QMenu>

#include "breeding/pedigree/BioRegThemedFormWithAncestryPanels.h"
#include "breeding/register/BioReg.h"
#include "breeding/register/BioTerminology.h"
#include "common/forms/CmnFormContextMenu.h"
#include "common/text/CmnHtmlEscape.h"
#include "common/text/CmnTextBound.h"

QString BioRegChartParentTerm(int relation, int flags)
{
    // Any relation other than 1 is worded as the dam.
    return BioTermText(relation == 1 ? BioTerm_Sire : BioTerm_Dam, flags);
}

bool BioRegChartIsRootCell(const CBioRegThemedFormWithAncestryPanels& form, int panelKey, int generation)
{
    return generation == 0 && !form.IsSubjectPanel(panelKey);
}

int BioRegChartAncestorCellAnimal(const CBioReg& reg, const CBioRegThemedFormWithAncestryPanels& form,
                                  int panelKey, int child, int relation, int generation)
{
    // A cell with a real child shows that child's sire or dam. If the child's record is missing,
    // the result is 0 and the root-parent path is not tried.
    if (child >= 1)
    {
        const CBioRegRecord* animal = reg.Animal(child);
        if (!animal)
            return 0;
        return relation == 1 ? animal->Sire() : animal->Dam();
    }
    // Without a child, only a generation-0 cell of a panel that does not show the subject can show
    // an animal, namely the form's root parent for that side. A failed look-up or a record number
    // below 1 gives 0.
    if (BioRegChartIsRootCell(form, panelKey, generation))
    {
        int recNo = 0;
        if (form.RootParent(panelKey, relation, &recNo) && recNo >= 1)
            return recNo;
    }
    return 0;
}

int BioRegChartParentCandidateCount(const CBioReg& reg, int relation)
{
    // The count works by removal: all records minus those in the other sex's index, so animals of
    // unset sex count for both sides. With 10 records of which 4 are female, a sire cell has 6
    // candidates. If the index is missing, nothing is removed.
    const CCmnRegIndex* otherSex = reg.Index(relation == 1 ? BioSexFilter_Females : BioSexFilter_Males);
    return reg.RecordCount() - (otherSex ? otherSex->Count() : 0);
}

bool BioRegChartCellHasCandidates(const CBioReg& reg, int child, int relation)
{
    const int n = BioRegChartParentCandidateCount(reg, relation);
    if (n <= 0)
        return false;
    // The child's sex is checked only when there is a single candidate, because that candidate may
    // be the child itself, which cannot be its own parent.
    if (n == 1 && child >= 1)
    {
        // The one candidate is the child itself when it is of the parent's side.
        const CBioRegRecord* animal = reg.Animal(child);
        const int sex = animal ? animal->Sex() : BioSex_NotSet;
        // A child that is not female (a missing child counts as unset) is taken to be the lone
        // sire candidate. A female child is taken to be the lone dam candidate.
        if (relation == 1 && sex != BioSex_Female)
            return false;
        if (relation != 1 && sex == BioSex_Female)
            return false;
    }
    return true;
}

int BioRegChartSelectableCount(const CBioReg& reg, int child)
{
    // Without a child nothing is excluded. Otherwise the size of the register's Descendants list
    // for the child is subtracted, so 20 records and a list of 4 give 16.
    if (child < 1)
        return reg.RecordCount();
    return reg.RecordCount() - reg.Descendants(child, true).size();
}

namespace
{
// Packs a text, a standard button and a role into one spec for the question builders below.
CCmnMessageBoxButtonSpec Button(const QString& text, QMessageBox::StandardButton button,
                                QMessageBox::ButtonRole role)
{
    CCmnMessageBoxButtonSpec spec;
    spec.text = text;
    spec.button = button;
    spec.role = role;
    return spec;
}
}

SBioRegChartQuestion BioRegChartFilledCellQuestion(int relation, const QString& parentDisplayName, bool fRoot)
{
    const QString term = CmnHtmlEscape(BioRegChartParentTerm(relation));
    const QString lower = CmnHtmlEscape(BioRegChartParentTerm(relation, BioTermFlag_Lower));
    SBioRegChartQuestion question;
    question.title = QStringLiteral("Set %1").arg(BioRegChartParentTerm(relation));
    question.text = QStringLiteral("<p>%1: <b>%2</b></p>").arg(term, CmnHtmlEscape(parentDisplayName));
    // A root cell's parent comes from the form rather than from a child's record, so its question
    // offers no Remove.
    if (fRoot)
        question.text += QStringLiteral("Do you want to:<br/>- <b>Edit</b> this %1<br/>- <b>Select</b> a different "
                                        "(existing) %1<br/>- <b>Add</b> a completely <b>New</b> %1?")
                             .arg(lower);
    else
        question.text += QStringLiteral("Do you want to:<br/>- <b>Edit</b> this %1<br/>- <b>Select</b> a different "
                                        "(existing) %1<br/>- <b>Add</b> a completely <b>New</b> %1<br/>- or "
                                        "<b>Remove</b> the %1?")
                             .arg(lower);
    // The buttons reach BioRegChartAsk in this order and are passed on by position. A root cell's
    // question has four buttons and any other filled cell's has five.
    question.buttons.append(Button(QStringLiteral("Edit"), QMessageBox::Open, QMessageBox::YesRole));
    question.buttons.append(Button(QStringLiteral("Select"), QMessageBox::Yes, QMessageBox::YesRole));
    question.buttons.append(Button(QStringLiteral("Add New"), QMessageBox::Save, QMessageBox::YesRole));
    if (!fRoot)
        question.buttons.append(Button(QStringLiteral("Remove"), QMessageBox::No, QMessageBox::NoRole));
    question.buttons.append(Button(QString(), QMessageBox::Cancel, QMessageBox::RejectRole));
    return question;
}

SBioRegChartQuestion BioRegChartEmptyCellQuestion(int relation)
{
    SBioRegChartQuestion question;
    question.title = QStringLiteral("Set %1").arg(BioRegChartParentTerm(relation));
    question.text = QStringLiteral("Do you want to:<br/>- <b>Select</b> an existing %1 in your file<br/>OR<br/>- "
                                   "<b>Add</b> a <b>New</b> %1?")
                        .arg(CmnHtmlEscape(BioRegChartParentTerm(relation, BioTermFlag_Lower)));
    // Here No means add new, whereas in the filled-cell question No means remove, so a caller must
    // know which question it asked.
    question.buttons.append(Button(QStringLiteral("Select"), QMessageBox::Yes, QMessageBox::YesRole));
    question.buttons.append(Button(QStringLiteral("Add New"), QMessageBox::No, QMessageBox::YesRole));
    question.buttons.append(Button(QString(), QMessageBox::Cancel, QMessageBox::RejectRole));
    return question;
}

QMessageBox::StandardButton BioRegChartAsk(const SBioRegChartQuestion& question, QWidget* parent,
                                           const QPoint& position)
{
    CCmnMessageBoxParams params;
    params.position = position;
    // Returns a pointer into the question's list, or null past its end, so a question with fewer
    // than five buttons passes nulls for the rest. The pointers are valid only while the question
    // lives.
    const auto spec = [&question](int i) {
        return i < question.buttons.size() ? &question.buttons.at(i) : nullptr;
    };
    return CmnMessageBoxChoices(QMessageBox::Question, parent, question.title, question.text, &params, spec(0),
                                spec(1), spec(2), spec(3), spec(4));
}

SBioRegChartCellMenuEntries BioRegChartAddCellEntries(QMenu& menu, const SBioRegChartCellMenuSpec& spec)
{
    SBioRegChartCellMenuEntries entries;
    const QString term = CmnMenuTextEscape(BioRegChartParentTerm(spec.relation));
    // Before the entry's own dots, and at the end of an entry without them.
    const QString name = CmnMenuName(spec.parentDisplayName, true, CmnShownNameChars);
    const QString lastName = CmnMenuName(spec.parentDisplayName, false, CmnShownNameChars);
    // Three cases are handled: a cell with an animal, an empty cell with a child record, and an
    // empty root cell. An empty cell that fits none of them gets no entries, and every pointer
    // stays null.
    if (spec.parent >= 1)
    {
        entries.edit = menu.addAction(QStringLiteral("Edit %1 - %2...").arg(term, name));
        if (spec.fOfferDisplay)
            entries.display = menu.addAction(QStringLiteral("Display %1 Of %2 - %3").arg(QStringLiteral("Pedigree"),
                                                                                          term, lastName));
        menu.addSeparator();
        entries.select = menu.addAction(QStringLiteral("Select Different (Existing) %1...").arg(term));
        entries.addNew = menu.addAction(QStringLiteral("New %1...").arg(term));
        // Remove is withheld from root cells, the same as in the left-click question.
        if (!spec.fRoot)
            entries.remove = menu.addAction(QStringLiteral("Remove %1 - %2...").arg(term, name));
    }
    else if (spec.child >= 1)
    {
        // Select is left out when the child and its descendants are all the register holds. New is
        // offered either way.
        if (spec.selectableCount > 0)
            entries.select = menu.addAction(QStringLiteral("Select %1...").arg(term));
        entries.addNew = menu.addAction(QStringLiteral("New %1...").arg(term));
    }
    else if (spec.fRoot)
    {
        entries.select = menu.addAction(QStringLiteral("Select %1...").arg(term));
        entries.addNew = menu.addAction(QStringLiteral("New %1...").arg(term));
    }
    return entries;
}

QString BioRegChartLoopReason()
{
    return QStringLiteral("it would cause an ancestor to be descended from itself");
}
