/*
 * Gives keyboard mnemonics to groups of texts, menus and dialog widgets. Texts that already carry
 * a letter keep it and take it out of the pool. The rest go to CmnChooseMnemonics, which prices
 * every candidate letter of each text by where it stands and lets an assignment solver pick one
 * distinct letter per text at least total cost. The menu and widget functions gather one group
 * from actions, or from labels, checkable group boxes and buttons, run it through
 * CmnAssignMnemonics and write back the new texts. The last two functions strip marks for display.
 */
#include "common/widgets/CmnMnemonics.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QWidget>
#include <QWizard>

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "common/text/CmnString.h"

const QString& CmnMnemonicAlphabet()
{
    static const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    return alphabet;
}

QChar CmnMnemonicLetter(const QString& text)
{
    QString stripped = text;
    // Dropping literal pairs first keeps them from being read as marks: "Fish && &Chips" becomes
    // "Fish  &Chips" and gives C. A trailing "&" gives no letter.
    stripped.remove(QStringLiteral("&&"));
    for (int i = 0; i + 1 < stripped.size(); ++i)
        if (stripped.at(i) == QLatin1Char('&'))
            return stripped.at(i + 1).toUpper();
    return QChar();
}

bool CmnMnemonicsAreValid(const QStringList& texts)
{
    QSet<QChar> used;
    for (const QString& text : texts)
    {
        const QChar letter = CmnMnemonicLetter(text);
        if (letter.isNull())
            continue;
        // A mark on a character outside the alphabet, such as "&-", makes the group invalid, as
        // does a repeat of an earlier text's letter.
        if (!CmnMnemonicAlphabet().contains(letter) || used.contains(letter))
            return false;
        used.insert(letter);
    }
    return true;
}

QStringList CmnAssignMnemonics(const QStringList& texts, const QSet<QChar>& reserved)
{
    QSet<QChar> available;
    for (QChar c : CmnMnemonicAlphabet())
        if (!reserved.contains(c))
            available.insert(c);

    QStringList result;
    QStringList pending;
    QList<int> pendingPlaces;
    // Every text is scanned before any letter is chosen, so a letter that a later text already has
    // is never given to an earlier one.
    for (const QString& text : texts)
    {
        const QChar letter = CmnMnemonicLetter(text);
        if (!letter.isNull())
        {
            available.remove(letter);
            result.append(text);
        }
        else
        {
            // An empty placeholder holds the pending text's slot, so the result keeps the input
            // order.
            pendingPlaces.append(result.size());
            pending.append(text);
            result.append(QString());
        }
    }
    if (pending.isEmpty())
        return result;

    const QStringList chosen = CmnChooseMnemonics(pending, available);
    // Each placeholder receives its chosen text back at its own position.
    for (int i = 0; i < pending.size(); ++i)
        result[pendingPlaces.at(i)] = chosen.at(i).isEmpty() ? pending.at(i) : chosen.at(i);
    return result;
}

