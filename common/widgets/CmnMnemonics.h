#pragma once

#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

class QAction;
class QWidget;

// Keyboard mnemonics ("&" markers) assigned to a whole group of texts at once:
// every text gets a cost for each letter it contains by where the letter stands
// (first letter, start of a capitalised word, start of a word, anywhere), and a
// minimum-cost assignment picks one distinct letter per text. Existing mnemonics
// stay; "&&" is a literal ampersand.

// "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789": the only characters ever assigned.
const QString& CmnMnemonicAlphabet();

// The menus below the widget (a menu bar), then the widget's own actions.
void CmnAssignMenuMnemonics(QWidget* widget);
// The menus below the widget (a menu bar) keep their letters: each gives its entries
// letters whenever it opens, so that the entries added after the letters were given
// (a menu filled again for another file) and those whose texts changed (other terms,
// Show for Hide) have one as well.
void CmnKeepMenuMnemonics(QWidget* widget);
// One group: the texts of the actions that are not separators and have text; an
// action's sub-menu gets its own groups first.
void CmnAssignActionMnemonics(const QList<QAction*>& actions);
// One group: the labels with a buddy, the checkable group boxes and the buttons
// (not tool buttons) below the widget. A page of a window (a wizard's, a tab's) keeps
// clear of the letters that the window's own buttons outside it already take (a
// wizard's Back, Next, Finish and Help, a dialog's button box): Alt and the letter
// would otherwise only move the focus between the two.
void CmnAssignWidgetMnemonics(QWidget* widget);
// The same for the widgets of a list, in list order.
void CmnAssignWidgetListMnemonics(const QList<QWidget*>& widgets);

// The texts in the same order, with mnemonics added where possible; none is given a
// reserved letter (upper case), which other controls of the window already take.
QStringList CmnAssignMnemonics(const QStringList& texts, const QSet<QChar>& reserved = QSet<QChar>());
// Texts without mnemonics: "&" inserted before the chosen letter of each, or the
// text unchanged where no letter is left for it.
QStringList CmnChooseMnemonics(const QStringList& texts, const QSet<QChar>& available);
// The minimum-cost assignment (Munkres): (row, column) pairs in row-major order,
// one per row of the matrix that gets one of its columns. Rows may differ in length.
QVector<QPair<int, int>> CmnSolveAssignment(const QVector<QVector<double>>& costs);
// True when every text has no mnemonic, or a letter of the alphabet that no
// earlier text has.
bool CmnMnemonicsAreValid(const QStringList& texts);

// The text as it reads on the screen: the mnemonic mark removed, "&&" shown as "&".
QString CmnRemoveMnemonic(const QString& text);
// The text without its mnemonic mark, a literal "&&" kept: for a control that shows
// the text of a menu entry, whose letter belongs to the menu.
QString CmnWithoutMnemonicMark(const QString& text);

// The upper-cased mnemonic letter of a text ("&&" being literal), or a null
// character when it has none.
QChar CmnMnemonicLetter(const QString& text);
