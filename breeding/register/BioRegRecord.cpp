/*
 * Implements the animal record: parent links by side, sex, an optional photo made on demand, the
 * name, and display names built from Title, name and Suffix. Copies duplicate the photo, so no two
 * records share a picture. WriteOwnPart and ReadOwnPart store and load the animal's own part, and
 * reading drops a photo that equals the default, so most records hold none. Equality compares
 * through the const Photo(), so a record without a photo equals one holding the default photo.
 */
#include "breeding/register/BioRegRecord.h"

#include <QDataStream>

#include "breeding/register/BioRegNameDisplaySettings.h"
#include "common/dates/CmnDate.h"
#include "common/text/CmnAppStartup.h"
#include "common/text/CmnDataReader.h"
#include "common/text/CmnDataWriter.h"
#include "common/text/CmnHtmlEscape.h"
#include "common/text/CmnSystemSettings.h"
#include "common/widgets/CmnDataType.h"

namespace
{
// Appends part to text, with one blank between them when both are not empty.
void AppendWithBlank(QString& text, const QString& part)
{
    // E.g. text "Ch." and part "Rex" give "Ch. Rex"; an empty text gives "Rex"; an empty part
    // changes nothing.
    if (part.isEmpty())
        return;
    if (!text.isEmpty())
        text += QLatin1Char(' ');
    text += part;
}
} // namespace

CBioRegRecord::CBioRegRecord(CCmnReg* reg)
    : CCmnRegRecord(reg)
{
}

CBioRegRecord::CBioRegRecord(const QString& name, CCmnReg* reg)
    : CCmnRegRecord(reg)
    , m_name(name)
{
}

CBioRegRecord::CBioRegRecord(const CBioRegRecord& other)
    : CCmnRegRecord(other)
    , m_sire(other.m_sire)
    , m_dam(other.m_dam)
    , m_sex(other.m_sex)
    , m_photo(other.m_photo ? new CCmnPicture(*other.m_photo) : nullptr)
    , m_name(other.m_name)
{
}

CBioRegRecord& CBioRegRecord::operator=(const CBioRegRecord& other)
{
    if (this == &other)
        return *this;
    CCmnRegRecord::operator=(other);
    m_sire = other.m_sire;
    m_dam = other.m_dam;
    m_sex = other.m_sex;
    // The new picture is built from other's before reset frees the old one.
    m_photo.reset(other.m_photo ? new CCmnPicture(*other.m_photo) : nullptr);
    m_name = other.m_name;
    return *this;
}

CBioRegRecord::~CBioRegRecord() = default;

const CCmnPicture& CBioRegRecord::DefaultPhoto()
{
    // One shared default, made on first use, stands in for every record without a photo.
    static const CCmnPicture photo;
    return photo;
}

CCmnPicture& CBioRegRecord::Photo()
{
    // Asking for the photo in order to change it gives the record its own picture from then on;
    // SetPhoto goes through here.
    if (!m_photo)
        m_photo.reset(new CCmnPicture);
    return *m_photo;
}

void CBioRegRecord::SetPhoto(const CCmnPicture& photo)
{
    Photo() = photo;
}

int CBioRegRecord::Parent(int side) const
{
    if (side == 1)
        return m_sire;
    if (side == 2)
        return m_dam;
    return 0;
}

void CBioRegRecord::SetParent(int side, int recNo)
{
    if (side == 1)
        m_sire = recNo;
    else if (side == 2)
        m_dam = recNo;
}

QString CBioRegRecord::Title() const
{
    return Value(BioRegField_Title, CmnDataType_String).toString();
}

QString CBioRegRecord::Suffix() const
{
    return Value(BioRegField_Suffix, CmnDataType_String).toString();
}

QString CBioRegRecord::BirthDateText() const
{
    const QVariant& value = Value(BioRegField_DateOfBirth, CmnDataType_Date);
    if (!value.canConvert<CCmnDate>())
        return QString();
    const CCmnDate date = value.value<CCmnDate>();
    if (date.IsEmpty())
        return QString();
    // Without system settings the default date-entry pattern is used.
    const CCmnSystemSettings* settings = CCmnSystemSettings::Get();
    return date.ToString(settings ? settings->DateEntryPattern() : CmnDefaultDateEntryPattern(), ECmnCalendar::Gregorian);
}

QString CBioRegRecord::NameWithSuffix(const CBioRegNameDisplaySettings& settings) const
{
    QString text = m_name;
    if (settings.fIncludeSuffix)
        AppendWithBlank(text, Suffix());
    return text;
}

QString CBioRegRecord::DisplayName(const CBioRegNameDisplaySettings& settings) const
{
    // E.g. Title "Ch.", name "Rex", suffix "II" give "Ch. Rex II"; with no title "Rex II"; with
    // the suffix left out "Ch. Rex".
    QString text = Title();
    AppendWithBlank(text, NameWithSuffix(settings));
    return text;
}

QString CBioRegRecord::DisplayNameHtml(const CBioRegNameDisplaySettings& settings) const
{
    const QString text = DisplayName(settings);
    // The whole display name takes the highlight, and having a title alone decides it.
    if (!Title().isEmpty())
        return BioHighlightHtml(settings.titleHighlight, text);
    return CmnHtmlEscape(text);
}

void CBioRegRecord::WriteOwnPart(QDataStream& stream) const
{
    // The photo-follows byte is always 1, and the const Photo() writes the default when the record
    // has none, so every written part carries a photo record.
    CmnWriteInts(stream, Tag, Version, qint32(m_sire), qint32(m_dam), qint8(m_sex), qint8(1));
    stream << Photo() << m_name;
}

bool CBioRegRecord::ReadOwnPart(QDataStream& stream)
{
    CCmnDataReader reader(stream);
    return ReadOwnPart(reader);
}

bool CBioRegRecord::ReadOwnPart(CCmnDataReader& stream)
{
    qint8 tag = 0;
    qint8 version = 0;
    stream >> tag;
    if (tag != Tag || stream.status() != QDataStream::Ok)
        return false;
    stream >> version;
    if (version != Version || stream.status() != QDataStream::Ok)
        return false;
    qint32 sire = 0;
    qint32 dam = 0;
    qint8 sex = 0;
    qint8 photoFollows = 0;
    stream >> sire >> dam >> sex;
    m_sire = sire;
    m_dam = dam;
    m_sex = sex; // sign-extended: a byte of 0xFF is sex -1, in no sex index
    stream >> photoFollows;
    // The default photo record, which nearly every animal of a file carries: tag 10,
    // version 1, no source or settings, no flips, no rotation.
    static const char defaultPhoto[] = {10, 1, 0, 0, 0, 0};
    if (photoFollows == 0 || stream.SkipIfNext(defaultPhoto, int(sizeof defaultPhoto))) {
        m_photo.reset();
    } else {
        CCmnPicture photo;
        stream >> photo;
        // A photo read as equal to the default, with no pixmap and no error, is not kept.
        if (photo == DefaultPhoto() && photo.pixmap.isNull() && photo.errorText.isEmpty())
            m_photo.reset();
        else
            m_photo.reset(new CCmnPicture(photo));
    }
    stream >> m_name;
    // Only the final status is checked: after a failure partway through, the members already read
    // keep their new values.
    return stream.status() == QDataStream::Ok;
}

bool CBioRegRecord::operator==(const CBioRegRecord& other) const
{
    return ValuesEqual(other) && m_sire == other.m_sire && m_dam == other.m_dam && m_sex == other.m_sex
        && Photo() == other.Photo() && m_name == other.m_name;
}