QStringList CmnChooseMnemonics(const QStringList& texts, const QSet<QChar>& available)
{
    QList<QSet<QChar>> candidates;
    QSet<QChar> all;
    for (const QString& text : texts)
    {
        QSet<QChar> set;
        // Candidates are the text's upper-cased characters that are still available. An empty text
        // has none, so upper.at(0) below is never reached for it.
        for (QChar c : text.toUpper())
            if (available.contains(c))
                set.insert(c);
        all.unite(set);
        candidates.append(set);
    }
    // Sorting by code point fixes the column order, so the same texts and pool always give the
    // same matrix.
    QList<QChar> letters = all.values();
    std::sort(letters.begin(), letters.end(), [](QChar a, QChar b) { return a.unicode() < b.unicode(); });
    const int n = letters.size();
    // With no letter left for any text, every text comes back unchanged.
    if (n == 0)
        return texts;

    QVector<QVector<double>> costs;
    costs.reserve(texts.size());
    for (int i = 0; i < texts.size(); ++i)
    {
        const QString& text = texts.at(i);
        const QString upper = text.toUpper();
        // r is the share of the group's letters that this text could take. It scales every tier,
        // so a text with few choices pays less at each position.
        const double r = double(candidates.at(i).size()) / n;
        // DBL_MAX marks a letter that the text does not contain.
        QVector<double> row(n, DBL_MAX);
        for (int j = 0; j < n; ++j)
        {
            const QChar c = letters.at(j);
            if (!candidates.at(i).contains(c))
                continue;
            // There are four cost tiers, lowest first. The first character costs r. The start of a
            // capitalised word costs its space index plus 50r. The start of a lower-case word
            // costs its space index plus 2500r. Any other place costs the letter's first index
            // plus 125000r. For "Save As" with 8 letters in the group, r = 0.5: S costs 0.5, A
            // costs 4 + 25 = 29, V costs 2 + 62500.
            if (upper.at(0) == c)
                row[j] = r;
            else if (const int p = CmnIndexOfCharPair(upper, QLatin1Char(' '), c); p >= 0)
            {
                const int pText = CmnIndexOfCharPair(text, QLatin1Char(' '), c);
                row[j] = pText >= 0 ? pText + 50 * r : p + 2500 * r;
            }
            else
                row[j] = upper.indexOf(c) + 125000 * r;
        }
        costs.append(row);
    }

    QStringList result = texts;
    // A pair whose cost in this unreduced copy is still DBL_MAX joins a text to a letter it lacks.
    // Such pairs are skipped, and the text stays without a mark.
    for (const QPair<int, int>& pair : CmnSolveAssignment(costs))
    {
        const int i = pair.first;
        if (costs.at(i).at(pair.second) >= DBL_MAX)
            continue;
        const QChar c = letters.at(pair.second);
        const QString& text = texts.at(i);
        const QString upper = text.toUpper();
        if (upper.at(0) == c)
        {
            result[i] = QLatin1Char('&') + text;
            continue;
        }
        const int space = CmnIndexOfCharPair(upper, QLatin1Char(' '), c);
        // The mark goes before the letter after the space, or else before the letter's first
        // place: "Save As" given A becomes "Save &As".
        const int at = qBound(0, space >= 0 ? space + 1 : upper.indexOf(c), text.size());
        result[i] = text.left(at) + QLatin1Char('&') + text.mid(at);
    }
    return result;
}

// ---- The assignment solver ------------------------------------------------

namespace
{
// Munkres method on a square matrix whose rows are texts and whose columns are letters. Stars mark
// the chosen independent zeros, primes mark the candidate zeros of the current step, and the
// covers set rows and columns aside. All four are shared between the steps, which Solve calls in a
// fixed order.
class CAssignmentSolver
{
public:
    explicit CAssignmentSolver(const QVector<QVector<double>>& costs)
    {
        m_rows = costs.size();
        for (const QVector<double>& row : costs)
            m_columns = std::max(m_columns, int(row.size()));
        m_n = std::max(m_rows, m_columns);
        // Missing cells of short rows, and the padding rows and columns, get DBL_MIN, which IsZero
        // counts as zero. Padding therefore costs nothing and lets a square matrix stand for a
        // rectangular one.
        m_cost = QVector<double>(m_n * m_n, DBL_MIN);
        for (int r = 0; r < m_rows; ++r)
            for (int c = 0; c < costs.at(r).size(); ++c)
                Cost(r, c) = costs.at(r).at(c);
        m_mark = QVector<int>(m_n * m_n, 0);
        m_rowCovered = QVector<bool>(m_n, false);
        m_columnCovered = QVector<bool>(m_n, false);
    }

    QVector<QPair<int, int>> Solve()
    {
        QVector<QPair<int, int>> result;
        if (m_n == 0)
            return result;
        ReduceRows();
        StarZeros();
        // Each adjustment uncovers at least one new zero; the limit only guards
        // against a matrix that rounding keeps from ever settling.
        long long steps = 0;
        // The limit grows with n cubed. When it is reached, the stars found so far are returned.
        const long long limit = 1000LL + 4LL * m_n * m_n * m_n;
        // The loop is done when every column holds a star, that is n stars with one per row and
        // column.
        while (CoverStarredColumns() < m_n && ++steps < limit)
        {
            int row = -1;
            int column = -1;
            while (!PrimeZero(row, column) && ++steps < limit)
                Adjust();
            // row stays -1 only when the limit stopped the priming.
            if (row < 0)
                break;
            Augment(row, column);
        }
        // Only real rows and columns are reported, so a row starred in a padding column gets no
        // pair. The scan yields the pairs in row-major order.
        for (int r = 0; r < m_rows; ++r)
            for (int c = 0; c < m_columns; ++c)
                if (Mark(r, c) == kStar)
                    result.append({r, c});
        return result;
    }

private:
    static constexpr int kStar = 1;
    static constexpr int kPrime = 2;

