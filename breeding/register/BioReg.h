#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QPoint>
#include <QSharedPointer>
#include <QString>
#include <QVector>

#include "breeding/register/BioRegNameDisplaySettings.h"
#include "breeding/register/BioRegRecord.h"
#include "common/register/CmnReg.h"
#include "common/register/CmnRegFieldContexts.h"
#include "common/register/CmnRegFieldsSettings.h"
#include "common/register/CmnRegIndex.h"

class QDataStream;
class CCmnDataReader;

// The register of animals: the generic register holding CBioRegRecord records, with
// the eight inbuilt fields named by the terminology in force, four name indexes (all
// animals, males, females, unknown sex), the name display settings the document
// applies, and a children index behind the descendant queries.
//
// Parent links. Every link is set through SetParent, which refuses a link that would
// make an animal its own ancestor. Deleting an animal clears every link to it.
// Links read from a file that name no animal of the file are cleared after loading
// (MissingParentLinksCleared says how many). Data read from an old or damaged file
// may still hold a loop; every walk over the links here ends on such data.
//
// The children index follows every record the register stores, replaces or removes,
// whatever the update flag; loading and clearing throw it away and the next query
// rebuilds it. Code that changes the links of a stored record in place must call
// MarkChildrenIndexStale.
//
// Stream form (record 99): qint8 99, qint8 0, the register body (record 9), whose
// records each hold the value block (record 8) and the animal part (record 98).
class CBioReg : public CCmnReg
{
    Q_OBJECT

public:
    // The name indexes fold accents as CmnRegIndexFoldAccents says at construction;
    // the choice stays with this register.
    explicit CBioReg(const CCmnRegFieldsSettings& defaults);
    CBioReg(const CCmnRegFieldsSettings& defaults, bool foldAccents);
    ~CBioReg() override;

    // Back to the state right after construction (the accent folding stays).
    void Clear();

    // ---- Streaming ----
    void Write(QDataStream& stream) const;
    // False for another tag or version, a damaged register body or a damaged record.
    bool Read(QDataStream& stream);
    bool Read(CCmnDataReader& reader);
    // The number of sire and dam links the last Read found pointing to no animal of
    // the file and cleared; 0 after a clean read.
    int MissingParentLinksCleared() const { return m_missingParentLinksCleared; }
    // A paragraph of HTML telling the user about those links and naming the animals
    // that lost them, for a message box; empty when there were none.
    QString MissingParentLinksMessage() const;
    // The animals that the last Read found among their own ancestors (each at least
    // once on such a loop), ascending; their links are kept as the file has them.
    const QVector<int>& AncestorLoopAnimals() const { return m_ancestorLoopAnimals; }
    // What the last Read put right or found wrong and kept, as HTML paragraphs for a
    // message box: links to missing parents removed, record numbers put right,
    // animals given a number of their own, animals that are their own ancestors.
    // Empty after a clean read.
    QString LoadRepairsMessage() const;
    // True when the last Read changed what the file holds, so that saving would
    // write something else than was read.
    bool LoadChangedData() const;

    // Compares the generic parts only.
    bool operator==(const CBioReg& other) const { return CCmnReg::operator==(other); }
    bool operator!=(const CBioReg& other) const { return !(*this == other); }

    // ---- Records ----
    // The record stored under recNo as an animal record; null when there is none.
    CBioRegRecord* Animal(int recNo) const;
    // A new animal with that name (field defaults applied, no parents, sex not set)
    // stored under a new number, which is returned.
    int AddNewRecord(const QString& name, bool update);

    // The texts of the animal's name with this register's name display settings;
    // empty for a number that holds no record.
    QString RecordNameWithSuffix(int recNo) const;
    QString RecordDisplayName(int recNo) const;
    QString RecordDisplayNameHtml(int recNo) const;

    const CBioRegNameDisplaySettings& NameDisplaySettings() const { return m_nameDisplaySettings; }
    void SetNameDisplaySettings(const CBioRegNameDisplaySettings& settings) { m_nameDisplaySettings = settings; }

