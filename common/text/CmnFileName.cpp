/*
 * Decides file extensions by one rule and applies it to dropped files. CmnExtensionDotIndex finds
 * the dot, and both removing and extracting the extension work from that index. The drop test
 * upper-cases the extracted extension and compares it with each allowed one.
 */
#include "common/text/CmnFileName.h"

#include <QMimeData>
#include <QUrl>

namespace
{
bool IsLetterOrDigit(QChar ch)
{
    const ushort code = ch.unicode();
    // Below 0x80, only A–Z, a–z and 0–9 count, so "_" or "-" after the dot means there is no
    // extension; other characters use Qt's letter-or-number test.
    if (code < 0x80)
        return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') || (code >= '0' && code <= '9');
    return ch.isLetterOrNumber();
}
} // namespace

int CmnExtensionDotIndex(const QString& path)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || dot + 1 >= path.size())
        return -1;
    if (!IsLetterOrDigit(path.at(dot + 1)))
        return -1;
    // For example, "dir.v2/file" has a letter after its last dot but a "/" after that, so the
    // result is -1: the dot belongs to a folder name.
    for (int i = dot + 1; i < path.size(); ++i) {
        const QChar ch = path.at(i);
        if (ch == QLatin1Char('/') || ch == QLatin1Char('\\'))
            return -1;
    }
    return dot;
}

QString CmnRemoveFileExtension(const QString& path)
{
    const int dot = CmnExtensionDotIndex(path);
    return dot < 0 ? path : path.left(dot);
}

QString CmnFileExtension(const QString& path)
{
    const int dot = CmnExtensionDotIndex(path);
    return dot < 0 ? QString() : path.mid(dot + 1);
}

bool CmnIsHtmlExtension(const QString& extension)
{
    const QString lower = extension.toLower();
    return lower == QLatin1String("htm") || lower == QLatin1String("html");
}

bool CmnGetDroppedLocalFile(const QMimeData* data, const QStringList& allowedExtensions, QString* path)
{
    if (!data || !data->hasFormat(QStringLiteral("text/uri-list")))
        return false;
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1)
        return false;
    const QUrl& url = urls.first();
    if (url.scheme().toLower() != QLatin1String("file"))
        return false;
    const QString localFile = url.toLocalFile();
    // A file without an extension gives an empty string, which matches only an empty allowed
    // entry.
    const QString extension = CmnFileExtension(localFile).toUpper();
    bool allowed = false;
    for (const QString& candidate : allowedExtensions) {
        if (candidate.toUpper() == extension) {
            allowed = true;
            break;
        }
    }
    if (!allowed)
        return false;
    if (path)
        *path = localFile;
    return true;
}

bool CmnGetDroppedLocalFile(const QMimeData* data, const QString& extension, QString* path)
{
    return CmnGetDroppedLocalFile(data, QStringList{extension}, path);
}
