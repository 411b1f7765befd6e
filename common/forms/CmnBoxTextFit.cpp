#include "common/forms/CmnBoxTextFit.h"

#include <QAbstractTextDocumentLayout>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextLayout>
#include <QTextTable>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>

namespace
{
// Rounding of the text layout, in the document's units.
constexpr double g_slack = 0.5;
// The share of its height that ink reaching beyond its lines keeps free at each edge
// of its room where the room allows: the box's clip cuts the device's pixels by their
// middles, and a screen's hinting may stretch a glyph by part of a pixel. Where lines
// are drawn smaller for their ink, the gap is no wider than the ink reaches beyond
// them, so that a letter whose accent only just reaches beyond its line stays nearly
// its size.
constexpr double g_inkGap = 0.05;
// Halvings of the scale range while looking for the largest scale that fits.
constexpr int g_searchSteps = 8;
// Edits at most, so that no text can keep the eliding busy.
constexpr int g_maxEdits = 400;

// The height that ink of the height given needs, where it reaches as far beyond the
// lines as given: its own and, where it reaches beyond them, a gap at either edge no
// wider than it reaches.
double InkWithGaps(double inkHeight, double beyond)
{
    return beyond > 0.0 ? inkHeight + 2 * std::min(g_inkGap * inkHeight, beyond) : inkHeight;
}

// The height the glyphs' ink needs, with the document's lines that high: none beyond
// the lines' own where it lies within them.
double InkNeed(const QRectF& ink, double linesHeight)
{
    const double beyond = ink.isEmpty() ? 0.0 : std::max(-ink.top(), ink.bottom() - linesHeight);
    return beyond > 0.0 ? InkWithGaps(ink.height(), beyond) : 0.0;
}

const QString& Ellipsis()
{
    static const QString ellipsis{QChar(CmnEllipsis)};
    return ellipsis;
}

void LayOut(QTextDocument& document, double textWidth)
{
    // A document given its text unlaid out (CmnSetBoxTextHtml) has a null page size.
    if (document.textWidth() != textWidth || document.pageSize().isNull())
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

// Whether the layout reaches past the document's text width: a table at its
// narrowest (every column as wide as its widest word and its cells' padding) is laid
// out wider than the text width rather than breaking a word.
bool TooWide(const QTextDocument& document)
{
    return document.size().width() > document.textWidth() + g_slack;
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

// Whether the document holds text alone, in the blocks of its root frame: no table
// and no image, whose layout could depend on the text width.
bool HoldsTextAlone(const QTextDocument& document)
{
    if (!document.rootFrame()->childFrames().isEmpty())
        return false;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().objectType() != QTextFormat::NoObject)
                return false;
    return true;
}

// What of a font sets its glyphs' shapes and sizes, as the key to what was measured
// of them: plain values, as the measurements are kept to the program's end, and a
// font kept that long would outlive the toolkit's fonts.
struct SGlyphFontKey
{
    QString family;
    QString styleName;
    double pointSize;
    int pixelSize;
    int weight;
    int style;
    int stretch;
    int hinting;
    int strategy;
    double margin;

    SGlyphFontKey(const QFont& font, double documentMargin)
        : family(font.family())
        , styleName(font.styleName())
        , pointSize(font.pointSizeF())
        , pixelSize(font.pixelSize())
        , weight(font.weight())
        , style(font.style())
        , stretch(font.stretch())
        , hinting(font.hintingPreference())
        , strategy(font.styleStrategy())
        , margin(documentMargin)
    {
    }
    bool operator==(const SGlyphFontKey& other) const
    {
        return family == other.family && styleName == other.styleName && pointSize == other.pointSize
               && pixelSize == other.pixelSize && weight == other.weight && style == other.style
               && stretch == other.stretch && hinting == other.hinting && strategy == other.strategy
               && margin == other.margin;
    }
};

uint qHash(const SGlyphFontKey& key, uint seed = 0)
{
    return ::qHash(key.family, seed) ^ ::qHash(key.pixelSize, seed) ^ (::qHash(key.pointSize, seed) << 1)
           ^ (::qHash(key.weight, seed) << 2) ^ (::qHash(key.style, seed) << 3);
}

// Whether the glyph of each character, in one font, lies within the font's ascent
// and descent, and beside its advance by no more than the document's margin: the
// Latin letters up to the IPA block by their codes (-1 not yet measured, 0 no, 1
// yes), any other character by a table.
struct SGlyphsWithin
{
    std::array<qint8, 0x250> latin;
    QHash<QChar, bool> others;

    SGlyphsWithin() { latin.fill(-1); }
};

bool MeasureGlyphWithin(const QFont& font, QChar c, double margin)
{
    const QChar::Script script = c.script();
    if (c.isMark() || c.isSurrogate()
        || (script != QChar::Script_Common && script != QChar::Script_Latin && script != QChar::Script_Greek
            && script != QChar::Script_Cyrillic))
        return false;
    // The font's own metrics, and those of a font that stands in for a letter it
    // lacks measured against its own ascent and descent, which the line's hold.
    const QFontMetricsF metrics(font);
    const QRectF ink = metrics.boundingRect(c);
    if (ink.isEmpty())
        return true;
    return ink.top() >= -metrics.ascent() && ink.bottom() <= metrics.descent() && ink.left() >= -margin
           && ink.right() <= metrics.horizontalAdvance(c) + margin;
}

// Whether the glyph of every character of the document lies within its line and the
// document's margins: within its font's ascent and descent, and beside its advance
// by no more than the margin. Each character is measured once per font; only
// letters, digits and signs of the Latin, Greek and Cyrillic scripts are, whose
// glyphs no shaping moves or joins up and down: a mark that combines with a letter,
// or another script, means no. Most texts answer yes and need not have their
// glyphs' ink measured.
bool GlyphsWithinLines(const QTextDocument& document)
{
    static QHash<SGlyphFontKey, SGlyphsWithin> measured;
    // A few fonts serve a chart; the table is begun again where many were asked for.
    if (measured.size() >= 64)
        measured.clear();
    const double margin = document.documentMargin();
    // The fonts of the document's character formats, by their indexes.
    struct SFormat
    {
        int index;
        QFont font;
        SGlyphsWithin* pWithin;
    };
    QVarLengthArray<SFormat, 8> formats;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    {
        const QString text = block.text();
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it)
        {
            const QTextFragment fragment = it.fragment();
            const int index = fragment.charFormatIndex();
            SFormat* format = nullptr;
            for (SFormat& known : formats)
                if (known.index == index)
                    format = &known;
            if (!format)
            {
                const QFont font = fragment.charFormat().font().resolve(document.defaultFont());
                if (font.capitalization() != QFont::MixedCase)
                    return false;
                formats.append({index, font, &measured[SGlyphFontKey(font, margin)]});
                format = &formats.last();
            }
            const int start = std::clamp(fragment.position() - block.position(), 0, int(text.size()));
            const int end = std::clamp(start + fragment.length(), start, int(text.size()));
            SGlyphsWithin& table = *format->pWithin;
            const auto measure = [&](QChar c) { return MeasureGlyphWithin(format->font, c, margin); };
            for (int i = start; i < end; ++i)
            {
                const QChar c = text.at(i);
                bool fWithin = false;
                if (c.unicode() < table.latin.size())
                {
                    qint8& known = table.latin[c.unicode()];
                    if (known < 0)
                        known = measure(c) ? 1 : 0;
                    fWithin = known > 0;
                }
                else
                {
                    auto known = table.others.constFind(c);
                    if (known == table.others.constEnd())
                        known = table.others.insert(c, measure(c));
                    fWithin = *known;
                }
                if (!fWithin)
                    return false;
            }
        }
    }
    return true;
}

// Laying the document out again and again is most of the time a box's text takes to
// fit. A layout in which every block of text took one line that is not too wide
// holds for every wider layout: no line breaks there either, the lines are as wide
// and the document as high. Such a layout answers for every wider text width, and
// the document is laid out only where one is needed to see its lines.
class CFitter
{
public:
    CFitter(QTextDocument& document, const QSizeF& area, const CCmnBoxTextInkRoom& inkRoom)
        : m_document(document)
        , m_area(area)
        , m_inkRoom(area.height() + std::max(0.0, inkRoom.above) + std::max(0.0, inkRoom.below))
        , m_fTextAlone(HoldsTextAlone(document))
    {
    }

