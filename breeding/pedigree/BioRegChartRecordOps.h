#pragma once

#include <QList>
#include <QString>

#include "common/widgets/CmnMessageBox.h"

class QAction;
class QMenu;
class CBioReg;
class CBioRegThemedFormWithAncestryPanels;

// What the pedigree chart needs to decide and word when the user clicks an
// ancestor cell: the animal a cell shows, whether an empty cell has animals to
// choose from, and the texts of the cell's questions and menu entries. The
// interface runs them; everything here only reads the register and the form.

// The parent word of a relation: the sire term for 1, the dam term otherwise,
// with the flags of BioTermText.
QString BioRegChartParentTerm(int relation, int flags = 0);

// A generation-0 cell of a panel that does not show the subject: its child is no
// record, and the form supplies the parents itself.
bool BioRegChartIsRootCell(const CBioRegThemedFormWithAncestryPanels& form, int panelKey, int generation);

// The animal a cell shows: the child's sire (relation 1) or dam, for a root cell
// the form's root parent, otherwise 0.
int BioRegChartAncestorCellAnimal(const CBioReg& reg, const CBioRegThemedFormWithAncestryPanels& form,
                                  int panelKey, int child, int relation, int generation);

// The animals of the register that may be of the parent's sex: those not of the
// other sex (not female for a sire, not male for a dam).
int BioRegChartParentCandidateCount(const CBioReg& reg, int relation);
// Whether an empty cell has anything to select: some candidates, and not only the
// child itself (a lone male for a sire cell, a lone female for a dam cell). The
// child's own descendants are counted by the caller (BioRegChartSelectableCount).
bool BioRegChartCellHasCandidates(const CBioReg& reg, int child, int relation);
// How many animals are neither the child nor one of its descendants; all animals
// for a child of 0.
int BioRegChartSelectableCount(const CBioReg& reg, int child);

// The question asked on a left click on a cell.
struct SBioRegChartQuestion
{
    QString title;
    QString text; // rich text; names and terms escaped
    QList<CCmnMessageBoxButtonSpec> buttons;
};
// A cell with an animal: Edit, Select, Add New, Remove (not for a root cell), Cancel.
// The answers: Open edit, Yes select, Save add new, No remove.
SBioRegChartQuestion BioRegChartFilledCellQuestion(int relation, const QString& parentDisplayName, bool fRoot);
// An empty cell with animals to select: Select (Yes), Add New (No), Cancel.
SBioRegChartQuestion BioRegChartEmptyCellQuestion(int relation);
// Shows the question with the question icon at the position; the answer.
QMessageBox::StandardButton BioRegChartAsk(const SBioRegChartQuestion& question, QWidget* parent,
                                           const QPoint& position);

// The record entries of an ancestor cell's menu, added in their order; null for an
// entry the cell does not offer.
struct SBioRegChartCellMenuEntries
{
    QAction* edit = nullptr;
    QAction* display = nullptr;
    QAction* select = nullptr; // "Select Different (Existing) %1..." or "Select %1..."
    QAction* addNew = nullptr;
    QAction* remove = nullptr;
};
struct SBioRegChartCellMenuSpec
{
    int relation = 1;
    int parent = 0;         // the cell's animal
    int child = 0;          // the animal whose parent the cell shows
    bool fRoot = false;     // a root cell
    bool fOfferDisplay = false; // the form shows the interface's own remembered subject
    int selectableCount = 0;    // BioRegChartSelectableCount of the child
    QString parentDisplayName; // whole: the entries shorten a long one
};
SBioRegChartCellMenuEntries BioRegChartAddCellEntries(QMenu& menu, const SBioRegChartCellMenuSpec& spec);

// Why the select dialog refuses the child and its descendants as its parent.
QString BioRegChartLoopReason();
