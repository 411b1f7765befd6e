#include "app/userguide/UserGuide.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextDocument>
#include <QUrl>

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
    QString html = QStringLiteral("<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"help.css\"/>"
                                  "</head><body>");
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

QString WriteUserGuide(const QString& helpFolder, const QString& pdfPath)
{
    QString error;
    const QStringList pages = UserGuidePages(helpFolder, &error);
    if (pages.isEmpty())
        return error;
    const QString html = UserGuideHtml(helpFolder, pages, &error);
    if (html.isEmpty())
        return error;

    QTextDocument document;
    LoadUserGuide(&document, helpFolder, html);

    QSaveFile file(pdfPath);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write %1: %2").arg(pdfPath, file.errorString());
    {
        QPdfWriter writer(&file);
        writer.setCreator(QStringLiteral("Vorlin"));
        writer.setTitle(QStringLiteral("Vorlin User Guide"));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                         QPageLayout::Millimeter));
        // Unpaginated: the document is laid out on the writer's pages, with page numbers.
        document.print(&writer);
    }
    if (!file.commit())
        return QStringLiteral("cannot write %1: %2").arg(pdfPath, file.errorString());
    return QString();
}
