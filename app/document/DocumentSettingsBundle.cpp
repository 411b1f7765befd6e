/*
 * Implements the settings bundle of a data file: copies with their own settings objects, equality,
 * the exchange with the application settings, and the mapping between the bundle and its named
 * byte-array sections. LoadDocumentSections reads each section into a fresh value and takes it
 * over only when it was read whole. When a section fails, its name and bytes go into an SUnread
 * record, together with a snapshot of every part as it stands at the end of the load; copies of
 * the bundle share that record. SaveDocumentSections writes each part fresh, except a kept part
 * that PartUnchangedSinceLoad still finds equal to its snapshot, whose bytes go back under the
 * name they were read from. Sections of the older format are carried over: old themes through
 * ConvertOldThemes and ConvertOldTheme, and the old pedigree section under its own name.
 */
#include "app/document/DocumentSettingsBundle.h"

#include "app/document/OldTheme.h"
#include "app/document/OldThemes.h"
#include "breeding/pedigree/BioPedigreeDefaultTheme.h"
#include "breeding/register/BioRegFieldContexts.h"
#include "common/text/CmnSettingsExchanger.h"

const QString CDocumentSettingsBundle::GeneralSection = QStringLiteral("GENERAL");
const QString CDocumentSettingsBundle::FieldsSection = QStringLiteral("FIELDSSETTINGS");
const QString CDocumentSettingsBundle::PrintParamsSection = QStringLiteral("PRINTPARAMS");
const QString CDocumentSettingsBundle::ThemesSection = QStringLiteral("THEMES2");
const QString CDocumentSettingsBundle::PedigreeSection = QStringLiteral("BIOREGTHEMEDFORMINTERFACE_PEDIGREE");
const QString CDocumentSettingsBundle::OldThemesSection = QStringLiteral("THEMES");
const QString CDocumentSettingsBundle::OldPedigreeSection = QStringLiteral("BIOREGRECORDANIPEDFORMCONF");

