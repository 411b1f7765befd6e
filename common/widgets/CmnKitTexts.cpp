/*
 * Builds texts that the widgets show: paper size names, image file dialog filters, a default
 * pictures folder and texts with bracket placeholders filled in.
 */
#include "common/widgets/CmnKitTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QStandardPaths>

QString CmnPaperSizeText(int paperSize, bool fWithDimensions)
{
    struct CPaper
    {
        const char* name;
        const char* dimensions;
    };
    // Indexed by paper size number, so the order must follow those numbers. Names are passed
    // through translate, so the codes such as "A4" are shown untranslated when no translation
    // exists.
    static const CPaper papers[] = {
        {"A4", "210 x 297mm"},
        {"B5", "176 x 250mm"},
        {QT_TRANSLATE_NOOP("CmnKitTexts", "Letter"), "8.5 x 11in"},
        {QT_TRANSLATE_NOOP("CmnKitTexts", "Legal"), "8.5 x 14in"},
        {QT_TRANSLATE_NOOP("CmnKitTexts", "Executive"), "7.5 x 10in"},
        {"A0", "841 x 1189mm"},
        {"A1", "594 x 841mm"},
        {"A2", "420 x 594mm"},
        {"A3", "297 x 420mm"},
        {"A5", "148 x 210mm"},
        {"A6", "105 x 148mm"},
        {"A7", "74 x 105mm"},
        {"A8", "52 x 74mm"},
        {"A9", "37 x 52mm"},
        {"B0", "1000 x 1414mm"},
        {"B1", "707 x 1000mm"},
        {"B10", "31 x 44mm"},
        {"B2", "500 x 707mm"},
        {"B3", "353 x 500mm"},
        {"B4", "250 x 353mm"},
        {"B6", "125 x 176mm"},
        {"B7", "88 x 125mm"},
        {"B8", "62 x 88mm"},
        {"B9", "44 x 62mm"}, // ISO 216
        {"C5E", "163 x 229mm"},
        {QT_TRANSLATE_NOOP("CmnKitTexts", "U.S. Common 10 Envelope"), "105 x 241mm"},
        {"DLE", "110 x 220mm"},
        {QT_TRANSLATE_NOOP("CmnKitTexts", "Folio"), "210 x 330mm"},
        {QT_TRANSLATE_NOOP("CmnKitTexts", "Ledger"), "431.8 x 279.4mm"},
        {QT_TRANSLATE_NOOP("CmnKitTexts", "Tabloid"), "279.4 x 431.8mm"},
    };
    const int count = int(sizeof(papers) / sizeof(papers[0]));
    // The number one past the table (30) means "Custom", and every number outside 0 to 30 means
    // "Unknown", so only 0 to 29 index the table.
    if (paperSize == count)
        return QCoreApplication::translate("CmnKitTexts", "Custom");
    if (paperSize < 0 || paperSize > count)
        return QCoreApplication::translate("CmnKitTexts", "Unknown");
    // Uses the same context under which QT_TRANSLATE_NOOP marked the names. For example, 0 with
    // dimensions gives "A4 (210 x 297mm)".
    const QString name = QCoreApplication::translate("CmnKitTexts", papers[paperSize].name);
    if (!fWithDimensions)
        return name;
    return name + QStringLiteral(" (") + QString::fromLatin1(papers[paperSize].dimensions) + QLatin1Char(')');
}

QString CmnImageFileFilter(const QList<QByteArray>& formats)
{
    QStringList patterns;
    // Each format becomes a glob, so png and jpg give "Images (*.png *.jpg)". An empty list gives
    // "Images ()".
    for (const QByteArray& format : formats)
        patterns.append(QStringLiteral("*.") + QString::fromLatin1(format));
    return QCoreApplication::translate("CmnKitTexts", "Images") + QStringLiteral(" (") +
           patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

QString CmnOpenImageFileFilter()
{
    return CmnImageFileFilter(QImageReader::supportedImageFormats());
}

QString CmnDefaultPicturesFolder()
{
    // Pictures is tried before Documents, and a location counts only when its path is non-empty
    // and is an existing folder.
    for (QStandardPaths::StandardLocation location : {QStandardPaths::PicturesLocation, QStandardPaths::DocumentsLocation})
    {
        const QString path = QStandardPaths::writableLocation(location);
        if (!path.isEmpty() && QFileInfo(path).isDir())
            return path;
    }
    return QDir::homePath();
}

QString CmnSubstituteBracketNames(const QString& text, const QHash<QString, QString>& values)
{
    QString result;
    int position = 0;
    for (;;)
    {
        // Text before each "[" is copied as it stands. For example, "a[b]c" with b mapped to "1"
        // gives "a1c", with b missing gives "a!!c", and "a[b" gives "a!!".
        const int open = text.indexOf(QLatin1Char('['), position);
        if (open < 0)
        {
            result += text.mid(position);
            return result;
        }
        result += text.mid(position, open - position);
        const int close = text.indexOf(QLatin1Char(']'), open + 1);
        if (close < 0)
        {
            result += QStringLiteral("!!");
            return result;
        }
        // The name runs to the first "]", so a "[" inside it is kept: "[a[b]" looks up "a[b".
        const QString name = text.mid(open + 1, close - open - 1);
        const auto it = values.constFind(name);
        result += it != values.constEnd() ? it.value() : QStringLiteral("!!");
        // Scanning resumes after the "]", so a substituted value is never scanned again for
        // placeholders.
        position = close + 1;
    }
}
