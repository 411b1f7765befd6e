/*
 * Finds the resources folder, help pages and PDF user guide, hands pages and the guide to
 * CmnOpenUrl, keeps the menu names that hint texts cite, and reads and wraps the what's-this
 * texts. Each value a setter can change lives in a function-local static that starts empty. The
 * resources folder and the preferences menu name fall back to a computed default while theirs is
 * empty. Definitions go through CmnParseWhatsThisDefs into the table, and a fragment from it is
 * shown through CmnWhatsThisHtml.
 */
#include "common/text/CmnHelp.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QUrl>

#include "common/text/CmnApplicationDescriptor.h"
#include "common/text/CmnTextFile.h"
#include "common/text/CmnUrlOpener.h"

namespace
{
QString& InstalledResourcesFolder()
{
    static QString path;
    return path;
}
}

QString CmnResourcesFolderPath()
{
    if (!InstalledResourcesFolder().isEmpty())
        return InstalledResourcesFolder();
    // The path is not normalised: an executable in "/opt/app/bin" gives
    // "/opt/app/bin/../Resources", which the file system resolves to "/opt/app/Resources".
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources");
}

void CmnSetResourcesFolderPath(const QString& path)
{
    InstalledResourcesFolder() = path;
}

QString CmnHelpFolderPath()
{
    return CmnResourcesFolderPath() + QStringLiteral("/help/");
}

QString CmnHelpFolderUrl()
{
    return QUrl::fromLocalFile(CmnHelpFolderPath()).toString();
}

QString CmnHelpPageUrl(QWidget*, const QString& page)
{
    const QString folder = CmnHelpFolderUrl();
    if (page.isEmpty() || folder.isEmpty())
        return QString();
    // The anchor stays in the URL; tolerant mode accepts characters such as blanks in the page
    // name.
    return QUrl(folder + page, QUrl::TolerantMode).toString();
}

bool CmnShowHelpPage(QWidget*, const QString& page)
{
    const QString folder = CmnHelpFolderUrl();
    // An empty page returns true because there is nothing to open, so callers see false only when
    // a handover failed.
    if (page.isEmpty() || folder.isEmpty())
        return true;
    return CmnOpenUrl(QUrl(folder + page, QUrl::TolerantMode));
}

QString CmnHelpPageFilePath(const QString& page)
{
    if (page.isEmpty())
        return QString();
    // section on "#" keeps the text before the first "#": "index.html#top" gives the help folder
    // followed by "index.html".
    return CmnHelpFolderPath() + page.section(QLatin1Char('#'), 0, 0);
}

bool CmnHelpPageExists(const QString& page)
{
    return !page.isEmpty() && QFileInfo::exists(CmnHelpFolderPath() + page);
}

QString CmnUserGuidePath()
{
    return CmnResourcesFolderPath() + QStringLiteral("/userguide.pdf");
}

bool CmnUserGuideExists()
{
    return QFileInfo::exists(CmnUserGuidePath());
}

bool CmnOpenUserGuide()
{
    return CmnOpenUrl(QUrl::fromLocalFile(CmnUserGuidePath()));
}

namespace
{
QString& PreferencesMenuName()
{
    static QString name;
    return name;
}

QString& DocumentSettingsMenuName()
{
    static QString name;
    return name;
}
}

void CmnSetPreferencesMenuName(const QString& menuName)
{
    PreferencesMenuName() = menuName;
}

QString CmnPreferencesMenuName()
{
    if (!PreferencesMenuName().isEmpty())
        return PreferencesMenuName();
#if defined(Q_OS_MACOS)
    // The toolkit moves the preferences command to the application menu there.
    return CmnAppDescriptor()->ApplicationName();
#else
    return QCoreApplication::translate("CmnHelp", "File");
#endif
}

QString CmnPreferencesMenuPathHtml()
{
    const CCmnApplicationDescriptor* descriptor = CmnAppDescriptor();
    // Both names are HTML-escaped, so a menu name holding "&" or "<" shows as text.
    return QCoreApplication::translate("CmnHelp", "<b>%1</b> (on the <b>%2</b> menu)")
        .arg(descriptor->PreferencesName(true).toHtmlEscaped(), CmnPreferencesMenuName().toHtmlEscaped());
}