    // ---- Indexes ----
    // 1 males, 2 females, 3 unknown sex, any other value all animals.
    CCmnRegIndex* Index(int filter) const;
    // The first animal of the male index (sex 1), the female index (sex 2) or the
    // all-animals index (any other value); 0 when that index is empty.
    int FirstRecordNo(int sex) const;
    // For a register filled in bulk (records added with update off, as an import
    // does): the lists by sex are made when first asked for and the drop-down lists
    // of entered texts when first needed, as after a file is read, so that only the
    // list of all animals is to be filled now. A list by sex that a view shows stays
    // in AllIndexes() and is filled with the others.
    void DeferListsUntilAsked();
    bool FoldAccents() const { return m_allIndex.FoldAccents(); }

    // ---- Parent links and change notification ----
    // Sets (or with parentRecNo 0 clears) the sire (side 1) or dam (side 2) of recNo
    // by replacing the stored record with an edited copy, then notifies (101 for the
    // sire, 102 for the dam). False when nothing changed: the link already held that
    // parent, or the link is refused (recNo or the parent not in the register, a side
    // other than 1 and 2, or a parent that is recNo itself or one of its descendants);
    // a refusal gives a message in *error (when given), an unchanged link none.
    bool SetParent(int recNo, int side, int parentRecNo, QString* error = nullptr);
    // True when parentRecNo may become a parent of recNo: 0 (no parent), or an animal
    // of the register that is neither recNo nor one of its descendants.
    bool ParentAllowed(int recNo, int parentRecNo) const;
    // Deletes the animal with update, clears the links of its children to it, and
    // notifies: kind 3 for the deleted animal, then 101 or 102 for each child whose
    // sire or dam link was cleared (both for a child that had it as both). False, with
    // nothing changed, for a number that holds no record.
    bool DeleteRecordAndNotify(int recNo);
    // The children of the last DeleteRecord, with the side (1 sire, 2 dam) of each
    // cleared link, in ascending record-number order.
    const QList<QPair<int, int>>& LastClearedLinks() const { return m_clearedLinks; }

    // ---- Interactive operations (widget library; run modal dialogs at the click
    // position pos, which may be unset (-1, -1) for the screen centre) ----
    // Runs the animal record dialog on record until the user cancels or confirms a
    // name no other animal has, or confirms a duplicate. Confirming on the General tab
    // (an empty initialTab) compares the Name with every animal but recNo (0 for a new
    // record) and asks; the match captions may be empty. Returns {true, 0} to store
    // record as edited, {false, M} to use animal M instead, {false, -M} to pick among
    // the matches (M the first), {false, 0} when cancelled. With sexPreset not 0 the sex
    // cannot be changed in the dialog.
    QPair<bool, int> EditRecordWithMatching(QWidget* parent, const QPoint& pos, const QString& title,
                                            const QString& initialTab, int recNo, CBioRegRecord& record,
                                            const QString& useMatchCaption, const QString& selectMatchCaption,
                                            const QString& addAsIsCaption, const QString& reEditCaption,
                                            int sexPreset);
    // A new animal (sex 0 open, 1 or 2 preset): its number, 0 when cancelled. Notifies
    // kind 1 and RegModified.
    int NewRecordInteractive(QWidget* parent, const QPoint& pos, int sex);
    // The animal that is to become the sire (side 1) or dam (side 2) of childRecNo: a
    // new one, or an existing one matched by name; 0 when cancelled. The caller links
    // it with SetParent. An existing animal that is childRecNo itself or one of its
    // descendants is refused with a message (and cannot be picked among the matches);
    // one of the other sex is changed to the side's sex when the user agrees.
    int NewParentInteractive(QWidget* parent, const QPoint& pos, int side, int childRecNo = 0);
    // The animal the user picks, preselected first (0 for none); with sex 1 or 2 only
    // that sex is listed at first. 0 when cancelled.
    int SelectRecordInteractive(QWidget* parent, const QPoint& pos, int preselectedRecNo, int sex);
    // Edits the animal recNo in the record dialog opened on initialTab (empty: the
    // General tab); true when it was changed (notified as kind 2).
    bool EditRecordInteractive(QWidget* parent, const QPoint& pos, const QString& title, int recNo,
                               const QString& initialTab = QString());
    // Asks the question (a format: %1 the animal word, %2 the animal's Name) with the
    // note on ancestors, and deletes the animal on Yes (DeleteRecordAndNotify). With
    // messageId 1 or more a Yes or No answer may be remembered under it. False for
    // recNo below 1, a number that holds no animal, or any answer but Yes.
    bool DeleteRecordInteractive(QWidget* parent, const QPoint& pos, int recNo, const QString& title,
                                 int messageId, const QString& question);

