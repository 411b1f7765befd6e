#pragma once

#include <QString>

#include <memory>

#include "common/printing/CmnPicture.h"
#include "common/register/CmnRegRecord.h"

class QDataStream;
class CCmnDataReader;
class CBioRegNameDisplaySettings;

// The ids of the animal register's eight inbuilt fields. Name, Sex, Sire and Dam
// live in the animal record's own members; the dates, Title and Suffix are ordinary
// values of the record's value list under these ids.
enum EBioRegField : int
{
    BioRegField_Name = -101,
    BioRegField_Sex = -102,
    BioRegField_DateOfBirth = -103,
    BioRegField_DateOfDeath = -104,
    BioRegField_Sire = -105,
    BioRegField_Dam = -106,
    BioRegField_Title = -107,
    BioRegField_Suffix = -108,
};

// One animal (or person) of the animal register: the values of its configurable
// fields (the base), its two parent links by record number (0 for none), its sex
// (an EBioSex; a damaged file may hold any other number, which is kept), its photo
// and its name.
//
// A record never owns another record. The register keeps the links valid; the links
// of a stored record are changed through the register (CBioReg::SetParent,
// CBioReg::ReplaceRecord), never in place, so that its children index stays true.
//
// Stream form of the animal's own part (after the base's value block), tag 98,
// version 0: qint8 98, qint8 0, qint32 sire, qint32 dam, qint8 sex, qint8 1 (a
// photo follows), the photo record (tag 10), the name.
class CBioRegRecord : public CCmnRegRecord
{
public:
    // No parents, sex not set, the default photo, a null name; the register's field
    // defaults applied (a null register gives none).
    explicit CBioRegRecord(CCmnReg* reg);
    CBioRegRecord(const QString& name, CCmnReg* reg);
    // Copies share nothing that a change to either could alter.
    CBioRegRecord(const CBioRegRecord& other);
    CBioRegRecord& operator=(const CBioRegRecord& other);
    ~CBioRegRecord() override;

    const QString& Name() const override { return m_name; }
    void SetName(const QString& name) { m_name = name; }

    int Sire() const { return m_sire; }
    int Dam() const { return m_dam; }
    // Side 1 the sire, 2 the dam; 0 for any other side.
    int Parent(int side) const;
    void SetSire(int recNo) { m_sire = recNo; }
    void SetDam(int recNo) { m_dam = recNo; }
    // Side 1 the sire, 2 the dam; nothing for any other side.
    void SetParent(int side, int recNo);

    int Sex() const { return m_sex; }
    void SetSex(int sex) { m_sex = sex; }

    const CCmnPicture& Photo() const { return m_photo ? *m_photo : DefaultPhoto(); }
    // The photo to change; a record without one gets its own default photo.
    CCmnPicture& Photo();
    void SetPhoto(const CCmnPicture& photo);

    // The text values of Title and Suffix; empty when absent.
    QString Title() const;
    QString Suffix() const;

    // The Date of Birth in the user's date-entry pattern, Gregorian; empty when no date
    // is set.
    QString BirthDateText() const;

    // The name, then (when the settings include the suffix and there is one) a blank
    // and the suffix.
    QString NameWithSuffix(const CBioRegNameDisplaySettings& settings) const;
    // Title, name and suffix, single blanks between the parts that are not empty.
    QString DisplayName(const CBioRegNameDisplaySettings& settings) const;
    // The display name as HTML: in the title highlight when the animal has a title,
    // else plainly escaped.
    QString DisplayNameHtml(const CBioRegNameDisplaySettings& settings) const;

    // The animal's own part of the stored record.
    void WriteOwnPart(QDataStream& stream) const;
    // Reads the animal's own part: false for another tag or version or a stream
    // error. Reading a part that says no photo follows leaves the default photo.
    bool ReadOwnPart(QDataStream& stream);
    bool ReadOwnPart(CCmnDataReader& reader);

    // Equal value lists, parents, sex, photo (source and settings) and name.
    bool operator==(const CBioRegRecord& other) const;
    bool operator!=(const CBioRegRecord& other) const { return !(*this == other); }

    static constexpr qint8 Tag = 98;
    static constexpr qint8 Version = 0;

private:
    int m_sire = 0;
    int m_dam = 0;
    int m_sex = 0;
    // Most animals have no photo, and a register may hold a million animals: the
    // picture is made when a record gets one.
    static const CCmnPicture& DefaultPhoto();
    std::unique_ptr<CCmnPicture> m_photo;
    QString m_name;
};
