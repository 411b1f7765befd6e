#include "app/userguide/UserGuide.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QImageReader>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <QUrl>

#include <cmath>

namespace
{
bool ReadPage(const QString& path, QString* text, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
    {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    *text = QString::fromUtf8(file.readAll());
    return true;
}

QString Body(const QString& page)
{
    const int open = page.indexOf(QLatin1String("<body>"));
    const int close = page.lastIndexOf(QLatin1String("</body>"));
    if (open < 0 || close < open)
        return QString();
    return page.mid(open + 6, close - open - 6);
}

// Screenshots are wider than a page: they are scaled to the text's width, keeping
// their proportions (the text document would keep their height otherwise), and a
// paragraph of a screenshot alone is as tall as the screenshot.
void ScaleScreenshots(const QString& helpFolder, QString* body)
{
    static const QRegularExpression shot(QStringLiteral("<img class=\"shot\" src=\"([^\"]+)\""));
    const int width = 600;
    QString scaled;
    int last = 0;
    QRegularExpressionMatchIterator it = shot.globalMatch(*body);
    while (it.hasNext())
    {
        const QRegularExpressionMatch match = it.next();
        const QSize size = QImageReader(QDir(helpFolder).filePath(match.captured(1))).size();
        scaled += body->mid(last, match.capturedEnd() - last);
        if (size.width() > width)
            scaled += QStringLiteral(" width=\"%1\" height=\"%2\"").arg(width).arg(size.height() * width / size.width());
        last = match.capturedEnd();
    }
    *body = scaled + body->mid(last);

    // The text document applies the style sheet's proportional line height to a line
    // that holds only a picture as well, leaving a blank gap under the picture of that
    // proportion of its height; such a paragraph gets the height of its picture.
    static const QRegularExpression alone(QStringLiteral("<p>(\\s*<img class=\"shot\"[^>]*>\\s*</p>)"));
    body->replace(alone, QStringLiteral("<p style=\"line-height: normal\">\\1"));
}

qreal MmToDevice(qreal mm, const QPaintDevice& device)
{
    return mm / 25.4 * device.logicalDpiY();
}

// The lines of the text after a heading that go with it to its page: two lines,
// counting the cells of one table row as one line. A table's header row likewise goes
// with the table's first row.
const int LinesKeptWithHeading = 2;

// Where the lines of a block lie in the document: the top of each and its height.
QVector<QPair<qreal, qreal>> LinesOf(const QAbstractTextDocumentLayout& layout, const QTextBlock& block)
{
    QVector<QPair<qreal, qreal>> lines;
    const QTextLayout* text = block.layout();
    if (!text)
        return lines;
    const qreal origin = layout.blockBoundingRect(block).top();
    for (int i = 0; i < text->lineCount(); ++i)
        lines.append({origin + text->lineAt(i).y(), text->lineAt(i).height()});
    return lines;
}

// The table whose header row the block opens, when the table has rows under it.
QTextTable* TableOpenedBy(const QTextBlock& block)
{
    QTextTable* table = QTextCursor(block).currentTable();
    if (!table || table->rows() < 2 || table->cellAt(0, 0).firstCursorPosition().block() != block)
        return nullptr;
    return table;
}

// Moves to the next page every heading whose page would end before the lines that
// follow it, and every table whose header row would end a page, top down, so that each
// move is made on the layout the moves above left. The text document knows page
// breaks before a block or a table but not "keep with the next".
void KeepHeadingsWithText(QTextDocument* document)
{
    const qreal pageHeight = document->pageSize().height();
    const QAbstractTextDocumentLayout& layout = *document->documentLayout();
    const auto pageOf = [pageHeight](qreal y) { return static_cast<int>(std::floor(y / pageHeight)); };
    for (QTextBlock start = document->begin(); start.isValid(); start = start.next())
    {
        const bool heading = start.blockFormat().headingLevel() != 0;
        QTextTable* table = heading ? nullptr : TableOpenedBy(start);
        if (!heading && !table)
            continue;
        const QVector<QPair<qreal, qreal>> own = LinesOf(layout, start);
        if (own.isEmpty())
            continue;
        const qreal top = own.first().first;
        // What opens its page already has all the room there is.
        if (top - pageOf(top) * pageHeight < 1)
            continue;
        // A heading's own lines and the two after it; a header row and the row under it.
        qreal bottom = own.last().first + own.last().second;
        QVector<qreal> tops;
        if (table)
            tops.append(top);
        for (QTextBlock block = start.next(); block.isValid() && tops.size() < LinesKeptWithHeading;
             block = block.next())
        {
            // What starts a page of its own is not kept with what stands before it.
            if (block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
                break;
            for (const QPair<qreal, qreal>& line : LinesOf(layout, block))
            {
                if (!tops.contains(line.first))
                {
                    if (tops.size() == LinesKeptWithHeading)
                        break;
                    tops.append(line.first);
                }
                bottom = std::max(bottom, line.first + line.second);
            }
        }
        // The last pixel row of the kept lines must lie on the page where they start.
        if (pageOf(bottom - 1) == pageOf(top))
            continue;
        if (table)
        {
            QTextTableFormat format = table->format();
            format.setPageBreakPolicy(format.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
            table->setFormat(format);
        }
        else
        {
            QTextBlockFormat format = start.blockFormat();
            format.setPageBreakPolicy(format.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(start).setBlockFormat(format);
        }
        // The layout's own update after a change of format leaves the changed block
        // without lines on paginated pages (it is not printed at all): the pages are laid
        // out again from the top, as far as the next check asks.
        document->setPageSize(document->pageSize());
    }
}

// The pages that hold something: the text document counts a page for the space the
// last empty lines and margins take, which may begin a page of their own.
int PagesInUse(const QTextDocument& document)
{
    const QAbstractTextDocumentLayout& layout = *document.documentLayout();
    const qreal pageHeight = document.pageSize().height();
    for (QTextBlock block = document.lastBlock(); block.isValid(); block = block.previous())
    {
        if (block.text().trimmed().isEmpty())
            continue;
        const QVector<QPair<qreal, qreal>> lines = LinesOf(layout, block);
        if (lines.isEmpty())
            continue;
        const qreal bottom = lines.last().first + lines.last().second;
        return std::min(document.pageCount(), static_cast<int>(std::floor((bottom - 1) / pageHeight)) + 1);
    }
    return document.pageCount();
}

const QRegularExpression& LocalHref()
{
    static const QRegularExpression href(QStringLiteral("href=\"([A-Za-z0-9_]+\\.html)(#[A-Za-z0-9_-]+)?\""));
    return href;
}
} // namespace

QStringList UserGuidePages(const QString& helpFolder, QString* error)
{
    QString index;
    if (!ReadPage(QDir(helpFolder).filePath(QStringLiteral("index.html")), &index, error))
        return {};
    QStringList pages{QStringLiteral("index.html")};
    QRegularExpressionMatchIterator it = LocalHref().globalMatch(index);
    while (it.hasNext())
    {
        const QString page = it.next().captured(1);
        if (!pages.contains(page))
            pages.append(page);
    }
    return pages;
}

QString UserGuideHtml(const QString& helpFolder, const QStringList& pages, QString* error)
{
    static const QRegularExpression nav(QStringLiteral("<p class=\"nav\">.*?</p>"),
                                        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression anchor(QStringLiteral("<a href=\"[^\"]*\">(.*?)</a>"),
                                           QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression term(QStringLiteral("<dt(\\s[^>]*)?>(.*?)</dt>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    // On paper the page's margins frame the text, and the body's own margin would only
    // narrow the tables: the text document scales a table's margins, which it takes from
    // the body, to the printer's resolution, but not a paragraph's, so every table stood
    // inside the text by the body's margin times the printer's dots per screen pixel.
    QString html = QStringLiteral("<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"help.css\"/>"
                                  "<style type=\"text/css\">body { margin: 0; } h6.term { font-size: 11pt; font-weight: bold; "
                                  "margin-top: 0.6em; margin-bottom: 0; }</style></head><body>");
    for (const QString& page : pages)
    {
        QString text;
        if (!ReadPage(QDir(helpFolder).filePath(page), &text, error))
            return QString();
        QString body = Body(text);
        if (body.isEmpty())
        {
            *error = QStringLiteral("%1 has no body").arg(page);
            return QString();
        }
        body.remove(nav);
        body.replace(anchor, QStringLiteral("\\1"));
        ScaleScreenshots(helpFolder, &body);
        // The style sheet makes a table of controls as wide as the text for browsers; the
        // text document reads a table's width only from its attribute, and would shrink a
        // table of short rows to its words.
        body.replace(QLatin1String("<table class=\"controls\""),
                     QLatin1String("<table class=\"controls\" width=\"100%\""));
        // A term of a list of definitions heads the text under it: as a heading of the
        // lowest level it is kept with that text at a page's foot, looking as before.
        body.replace(term, QStringLiteral("<h6 class=\"term\"\\1>\\2</h6>"));
        if (page != pages.first())
            body.replace(QLatin1String("<h1>"), QLatin1String("<h1 style=\"page-break-before: always\">"));
        html += body;
    }
    return html + QStringLiteral("</body></html>");
}

void LoadUserGuide(QTextDocument* document, const QString& helpFolder, const QString& html)
{
    // Images and the style sheet are named relative to the help folder.
    document->setMetaInformation(QTextDocument::DocumentUrl,
                                 QUrl::fromLocalFile(QDir(helpFolder).absolutePath() + QLatin1Char('/')).toString());
    document->setHtml(html);
}

QPageLayout UserGuidePageLayout()
{
    QPageLayout page(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    page.setMode(QPageLayout::FullPageMode);
    return page;
}

void PaginateUserGuide(QTextDocument* document, QPagedPaintDevice* device)
{
    // Laid out in the device's own units, so that the text is measured as it is printed.
    // The margins are the painter's, not the document's: the document would scale its
    // frame's margins from screen pixels by a resolution of its own choosing.
    document->documentLayout()->setPaintDevice(device);
    document->setDocumentMargin(0);
    const qreal margin = MmToDevice(UserGuidePageMarginMm, *device);
    document->setPageSize(QSizeF(device->width() - 2 * margin, device->height() - 2 * margin));
    KeepHeadingsWithText(document);
}

QString WriteUserGuide(const QString& helpFolder, const QString& pdfPath)
{
    QString error;
    const QStringList pages = UserGuidePages(helpFolder, &error);
    if (pages.isEmpty())
        return error;
    const QString html = UserGuideHtml(helpFolder, pages, &error);
    if (html.isEmpty())
        return error;

    QSaveFile file(pdfPath);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write %1: %2").arg(pdfPath, file.errorString());
    {
        QPdfWriter writer(&file);
        writer.setCreator(QStringLiteral("Vorlin"));
        writer.setTitle(QStringLiteral("Vorlin User Guide"));
        writer.setPageLayout(UserGuidePageLayout());

        QTextDocument document;
        LoadUserGuide(&document, helpFolder, html);
        PaginateUserGuide(&document, &writer);

        QPainter painter(&writer);
        if (!painter.isActive())
            return QStringLiteral("cannot write %1: the PDF writer does not start").arg(pdfPath);
        const qreal margin = MmToDevice(UserGuidePageMarginMm, writer);
        const QSizeF text = document.pageSize();
        const QFont numberFont = document.defaultFont();
        const QFontMetricsF numberMetrics(numberFont, &writer);
        QAbstractTextDocumentLayout::PaintContext context;
        // Black on white paper whatever the desktop's colours.
        context.palette.setColor(QPalette::Text, Qt::black);
        const int pages = PagesInUse(document);
        for (int index = 0; index < pages; ++index)
        {
            if (index > 0)
                writer.newPage();
            painter.save();
            painter.translate(margin, margin - index * text.height());
            // What begins the next page starts on this page's lower edge: a picture there
            // would show its first row of pixels as a hairline under this page's text.
            const qreal edge = MmToDevice(0.2, writer);
            context.clip = QRectF(0, index * text.height(), text.width(), text.height() - edge);
            painter.setClipRect(context.clip);
            document.documentLayout()->draw(&painter, context);
            painter.restore();
            // The page number under the text's right edge.
            const QString number = QString::number(index + 1);
            painter.setFont(numberFont);
            painter.setPen(Qt::black);
            painter.drawText(QPointF(margin + text.width() - numberMetrics.horizontalAdvance(number),
                                     margin + text.height() + numberMetrics.ascent() + MmToDevice(2, writer)),
                             number);
        }
    }
    if (!file.commit())
        return QStringLiteral("cannot write %1: %2").arg(pdfPath, file.errorString());
    return QString();
}
