/*
 * Holds the application's identity and file types and keeps one published copy for the whole
 * program. The name setters store trimmed text and derive the lower-case or run-together forms at
 * once, so a name changed later needs its setter again. The file-type adders build the open
 * dialog's filter string and extension list cumulatively, while the save type is replaced on each
 * call. CmnPublishAppDescriptor copies a filled descriptor into the static that CmnAppDescriptor
 * hands out.
 */
#include "common/text/CmnApplicationDescriptor.h"

#include "common/text/CmnString.h"

namespace
{
CCmnApplicationDescriptor& PublishedDescriptor()
{
    static CCmnApplicationDescriptor descriptor;
    return descriptor;
}

QString FilesDescription(const QString& applicationName)
{
    return QStringLiteral("%1 files").arg(applicationName);
}
}

// Only the organisation name and web domain get defaults; main can assign over them before
// publishing.
CCmnApplicationDescriptor::CCmnApplicationDescriptor()
    : organizationName(QStringLiteral("Zarnet Technologies Ltd")),
      webDomain(QStringLiteral("zarnet.example"))
{
}

void CCmnApplicationDescriptor::SetShortName(const QString& name)
{
    m_shortName = name.trimmed();
    m_shortNameLower = m_shortName.toLower();
}

void CCmnApplicationDescriptor::SetProductName(const QString& name)
{
    m_productName = name.trimmed();
    m_productNameLower = m_productName.toLower();
}

// Example: "Tree View" gives the web path "treeview" and the icon resource ":/TreeView-96x96.png";
// only spaces are removed.
void CCmnApplicationDescriptor::SetApplicationName(const QString& name)
{
    m_applicationName = name.trimmed();
    QString runTogether = m_applicationName;
    runTogether.remove(QLatin1Char(' '));
    m_webPath = runTogether.toLower();
    m_iconResource = QStringLiteral(":/%1-96x96.png").arg(runTogether);
}

void CCmnApplicationDescriptor::AddOpenFileTypes(const QStringList& extensions, const QString& description)
{
    // Filters are joined with ";;", the file dialog's separator, so two calls give "A files
    // (*.a);;Text files (*.txt *.csv)".
    if (!m_openFilter.isEmpty())
        m_openFilter += QLatin1String(";;");
    m_openFilter += CmnFileDialogFilter(description, extensions);
    for (const QString& extension : extensions)
        m_openExtensions.append(extension.toLower());
}

void CCmnApplicationDescriptor::AddAppOpenFileType(const QString& extension)
{
    // The description uses the application name at call time, so SetApplicationName must come
    // first or the text is " files".
    AddOpenFileTypes(QStringList{extension}, FilesDescription(m_applicationName));
}

void CCmnApplicationDescriptor::AddOpenFileType(const QString& extension, const QString& description)
{
    AddOpenFileTypes(QStringList{extension}, description);
}

void CCmnApplicationDescriptor::AddTextOpenFileTypes()
{
    AddOpenFileTypes(QStringList{QStringLiteral("txt"), QStringLiteral("csv")}, QStringLiteral("Text files"));
}

void CCmnApplicationDescriptor::SetSaveFileType(const QString& extension, const QString& description)
{
    m_saveExtension = extension.toLower();
    m_saveFilter = CmnFileDialogFilter(description, QStringList{extension});
}

void CCmnApplicationDescriptor::SetAppSaveFileType(const QString& extension)
{
    SetSaveFileType(extension, FilesDescription(m_applicationName));
}

QString CCmnApplicationDescriptor::DocumentSettingsName(bool fMenuItem) const
{
    // The short form applies only to the menu item of the noun "file" in any case; everything else
    // is the noun through CmnToTitleCase plus " Settings".
    if (fMenuItem && documentNoun.toLower() == QLatin1String("file"))
        return QStringLiteral("Settings");
    return QStringLiteral("%1 Settings").arg(CmnToTitleCase(documentNoun));
}

// The argument is not used; the name is the same for the menu item and elsewhere.
QString CCmnApplicationDescriptor::PreferencesName(bool) const
{
    return QStringLiteral("Preferences");
}

const CCmnApplicationDescriptor* CmnAppDescriptor()
{
    return &PublishedDescriptor();
}

void CmnPublishAppDescriptor(const CCmnApplicationDescriptor& descriptor)
{
    PublishedDescriptor() = descriptor;
}

// Example: "Text files" with "TXT" and "csv" gives "Text files (*.txt *.csv)"; an empty list gives
// "Text files ()".
QString CmnFileDialogFilter(const QString& description, const QStringList& extensions)
{
    QString filter = description + QLatin1String(" (");
    for (int i = 0; i < extensions.size(); ++i)
        filter += (i == 0 ? QLatin1String("*.") : QLatin1String(" *.")) + extensions.at(i).toLower();
    return filter + QLatin1Char(')');
}