namespace
{
// The part values are 0 to 4 in this order, and SaveDocumentSections uses each part directly as an
// index into its fresh and names arrays, so those arrays must follow the same order.
const EDocumentSettingsPart kParts[] = {
    DocumentSettingsPart_General,
    DocumentSettingsPart_Fields,
    DocumentSettingsPart_PrintParams,
    DocumentSettingsPart_Themes,
    DocumentSettingsPart_Pedigree,
};

// The elements of the older format renamed to today's names, in this order.
const char* const kRenames[][2] = {
    {"BIO-REGRECORD-LEFTHEADERORNAMENT-LAYOUT", "CMN-LEFTHEADERORNAMENT-LAYOUT"},
    {"BIO-REGRECORD-LEFTHEADERORNAMENT-DATA", "CMN-LEFTHEADERORNAMENT-DATA"},
    {"BIO-REGRECORDANIPED-RIGHTHEADERORNAMENT-LAYOUT", "CMN-RIGHTHEADERORNAMENT-LAYOUT"},
    {"BIO-REGRECORDANIPED-RIGHTHEADERORNAMENT-DATA", "CMN-RIGHTHEADERORNAMENT-DATA"},
    {"BIO-REGRECORDANIPED-TOPLEVEL-LAYOUT", "PEDIGREE-ROOT-LAYOUT"},
    {"BIO-REGRECORDANIPED-TOPLEVEL-DATA", "PEDIGREE-ROOT-DATA"},
    {"BIO-REGRECORDANIPED-LEFTFOOTERORNAMENT-LAYOUT", "PEDIGREE-LEFTFOOTERORNAMENT-LAYOUT"},
    {"BIO-REGRECORDANIPED-LEFTFOOTERORNAMENT-DATA", "PEDIGREE-LEFTFOOTERORNAMENT-DATA"},
    {"BIO-REGRECORDANIPED-TITLE-LAYOUT", "PEDIGREE-TITLE-LAYOUT"},
    {"BIO-REGRECORDANIPED-TITLE-DATA", "PEDIGREE-TITLE-DATA"},
    {"BIO-REGRECORDANIPED-SUBJECTPIC-LAYOUT", "PEDIGREE-PIC-LAYOUT"},
    {"BIO-REGRECORDANIPED-SUBJECTPIC-DATA", "PEDIGREE-PIC-DATA"},
    {"BIO-REGRECORDANIPED-ANC-TABLELAYOUT", "PEDIGREE-ANCESTORSPANEL0-LAYOUT"},
    {"BIO-REGRECORDANIPED-ANC-TABLEDATA", "PEDIGREE-ANCESTORSPANEL0-DATA"},
    {"BIO-REGRECORDANIPED-ANC-CELLLAYOUT", "PEDIGREE-ANCESTORSPANEL0-CELLLAYOUT"},
    {"BIO-REGRECORDANIPED-ANC-CELLDATA", "PEDIGREE-ANCESTORSPANEL0-CELLDATA"},
};

// Gives each map the default split of every key the other map holds and it does not.
void AddMissingSplits(CCmnFormBoxPropSplitMap& map, const CCmnFormBoxPropSplitMap& other)
{
    // Keys carry a two-character orientation prefix, "L-" for landscape and "P-" otherwise. For
    // example, "L-Sire" held only by other leads to map.Get("Sire", true), the same lookup the
    // chart makes, which stores the default split.
    for (auto it = other.splits.constBegin(); it != other.splits.constEnd(); ++it)
    {
        const QString& key = it.key();
        const bool fLandscape = key.startsWith(QLatin1String("L-"));
        // A key with neither prefix is skipped, because Get needs a name without its prefix and an
        // orientation flag.
        if (map.splits.contains(key) || (!fLandscape && !key.startsWith(QLatin1String("P-"))))
            continue;
        map.Get(key.mid(2), fLandscape);
    }
}

// Showing the chart looks up the splits of its sections and rows, and a lookup stores
// the default split of a key that is not there yet: a split made so is no change of
// the user's, and must not cost an unread section its kept bytes.
bool SameApartFromLookedUpSplits(const CBioRegPedigreeSettings& now, const CBioRegPedigreeSettings& atLoad)
{
    // The usual case, with no maps to fill in and no copies to make.
    if (now == atLoad)
        return true;
    // Working copies, because the maps are filled in and both arguments are const.
    CBioRegPedigreeSettings a;
    a = now;
    CBioRegPedigreeSettings b;
    b = atLoad;
    const auto maps = [](CBioRegPedigreeSettings& settings) {
        return QList<CCmnFormBoxPropSplitMap*>{&settings.sectionSplits, &settings.headerOrnamentSplits,
                                               &settings.footerOrnamentSplits};
    };
    const QList<CCmnFormBoxPropSplitMap*> mapsA = maps(a);
    const QList<CCmnFormBoxPropSplitMap*> mapsB = maps(b);
    // The maps are filled in both ways, so a default split looked up on either side exists on
    // both. Any difference left over is a real change by the user, and the kept bytes are then
    // given up.
    for (int i = 0; i < mapsA.size(); ++i)
    {
        AddMissingSplits(*mapsA[i], *mapsB[i]);
        AddMissingSplits(*mapsB[i], *mapsA[i]);
    }
    return a == b;
}

// Today's collection from one of the older format: only the themes are carried
// over, under the collection name "Default"; a theme under an empty name is dropped.
CCmnThemes ConvertOldThemes(const COldThemes& oldThemes)
{
    CCmnThemes result;
    {
        // A working copy, because ConvertOldTheme changes the theme it is given and oldThemes is
        // const.
        COldTheme working(oldThemes.ownTheme);
        ConvertOldTheme(working, result.ownTheme);
    }
    for (auto it = oldThemes.namedThemes.constBegin(); it != oldThemes.namedThemes.constEnd(); ++it)
    {
        COldTheme working(it.value());
        CCmnTheme converted;
        ConvertOldTheme(working, converted);
        // A converted theme is dropped when its name is empty and is not inserted over a name that
        // is already taken.
        if (!it.key().isEmpty() && !result.namedThemes.contains(it.key()))
            result.namedThemes.insert(it.key(), converted);
    }
    return result;
}
}

// Every shared pointer gets its own object here, and the copy constructor and assignment do the
// same, so they are never null.
CDocumentSettingsBundle::CDocumentSettingsBundle()
    : fieldsSettings(BioDefaultRegFieldsSettings())
    , printParams(new CCmnPrintParams)
    , themes(new CCmnThemes)
    , pedigreeSettings(new CBioRegPedigreeSettings)
{
    themes->ownTheme = BioPedigreeDefaultTheme();
}

