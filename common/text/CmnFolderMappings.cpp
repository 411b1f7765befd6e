/*
 * Keeps folder mappings and a bookmarked-folder list as process-wide singletons: Create makes one,
 * Destroy frees it, Get returns it, and Exchange and SetGlobal do nothing while none exists.
 * Mappings are two parallel lists persisted through a settings exchanger; Clear, AddMapping and
 * loading all reset m_prepared. MapPath then rebuilds its lookup once, and rewrites the front of a
 * path when a mapped source folder equals the path or contains it.
 */
#include "common/text/CmnFolderMappings.h"

#include <QDir>

#include <algorithm>

#include "common/text/CmnSandbox.h"
#include "common/text/CmnSettingsExchanger.h"

namespace
{
CCmnMappedFolderSettings* g_mappedFolders = nullptr;
CCmnSecurityScopedBookmarkedFolderSettings* g_bookmarkedFolders = nullptr;
}

// A second Create keeps the existing instance and its values.
void CCmnMappedFolderSettings::Create()
{
    if (!g_mappedFolders)
        g_mappedFolders = new CCmnMappedFolderSettings;
}

void CCmnMappedFolderSettings::Destroy()
{
    delete g_mappedFolders;
    g_mappedFolders = nullptr;
}

CCmnMappedFolderSettings* CCmnMappedFolderSettings::Get()
{
    return g_mappedFolders;
}

void CCmnMappedFolderSettings::SetGlobal(const CCmnMappedFolderSettings& settings)
{
    if (g_mappedFolders)
        *g_mappedFolders = settings;
}

void CCmnMappedFolderSettings::Exchange(CCmnSettingsExchanger& exchanger)
{
    // The defaults come from a default-constructed object, so values missing from the store fall
    // back to what that object holds.
    if (g_mappedFolders)
        g_mappedFolders->ExchangeValues(exchanger, CCmnMappedFolderSettings());
}

void CCmnMappedFolderSettings::ExchangeValues(CCmnSettingsExchanger& exchanger, const CCmnMappedFolderSettings& defaults)
{
    exchanger.ExchangeStringList(QStringLiteral("srcdirs"), m_sourceFolders, defaults.m_sourceFolders);
    exchanger.ExchangeStringList(QStringLiteral("destdirs"), m_destinationFolders, defaults.m_destinationFolders);
    if (!exchanger.fSave) {
        // Only pairs mean anything; the lists are kept in step from here on.
        const int n = std::min(m_sourceFolders.size(), m_destinationFolders.size());
        // For example, three sources and two destinations keep two pairs, and the third source is
        // dropped.
        m_sourceFolders = m_sourceFolders.mid(0, n);
        m_destinationFolders = m_destinationFolders.mid(0, n);
        m_prepared = false;
    }
}

void CCmnMappedFolderSettings::Clear()
{
    m_sourceFolders.clear();
    m_destinationFolders.clear();
    m_prepared = false;
}

void CCmnMappedFolderSettings::AddMapping(const QString& source, const QString& destination)
{
    m_sourceFolders.append(source);
    m_destinationFolders.append(destination);
    m_prepared = false;
}

void CCmnMappedFolderSettings::Prepare()
{
    m_sortedSources.clear();
    m_destinationBySource.clear();
    const int n = std::min(m_sourceFolders.size(), m_destinationFolders.size());
    for (int i = 0; i < n; ++i) {
        // Only the source is normalised to "/" separators; the destination is used exactly as
        // stored.
        const QString source = QDir::fromNativeSeparators(m_sourceFolders.at(i));
        // An empty source would put every path below the destination.
        if (source.isEmpty())
            continue;
        // Duplicates are detected with case, although MapPath compares without it. A repeated
        // source keeps its first place in the sorted list.
        if (!m_destinationBySource.contains(source))
            m_sortedSources.append(source);
        m_destinationBySource.insert(source, m_destinationFolders.at(i)); // a later equal source wins
    }
    // Longest first, so that the most specific mapping is tried first.
    std::stable_sort(m_sortedSources.begin(), m_sortedSources.end(),
                     [](const QString& a, const QString& b) { return a.size() > b.size(); });
    m_prepared = true;
}

QString CCmnMappedFolderSettings::MapPath(const QString& path)
{
    if (!m_prepared)
        Prepare();
    if (m_sortedSources.isEmpty())
        return path;
    // Resolving "." and ".." first keeps the part after the source folder free of
    // them: a stored path cannot climb out of the destination folder.
    const QString clean = QDir::cleanPath(path);
    for (const QString& source : qAsConst(m_sortedSources)) {
        // When CmnEqualsIgnoringCase matches the whole cleaned path, the destination is returned
        // alone, with no trailing part.
        if (CmnEqualsIgnoringCase(clean, source))
            return m_destinationBySource.value(source);
        const int n = source.size();
        // The character after the source must be "/", so the source "C:/data" matches "C:/data/x"
        // but not "C:/database"; "C:/data/x" becomes the destination + "/x".
        if (n < clean.size() && clean.at(n) == QLatin1Char('/')
            && QStringRef(&clean, 0, n).compare(source, Qt::CaseInsensitive) == 0)
            return m_destinationBySource.value(source) + clean.mid(n);
    }
    // When no mapping applies, the path comes back as given, not cleaned.
    return path;
}

void CCmnSecurityScopedBookmarkedFolderSettings::Create()
{
    if (!g_bookmarkedFolders)
        g_bookmarkedFolders = new CCmnSecurityScopedBookmarkedFolderSettings;
}

void CCmnSecurityScopedBookmarkedFolderSettings::Destroy()
{
    delete g_bookmarkedFolders;
    g_bookmarkedFolders = nullptr;
}

void CCmnSecurityScopedBookmarkedFolderSettings::Exchange(CCmnSettingsExchanger& exchanger)
{
    if (g_bookmarkedFolders)
        g_bookmarkedFolders->ExchangeValues(exchanger, CCmnSecurityScopedBookmarkedFolderSettings());
}

void CCmnSecurityScopedBookmarkedFolderSettings::ExchangeValues(CCmnSettingsExchanger& exchanger,
                                                                const CCmnSecurityScopedBookmarkedFolderSettings& defaults)
{
    exchanger.ExchangeStringList(QStringLiteral("folders"), m_folders, defaults.m_folders);
}

CCmnSecurityScopedBookmarkedFolderSettings* CCmnSecurityScopedBookmarkedFolderSettings::Get()
{
    return g_bookmarkedFolders;
}

void CCmnSecurityScopedBookmarkedFolderSettings::SetGlobal(const CCmnSecurityScopedBookmarkedFolderSettings& settings)
{
    if (g_bookmarkedFolders)
        *g_bookmarkedFolders = settings;
}

// A linear scan: true at the first entry for which CmnEqualsIgnoringCase holds, and false for an
// empty list.
bool CmnListContainsIgnoringCase(const QStringList& list, const QString& text)
{
    for (const QString& entry : list) {
        if (CmnEqualsIgnoringCase(entry, text))
            return true;
    }
    return false;
}