    double& Cost(int r, int c) { return m_cost[r * m_n + c]; }
    int& Mark(int r, int c) { return m_mark[r * m_n + c]; }
    // Costs are doubles reduced by subtraction, so zero is tested with a tolerance.
    bool IsZero(int r, int c) { return std::fabs(Cost(r, c)) <= DBL_EPSILON; }

    void ReduceRows()
    {
        // Subtracting each row's minimum leaves at least one zero per row and does not change
        // which assignment is cheapest.
        for (int r = 0; r < m_n; ++r)
        {
            double minimum = Cost(r, 0);
            for (int c = 1; c < m_n; ++c)
                minimum = std::min(minimum, Cost(r, c));
            for (int c = 0; c < m_n; ++c)
                Cost(r, c) -= minimum;
        }
    }

    // Greedy start: in each row, the first zero whose row and column hold no star yet is starred.
    // The covers only track this and are cleared afterwards.
    void StarZeros()
    {
        for (int r = 0; r < m_n; ++r)
            for (int c = 0; c < m_n; ++c)
                if (IsZero(r, c) && !m_rowCovered[r] && !m_columnCovered[c])
                {
                    Mark(r, c) = kStar;
                    m_rowCovered[r] = true;
                    m_columnCovered[c] = true;
                }
        ClearCovers();
    }

    void ClearCovers()
    {
        m_rowCovered.fill(false);
        m_columnCovered.fill(false);
    }

    // Covers each column that holds a star and counts the covered columns. Covers are clear on
    // entry, after StarZeros or Augment.
    int CoverStarredColumns()
    {
        int covered = 0;
        for (int c = 0; c < m_n; ++c)
        {
            for (int r = 0; r < m_n; ++r)
                if (Mark(r, c) == kStar)
                {
                    m_columnCovered[c] = true;
                    break;
                }
            if (m_columnCovered[c])
                ++covered;
        }
        return covered;
    }

    int StarInRow(int r)
    {
        for (int c = 0; c < m_n; ++c)
            if (Mark(r, c) == kStar)
                return c;
        return -1;
    }

    // Primes uncovered zeros until one stands in a row without a star (true, with
    // its cell), or none is left (false: the matrix needs adjusting).
    bool PrimeZero(int& row, int& column)
    {
        for (;;)
        {
            int found = -1;
            int foundColumn = -1;
            for (int r = 0; r < m_n && found < 0; ++r)
            {
                if (m_rowCovered[r])
                    continue;
                // Rows are scanned top to bottom and columns right to left, which fixes which zero
                // is primed first.
                for (int c = m_n - 1; c >= 0; --c)
                    if (!m_columnCovered[c] && IsZero(r, c))
                    {
                        found = r;
                        foundColumn = c;
                        break;
                    }
            }
            if (found < 0)
                return false;
            Mark(found, foundColumn) = kPrime;
            const int star = StarInRow(found);
            if (star < 0)
            {
                row = found;
                column = foundColumn;
                return true;
            }
            // A primed zero in a starred row covers that row and uncovers the star's column, so
            // the search moves on to zeros the star was hiding.
            m_rowCovered[found] = true;
            m_columnCovered[star] = false;
        }
    }

    void Augment(int row, int column)
    {
        // Builds an alternating path from the unstarred prime: the star in its column, then the
        // prime in that star's row, and so on until a column has no star.
        QVector<QPair<int, int>> path;
        path.append({row, column});
        for (;;)
        {
            const int c = path.last().second;
            int starRow = -1;
            for (int r = 0; r < m_n; ++r)
                if (Mark(r, c) == kStar)
                {
                    starRow = r;
                    break;
                }
            if (starRow < 0)
                break;
            path.append({starRow, c});
            int primeColumn = -1;
            for (int cc = 0; cc < m_n; ++cc)
                if (Mark(starRow, cc) == kPrime)
                {
                    primeColumn = cc;
                    break;
                }
            if (primeColumn < 0 || path.size() > 2 * m_n)
                break; // cannot happen in a consistent state
            path.append({starRow, primeColumn});
        }
        // Flipping the path turns its primes into stars and its stars into plain zeros, which
        // leaves one more star than before.
        for (const QPair<int, int>& cell : path)
            Mark(cell.first, cell.second) = Mark(cell.first, cell.second) == kStar ? 0 : kStar;
        ClearCovers();
        // Leftover primes are dropped so the next step starts clean.
        for (int& mark : m_mark)
            if (mark == kPrime)
                mark = 0;
    }

