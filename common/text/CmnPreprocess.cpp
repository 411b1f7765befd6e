/*
 * Filters lines through a stack of open conditional blocks: each line starting with '#' goes to
 * Directive, which pushes, edits or pops the stack, and after each directive that succeeds
 * IsActive recomputes from the whole stack whether the plain lines that follow are kept. Plain
 * lines are kept, trimmed, only while that flag is true. The loop stops at the first directive
 * error, and a stack still open at the end is reported as mismatched.
 */
#include "common/text/CmnPreprocess.h"

#include <QVector>

#include "common/text/CmnString.h"

namespace
{
struct SBlock
{
    QString condition; // a symbol, or "!" and a symbol
    bool inElse = false;
    bool taken = false; // an earlier branch was the one kept
};

bool Holds(const QString& condition, const QSet<QString>& symbols)
{
    if (condition.startsWith(QLatin1Char('!')))
        return !symbols.contains(condition.mid(1));
    return symbols.contains(condition);
}

// A line is kept only if every open block, outer ones included, selects it: the IFDEF or ELSIF
// branch needs its condition to hold, the ELSE branch needs it not to hold, and a block whose
// earlier branch was kept selects nothing more. With symbols {A} and "#IFDEF A ... #ELSE ...", the
// first branch is active; at ELSE taken is set, so the ELSE lines are dropped.
bool IsActive(const QVector<SBlock>& blocks, const QSet<QString>& symbols)
{
    for (const SBlock& block : blocks)
    {
        if (block.taken || block.inElse == Holds(block.condition, symbols))
            return false;
    }
    return true;
}

// Processes one directive; returns the error text without the line prefix.
QString Directive(const QString& trimmed, QVector<SBlock>& blocks, bool active)
{
    QString text = trimmed;
    // A "//" anywhere on a directive line cuts off the rest before the words are split, so it also
    // ends a symbol written right against it.
    const int comment = text.indexOf(QLatin1String("//"));
    if (comment >= 0)
        text = text.left(comment).trimmed();
    QStringList words = text.mid(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return QStringLiteral("malformed # directive");
    const QString keyword = words.takeFirst().toUpper();

    if (keyword == QLatin1String("IFDEF") || keyword == QLatin1String("IFNDEF"))
    {
        if (words.size() != 1)
            return keyword + QStringLiteral(" symbol missing");
        SBlock block;
        block.condition = (keyword == QLatin1String("IFNDEF") ? QStringLiteral("!") : QString()) + words.first();
        blocks.append(block);
        return QString();
    }
    if (keyword == QLatin1String("ELSIF"))
    {
        if (words.size() != 1)
            return QStringLiteral("ELSIF symbol missing");
        if (blocks.isEmpty())
            return QStringLiteral("ELSIF clause outside IFDEF/IFNDEF");
        if (blocks.last().inElse)
            return QStringLiteral("ELSIF clause within ELSE");
        // Here active is the state of the branch now ending; if it was kept, no later branch of
        // this block may be. When an outer block is inactive, taken stays false, but that outer
        // block still drops every line.
        if (active)
            blocks.last().taken = true;
        // The new symbol replaces the old one, so a following ELSE tests the ELSIF symbol, not the
        // original one.
        blocks.last().condition = words.first();
        return QString();
    }
    if (keyword == QLatin1String("ELSE"))
    {
        if (!words.isEmpty())
            return QStringLiteral("ELSE clause has unexpected tokens");
        if (blocks.isEmpty())
            return QStringLiteral("ELSE clause outside IFDEF/IFNDEF");
        if (blocks.last().inElse)
            return QStringLiteral("ELSE clause within ELSE");
        if (active)
            blocks.last().taken = true;
        blocks.last().inElse = true;
        return QString();
    }
    if (keyword == QLatin1String("ENDIF"))
    {
        if (!words.isEmpty())
            return QStringLiteral("ENDIF clause has unexpected tokens");
        if (blocks.isEmpty())
            return QStringLiteral("ENDIF clause outside IFDEF/IFNDEF");
        blocks.removeLast();
        return QString();
    }
    return QStringLiteral("unknown # directive '%1'").arg(keyword);
}
}

QStringList CmnPreprocessLines(const QStringList& lines, const QSet<QString>& symbols, QString* error)
{
    QStringList kept;
    QVector<SBlock> blocks;
    bool active = true;
    QString message;
    // The loop ends as soon as message is set, so later lines are neither read nor kept.
    for (int i = 0; i < lines.size() && message.isEmpty(); ++i)
    {
        const QString trimmed = lines.at(i).trimmed();
        if (trimmed.isEmpty())
            continue;
        if (!trimmed.startsWith(QLatin1Char('#')))
        {
            if (active)
                kept.append(trimmed);
            continue;
        }
        const QString problem = Directive(trimmed, blocks, active);
        if (!problem.isEmpty())
            message = QStringLiteral("line %1, ").arg(CmnIntToString(i + 1)) + problem;
        else
            active = IsActive(blocks, symbols);
    }
    // The unclosed-block error is reported only when no directive error came first, and carries no
    // line number.
    if (message.isEmpty() && !blocks.isEmpty())
        message = QStringLiteral("mismatched IFDEF/IFNDEF/ELSE/ELSIF/ENDIF");
    if (error)
        *error = message;
    return kept;
}