void CmnSetDocumentSettingsMenuName(const QString& menuName)
{
    DocumentSettingsMenuName() = menuName;
}

QString CmnDocumentSettingsMenuName()
{
    return DocumentSettingsMenuName();
}

QHash<QString, QString>& CmnWhatsThisTable()
{
    static QHash<QString, QString> table;
    return table;
}

QString CmnWhatsThisStyleSheet()
{
    return QStringLiteral(
        "body { color: #4C2626; }"
        "div.example { background-color: #E5F3E5; }"
        "span.example { background-color: #E5F3E5; }"
        "table.flushbullet { border-top:0px; border-right:0px; border-bottom:0px; border-left:0px; }"
        "span.e1, span.e7, span.e9, span.e11 { font-weight: bold; font-style: italic; }"
        "span.e2 { color: red; font-weight: bold; }"
        "span.e3, span.e4, span.e5, span.e6, span.e8, span.e10 { font-weight: bold; }");
}

QString CmnWhatsThisHtml(const QString& fragment)
{
    QString body = fragment;
    // Only single-quoted src attributes beginning with "images/" are redirected to the compiled-in
    // pixmaps; any other image reference is kept.
    body.replace(QStringLiteral("src='images/"), QStringLiteral("src=':/cmn/pixmaps/"));
    // Filled in one pass, so that "%" markers inside the fragment stay as they are.
    return QStringLiteral("<html><style type=\"text/css\">%1</style><body>%2</body></html>")
        .arg(CmnWhatsThisStyleSheet(), body);
}

int CmnParseWhatsThisDefs(const QStringList& lines, QHash<QString, QString>& table)
{
    QString header;
    QString key;
    QString text;
    bool insideBraces = false;
    bool blockOpen = false;
    int stored = 0;

    // Runs at each closing brace. BEGIN, matched in any case, takes the rest of the header in its
    // original case as the key and starts fresh text, discarding a block still open. END stores
    // the block, and any other header is dropped.
    const auto endHeader = [&]() {
        const QString trimmed = header.trimmed();
        const QString upper = trimmed.toUpper();
        if (upper.startsWith(QLatin1String("BEGIN ")))
        {
            key = trimmed.mid(6);
            text.clear();
            blockOpen = true;
        }
        else if (upper == QLatin1String("END") || upper.startsWith(QLatin1String("END ")))
        {
            // An END with no BEGIN before it would file its text under an empty key.
            if (!blockOpen)
                return;
            // Worked through: "{BEGIN p.html:Ctl,foot}Hi" then "there{END tail}" gives key
            // "p.html:Ctl" and text "Hi therefoottail". The part of the key after the first comma,
            // then whatever follows "END ", is appended to the body with no blank added.
            const int comma = key.indexOf(QLatin1Char(','));
            if (comma >= 0)
            {
                text += key.mid(comma + 1);
                key.truncate(comma);
            }
            if (trimmed.size() >= 5)
                text += trimmed.mid(4);
            table.insert(key, text);
            // Counts every stored block, so a key defined twice counts twice though the table
            // keeps one entry.
            ++stored;
            key.clear();
            blockOpen = false;
        }
    };

    for (const QString& line : lines)
    {
        for (const QChar c : line)
        {
            if (insideBraces)
            {
                if (c == QLatin1Char('}'))
                {
                    endHeader();
                    insideBraces = false;
                }
                else
                {
                    header += c;
                }
            }
            else if (c == QLatin1Char('{'))
            {
                // Every "{" outside a header starts a new header, so a "{" can never appear
                // literally in a body.
                insideBraces = true;
                header.clear();
            }
            else if (blockOpen)
            {
                text += c;
            }
        }
        // A block spread over several lines gets one blank where each line ended.
        if (insideBraces)
            header += QLatin1Char(' ');
        else if (blockOpen)
            text += QLatin1Char(' ');
    }
    return stored;
}

int CmnLoadWhatsThisTable(const QString& path)
{
    bool ok = false;
    const QStringList lines = CmnReadTextFileLines(path, &ok);
    // An unreadable or empty file leaves the table as it is; otherwise blocks are added to the
    // existing entries and nothing is cleared.
    if (!ok || lines.isEmpty())
        return 0;
    return CmnParseWhatsThisDefs(lines, CmnWhatsThisTable());
}
