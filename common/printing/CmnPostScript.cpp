/*
 * Converts a PDF held in memory into PostScript written to an output device, using Poppler. The
 * function returns an empty string on success, or a translated message naming the step that
 * failed. All pages are converted, and they share the paper size of the first page.
 */
#include "common/printing/CmnPostScript.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QList>
#include <QSizeF>

#include <cmath>
#include <memory>

#include <poppler-qt5.h>

namespace
{
QString Tr(const char* text)
{
    return QCoreApplication::translate("CmnPostScript", text);
}
}

QString CmnConvertPdfToPostScript(const QByteArray& pdf, QIODevice* output, const QString& title)
{
    if (!output || !output->isWritable())
        return Tr("The PostScript output cannot be written.");
    const std::unique_ptr<Poppler::Document> document(Poppler::Document::loadFromData(pdf));
    if (!document || document->isLocked())
        return Tr("The page could not be prepared for PostScript.");
    // Poppler pages are counted from 0 when fetched, but the converter's page list starts at 1.
    const int pages = document->numPages();
    if (pages < 1)
        return Tr("There is no page to write.");

    QSizeF paper;
    {
        const std::unique_ptr<Poppler::Page> first(document->page(0));
        if (first)
            paper = first->pageSizeF();
    }
    // Written as a negated range test, so a NaN or infinite size is refused as well as a tiny or
    // huge one.
    if (!(paper.width() >= 1.0 && paper.height() >= 1.0 && paper.width() < 1e6 && paper.height() < 1e6))
        return Tr("The page could not be prepared for PostScript.");

    QList<int> pageList;
    for (int page = 1; page <= pages; ++page)
        pageList.append(page);

    const std::unique_ptr<Poppler::PSConverter> converter(document->psConverter());
    if (!converter)
        return Tr("The page could not be prepared for PostScript.");
    converter->setOutputDevice(output);
    converter->setPageList(pageList);
    converter->setTitle(title);
    // Sizes from pageSizeF are rounded to whole units. Example: 595.3 by 841.9 becomes 595 by 842.
    converter->setPaperWidth(int(std::lround(paper.width())));
    converter->setPaperHeight(int(std::lround(paper.height())));
    converter->setPSOptions(Poppler::PSConverter::Printing);
    if (!converter->convert())
        return Tr("The PostScript could not be written.");
    return QString();
}