    void Adjust()
    {
        // m is the smallest uncovered cost. It is positive, because PrimeZero found no uncovered
        // zero.
        double m = DBL_MAX;
        for (int r = 0; r < m_n; ++r)
            for (int c = 0; c < m_n; ++c)
                if (!m_rowCovered[r] && !m_columnCovered[c])
                    m = std::min(m, Cost(r, c));
        // Adding m to covered rows and subtracting it from uncovered columns lowers uncovered
        // cells by m, creating at least one zero. Cells covered once stay the same and cells
        // covered twice rise, so starred and primed zeros stay zero.
        for (int r = 0; r < m_n; ++r)
            if (m_rowCovered[r])
                for (int c = 0; c < m_n; ++c)
                    Cost(r, c) = std::min(Cost(r, c) + m, DBL_MAX); // never infinite
        for (int c = 0; c < m_n; ++c)
            if (!m_columnCovered[c])
                for (int r = 0; r < m_n; ++r)
                    Cost(r, c) -= m;
    }

    // m_rows and m_columns are the real sizes and m_n the padded square size. m_cost and m_mark
    // are n by n, row-major.
    int m_rows = 0;
    int m_columns = 0;
    int m_n = 0;
    QVector<double> m_cost;
    QVector<int> m_mark;
    QVector<bool> m_rowCovered;
    QVector<bool> m_columnCovered;
};
}

QVector<QPair<int, int>> CmnSolveAssignment(const QVector<QVector<double>>& costs)
{
    return CAssignmentSolver(costs).Solve();
}

// ---- Menus and widgets ------------------------------------------------------

void CmnAssignActionMnemonics(const QList<QAction*>& actions)
{
    QList<QAction*> group;
    QStringList texts;
    for (QAction* action : actions)
    {
        if (!action || action->isSeparator() || action->text().isEmpty())
            continue;
        // Sub-menus get their groups before their parent. A menu reached again through
        // findChildren keeps those letters, because existing marks stay.
        if (QMenu* menu = action->menu())
            CmnAssignMenuMnemonics(menu);
        group.append(action);
        texts.append(action->text());
    }
    // assigned lines up with group, since separators and empty texts entered neither list.
    const QStringList assigned = CmnAssignMnemonics(texts);
    for (int i = 0; i < group.size(); ++i)
        group.at(i)->setText(assigned.at(i));
}

void CmnAssignMenuMnemonics(QWidget* widget)
{
    if (!widget)
        return;
    // findChildren searches all levels, so nested menus are included.
    for (QMenu* menu : widget->findChildren<QMenu*>())
        CmnAssignActionMnemonics(menu->actions());
    CmnAssignActionMnemonics(widget->actions());
}

void CmnKeepMenuMnemonics(QWidget* widget)
{
    if (!widget)
        return;
    // The property marks a menu that is already hooked, so calling this again adds no second
    // connection. Menus created after a call are not hooked by it.
    static const char* const kKept = "cmnMnemonicsKept";
    for (QMenu* menu : widget->findChildren<QMenu*>())
    {
        if (menu->property(kKept).toBool())
            continue;
        menu->setProperty(kKept, true);
        // Before the menu lays out its entries and reads the keys typed in it.
        QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] { CmnAssignActionMnemonics(menu->actions()); });
    }
}

