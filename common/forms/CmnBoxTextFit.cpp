#include "common/forms/CmnBoxTextFit.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace
{
// Rounding of the text layout, in the document's units.
constexpr double g_slack = 0.5;
// Halvings of the scale range while looking for the largest scale that fits.
constexpr int g_searchSteps = 8;
// Edits at most, so that no text can keep the eliding busy.
constexpr int g_maxEdits = 400;

const QString& Ellipsis()
{
    static const QString ellipsis{QChar(CmnEllipsis)};
    return ellipsis;
}

void LayOut(QTextDocument& document, double textWidth)
{
    if (document.textWidth() != textWidth)
        document.setTextWidth(textWidth);
    document.documentLayout()->documentSize(); // lays out every block now
}

// The width a line of the block has within the document's text width.
double Room(const QTextDocument& document, const QTextBlock& block)
{
    const QTextBlockFormat format = block.blockFormat();
    return document.textWidth() - 2 * document.documentMargin() - format.leftMargin() - format.rightMargin()
           - format.textIndent() - format.indent() * document.indentWidth();
}

// The first line wider than the room it was given, as a block and line index.
bool FindOverfullLine(const QTextDocument& document, QTextBlock* pBlock, int* pLine)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    {
        const QTextLayout* layout = block.layout();
        if (!layout)
            continue;
        // A word too long for its line overflows it; the layout may widen the line
        // itself to hold it, so the room is taken from the document.
        const double room = Room(document, block);
        for (int i = 0; i < layout->lineCount(); ++i)
        {
            const QTextLine line = layout->lineAt(i);
            if (line.naturalTextWidth() > room + g_slack)
            {
                *pBlock = block;
                *pLine = i;
                return true;
            }
        }
    }
    return false;
}

bool Fits(QTextDocument& document, const QSizeF& area, double scale)
{
    LayOut(document, area.width() / scale);
    QTextBlock block;
    int line = 0;
    return !FindOverfullLine(document, &block, &line) && document.size().height() * scale <= area.height() + g_slack;
}

// The document position after the line's last character that is not a space.
int LineEnd(const QTextDocument& document, const QTextBlock& block, const QTextLine& line)
{
    const int start = block.position() + line.textStart();
    int end = start + line.textLength();
    while (end > start && document.characterAt(end - 1).isSpace())
        --end;
    return end;
}

// Replaces the text from position to end with the ellipsis; false when that would
// change nothing.
bool ReplaceWithEllipsis(QTextDocument& document, int position, int end)
{
    QTextCursor cursor(&document);
    cursor.setPosition(position);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    if (cursor.selectedText() == Ellipsis())
        return false;
    cursor.insertText(Ellipsis());
    return true;
}

// Cuts a line that is wider than its room where the ellipsis still fits after it.
bool ElideOverfullLine(QTextDocument& document, const QTextBlock& block, int lineIndex)
{
    const QTextLine line = block.layout()->lineAt(lineIndex);
    const int start = block.position() + line.textStart();
    const int end = LineEnd(document, block, line);
    if (end <= start)
        return false;
    QTextCursor probe(&document);
    probe.setPosition(end);
    const QFont font = probe.charFormat().font().resolve(document.defaultFont());
    const double room = Room(document, block) - QFontMetricsF(font).horizontalAdvance(Ellipsis());
    // The character under the edge goes too, so that the ellipsis ends within it.
    int cut = block.position() + line.xToCursor(line.cursorToX(line.textStart()) + std::max(0.0, room),
                                                QTextLine::CursorOnCharacter);
    // A line cut before keeps shrinking by at least one character, or nothing is left to cut.
    const int last = document.characterAt(end - 1) == QChar(CmnEllipsis) ? end - 2 : end - 1;
    if (last < start)
        return false;
    cut = std::clamp(cut, start, last);
    return ReplaceWithEllipsis(document, cut, end);
}

// Cuts the text after the last line that ends within the height (the first line
// stays in any case).
bool ElideBelow(QTextDocument& document, double height)
{
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    QTextBlock keptBlock;
    int keptLine = -1;
    bool fBelow = false;
    for (QTextBlock block = document.begin(); block.isValid() && !fBelow; block = block.next())
    {
        const QTextLayout* lines = block.layout();
        if (!lines)
            continue;
        const double top = layout->blockBoundingRect(block).top();
        for (int i = 0; i < lines->lineCount(); ++i)
        {
            if (keptLine >= 0 && top + lines->lineAt(i).rect().bottom() > height + g_slack)
            {
                fBelow = true;
                break;
            }
            keptBlock = block;
            keptLine = i;
        }
    }
    if (!fBelow)
        return false; // every line lies within the height
    const int end = LineEnd(document, keptBlock, keptBlock.layout()->lineAt(keptLine));
    return ReplaceWithEllipsis(document, end, document.characterCount() - 1);
}
}

double CmnFitBoxText(QTextDocument& document, const QSizeF& area, double minScale, double oneLineHeight)
{
    QTextOption option = document.defaultTextOption();
    if (option.wrapMode() != QTextOption::WordWrap)
    {
        option.setWrapMode(QTextOption::WordWrap);
        document.setDefaultTextOption(option);
    }
    if (!(area.width() > 0.0) || !(area.height() > 0.0))
    {
        LayOut(document, std::max(0.0, area.width()));
        return 1.0;
    }
    minScale = std::clamp(minScale, 0.01, 1.0);

    double scale = 1.0;
    if (!Fits(document, area, 1.0))
    {
        scale = minScale;
        if (minScale < 1.0 && Fits(document, area, minScale))
        {
            double tooLarge = 1.0;
            for (int step = 0; step < g_searchSteps; ++step)
            {
                const double middle = (scale + tooLarge) / 2;
                if (Fits(document, area, middle))
                    scale = middle;
                else
                    tooLarge = middle;
            }
        }
    }
    LayOut(document, area.width() / scale);

    // Elide what still does not fit: first every word too wide for its line, then
    // the lines below the area.
    for (int edits = 0; edits < g_maxEdits; ++edits)
    {
        QTextBlock block;
        int line = 0;
        bool fEdited = false;
        if (FindOverfullLine(document, &block, &line))
            fEdited = ElideOverfullLine(document, block, line);
        if (!fEdited && document.size().height() * scale > area.height() + g_slack)
            fEdited = ElideBelow(document, area.height() / scale - document.documentMargin());
        if (!fEdited)
            break;
        LayOut(document, area.width() / scale);
    }

    // A box lower than one line at the smallest scale shows its first line in the
    // room around the area, and only where that is too low as well, smaller again,
    // rather than a line cut through or spilling over its neighbours.
    const double height = document.size().height();
    const double room = std::isfinite(oneLineHeight) ? std::max(area.height(), oneLineHeight) : area.height();
    if (height * scale > room + g_slack && height > 0.0)
    {
        scale = room / height;
        LayOut(document, area.width() / scale);
    }
    return scale;
}