    // Lays the document out at the text width for the scale.
    void LayOut(double scale)
    {
        const double width = m_area.width() / scale;
        ::LayOut(m_document, width);
        if (width >= m_rigidWidth || !m_fTextAlone)
            return;
        QTextBlock overfull;
        int line = 0;
        if (FindOverfullLine(m_document, &overfull, &line))
            return;
        int lines = 0;
        for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next())
        {
            const QTextLayout* layout = block.layout();
            if (!layout || layout->lineCount() != 1)
                return;
            ++lines;
        }
        m_rigidWidth = width;
        m_rigidHeight = m_document.size().height();
        m_rigidLines = lines;
        m_rigidInkNeed = -1.0;
    }

    // Whether a rigid layout answers for the scale's text width.
    bool Known(double scale) const { return m_area.width() / scale >= m_rigidWidth; }

    // Whether the text fits at the scale: its lines, and its ink once the ink is to
    // be looked at.
    bool Fits(double scale)
    {
        if (Known(scale))
            return m_rigidHeight * scale <= m_area.height() + g_slack && (!m_fInkFitted || InkFits(scale));
        LayOut(scale);
        QTextBlock block;
        int line = 0;
        return !TooWide(m_document) && !FindOverfullLine(m_document, &block, &line)
               && m_document.size().height() * scale <= m_area.height() + g_slack
               && (!m_fInkFitted || InkFits(scale));
    }

    // The glyphs' ink of most texts lies within their lines: the text is fitted by
    // its lines first, and by its ink too only where the ink does not fit then.
    void FitInk() { m_fInkFitted = true; }