namespace
{
// The widgets of one dialog group with their texts, and the way back.
struct CMnemonicTarget
{
    QWidget* widget;
    QString text;
};

// Applies the filters of CmnAssignWidgetMnemonics to a single widget and returns false for
// anything else, including tool buttons.
bool MnemonicTargetOf(QWidget* widget, CMnemonicTarget& target)
{
    if (auto* label = qobject_cast<QLabel*>(widget))
    {
        if (!label->buddy() || label->text().isEmpty())
            return false;
        target = {widget, label->text()};
        return true;
    }
    if (auto* group = qobject_cast<QGroupBox*>(widget))
    {
        if (!group->isCheckable() || group->title().isEmpty())
            return false;
        target = {widget, group->title()};
        return true;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
    {
        if (qobject_cast<QToolButton*>(widget) || button->text().isEmpty())
            return false;
        target = {widget, button->text()};
        return true;
    }
    return false;
}

void SetMnemonicText(QWidget* widget, const QString& text)
{
    // The kind of widget decides which text property is written.
    if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(widget))
        group->setTitle(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(text);
}

void AssignTargets(const QList<CMnemonicTarget>& targets, const QSet<QChar>& reserved = QSet<QChar>())
{
    QStringList texts;
    for (const CMnemonicTarget& target : targets)
        texts.append(target.text);
    const QStringList assigned = CmnAssignMnemonics(texts, reserved);
    // Only texts that changed are written back, so marks already present cause no call to a
    // setter.
    for (int i = 0; i < targets.size(); ++i)
        if (!assigned.at(i).isEmpty() && assigned.at(i) != targets.at(i).text)
            SetMnemonicText(targets.at(i).widget, assigned.at(i));
}

// Whether a button is one with which the user steps through or closes its window:
// one of the window's button boxes, or any of a wizard's outside its pages.
bool IsWindowButton(const QAbstractButton* button, const QWidget* window)
{
    bool fInBox = false;
    for (const QWidget* p = button->parentWidget(); p && p != window; p = p->parentWidget())
    {
        // A button on a wizard page belongs to that page, not to the window.
        if (qobject_cast<const QWizardPage*>(p))
            return false;
        if (qobject_cast<const QDialogButtonBox*>(p))
            fInBox = true;
    }
    // A wizard's Back button, whose parent is the wizard itself, passes through the second test; a
    // button in a dialog's QDialogButtonBox passes through the first.
    return fInBox || qobject_cast<const QWizard*>(window);
}

// The letters that the window's own buttons outside the widget already take. A
// wizard's hidden buttons count too, as each shows on some page (Finish on the last).
QSet<QChar> WindowButtonLettersOutside(QWidget* widget)
{
    QSet<QChar> letters;
    QWidget* window = widget->window();
    // When the widget is the window, its buttons are in the group itself, so nothing is reserved.
    if (window == widget)
        return letters;
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
    {
        // Buttons inside the widget belong to the group, so only those outside it reserve letters.
        if (widget->isAncestorOf(button) || !IsWindowButton(button, window))
            continue;
        const QChar letter = CmnMnemonicLetter(button->text());
        if (!letter.isNull())
            letters.insert(letter);
    }
    return letters;
}
}

void CmnAssignWidgetMnemonics(QWidget* widget)
{
    if (!widget)
        return;
    QList<CMnemonicTarget> targets;
    // The group is ordered labels, then group boxes, then buttons, each with the same filter as
    // MnemonicTargetOf.
    for (QLabel* label : widget->findChildren<QLabel*>())
        if (label->buddy() && !label->text().isEmpty())
            targets.append({label, label->text()});
    for (QGroupBox* group : widget->findChildren<QGroupBox*>())
        if (group->isCheckable() && !group->title().isEmpty())
            targets.append({group, group->title()});
    for (QAbstractButton* button : widget->findChildren<QAbstractButton*>())
        if (!qobject_cast<QToolButton*>(button) && !button->text().isEmpty())
            targets.append({button, button->text()});
    // A target that already carries a reserved letter keeps it, since existing marks are never
    // changed.
    AssignTargets(targets, WindowButtonLettersOutside(widget));
}

void CmnAssignWidgetListMnemonics(const QList<QWidget*>& widgets)
{
    QList<CMnemonicTarget> targets;
    for (QWidget* widget : widgets)
    {
        // Null widgets, and widgets that no filter accepts, are dropped; the rest keep list order.
        CMnemonicTarget target{nullptr, QString()};
        if (widget && MnemonicTargetOf(widget, target))
            targets.append(target);
    }
    AssignTargets(targets);
}

QString CmnWithoutMnemonicMark(const QString& text)
{
    QString kept;
    kept.reserve(text.size());
    // Lone "&" marks are dropped and "&&" pairs are kept: "Save && &Quit" gives "Save && Quit".
    for (int i = 0; i < text.size(); ++i)
    {
        if (text.at(i) != QLatin1Char('&'))
            kept += text.at(i);
        else if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&'))
            kept += text.mid(i++, 2);
    }
    return kept;
}

QString CmnRemoveMnemonic(const QString& text)
{
    QString plain;
    plain.reserve(text.size());
    for (int i = 0; i < text.size(); ++i)
    {
        // A pair gives one "&" and a lone mark vanishes: "Save && &Quit" gives "Save & Quit".
        if (text.at(i) == QLatin1Char('&'))
        {
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&'))
                plain += text.at(++i);
            continue;
        }
        plain += text.at(i);
    }
    return plain;
}