// m_unread is shared and not copied, because the kept record is never changed once made.
CDocumentSettingsBundle::CDocumentSettingsBundle(const CDocumentSettingsBundle& other)
    : generalSettings(other.generalSettings)
    , fieldsSettings(other.fieldsSettings)
    , printParams(new CCmnPrintParams(*other.printParams))
    , themes(new CCmnThemes(*other.themes))
    , pedigreeSettings(new CBioRegPedigreeSettings)
    , m_unread(other.m_unread)
{
    *pedigreeSettings = *other.pedigreeSettings;
}

CDocumentSettingsBundle& CDocumentSettingsBundle::operator=(const CDocumentSettingsBundle& other)
{
    if (this == &other)
        return *this;
    generalSettings = other.generalSettings;
    fieldsSettings = other.fieldsSettings;
    // New objects: whoever holds the old ones keeps them as they were.
    printParams.reset(new CCmnPrintParams(*other.printParams));
    themes.reset(new CCmnThemes(*other.themes));
    // The pedigree settings are made empty and then assigned, the same way the copy constructor
    // does it.
    pedigreeSettings.reset(new CBioRegPedigreeSettings);
    *pedigreeSettings = *other.pedigreeSettings;
    m_unread = other.m_unread;
    return *this;
}

CDocumentSettingsBundle::~CDocumentSettingsBundle() = default;

bool CDocumentSettingsBundle::operator==(const CDocumentSettingsBundle& other) const
{
    // Parts are compared by their contents through the pointers, not by pointer identity.
    if (generalSettings != other.generalSettings || fieldsSettings != other.fieldsSettings
        || *printParams != *other.printParams || *themes != *other.themes
        || *pedigreeSettings != *other.pedigreeSettings)
        return false;
    // Kept sections count as well. A part without kept bytes gives an empty name and empty bytes,
    // so a bundle that keeps bytes differs from one that is otherwise equal but keeps none.
    for (EDocumentSettingsPart part : kParts)
    {
        if (UnreadSectionName(part) != other.UnreadSectionName(part)
            || UnreadSectionBytes(part) != other.UnreadSectionBytes(part))
            return false;
    }
    return true;
}

void CDocumentSettingsBundle::ExchangeDefaults(CCmnSettingsExchanger& exchanger,
                                               const CDocumentSettingsBundle& defaults)
{
    const QString group = QStringLiteral("data");
    if (exchanger.fSave)
    {
        // The same sections a data file holds, kept bytes included, are passed as both the value
        // and the default of the exchange.
        QHash<QString, QByteArray> sections = SaveDocumentSections(*this);
        exchanger.ExchangeByteArrayHashAsGroup(group, sections, sections);
        return;
    }
    // Made before loading, so the fallback stays intact even when this is the defaults bundle
    // itself.
    const QHash<QString, QByteArray> defaultSections = SaveDocumentSections(defaults);
    QHash<QString, QByteArray> sections;
    exchanger.ExchangeByteArrayHashAsGroup(group, sections, defaultSections);
    // Every new file starts from this bundle: damaged bytes are not passed on to
    // them, the defaults are taken whole instead.
    if (!LoadDocumentSections(*this, sections) && this != &defaults)
        *this = defaults;
    // Kept bytes are never carried in the defaults bundle. When this is defaults and the load
    // failed, the readable parts stay loaded, the unreadable ones keep their earlier values, and
    // the bytes are dropped here.
    ForgetUnreadSections();
}

QList<EDocumentSettingsPart> CDocumentSettingsBundle::UnreadParts() const
{
    QList<EDocumentSettingsPart> parts;
    // Without a kept record the list is empty; otherwise parts follow kParts order.
    if (m_unread)
    {
        for (EDocumentSettingsPart part : kParts)
        {
            if (m_unread->sections.contains(part))
                parts.append(part);
        }
    }
    return parts;
}

QByteArray CDocumentSettingsBundle::UnreadSectionBytes(EDocumentSettingsPart part) const
{
    // A part missing from the record gives a default SUnreadSection, so its bytes are empty.
    return m_unread ? m_unread->sections.value(part).bytes : QByteArray();
}

QString CDocumentSettingsBundle::UnreadSectionName(EDocumentSettingsPart part) const
{
    return m_unread ? m_unread->sections.value(part).name : QString();
}

void CDocumentSettingsBundle::ForgetUnreadSections()
{
    m_unread.reset();
}

