/*
 * Opens help pages, the user guide, files and clicked links through the desktop. When that fails,
 * ExplainUnopened shows one information box. The box either says a help page is not installed,
 * when its file is absent, or says nothing could open the item and shows its native path or web
 * address, so the user can open it by hand. A local link counts as a help page when it lies inside
 * the help folder.
 */
#include "common/widgets/CmnHelpUi.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "common/text/CmnApplicationDescriptor.h"
#include "common/text/CmnHelp.h"
#include "common/text/CmnHtmlEscape.h"
#include "common/text/CmnUrlOpener.h"
#include "common/widgets/CmnMessageBox.h"

namespace
{
QString Tr(const char* text)
{
    // Texts are translated in the CmnHelpUi context.
    return QCoreApplication::translate("CmnHelpUi", text);
}

enum class EUnopened
{
    HelpPage,
    File,
    WebPage
};

// One message for everything the desktop could not open: what it was and where it
// is, so that the user can open it another way.
void ExplainUnopened(QWidget* parent, EUnopened kind, const QString& where, bool fThere)
{
    const QString application = CmnAppDescriptor()->ApplicationName();
    // A web address is shown as given, while a file becomes an absolute path with native
    // separators. Both are HTML-escaped because the message is rich text.
    const QString shown = CmnHtmlEscape(kind == EUnopened::WebPage
                                            ? where
                                            : QDir::toNativeSeparators(QFileInfo(where).absoluteFilePath()));
    QString text;
    // A missing item always gets the not-installed wording, whatever its kind; the callers here
    // pass false only for help pages.
    if (!fThere)
    {
        text = Tr("<p>This help page is not installed with this copy of %1:</p><p>%2</p>")
                   .arg(CmnHtmlEscape(application), shown);
    }
    else
    {
        const QString what = kind == EUnopened::File ? Tr("this file")
                             : kind == EUnopened::WebPage ? Tr("this web page")
                                                          : Tr("this help page");
        const QString it = kind == EUnopened::File ? Tr("the file") : Tr("the page");
        text = Tr("<p>%1 could not open %2, because no web browser or viewer is set up to open files on this "
                  "computer.</p><p>You can open %3 yourself in any web browser or viewer:</p><p>%4</p>")
                   .arg(CmnHtmlEscape(application), what, it, shown);
    }
    // A file takes the application's name as the title; help pages and web pages take "%1 Help".
    const QString title = kind == EUnopened::File ? application : Tr("%1 Help").arg(application);
    CmnMessageBoxOk(QMessageBox::Information, parent, title, text);
}

bool IsInHelpFolder(const QString& path)
{
    const QString folder = QDir::cleanPath(QFileInfo(CmnHelpFolderPath()).absoluteFilePath());
    const QString file = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // The slash after the folder keeps a sibling folder whose name merely begins the same way from
    // matching. When the folder path comes out empty, nothing counts as inside it.
    return !folder.isEmpty() && file.startsWith(folder + QLatin1Char('/'));
}
} // namespace

void CmnShowHelpPageInteractive(QWidget* parent, const QString& page)
{
    // An empty page name does nothing and shows no message.
    if (page.isEmpty() || CmnShowHelpPage(parent, page))
        return;
    const QString path = CmnHelpPageFilePath(page);
    ExplainUnopened(parent, EUnopened::HelpPage, path, QFileInfo::exists(path));
}

void CmnOpenUserGuideInteractive(QWidget* parent)
{
    if (CmnOpenUserGuide())
        return;
    const QString path = CmnUserGuidePath();
    ExplainUnopened(parent, EUnopened::HelpPage, path, QFileInfo::exists(path));
}

bool CmnOpenFileInteractive(QWidget* parent, const QString& path)
{
    if (CmnOpenUrl(QUrl::fromLocalFile(path)))
        return true;
    // The file was just made: when it is gone already, there is still nothing
    // better to name than where it was.
    ExplainUnopened(parent, EUnopened::File, path, true);
    return false;
}

bool CmnOpenLinkInteractive(QWidget* parent, const QUrl& url)
{
    // An invalid or empty URL is refused without any message.
    if (!url.isValid() || url.isEmpty())
        return false;
    if (CmnOpenUrl(url))
        return true;
    if (!url.isLocalFile())
    {
        // The password part is removed from the address shown to the user.
        ExplainUnopened(parent, EUnopened::WebPage, url.toString(QUrl::RemovePassword), true);
        return false;
    }
    const QString path = url.toLocalFile();
    // A help-folder file is checked for existence, so a missing one gets the not-installed text.
    // Any other local file is reported as present.
    if (IsInHelpFolder(path))
        ExplainUnopened(parent, EUnopened::HelpPage, path, QFileInfo::exists(path));
    else
        ExplainUnopened(parent, EUnopened::File, path, true);
    return false;
}
