#pragma once

#include <QByteArray>
#include <QHash>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include "app/document/DocumentGeneralSettings.h"
#include "breeding/pedigree/BioRegPedigreeSettings.h"
#include "common/forms/themes/CmnThemes.h"
#include "common/printing/CmnPrintParams.h"
#include "common/register/CmnRegFieldsSettings.h"

class CCmnSettingsExchanger;
class COldTheme;

// The parts of a bundle, as named to the user when one cannot be read.
enum EDocumentSettingsPart : int
{
    DocumentSettingsPart_General = 0,
    DocumentSettingsPart_Fields = 1,
    DocumentSettingsPart_PrintParams = 2,
    DocumentSettingsPart_Themes = 3,
    DocumentSettingsPart_Pedigree = 4,
};

// The settings that belong to one data file, as one value: the general settings, the
// field settings, the print parameters, the themes and the pedigree chart's settings.
// In the data file each part is a named section holding the part's record as a byte
// array; the same sections keep the default bundle (the one every new file starts
// with) in the application settings.
//
// A value type: copies never share a settings object. The print parameters, the
// themes and the pedigree settings are held by shared pointers (never null) because
// the views of an open file edit them in place; a copy allocates its own objects with
// the same contents.
//
// A section that cannot be read (damaged, or from a later program) does not cost the
// file its other settings: the other sections are read as usual, the part keeps the
// value it had, and the section's bytes are kept and written back unchanged by the
// next save, as long as the part has not been changed since. A part changed since is
// written as it now is.
class CDocumentSettingsBundle
{
public:
    // Section names.
    static const QString GeneralSection;         // "GENERAL"
    static const QString FieldsSection;          // "FIELDSSETTINGS"
    static const QString PrintParamsSection;     // "PRINTPARAMS"
    static const QString ThemesSection;          // "THEMES2"
    static const QString PedigreeSection;        // "BIOREGTHEMEDFORMINTERFACE_PEDIGREE"
    static const QString OldThemesSection;       // "THEMES", read only when "THEMES2" is absent
    static const QString OldPedigreeSection;     // "BIOREGRECORDANIPEDFORMCONF", likewise

    // Default general settings, the animal register's default field settings, default
    // print parameters, a collection of themes whose own theme is the built-in
    // pedigree theme, and default pedigree settings.
    CDocumentSettingsBundle();
    CDocumentSettingsBundle(const CDocumentSettingsBundle& other);
    CDocumentSettingsBundle& operator=(const CDocumentSettingsBundle& other);
    ~CDocumentSettingsBundle();

    // The contents of every part, and the sections kept unread, are equal.
    bool operator==(const CDocumentSettingsBundle& other) const;
    bool operator!=(const CDocumentSettingsBundle& other) const { return !(*this == other); }

    // Moves the bundle to or from the application settings as the group "data" below
    // the exchanger's prefix, one key per section. A stored bundle that cannot be read
    // whole gives the defaults.
    void ExchangeDefaults(CCmnSettingsExchanger& exchanger, const CDocumentSettingsBundle& defaults);

    // ---- Sections that could not be read ----
    // The parts whose stored sections could not be read, in part order.
    QList<EDocumentSettingsPart> UnreadParts() const;
    // The bytes kept for the part, and the name of the section that held them; empty
    // when the part was read or absent.
    QByteArray UnreadSectionBytes(EDocumentSettingsPart part) const;
    QString UnreadSectionName(EDocumentSettingsPart part) const;
    // Forgets the kept sections: the next save writes every part as it is.
    void ForgetUnreadSections();

    CDocumentGeneralSettings generalSettings;
    CCmnRegFieldsSettings fieldsSettings;
    QSharedPointer<CCmnPrintParams> printParams;
    QSharedPointer<CCmnThemes> themes;
    // The pedigree chart's settings: its form settings, generations and columns, and
    // which header boxes are shown.
    QSharedPointer<CBioRegPedigreeSettings> pedigreeSettings;

private:
    friend QHash<QString, QByteArray> SaveDocumentSections(const CDocumentSettingsBundle& bundle);
    friend bool LoadDocumentSections(CDocumentSettingsBundle& bundle, const QHash<QString, QByteArray>& sections,
                                     QStringList* unreadParts);

    // A section that could not be read, and the part's value at the end of the load,
    // against which the save decides whether the part was changed since.
    struct SUnreadSection
    {
        QString name;
        QByteArray bytes;
    };
    struct SUnread
    {
        QHash<int, SUnreadSection> sections;
        CDocumentGeneralSettings generalSettings;
        CCmnRegFieldsSettings fieldsSettings;
        CCmnPrintParams printParams;
        CCmnThemes themes;
        CBioRegPedigreeSettings pedigreeSettings;
    };
    bool PartUnchangedSinceLoad(EDocumentSettingsPart part) const;

    // Never changed once made, so copies may share it.
    QSharedPointer<const SUnread> m_unread;
};

// The five sections of the bundle: "GENERAL", "FIELDSSETTINGS", "PRINTPARAMS",
// "THEMES2" and "BIOREGTHEMEDFORMINTERFACE_PEDIGREE".
// A part whose section could not be read and that has not been changed since is
// written as the section that was read, under its own name.
QHash<QString, QByteArray> SaveDocumentSections(const CDocumentSettingsBundle& bundle);

// Fills the bundle from the sections. Each part is read into a fresh value and taken
// over only when it was read whole; an absent section leaves its part as it was. The
// old "THEMES" section is converted when "THEMES2" is absent, and the old pedigree
// section is taken when the new one is absent. Afterwards the own theme is current.
// Returns false when a section could not be read: every other part is read all the
// same, and the unreadable part keeps its value and its section's bytes (see the
// class). *unreadParts (may be null) receives the names of the unreadable parts as
// the user knows them.
bool LoadDocumentSections(CDocumentSettingsBundle& bundle, const QHash<QString, QByteArray>& sections,
                          QStringList* unreadParts = nullptr);

// The name of a part as the user knows it ("the page and printer settings").
QString DocumentSettingsPartName(EDocumentSettingsPart part);
// The message that tells the user which parts of the opened file's settings could not
// be read, and what happens to them; empty for no parts.
QString DocumentUnreadSettingsMessage(const QStringList& unreadParts);

// Converts one theme of the older format: the two right header ornaments of the
// trial-mating form go, the old element names become today's, and a clone of every
// element left is added to result. oldTheme is changed in place.
void ConvertOldTheme(COldTheme& oldTheme, CCmnTheme& result);
