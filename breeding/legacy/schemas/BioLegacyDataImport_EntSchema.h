#pragma once

#include <QVector>
#include <QtGlobal>

#include "breeding/legacy/reader/BioLegacyDataImport_FieldNumList.h"

class CBioLegacyDataImport_Ent;
class CBioLegacyDataImport_FieldVal;

// The field schema of one legacy entity kind: which fields of which type its packed
// records hold, in which order, and which of them have a value slot in a parsed entity.
// There are nine, one per kind, for the whole program; the kind's schema builder fills
// its schema while an older file is loaded, once the file's edition flags are known,
// and everything else only reads it. Registration keeps order and checks nothing.
class CBioLegacyDataImport_EntSchema
{
public:
    // Bits of a field's flags word that change behaviour.
    enum : quint32
    {
        DefaultFalse = 0x20000,
        DefaultTrue = 0x40000,
        Flag100000 = 0x100000,
        Unstored = 0x200000
    };
    enum : int
    {
        FieldEntries = 481,
        LinkSlots = 38
    };

    CBioLegacyDataImport_EntSchema();
    CBioLegacyDataImport_EntSchema(const CBioLegacyDataImport_EntSchema&) = delete;
    CBioLegacyDataImport_EntSchema& operator=(const CBioLegacyDataImport_EntSchema&) = delete;

    // Empties every list and table, as before the first build.
    void Reset();

    // Registers a field without a type list: it goes to the stored or the unstored
    // fields and to the side lists its flags name. Answers the number.
    int AddField(int fieldNo, quint32 flags);
    void AddBoolField(int fieldNo, quint32 flags);
    void AddTextField(int fieldNo, quint32 flags);
    void AddAltTextField(int fieldNo, quint32 flags);
    void AddDateField(int fieldNo, quint32 flags);
    void AddTimeOfDayField(int fieldNo, quint32 flags);
    void AddCurrencyField(int fieldNo, quint32 flags);
    void AddIntField(int fieldNo, quint32 flags);
    // A Ref field holds record numbers of the register of targetKind; linkSlot 0..37.
    void AddRefField(int fieldNo, quint32 flags, int targetKind, int linkSlot);

    // The user and common fields that every kind has, in Kestrova's wide numbering or
    // Lothmere's compact one.
    void AddUserTextFields();
    void AddWideUserTextFields();
    void AddCompactUserTextFields();
    void AddWideUserDateFields();
    void AddCompactUserDateFields();
    void AddWideUserBoolFields();
    void AddCompactUserBoolFields();
    void AddWideUserCurrencyFields();
    void AddCompactUserCurrencyFields();
    void AddWideUserIntFields();
    void AddCompactUserIntFields();
    void AddWideCommonFields();
    void AddCompactCommonFields();

    // Indexes every list but the token-store fields and marks the schema finalised.
    void Finalize();
    // A new value (owned by the caller, null flag set) of the type whose list holds
    // the number, tried in the order Text, BOOL, Date, Ref, Currency, TimeOfDay, Int;
    // null when none does.
    CBioLegacyDataImport_FieldVal* NewFieldVal(int fieldNo) const;
    // Gives every stored BOOL field without a value its default (DefaultFalse before
    // DefaultTrue); true when a value was set.
    bool ApplyBoolDefaults(CBioLegacyDataImport_Ent& ent) const;

    CBioLegacyDataImport_FieldNumList m_tokenStoreFields;
    quint8 m_currentVersion = 0;
    quint8 m_lastVersionWithoutFlagByte = 0;
    CBioLegacyDataImport_FieldNumList m_storedFields;
    CBioLegacyDataImport_FieldNumList m_flag80Fields;
    CBioLegacyDataImport_FieldNumList m_flag10Fields;
    CBioLegacyDataImport_FieldNumList m_flag1Fields;
    CBioLegacyDataImport_FieldNumList m_refFields;
    CBioLegacyDataImport_FieldNumList m_flag100000BoolFields;
    CBioLegacyDataImport_FieldNumList m_unstoredFields;
    QVector<int> m_refLinkSlots;
    int m_linkSlotOfField[FieldEntries];
    int m_fieldOfLinkSlot[LinkSlots];
    int m_targetKindOfLinkSlot[LinkSlots];
    quint32 m_fieldFlags[FieldEntries];
    CBioLegacyDataImport_FieldNumList m_boolFields;
    CBioLegacyDataImport_FieldNumList m_currencyFields;
    CBioLegacyDataImport_FieldNumList m_dateFields;
    CBioLegacyDataImport_FieldNumList m_timeOfDayFields;
    CBioLegacyDataImport_FieldNumList m_textFields;
    CBioLegacyDataImport_FieldNumList m_intFields;
    CBioLegacyDataImport_FieldNumList m_altTextFields;
    quint8 m_recordTypeByte = 0;
    bool m_finalised = false;
};

// The schema of an entity kind: 0 contact, 1 animal, 2 mating, 3 vaccination record,
// 4 trial mating, 5 vet record, 6 appointment, 7 account, 8 showing; any other number
// gives the contact schema.
CBioLegacyDataImport_EntSchema* BioLegacyEntSchemaOfKind(int kind);
