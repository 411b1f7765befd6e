#include "common/widgets/CmnHelpUi.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "common/text/CmnApplicationDescriptor.h"
#include "common/text/CmnHelp.h"
#include "common/text/CmnHtmlEscape.h"
#include "common/widgets/CmnMessageBox.h"

namespace
{
QString Tr(const char* text)
{
    return QCoreApplication::translate("CmnHelpUi", text);
}

void ExplainUnopened(QWidget* parent, const QString& path, bool fInstalled)
{
    const QString application = CmnAppDescriptor()->ApplicationName();
    const QString file = CmnHtmlEscape(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
    const QString text =
        fInstalled
            ? Tr("<p>%1 could not open this help page, because no web browser or viewer is set up to open "
                 "files on this computer.</p><p>You can open the page yourself in any web browser or viewer:</p>"
                 "<p>%2</p>")
                  .arg(CmnHtmlEscape(application), file)
            : Tr("<p>This help page is not installed with this copy of %1:</p><p>%2</p>")
                  .arg(CmnHtmlEscape(application), file);
    CmnMessageBoxOk(QMessageBox::Information, parent, Tr("%1 Help").arg(application), text);
}
} // namespace

void CmnShowHelpPageInteractive(QWidget* parent, const QString& page)
{
    if (page.isEmpty() || CmnShowHelpPage(parent, page))
        return;
    const QString path = CmnHelpPageFilePath(page);
    ExplainUnopened(parent, path, QFileInfo::exists(path));
}

void CmnOpenUserGuideInteractive(QWidget* parent)
{
    if (CmnOpenUserGuide())
        return;
    const QString path = CmnUserGuidePath();
    ExplainUnopened(parent, path, QFileInfo::exists(path));
}