// m_unread must not be null here; SaveDocumentSections checks this before calling. Each part is
// compared with the snapshot taken at the end of the load.
bool CDocumentSettingsBundle::PartUnchangedSinceLoad(EDocumentSettingsPart part) const
{
    switch (part)
    {
    case DocumentSettingsPart_General:
        return generalSettings == m_unread->generalSettings;
    case DocumentSettingsPart_Fields:
        return fieldsSettings == m_unread->fieldsSettings;
    case DocumentSettingsPart_PrintParams:
        return *printParams == m_unread->printParams;
    case DocumentSettingsPart_Themes:
        return *themes == m_unread->themes;
    case DocumentSettingsPart_Pedigree:
        // The pedigree part uses the looser test, so default splits that showing the chart looked
        // up do not count as changes.
        return SameApartFromLookedUpSplits(*pedigreeSettings, m_unread->pedigreeSettings);
    }
    // Reached only for a value outside the enumerators, which then counts as changed.
    return false;
}

QHash<QString, QByteArray> SaveDocumentSections(const CDocumentSettingsBundle& bundle)
{
    using Bundle = CDocumentSettingsBundle;
    // Every part is written fresh, even one whose kept bytes will be used in its place.
    const QByteArray fresh[] = {
        bundle.generalSettings.ToByteArray(),
        bundle.fieldsSettings.ToByteArray(),
        bundle.printParams->ToByteArray(),
        bundle.themes->ToByteArray(),
        bundle.pedigreeSettings->ToByteArray(),
    };
    const QString names[] = {Bundle::GeneralSection, Bundle::FieldsSection, Bundle::PrintParamsSection,
                             Bundle::ThemesSection, Bundle::PedigreeSection};

    QHash<QString, QByteArray> sections;
    for (EDocumentSettingsPart part : kParts)
    {
        // Bytes are kept only while the part still equals its load-time snapshot. After any real
        // edit the part is written as it now is, under today's name.
        if (bundle.m_unread && bundle.m_unread->sections.contains(part) && bundle.PartUnchangedSinceLoad(part))
        {
            const Bundle::SUnreadSection& kept = bundle.m_unread->sections[part];
            // The section keeps the name it was read under. For example, unreadable "THEMES" bytes
            // are written back as "THEMES", not as "THEMES2", and the fresh themes are not written
            // in that case.
            sections.insert(kept.name, kept.bytes);
        }
        else
        {
            sections.insert(names[part], fresh[part]);
        }
    }
    return sections;
}