    // Whether the glyphs' ink at the scale fits the area and the room around it.
    bool InkFits(double scale)
    {
        if (!std::isfinite(m_inkRoom))
            return true;
        double need = 0.0;
        if (Known(scale))
        {
            // The lines of a rigid layout lie as high at every wider width, and so
            // do their glyphs: measured once, at the width the text is drawn at.
            if (m_rigidInkNeed < 0.0)
            {
                ::LayOut(m_document, m_area.width() / scale);
                m_rigidInkNeed = InkNeed(Ink(), m_rigidHeight);
            }
            need = m_rigidInkNeed;
        }
        else
        {
            LayOut(scale);
            need = InkNeed(Ink(), m_document.size().height());
        }
        return need * scale <= m_inkRoom + g_slack;
    }

    // The glyphs' ink of the document as laid out now; a null rectangle where it lies
    // within the lines.
    QRectF Ink()
    {
        if (m_withinLines < 0)
            m_withinLines = GlyphsWithinLines(m_document) ? 1 : 0;
        if (m_withinLines > 0)
            return QRectF();
        if (m_document.textWidth() != m_inkWidth)
        {
            m_ink = CmnTextInk(m_document);
            m_inkWidth = m_document.textWidth();
        }
        return m_ink;
    }

    // The height the ink may take.
    double InkRoom() const { return m_inkRoom; }

    // The document's height at the scale's text width.
    double Height(double scale)
    {
        if (Known(scale))
            return m_rigidHeight;
        LayOut(scale);
        return m_document.size().height();
    }

    // Whether eliding at the scale would change nothing: a rigid layout has no line
    // too wide, and either fits the height or has a single line, which stays.
    bool NothingToElide(double scale)
    {
        return Known(scale)
               && ((m_rigidHeight * scale <= m_area.height() + g_slack && InkFits(scale)) || m_rigidLines == 1);
    }

    // After an edit the text is another.
    void Forget()
    {
        m_rigidWidth = std::numeric_limits<double>::infinity();
        m_rigidInkNeed = -1.0;
        m_withinLines = -1;
        m_inkWidth = std::numeric_limits<double>::quiet_NaN();
    }

private:
    QTextDocument& m_document;
    const QSizeF m_area;
    const double m_inkRoom;
    const bool m_fTextAlone;
    double m_rigidWidth = std::numeric_limits<double>::infinity();
    double m_rigidHeight = 0.0;
    int m_rigidLines = 0;
    // The height the ink of the rigid layout needs; negative while not measured.
    double m_rigidInkNeed = -1.0;
    bool m_fInkFitted = false;
    // Whether every glyph lies within its line: 1 yes, 0 no, -1 not yet looked at.
    int m_withinLines = -1;
    double m_inkWidth = std::numeric_limits<double>::quiet_NaN();
    QRectF m_ink;
};