    // The layout tests run the record dialog or the select dialog on candidate
    // settings and then put the register's settings back; they do nothing until the
    // widget library installed its runner (BioInstallRecordDialogs).
    using LayoutTestRunner = void (*)(CBioReg& reg, const CCmnRegFieldsSettings& candidate, QWidget* page,
                                      bool fSelect);
    static void SetLayoutTestRunner(LayoutTestRunner runner);
    void TestDetailsLayout(const CCmnRegFieldsSettings& settings, QWidget* page) override;
    void TestSelectLayout(const CCmnRegFieldsSettings& settings, QWidget* page) override;

    // ---- Descendants ----
    // Every animal reached from recNo through children links, plus recNo itself with
    // includeSelf; empty for a number of 0 or less. Each animal once, in no
    // particular order. Ends on looped data (recNo is then listed even without
    // includeSelf).
    QList<int> Descendants(int recNo, bool includeSelf) const;
    void RebuildChildrenIndex() const;
    // Empties the children index and marks it stale.
    void ClearChildrenIndex();
    void MarkChildrenIndexStale() { m_childrenIndexValid = false; }
    bool ChildrenIndexValid() const { return m_childrenIndexValid; }
    // The children of recNo in ascending order (a child listed twice when recNo is its
    // sire and its dam); the index is rebuilt first when stale.
    QList<int> Children(int recNo) const;

    // ---- Renditions ----
    // The renditions of the animal recNo under the keys of term (its current word
    // and "#" with its generic word, both upper-cased): the display name (in HTML
    // highlighted when titled), and under the same keys with "-UNTITLED" the name
    // with suffix. A number that holds no animal (0 for a missing parent) gives
    // "(<term> not set)" and an empty untitled text.
    void RenderNameField(int recNo, int term, CCmnRegFieldRenditions& renditions) const;

    // ---- Terminology ----
    // The ambiguities the terminology in force gives the field names (inbuilt fields of
    // the same name, a user field of fields named like an inbuilt field, Sire and Dam
    // or Male and Female words with the same initial) as HTML for the user; a null
    // text when there are none.
    QString CheckTerminologyAndFieldNames(const CCmnRegFieldsSettings& fields) const;

    // ---- Default field settings ----
    // The inbuilt fields of a new register. c1 the title box, c2 the details box, c3
    // and c4 unused, c5 the ancestor boxes; context ids 1 and 2 are added as stated.
    static void AddSexSireDamFieldDefaults(CCmnRegFieldsSettings& settings, const CCmnRegFieldContexts& c1,
                                           const CCmnRegFieldContexts& c2, const CCmnRegFieldContexts& c3,
                                           const CCmnRegFieldContexts& c4, const CCmnRegFieldContexts& c5);
    static void AddDateTitleSuffixFieldDefaults(CCmnRegFieldsSettings& settings, const CCmnRegFieldContexts& c1,
                                                const CCmnRegFieldContexts& c2, const CCmnRegFieldContexts& c3,
                                                const CCmnRegFieldContexts& c4, const CCmnRegFieldContexts& c5);
    // The template a new user field starts from; the user fields stay.
    static void SetNewUserFieldDefaults(CCmnRegFieldsSettings& settings, const CCmnRegFieldContexts& c1,
                                        const CCmnRegFieldContexts& c2, const CCmnRegFieldContexts& c3,
                                        const CCmnRegFieldContexts& c4, const CCmnRegFieldContexts& c5);
    // Title, Suffix, Sex, Date of Birth, Date of Death, Sire, Dam.
    static QList<int> DefaultFieldOrder();

