#pragma once

#include <QString>
#include <QStringList>

// The record in which the application tells the common library which product it
// is: names, versions, build date, the file types it opens and saves, the noun for
// its documents and three switches of the start routine. main fills one and hands
// it to CmnAppStartup; everyone else reads the published copy via CmnAppDescriptor.
class CCmnApplicationDescriptor
{
public:
    CCmnApplicationDescriptor();

    // Names whose derived forms follow them.
    void SetShortName(const QString& name);
    void SetProductName(const QString& name);
    void SetApplicationName(const QString& name);

    // File types. Extensions are given without the dot and stored in lower case. Each
    // call adds one filter to the open dialog's ("Text files (*.txt *.csv)"); the data
    // file's own type is described as "<application name> files". Both spellings of
    // each are in use.
    void AddOpenFileTypes(const QStringList& extensions, const QString& description);
    void AddOpenFileType(const QStringList& extensions, const QString& description)
    {
        AddOpenFileTypes(extensions, description);
    }
    void AddOpenFileType(const QString& extension, const QString& description);
    void AddAppOpenFileType(const QString& extension);
    void AddOpenDataFileType(const QString& extension) { AddAppOpenFileType(extension); }
    void AddTextOpenFileTypes();
    void AddOpenTextFileTypes() { AddTextOpenFileTypes(); }
    void SetSaveFileType(const QString& extension, const QString& description);
    void SetAppSaveFileType(const QString& extension);
    void SetSaveDataFileType(const QString& extension) { SetAppSaveFileType(extension); }

    // "Settings" for the menu item of a document called a file, else "<Noun> Settings".
    QString DocumentSettingsName(bool fMenuItem) const;
    QString PreferencesName(bool fMenuItem) const;

    const QString& ShortName() const { return m_shortName; }
    const QString& ShortNameLower() const { return m_shortNameLower; }
    const QString& ProductName() const { return m_productName; }
    const QString& ProductNameLower() const { return m_productNameLower; }
    const QString& ApplicationName() const { return m_applicationName; }
    const QString& WebPath() const { return m_webPath; }
    const QString& IconResource() const { return m_iconResource; }
    const QStringList& OpenExtensions() const { return m_openExtensions; }
    const QString& OpenFilter() const { return m_openFilter; }
    const QString& SaveExtension() const { return m_saveExtension; }
    const QString& SaveFilter() const { return m_saveFilter; }

    // Plain fields, assigned directly by main.
    QString buildDate;        // "yyyy/mm/dd"
    QString organizationName; // published as the toolkit's organisation name
    QString webDomain;        // published as the organisation domain
    QString shortVersion;     // "3.0"
    QString fullVersion;      // "3.0.04", published as the application version
    QString webSiteAddress;   // derived at start-up when left empty
    QString webSiteUrl;       // derived at start-up when left empty
    int firstPublicationYear = 2011;
    bool openDialogAtStart = true; // run File > Open when start-up ends without a file
    bool reopenLastFile = false;   // reopen the last file when the welcome window is off
    QString documentNoun;          // "file"
    QString documentDescription;   // "pedigree data file"
    QString documentTypeName;      // empty: application name + " " + noun
    bool showWelcome = false;

private:
    QString m_shortName;
    QString m_shortNameLower;
    QString m_productName;
    QString m_productNameLower;
    QString m_applicationName;
    QString m_webPath;
    QString m_iconResource;
    QStringList m_openExtensions;
    QString m_openFilter;
    QString m_saveExtension;
    QString m_saveFilter;
};

// The published descriptor; before CmnAppStartup it holds the construction values.
const CCmnApplicationDescriptor* CmnAppDescriptor();

// "Vorlin files (*.vor)": the description and the lower-cased extensions (in either
// order of the arguments).
QString CmnFileDialogFilter(const QString& description, const QStringList& extensions);
inline QString CmnFileDialogFilter(const QStringList& extensions, const QString& description)
{
    return CmnFileDialogFilter(description, extensions);
}

// For CmnAppStartup only: replaces the published descriptor.
void CmnPublishAppDescriptor(const CCmnApplicationDescriptor& descriptor);
