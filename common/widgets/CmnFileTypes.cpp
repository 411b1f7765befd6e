/*
 * Builds the filter strings and save types of the file dialogs, and checks a chosen extension
 * against them. The image types come from the writer's format names, grouped into JPEG, TIFF, PNG
 * and one type for the rest. FilterExtensions takes filters apart again, so that
 * CmnCheckFileNameExtension can compare a suffix with them and word a warning that lists the
 * allowed extensions.
 */
#include "common/widgets/CmnFileTypes.h"

#include <QImageWriter>

#include "common/text/CmnApplicationDescriptor.h"
#include "common/widgets/CmnMessageBox.h"

QString CmnFileDialogFilterForExtension(const QString& extension, const QString& description)
{
    return CmnFileDialogFilter(description, QStringList{extension});
}

QString CmnTextFileDialogFilter()
{
    return CmnFileDialogFilter(QStringLiteral("Text files"), {QStringLiteral("txt"), QStringLiteral("csv")});
}

QList<CCmnFileType> CmnSaveImageFileTypes()
{
    return CmnSaveImageFileTypes(QImageWriter::supportedImageFormats());
}

QList<CCmnFileType> CmnSaveImageFileTypes(const QList<QByteArray>& formats)
{
    // Each spelling is only noted here, so both spellings of JPEG, and both of TIFF, end up in one
    // type whatever order the writer lists them in.
    bool jpg = false, jpeg = false, tif = false, tiff = false, png = false;
    QStringList others;
    for (const QByteArray& format : formats) {
        const QString name = QString::fromLatin1(format.constData()); // up to a zero byte
        // Names are compared in upper case, but an unmatched name is kept as the writer spelled
        // it.
        const QString upper = name.toUpper();
        if (upper == QLatin1String("JPG"))
            jpg = true;
        else if (upper == QLatin1String("JPEG"))
            jpeg = true;
        else if (upper == QLatin1String("TIF"))
            tif = true;
        else if (upper == QLatin1String("TIFF"))
            tiff = true;
        else if (upper == QLatin1String("PNG"))
            png = true;
        else
            others.append(name);
    }

    QList<CCmnFileType> types;
    const auto add = [&types](const QString& description, const QStringList& extensions) {
        // The first extension is the one added to a typed name. With only "jpeg" writable, the
        // JPEG type is "JPEG files (*.jpeg)" with extension "jpeg".
        types.append({description + QStringLiteral(" (*.") + extensions.join(QStringLiteral(" *.")) + QLatin1Char(')'),
                      description, extensions.first()});
    };
    QStringList extensions;
    if (jpg)
        extensions << QStringLiteral("jpg");
    if (jpeg)
        extensions << QStringLiteral("jpeg");
    // A group is added only when at least one of its spellings is writable, so no filter ever has
    // empty parentheses.
    if (!extensions.isEmpty())
        add(QStringLiteral("JPEG files"), extensions);
    extensions.clear();
    if (tif)
        extensions << QStringLiteral("tif");
    if (tiff)
        extensions << QStringLiteral("tiff");
    if (!extensions.isEmpty())
        add(QStringLiteral("Tagged Image files"), extensions);
    if (png)
        add(QStringLiteral("Portable Network Graphics files"), {QStringLiteral("png")});
    // For example, formats jpg, jpeg, png and bmp give "JPEG files (*.jpg *.jpeg)", "Portable
    // Network Graphics files (*.png)" and "Other image files (*.bmp)", in that order.
    if (!others.isEmpty())
        add(QStringLiteral("Other image files"), others);
    return types;
}

QStringList CmnSaveImageFileFilters()
{
    QStringList filters;
    for (const CCmnFileType& type : CmnSaveImageFileTypes())
        filters.append(type.filter);
    return filters;
}

QList<CCmnFileType> CmnSavePdfFileTypes()
{
    return {{QStringLiteral("PDF files (*.pdf)"), QStringLiteral("PDF files"), QStringLiteral("pdf")}};
}

QList<CCmnFileType> CmnSavePostScriptFileTypes()
{
    return {{QStringLiteral("PostScript files (*.ps)"), QStringLiteral("PostScript files"), QStringLiteral("ps")}};
}

namespace
{
// The extensions named by the "*." patterns of the filters, in order, repeats included.
QStringList FilterExtensions(const QString& filters)
{
    QStringList extensions;
    // For example, "JPEG files (*.jpg *.jpeg);;PNG (*.png)" gives jpg, jpeg, png. A word without a
    // leading "*." adds nothing.
    for (const QString& filter : filters.split(QStringLiteral(";;"))) {
        // The patterns are inside the last parentheses; a filter without any is all patterns.
        QString patterns = filter;
        const int open = filter.lastIndexOf(QLatin1Char('('));
        if (open >= 0) {
            patterns = filter.mid(open + 1);
            const int close = patterns.indexOf(QLatin1Char(')'));
            if (close >= 0)
                patterns.truncate(close);
        }
        for (const QString& pattern : patterns.split(QLatin1Char(' '))) {
            if (pattern.startsWith(QLatin1String("*.")))
                extensions.append(pattern.mid(2));
        }
    }
    return extensions;
}
}

bool CmnCheckFileNameExtension(const QString& suffix, const QString& filters, QWidget* parent)
{
    const QStringList allowed = FilterExtensions(filters);
    // Filters that name no extension allow any name, including one with no suffix.
    if (allowed.isEmpty())
        return true;

    QString complaint;
    if (suffix.isEmpty()) {
        complaint = QStringLiteral("The filename has no extension.");
    } else {
        for (const QString& extension : allowed) {
            // The comparison ignores case, so "Photo.JPG" passes a "*.jpg" filter.
            if (QString::compare(extension, suffix, Qt::CaseInsensitive) == 0)
                return true;
        }
        complaint = QStringLiteral("The filename does not have a valid extension.");
    }

    QString advice;
    // For example, jpg, jpeg and png give "...extensions: 'jpg', 'jpeg' or 'png'.". The loop
    // writes all but the last, the first after a colon, and the last comes after "or". An
    // extension repeated in the filters is listed as often as it appears.
    const int n = allowed.size();
    if (n == 1) {
        advice = QStringLiteral("Please choose a filename with extension '%1'.").arg(allowed.at(0));
    } else if (n == 2) {
        advice = QStringLiteral("Please choose a filename with extension '%1' or '%2'.").arg(allowed.at(0), allowed.at(1));
    } else {
        advice = QStringLiteral("Please choose a filename with one of the following extensions");
        for (int i = 0; i < n - 1; ++i)
            advice += (i == 0 ? QStringLiteral(": '") : QStringLiteral(", '")) + allowed.at(i) + QLatin1Char('\'');
        advice += QStringLiteral(" or '") + allowed.at(n - 1) + QStringLiteral("'.");
    }

    CmnMessageBoxOk(QMessageBox::Warning, parent, CmnAppDescriptor()->ApplicationName(),
                    complaint + QLatin1Char(' ') + advice);
    // False is returned only after the warning has been shown.
    return false;
}
