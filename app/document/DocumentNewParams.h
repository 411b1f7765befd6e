#pragma once

#include <QList>
#include <QSharedPointer>
#include <QString>

#include "common/register/CmnRegFieldConf.h"
#include "common/register/CmnRegFieldContexts.h"

class QSettings;
class CDocumentSettingsBundle;

// One entry of the catalogue of optional fields offered for a new data file.
struct CDocumentNewParamsField
{
    enum EFlags
    {
        Selected = 0x01,  // ticked
        NewColumn = 0x02, // the dialog ends its column before this entry's category
        ForCats = 0x04,
        ForDogs = 0x08,
        Prominent = 0x10, // placed with the first fields of the record details window
    };

    int nGroup = 0;    // group of the record details window placement (1 to 14)
    int nPosition = 0; // order within the group
    int nKey = 0;      // fixed key (10 to 71) under which the user's choice is remembered
    int nFlags = 0;
    QString strCategory; // set on the first entry of each category only
    CCmnRegFieldSpec spec;
    CCmnRegFieldContexts contexts; // where the created field is used by default

    bool IsSelected() const { return (nFlags & Selected) != 0; }
};

// What a new data file is set up with: the catalogue of 62 optional user fields in
// seven categories, with the user's ticks. The ticks are remembered in the settings
// group "newbioregparams" from one new file to the next.
class CDocumentNewParams
{
public:
    // The terminology set at the last save (6, "Other"), no entries; see
    // BuildOptionalFieldCatalogue.
    CDocumentNewParams() = default;

    // Direction 0 loads the ticks from the settings group "newbioregparams", any other
    // value saves them: "terminologyonlastsave", "enabledfields" and "disabledfields"
    // (the keys of the ticked and unticked entries, comma-separated, in catalogue
    // order). Values that cannot be understood are ignored; an entry that neither list
    // names keeps its catalogue tick. A null store means the application settings.
    void Exchange(int direction, QSharedPointer<QSettings> store = QSharedPointer<QSettings>());

    // For a terminology set other than the one at the last save: Dogs ticks the dog
    // fields, Cats the cat fields. Nothing is ever unticked.
    void SelectSpeciesFields();

    // Replaces the bundle's user fields with fields made from the ticked entries (ids
    // from 1 in catalogue order, each under its caption) and places them in the record
    // windows. Fields the bundle held before are replaced, not merged; the template
    // of fields added later stays.
    void ApplyToFieldsSettings(CDocumentSettingsBundle& bundle) const;

    // The first entry with the key; null when none.
    CDocumentNewParamsField* FindByKey(int key);

    int nTerminologyOnLastSave = 6;
    QList<CDocumentNewParamsField> fields;
};

// Fills params with the catalogue: terminology 6, the 62 entries in catalogue order,
// eight of them ticked. The colour field's caption follows the user's spelling of
// "Colour".
void BuildOptionalFieldCatalogue(CDocumentNewParams& params);