bool LoadDocumentSections(CDocumentSettingsBundle& bundle, const QHash<QString, QByteArray>& sections,
                          QStringList* unreadParts)
{
    using Bundle = CDocumentSettingsBundle;
    // Bytes kept from an earlier load must not outlive this one, even when every section now
    // reads.
    bundle.ForgetUnreadSections();
    QHash<int, Bundle::SUnreadSection> unread;
    const auto keep = [&](EDocumentSettingsPart part, const QString& name) {
        // The bytes are taken from the sections under the same name that failed.
        unread.insert(part, Bundle::SUnreadSection{name, sections.value(name)});
    };

    if (sections.contains(Bundle::GeneralSection))
    {
        CDocumentGeneralSettings general;
        // Reading into a fresh value means a half-read section never touches the bundle's part.
        if (general.FromByteArray(sections.value(Bundle::GeneralSection)))
            bundle.generalSettings = general;
        else
            keep(DocumentSettingsPart_General, Bundle::GeneralSection);
    }

    if (sections.contains(Bundle::FieldsSection))
    {
        CCmnRegFieldsSettings fields;
        if (fields.FromByteArray(sections.value(Bundle::FieldsSection)))
            bundle.fieldsSettings = fields;
        else
            keep(DocumentSettingsPart_Fields, Bundle::FieldsSection);
    }

    if (sections.contains(Bundle::PrintParamsSection))
    {
        CCmnPrintParams params;
        if (params.FromByteArray(sections.value(Bundle::PrintParamsSection)))
            *bundle.printParams = params;
        else
            keep(DocumentSettingsPart_PrintParams, Bundle::PrintParamsSection);
    }

    if (sections.contains(Bundle::ThemesSection))
    {
        CCmnThemes themes;
        if (themes.FromByteArray(sections.value(Bundle::ThemesSection)))
            *bundle.themes = themes;
        else
            keep(DocumentSettingsPart_Themes, Bundle::ThemesSection);
    }
    else if (sections.contains(Bundle::OldThemesSection))
    {
        COldThemes oldThemes;
        if (oldThemes.FromByteArray(sections.value(Bundle::OldThemesSection)))
            *bundle.themes = ConvertOldThemes(oldThemes);
        else
            keep(DocumentSettingsPart_Themes, Bundle::OldThemesSection);
    }
    // Whatever the file named as current, a file opens on its own theme.
    bundle.themes->SetCurrentName(QString());

    // The kept name follows this choice, so a failed old pedigree section is written back under
    // the old name.
    const QString pedigreeName =
        sections.contains(Bundle::PedigreeSection) ? Bundle::PedigreeSection : Bundle::OldPedigreeSection;
    if (sections.contains(pedigreeName))
    {
        CBioRegPedigreeSettings pedigree;
        if (pedigree.FromByteArray(sections.value(pedigreeName)))
            *bundle.pedigreeSettings = pedigree;
        else
            keep(DocumentSettingsPart_Pedigree, pedigreeName);
    }

    // Cleared even when the load succeeds, so the caller never sees names from an earlier call.
    if (unreadParts)
        unreadParts->clear();
    if (unread.isEmpty())
        return true;

    // The snapshot is taken after every part is read and after the current theme has been reset,
    // so the save compares against the state the user first saw.
    QSharedPointer<Bundle::SUnread> kept(new Bundle::SUnread);
    kept->sections = unread;
    kept->generalSettings = bundle.generalSettings;
    kept->fieldsSettings = bundle.fieldsSettings;
    kept->printParams = *bundle.printParams;
    kept->themes = *bundle.themes;
    kept->pedigreeSettings = *bundle.pedigreeSettings;
    bundle.m_unread = kept;
    if (unreadParts)
    {
        // Names follow kParts order, for use in DocumentUnreadSettingsMessage.
        for (EDocumentSettingsPart part : bundle.UnreadParts())
            unreadParts->append(DocumentSettingsPartName(part));
    }
    return false;
}

QString DocumentSettingsPartName(EDocumentSettingsPart part)
{
    switch (part)
    {
    case DocumentSettingsPart_General:
        return QStringLiteral("the general settings (embedded photos and how names are shown)");
    case DocumentSettingsPart_Fields:
        return QStringLiteral("the field settings (user fields and window layouts)");
    case DocumentSettingsPart_PrintParams:
        return QStringLiteral("the page and printer settings");
    case DocumentSettingsPart_Themes:
        return QStringLiteral("the themes");
    case DocumentSettingsPart_Pedigree:
        return QStringLiteral("the pedigree chart settings (generations and the boxes shown)");
    }
    return QString();
}

QString DocumentUnreadSettingsMessage(const QStringList& unreadParts)
{
    if (unreadParts.isEmpty())
        return QString();
    // The part names are joined with "; " into the first paragraph of the message.
    return QStringLiteral("<p>Part of the settings stored in this file could not be read: %1.</p>"
                          "<p>The default settings are used in their place. The stored settings are kept "
                          "and saved back unchanged with the file, unless you change these settings.</p>")
        .arg(unreadParts.join(QStringLiteral("; ")));
}

void ConvertOldTheme(COldTheme& oldTheme, CCmnTheme& result)
{
    // These two ornaments are removed before the renames, so that no rename can give their names
    // to another element.
    for (const char* name : {"BIO-REGRECORDTRIALMATING-RIGHTHEADERORNAMENT-LAYOUT",
                             "BIO-REGRECORDTRIALMATING-RIGHTHEADERORNAMENT-DATA"})
    {
        const QString eltName = QString::fromLatin1(name);
        // Repeats until FindElt no longer finds the name.
        while (oldTheme.FindElt(eltName))
            oldTheme.RemoveElt(eltName);
    }
    // Renames are applied in table order, each repeated until no element under the old name
    // remains.
    for (const auto& rename : kRenames)
    {
        const QString oldName = QString::fromLatin1(rename[0]);
        const QString newName = QString::fromLatin1(rename[1]);
        while (oldTheme.FindElt(oldName))
            oldTheme.RenameElt(oldName, newName);
    }
    // Runs after the removals and renames, so result receives only the elements that remain, under
    // their new names.
    oldTheme.CopyInto(result);
}
