#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

class CCmnSettingsExchanger;

// Folder mappings redirect stored paths whose files have moved, typically photos
// that lay in a folder of an earlier computer: a path that begins with a source
// folder is opened below the destination folder instead. Mappings never move,
// change or delete files.
class CCmnMappedFolderSettings
{
public:
    CCmnMappedFolderSettings() = default;

    // The global instance, alive from Create (before the settings are read) until
    // Destroy (at exit); null outside that span.
    static void Create();
    static void Destroy();
    static CCmnMappedFolderSettings* Get();
    static void SetGlobal(const CCmnMappedFolderSettings& settings);

    // The global instance in the settings group of the exchanger.
    static void Exchange(CCmnSettingsExchanger& exchanger);
    // "srcdirs" and "destdirs" as string lists. Lists of different lengths (settings
    // edited by hand) are cut to their pairs when loading.
    void ExchangeValues(CCmnSettingsExchanger& exchanger, const CCmnMappedFolderSettings& defaults);

    const QStringList& SourceFolders() const { return m_sourceFolders; }
    const QStringList& DestinationFolders() const { return m_destinationFolders; }

    void Clear();
    void AddMapping(const QString& source, const QString& destination);

    // The path to open for a stored path: below the destination of the longest
    // source folder it begins with, else the stored path unchanged. A stored path
    // comes from outside (a data file), so it is cleaned of "." and ".." first and
    // can never be mapped outside a destination folder; an empty source folder maps
    // nothing.
    QString MapPath(const QString& path);

private:
    void Prepare();

    // Entry i of one list pairs with entry i of the other.
    QStringList m_sourceFolders;
    QStringList m_destinationFolders;
    // Derived by Prepare: the sources with "/" separators, longest first, and the
    // destination of each.
    bool m_prepared = false;
    QStringList m_sortedSources;
    QHash<QString, QString> m_destinationBySource;
};

// The accessible-folder list of the sandbox: folders, with "/" separators, whose
// bookmarks serve every file below them. Filled on a preferences page, each folder
// with a bookmark made at that moment.
class CCmnSecurityScopedBookmarkedFolderSettings
{
public:
    CCmnSecurityScopedBookmarkedFolderSettings() = default;

    static void Create();
    static void Destroy();
    static CCmnSecurityScopedBookmarkedFolderSettings* Get();
    static void SetGlobal(const CCmnSecurityScopedBookmarkedFolderSettings& settings);

    static void Exchange(CCmnSettingsExchanger& exchanger);
    // The string list "folders".
    void ExchangeValues(CCmnSettingsExchanger& exchanger, const CCmnSecurityScopedBookmarkedFolderSettings& defaults);

    const QStringList& Folders() const { return m_folders; }
    void SetFolders(const QStringList& folders) { m_folders = folders; }

private:
    QStringList m_folders;
};

bool CmnListContainsIgnoringCase(const QStringList& list, const QString& text);