int LineCount(const QTextDocument& document)
{
    int lines = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        lines += block.layout() ? block.layout()->lineCount() : 0;
    return lines;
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

// Cuts the line where the ellipsis still fits after it within the width, from the
// line's start.
bool ElideLine(QTextDocument& document, const QTextBlock& block, int lineIndex, double width)
{
    const QTextLine line = block.layout()->lineAt(lineIndex);
    const int start = block.position() + line.textStart();
    const int end = LineEnd(document, block, line);
    if (end <= start)
        return false;
    QTextCursor probe(&document);
    probe.setPosition(end);
    const QFont font = probe.charFormat().font().resolve(document.defaultFont());
    const double room = width - QFontMetricsF(font).horizontalAdvance(Ellipsis());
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

// Cuts a line that is wider than its room where the ellipsis still fits after it.
bool ElideOverfullLine(QTextDocument& document, const QTextBlock& block, int lineIndex)
{
    return ElideLine(document, block, lineIndex, Room(document, block));
}

// Narrows a document laid out wider than its text width: a table is, when a word
// leaves a column no narrower. Its widest word (a line of one word; else its widest
// line) loses what the document is too wide by, so that its column narrows.
bool ElideTooWide(QTextDocument& document)
{
    const double excess = document.size().width() - document.textWidth();
    if (!(excess > g_slack))
        return false;
    QTextBlock widestBlock;
    int widestLine = -1;
    double widest = 0.0;
    bool fWidestOneWord = false;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    {
        const QTextLayout* lines = block.layout();
        if (!lines || document.frameAt(block.position()) == document.rootFrame())
            continue;
        const QString text = block.text();
        for (int i = 0; i < lines->lineCount(); ++i)
        {
            const QTextLine line = lines->lineAt(i);
            const double width = line.naturalTextWidth();
            const bool fOneWord = !text.mid(line.textStart(), line.textLength()).trimmed().contains(QLatin1Char(' '));
            if (widestLine < 0 || (fOneWord && !fWidestOneWord) || (fOneWord == fWidestOneWord && width > widest))
            {
                widestBlock = block;
                widestLine = i;
                widest = width;
                fWidestOneWord = fOneWord;
            }
        }
    }
    return widestLine >= 0 && ElideLine(document, widestBlock, widestLine, widest - excess);
}

// Removes the selection, when it holds something; whether it did.
bool RemoveSelected(QTextCursor& cursor)
{
    if (!cursor.hasSelection())
        return false;
    cursor.removeSelectedText();
    return true;
}

// Cuts a table after the position in one of its cells, so that its rows and columns
// stay whole: the rest of the cell goes for the ellipsis, and so do the cells after
// it in its row, the rows below and whatever follows the table.
bool CutTableAfter(QTextDocument& document, QTextTable* table, int position)
{
    bool fEdited = false;
    QTextCursor after(&document);
    after.setPosition(table->lastPosition() + 1);
    after.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    fEdited |= RemoveSelected(after);
    const QTextTableCell cell = table->cellAt(position);
    const int row = cell.row();
    if (row + 1 < table->rows())
    {
        table->removeRows(row + 1, table->rows() - row - 1);
        fEdited = true;
    }
    for (int column = cell.column() + cell.columnSpan(); column < table->columns(); ++column)
    {
        const QTextTableCell other = table->cellAt(row, column);
        if (!other.isValid() || other.row() != row || other.column() != column)
            continue;
        QTextCursor content = other.firstCursorPosition();
        content.setPosition(other.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        fEdited |= RemoveSelected(content);
    }
    const int cellEnd = table->cellAt(position).lastCursorPosition().position();
    return ReplaceWithEllipsis(document, position, cellEnd) || fEdited;
}

// Whether the block is the empty one that the document keeps after a table, which
// the layout puts beside the table's last row rather than below it.
bool EmptyAfterTable(const QTextDocument& document, const QTextBlock& block)
{
    return block.length() <= 1 && block.previous().isValid()
           && document.frameAt(block.position()) == document.rootFrame()
           && qobject_cast<QTextTable*>(document.frameAt(block.previous().position()));
}

// Calls visit(block, the line's index in it, its rectangle in the document, whether
// it starts a row) for every line of the document in order, but that of the empty
// block kept after a table, until it returns false. Lines beside each other (a
// table's cells) make one row; the next line of a paragraph may start a little above
// the last one's foot, by the font's leading.
template <class FVisit>
void ForEachLine(const QTextDocument& document, FVisit visit)
{
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    bool fFirst = true;
    double rowBottom = 0.0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    {
        const QTextLayout* lines = block.layout();
        if (!lines || EmptyAfterTable(document, block))
            continue;
        const double top = layout->blockBoundingRect(block).top();
        for (int i = 0; i < lines->lineCount(); ++i)
        {
            const QRectF line = lines->lineAt(i).rect().translated(0.0, top);
            const bool fRowStart = fFirst || line.center().y() >= rowBottom;
            fFirst = false;
            rowBottom = std::max(rowBottom, line.bottom());
            if (!visit(block, i, line, fRowStart))
                return;
        }
    }
}

// Whether the document's lines make two rows, the second carrying on the first's
// paragraph (a name too wide for one line).
bool TwoLinesOfOneParagraph(const QTextDocument& document)
{
    QTextBlock first;
    int rows = 0;
    bool fOneParagraph = false;
    ForEachLine(document, [&](const QTextBlock& block, int, const QRectF&, bool fRowStart) {
        if (fRowStart)
        {
            if (++rows > 2)
                return false;
            if (rows == 1)
                first = block;
            else
                fOneParagraph = block == first;
        }
        return true;
    });
    return rows == 2 && fOneParagraph;
}

// The rectangle of the document's lines without its margins, with the glyphs' ink
// that reaches beyond them.
QRectF LinesAndInk(const QTextDocument& document, const QRectF& ink)
{
    const double margin = document.documentMargin();
    const QRectF lines(0.0, margin, document.size().width(), std::max(0.0, document.size().height() - 2 * margin));
    return ink.isEmpty() ? lines : lines.united(ink);
}

// Cuts the text after the last line that ends within the height (the first line
// stays in any case), or after its second line where that carries on the first line's
// paragraph and the two lines, without the document's margins, lie within
// twoLinesHeight. What the layout puts below the last line (a table's padding and
// border) stays below the last line kept.
bool ElideBelow(QTextDocument& document, double height, double twoLinesHeight = 0.0)
{
    double lastBottom = 0.0;
    ForEachLine(document, [&](const QTextBlock&, int, const QRectF& line, bool) {
        lastBottom = std::max(lastBottom, line.bottom());
        return true;
    });
    const double margin = document.documentMargin();
    const double below = std::max(0.0, document.size().height() - margin - lastBottom);
    QTextBlock keptBlock;
    int keptLine = -1;
    int rows = 0;
    QTextBlock firstBlock;
    bool fBelow = false;
    ForEachLine(document, [&](const QTextBlock& block, int index, const QRectF& line, bool fRowStart) {
        // A line beside one kept (a table's next cell in the row) stays with it:
        // cutting it would leave the text no lower.
        const bool fFirst = !keptBlock.isValid();
        const bool fNextRow = !fFirst && fRowStart;
        const double bottom = line.bottom() + below;
        const bool fSecondOfParagraph = rows == 1 && block == firstBlock;
        if (fNextRow && bottom > height + g_slack
            && (!fSecondOfParagraph || bottom - margin > twoLinesHeight + g_slack))
        {
            fBelow = true;
            return false;
        }
        if (fFirst)
            firstBlock = block;
        rows += fFirst || fNextRow ? 1 : 0;
        keptBlock = block;
        keptLine = index;
        return true;
    });
    if (!fBelow)
        return false; // every line lies within the height
    const int end = LineEnd(document, keptBlock, keptBlock.layout()->lineAt(keptLine));
    // A table keeps its shape: a cut across its cells would take it apart.
    auto* table = qobject_cast<QTextTable*>(document.frameAt(end));
    if (table && table->parentFrame() == document.rootFrame())
        return CutTableAfter(document, table, end);
    return ReplaceWithEllipsis(document, end, document.characterCount() - 1);
}
}

namespace
{
bool IsHtmlSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t');
}

int SkipHtmlSpaces(const QString& html, int i)
{
    while (i < html.size() && IsHtmlSpace(html.at(i)))
        ++i;
    return i;
}

// Whether a paragraph's start tag begins at i: "<p>" or "<p " with attributes.
bool ParagraphStartsAt(const QString& html, int i)
{
    return html.midRef(i, 2) == QLatin1String("<p")
           && (html.midRef(i + 2, 1) == QLatin1String(">") || html.midRef(i + 2, 1) == QLatin1String(" "));
}

// The pixel size that a paragraph's attributes give its text: 0 for none, the size
// of style="font-size:Npx;" (either quotes, the semicolon optional), -1 for anything
// else.
int ParagraphPixelSize(QStringRef attributes)
{
    attributes = attributes.trimmed();
    if (attributes.isEmpty())
        return 0;
    if (!attributes.startsWith(QLatin1String("style=")) || attributes.size() < 8)
        return -1;
    const QChar quote = attributes.at(6);
    if ((quote != QLatin1Char('\'') && quote != QLatin1Char('"')) || !attributes.endsWith(quote))
        return -1;
    QStringRef style = attributes.mid(7, attributes.size() - 8);
    if (style.endsWith(QLatin1Char(';')))
        style.chop(1);
    if (!style.startsWith(QLatin1String("font-size:")) || !style.endsWith(QLatin1String("px")))
        return -1;
    bool fOk = false;
    const int pixels = style.mid(10, style.size() - 12).toInt(&fOk);
    return fOk && pixels > 0 ? pixels : -1;
}

// The character an entity of escaped text stands for, a null character for others.
QChar EntityChar(QStringRef entity)
{
    if (entity == QLatin1String("&amp;"))
        return QLatin1Char('&');
    if (entity == QLatin1String("&lt;"))
        return QLatin1Char('<');
    if (entity == QLatin1String("&gt;"))
        return QLatin1Char('>');
    if (entity == QLatin1String("&quot;"))
        return QLatin1Char('"');
    if (entity == QLatin1String("&#39;") || entity == QLatin1String("&apos;"))
        return QLatin1Char('\'');
    if (entity == QLatin1String("&nbsp;"))
        return QChar(QChar::Nbsp);
    return QChar();
}
} // namespace

bool CmnBoxTextSurelyOneLine(const QString& html, const QFont& font, double textWidth)
{
    // "<p attributes>text</p>", and after it nothing or the next paragraph.
    const int start = SkipHtmlSpaces(html, 0);
    if (!ParagraphStartsAt(html, start))
        return false;
    const int open = html.indexOf(QLatin1Char('>'), start);
    const int close = open < 0 ? -1 : html.indexOf(QLatin1Char('<'), open + 1);
    if (close < 0 || html.midRef(close, 4) != QLatin1String("</p>"))
        return false;
    const int rest = SkipHtmlSpaces(html, close + 4);
    if (rest < html.size() && !ParagraphStartsAt(html, rest))
        return false;
    const int pixels = ParagraphPixelSize(html.midRef(start + 2, open - start - 2));
    if (pixels < 0)
        return false;

    // The text as the line shows it; spaces are kept as they are, which only widens
    // it. A character that breaks the line or stands for an object is left to the
    // layout.
    QString text;
    text.reserve(close - open);
    bool fInk = false;
    for (int i = open + 1; i < close; ++i)
    {
        QChar c = html.at(i);
        if (c == QLatin1Char('&'))
        {
            const int end = html.indexOf(QLatin1Char(';'), i);
            c = end < 0 ? QChar() : EntityChar(html.midRef(i, end + 1 - i));
            if (c.isNull())
                return false;
            i = end;
        }
        else if (IsHtmlSpace(c))
        {
            c = QLatin1Char(' ');
        }
        else if (c.unicode() < 0x20 || c == QChar::LineSeparator || c == QChar::ParagraphSeparator
                 || c == QChar::ObjectReplacementCharacter)
        {
            return false;
        }
        fInk = fInk || c != QLatin1Char(' ');
        text.append(c);
    }
    if (!fInk)
        return false;

    QFont run = font;
    if (pixels > 0)
        run.setPixelSize(pixels);
    const QFontMetricsF metrics(run);
    // A paragraph's line is as wide as the text width without the document's margins.
    static const double documentMargin = QTextDocument().documentMargin();
    const double line = textWidth - 2 * documentMargin;
    // A text whose characters at the font's average width fill the line mostly takes
    // two: it is left to the layout without being shaped here first.
    if (text.size() * metrics.averageCharWidth() > line)
        return false;
    return metrics.horizontalAdvance(text) <= 0.98 * line - 2 * g_slack;
}

void CmnSetBoxTextHtml(QTextDocument& document, const QString& html)
{
    // A null page size keeps the document from being laid out at its old text width
    // while the new text goes in; the fitting lays it out at the width it needs.
    document.setPageSize(QSizeF(0.0, 0.0));
    document.setHtml(html);
    // A block's layout throws its shaped glyphs away once laid out, and drawing would
    // shape every line again; a box's text is drawn right after it was fitted.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        block.layout()->setCacheEnabled(true);
}

namespace
{
// The rectangle the glyphs of the block's characters from start on cover (length of
// them, or the whole block), in the document's coordinates.
QRectF BlockInk(const QTextDocument& document, const QTextBlock& block, int start = 0, int length = -1)
{
    // The layout of a document's block does not hold the block's text, by which it
    // would reckon the whole block: the length is the block's.
    if (length < 0)
        length = block.length();
    QRectF ink;
    for (const QGlyphRun& run : block.layout()->glyphRuns(start, length))
    {
        const QRawFont font = run.rawFont();
        const QVector<quint32> glyphs = run.glyphIndexes();
        const QVector<QPointF> positions = run.positions();
        for (int i = 0; i < glyphs.size() && i < positions.size(); ++i)
        {
            const QRectF glyph = font.boundingRect(glyphs.at(i));
            if (!glyph.isEmpty())
                ink |= glyph.translated(positions.at(i));
        }
    }
    // The glyphs lie in the coordinates of the block's layout, which the block's
    // rectangle places in the document (its layout's own position included).
    return ink.isEmpty() ? QRectF() : ink.translated(document.documentLayout()->blockBoundingRect(block).topLeft());
}
}

QRectF CmnFirstLineInk(const QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    {
        const QTextLayout* lines = block.layout();
        if (!lines || lines->lineCount() == 0)
            continue;
        const QTextLine line = lines->lineAt(0);
        return BlockInk(document, block, line.textStart(), line.textLength());
    }
    return QRectF();
}

QRectF CmnTextInk(const QTextDocument& document)
{
    QRectF ink;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    {
        const QTextLayout* lines = block.layout();
        if (lines && lines->lineCount() > 0)
            ink |= BlockInk(document, block);
    }
    return ink;
}

double CmnPlaceBoxTextInk(double top, const QRectF& ink, double scale, double areaTop, double areaBottom,
                          const CCmnBoxTextInkRoom& inkRoom)
{
    if (ink.isEmpty())
        return top;
    const double highest = areaTop - std::max(0.0, inkRoom.above);
    const double lowest = areaBottom + std::max(0.0, inkRoom.below);
    const double inkTop = top + ink.top() * scale;
    const double inkBottom = top + ink.bottom() * scale;
    const double spare = std::max(0.0, lowest - highest - ink.height() * scale);
    const double gap = std::min(spare / 2, g_inkGap * ink.height() * scale);
    if (inkTop < highest)
        return top + (highest + gap - inkTop);
    if (inkBottom > lowest)
        return top - std::min(inkBottom - lowest + gap, inkTop - highest);
    return top;
}

double CmnFitBoxText(QTextDocument& document, const QSizeF& area, double minScale, double roomHeight,
                     QRectF* pInk, const CCmnBoxTextInkRoom& inkRoom, QRectF* pTextInk)
{
    if (pInk)
        *pInk = QRectF();
    if (pTextInk)
        *pTextInk = QRectF();
    QTextOption option = document.defaultTextOption();
    if (option.wrapMode() != QTextOption::WordWrap)
    {
        option.setWrapMode(QTextOption::WordWrap);
        document.setDefaultTextOption(option);
    }
    if (!(area.width() > 0.0) || !(area.height() > 0.0))
    {
        LayOut(document, std::max(0.0, area.width()));
        if (pTextInk)
            *pTextInk = CmnTextInk(document);
        return 1.0;
    }
    minScale = std::clamp(minScale, 0.01, 1.0);

    CFitter fitter(document, area, inkRoom);
    const auto search = [&]() {
        double found = 1.0;
        if (!fitter.Fits(1.0))
        {
            found = minScale;
            if (minScale < 1.0 && fitter.Fits(minScale))
            {
                double tooLarge = 1.0;
                for (int step = 0; step < g_searchSteps; ++step)
                {
                    const double middle = (found + tooLarge) / 2;
                    if (fitter.Fits(middle))
                        found = middle;
                    else
                        tooLarge = middle;
                }
            }
        }
        return found;
    };
    double scale = search();
    // Marks that reach beyond the lines: fitted again, by the lines and the ink.
    if (!fitter.InkFits(scale))
    {
        fitter.FitInk();
        scale = search();
    }

    // The room around the area that a line too high for it may take at the smallest
    // scale, and a second line where the first is too wide for the area.
    const double room = std::isfinite(roomHeight) ? std::max(area.height(), roomHeight) : area.height();
    const double margin = document.documentMargin();
    // Room beyond the area that a second line may take, in the document's units.
    const double twoLinesRoom = room > area.height() + g_slack ? room / scale : 0.0;
    // Whether the text, a paragraph on two lines, is higher than the area: its lines
    // take the room around it.
    const auto takesRoom = [&]() {
        return twoLinesRoom > 0.0 && document.size().height() * scale > area.height() + g_slack
               && TwoLinesOfOneParagraph(document);
    };

    // Elide what still does not fit: first every word too wide for its line, then
    // the lines below the area (a second one may take the room around it), and the
    // last line while the marks of the lines left reach too far.
    for (int edits = 0; edits < g_maxEdits && !fitter.NothingToElide(scale); ++edits)
    {
        fitter.LayOut(scale);
        QTextBlock block;
        int line = 0;
        bool fEdited = false;
        if (FindOverfullLine(document, &block, &line))
            fEdited = ElideOverfullLine(document, block, line);
        if (!fEdited)
            fEdited = ElideTooWide(document);
        if (!fEdited && document.size().height() * scale > area.height() + g_slack)
            fEdited = ElideBelow(document, area.height() / scale - margin, twoLinesRoom);
        if (!fEdited && LineCount(document) > 1
            && (!fitter.InkFits(scale)
                || (takesRoom() && LinesAndInk(document, fitter.Ink()).height() * scale > room + g_slack)))
            fEdited = ElideBelow(document, document.size().height() - margin - 1.0);
        if (!fEdited)
            break;
        fitter.Forget();
    }

    // A table whose columns eliding could not narrow enough is drawn smaller rather
    // than cut by its box.
    double height = fitter.Height(scale);
    if (!fitter.Known(scale) && TooWide(document))
    {
        scale *= document.textWidth() / document.size().width();
        height = fitter.Height(scale);
    }

    // Two lines that take the room around the area are placed by their lines and
    // marks: the document's margins may lie beyond the room.
    if (takesRoom())
    {
        LayOut(document, area.width() / scale);
        const QRectF lines = LinesAndInk(document, fitter.Ink());
        if (lines.height() * scale <= room + g_slack)
        {
            if (pInk)
                *pInk = lines;
            if (pTextInk)
                *pTextInk = fitter.Ink();
            return scale;
        }
    }

    // A box lower than one line at the smallest scale shows its first line in the
    // room around the area, and only where that is too low as well, smaller again,
    // rather than a line cut through or spilling over its neighbours. So does a line
    // whose marks reach beyond the room the ink may take.
    const bool fLineTooHigh = height * scale > room + g_slack;
    if ((fLineTooHigh || !fitter.InkFits(scale)) && height > 0.0)
    {
        // Set solid, the line may keep its size: its letters are what must fit.
        LayOut(document, area.width() / scale);
        QRectF ink = LineCount(document) == 1 ? CmnFirstLineInk(document) : QRectF();
        if (!ink.isEmpty() && (ink.height() * scale <= room + g_slack || ink.height() > height))
        {
            // Letters taller than the line (the marks above and below it) are drawn
            // as small as the room needs; the line, laid out wider, stays one.
            if (ink.height() * scale > room + g_slack)
            {
                scale = room / (ink.height() * (1.0 + 2 * g_inkGap));
                LayOut(document, area.width() / scale);
                ink = CmnFirstLineInk(document);
            }
            if (pInk)
                *pInk = ink;
            if (pTextInk)
                *pTextInk = ink;
            return scale;
        }
        if (fLineTooHigh)
        {
            scale = room / height;
        }
        else
        {
            // Lines that eliding could not take away: drawn smaller until their
            // marks fit.
            const double need = InkNeed(fitter.Ink(), document.size().height());
            if (need > 0.0)
                scale = std::min(scale, fitter.InkRoom() / need);
        }
    }
    LayOut(document, area.width() / scale);
    if (pTextInk)
        *pTextInk = fitter.Ink();
    return scale;
}

namespace
{
// The longest word of the line.
QString LongestWord(const QTextBlock& block, const QTextLine& line)
{
    const QString text = block.text().mid(line.textStart(), line.textLength());
    QString longest;
    int start = 0;
    for (int i = 0; i <= text.size(); ++i)
    {
        if (i < text.size() && !text.at(i).isSpace())
            continue;
        if (i - start > longest.size())
            longest = text.mid(start, i - start);
        start = i + 1;
    }
    return longest;
}
}

ECmnBoxTextShrink CmnBoxTextShrinkCause(const QTextDocument& document, const QSizeF& area, double scale,
                                        QString* pWord)
{
    if (pWord)
        pWord->clear();
    if (!(scale < 1.0) || !(scale > 0.0) || !(area.width() > 0.0))
        return CmnBoxTextShrink_None;
    // The search for the scale stops within a fraction of a percent of the largest
    // that fits: a little larger, the text meets what bounds it. Laid out on a copy,
    // so that the document stays laid out as it is drawn.
    const std::unique_ptr<QTextDocument> copy(document.clone());
    QTextOption option = copy->defaultTextOption();
    option.setWrapMode(QTextOption::WordWrap);
    copy->setDefaultTextOption(option);
    const double larger = std::min(1.0, scale * 1.02);
    LayOut(*copy, area.width() / larger);
    QTextBlock block;
    int line = 0;
    if (FindOverfullLine(*copy, &block, &line))
    {
        if (pWord)
            *pWord = LongestWord(block, block.layout()->lineAt(line));
        return CmnBoxTextShrink_Width;
    }
    if (!TooWide(*copy))
        return copy->size().height() * larger > area.height() ? CmnBoxTextShrink_Height : CmnBoxTextShrink_None;
    if (pWord)
    {
        // A table laid out at its narrowest: its widest line is its widest word.
        double widest = -1.0;
        for (QTextBlock b = copy->begin(); b.isValid(); b = b.next())
            for (int i = 0; b.layout() && i < b.layout()->lineCount(); ++i)
                if (b.layout()->lineAt(i).naturalTextWidth() > widest)
                {
                    widest = b.layout()->lineAt(i).naturalTextWidth();
                    *pWord = LongestWord(b, b.layout()->lineAt(i));
                }
    }
    return CmnBoxTextShrink_Width;
}

namespace
{
// The size a fragment's letters are laid out at, in the document's units.
double FragmentPixels(const QTextFragment& fragment, const QFont& defaultFont)
{
    const QFont font = fragment.charFormat().font().resolve(defaultFont);
    // The markup gives its sizes in pixels; a size in points the layout turns into
    // pixels as the font's information does.
    return font.pixelSize() > 0 ? double(font.pixelSize()) : double(QFontInfo(font).pixelSize());
}

// Whether a character only stands between the values of a text, at a stretch's end.
bool IsSeparator(QChar c)
{
    return c.isSpace() || c == QChar::Nbsp || c == QChar::LineSeparator || c == QLatin1Char(',')
           || c == QLatin1Char(';') || c == QLatin1Char(':');
}
} // namespace

QVector<CCmnSmallText> CmnSmallTexts(const QTextDocument& document, double size)
{
    QVector<CCmnSmallText> texts;
    const QFont defaultFont = document.defaultFont();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    {
        const QString text = block.text();
        if (text.isEmpty())
            continue;
        // The size of each character of the block that is smaller than asked, 0 for
        // the others.
        QVector<double> small(text.size(), 0.0);
        bool fAny = false;
        for (auto it = block.begin(); !it.atEnd(); ++it)
        {
            const QTextFragment fragment = it.fragment();
            const double letters = FragmentPixels(fragment, defaultFont);
            if (!(letters < size) || !(letters > 0.0))
                continue;
            const int from = std::max(0, fragment.position() - block.position());
            const int to = std::min(int(text.size()), from + fragment.length());
            for (int i = from; i < to; ++i)
                small[i] = letters;
            fAny = fAny || to > from;
        }
        if (!fAny)
            continue;
        // The lines the block takes, or the whole block where it is not laid out.
        QVector<QPair<int, int>> lines;
        const QTextLayout* layout = block.layout();
        for (int i = 0; layout && i < layout->lineCount(); ++i)
            lines.append({layout->lineAt(i).textStart(), layout->lineAt(i).textStart() + layout->lineAt(i).textLength()});
        if (lines.isEmpty())
            lines.append({0, int(text.size())});
        for (const QPair<int, int>& line : qAsConst(lines))
        {
            const int end = std::min(line.second, int(text.size()));
            for (int i = std::max(0, line.first); i < end;)
            {
                if (!(small.at(i) > 0.0))
                {
                    ++i;
                    continue;
                }
                int stop = i;
                while (stop < end && small.at(stop) > 0.0)
                    ++stop;
                int first = i;
                int last = stop;
                while (first < last && IsSeparator(text.at(first)))
                    ++first;
                while (last > first && IsSeparator(text.at(last - 1)))
                    --last;
                // A stretch cut down to its ellipsis shows nothing to read.
                const auto isLetter = [](QChar c) { return c.isLetterOrNumber(); };
                if (last > first && std::any_of(text.cbegin() + first, text.cbegin() + last, isLetter))
                {
                    const double smallest = *std::min_element(small.cbegin() + first, small.cbegin() + last);
                    QString words = text.mid(first, last - first);
                    words.replace(QChar::Nbsp, QLatin1Char(' ')).replace(QChar::LineSeparator, QLatin1Char(' '));
                    texts.append({words.simplified(), smallest});
                }
                i = stop;
            }
        }
    }
    return texts;
}