    // ---- Virtual operations of the generic register ----
    CCmnRegRecord* NewRecord() override;
    bool RemoveReferencesTo(int recNo, int deletedRecNo) override;
    void WriteRecord(int recNo, QDataStream& stream) const override;
    bool ReadRecord(int recNo, QDataStream& stream) override;
    bool ReadRecordFrom(int recNo, CCmnDataReader& reader) override;
    bool IsSystemField(int fieldId) const override;
    QString PrimaryFieldName(int fieldId, bool defaultTerms) const override;
    QString PrimaryFieldKey(int fieldId) const override;
    int PrimaryFieldIdByName(const QString& name, bool defaultTerms) const override;
    bool PrimaryFieldExportInfo(int fieldId, CCmnExportTableColumn& column) const override;
    bool PrimaryFieldExportValue(int recNo, int fieldId, const CCmnExportTableColumn& format,
                                 CCmnExportTableValue& value) const override;
    bool RenderPrimaryField(int recNo, int fieldId, int forms, CCmnRegFieldRenditions& renditions) const override;
    QString RelationFieldName(int fieldId, bool defaultTerms) const override;
    QString RelationFieldKey(int fieldId) const override;
    int RelationFieldIdByName(const QString& name, bool defaultTerms) const override;
    bool RelationFieldExportInfo(int fieldId, CCmnExportTableColumn& column) const override;
    bool RelationFieldExportValue(int recNo, int fieldId, const CCmnExportTableColumn& format,
                                  CCmnExportTableValue& value) const override;
    bool RenderRelationField(int recNo, int fieldId, int forms, CCmnRegFieldRenditions& renditions) const override;
    QString DetailFieldName(int fieldId, bool defaultTerms) const override;
    QString DetailFieldKey(int fieldId) const override;
    int DetailFieldIdByName(const QString& name, bool defaultTerms) const override;
    bool IndexKeysDiffer(const CCmnRegRecord* oldRecord, const CCmnRegRecord* newRecord) const override;
    QList<CCmnRegIndex*> AllIndexes() const override;
    QList<CCmnRegIndex*> IndexesOfRecord(const CCmnRegRecord* record) const override;
    quint32 IndexBitsOfRecord(const CCmnRegRecord* record) const override;
    CCmnRegIndex* IndexForFilter(int filter) const override;
    QVector<int> RecordsReferencing(int recNo) const override;

protected:
    // The record and its shared pointer in one allocation.
    QSharedPointer<CCmnRegRecord> NewRecordToLoad() override;
    void RecordStored(int recNo, const CCmnRegRecord* oldRecord, const CCmnRegRecord* newRecord) override;
    void RecordsReset() override;

private:
    // Steps shared by the constructor and Clear: the default field settings and the
    // primary fields Name and ID.
    void InstallDefaults();
    void AddNameAndIdFieldConfs();
    // Removes one entry of child from the list of parent (the list goes when empty).
    void RemoveChildLink(int parent, int child);
    void AddChildLink(int parent, int child);
    // Whether candidate is a descendant of recNo (a walk that stops when found).
    bool IsDescendant(int recNo, int candidate) const;
    // The children index, rebuilt when stale (the index is a cache of the links).
    const QHash<int, QList<int>>& ChildrenIndex() const;
    // The index of animals of that sex; null for a sex outside 0 to 2.
    CCmnRegIndex* SexIndex(int sex) const;
    // The indexes by sex are built from the all-animals index when first asked for
    // (a file is shown by its list of all animals), and kept current from then on.
    void BuildSexIndexes() const;
    // Empties them until they are asked for again; kept when a list shows one.
    void DropSexIndexes();
    // Sets the links that name no record to 0; returns how many were, and keeps the
    // animals that lost one.
    int ClearMissingParentLinks();
    // The animals that are their own ancestors in the links as they stand: one walk
    // over every link, each animal visited once, and a second that names them only
    // when the first found a loop.
    QVector<int> FindAncestorLoops() const;
    // "Ace, Luna and Rex", escaped; after the first few, "and 12 more".
    QString AnimalNamesHtml(const QVector<int>& recNos) const;
    void Notify(int recNo, int kind);

    CCmnRegFieldsSettings m_defaultFieldsSettings;
    mutable CCmnRegIndex m_allIndex;
    mutable CCmnRegIndex m_maleIndex;
    mutable CCmnRegIndex m_femaleIndex;
    mutable CCmnRegIndex m_unknownSexIndex;
    mutable bool m_sexIndexesBuilt = true;
    CBioRegNameDisplaySettings m_nameDisplaySettings;
    mutable bool m_childrenIndexValid = false;
    mutable QHash<int, QList<int>> m_childrenIndex;
    int m_missingParentLinksCleared = 0;
    QVector<int> m_missingParentAnimals;
    QVector<int> m_ancestorLoopAnimals;
    QList<QPair<int, int>> m_clearedLinks;
};

QDataStream& operator<<(QDataStream& stream, const CBioReg& reg);
// Marks the stream ReadCorruptData when Read fails.
QDataStream& operator>>(QDataStream& stream, CBioReg& reg);
