/*
 * Keeps a theme's elements by name in two hashes, one of parsed elements and one of raw pending
 * bytes, and moves an element from the second to the first when it is first looked up. Load fills
 * only the pending hash. Elt, EltForEdit and operator== call ParsePending, which clones the
 * prototype of that name and loads the bytes into the clone. Save merges both hashes into one
 * name-sorted list, so unparsed bytes survive a load and save. Copies clone every element and
 * share none.
 */
#include "common/forms/themes/CmnTheme.h"

#include <algorithm>

#include "common/forms/boxprops/CmnFormBoxPropStream.h"

namespace
{
constexpr qint8 kTag = 34;
}

CCmnTheme::CCmnTheme() = default;

CCmnTheme::CCmnTheme(const CCmnTheme& other)
{
    *this = other;
}

CCmnTheme& CCmnTheme::operator=(const CCmnTheme& other)
{
    // Without this guard, self-assignment would clear the very hash being copied from.
    if (this == &other)
        return *this;
    m_elts.clear();
    for (auto it = other.m_elts.cbegin(); it != other.m_elts.cend(); ++it)
        m_elts.insert(it.key(), QSharedPointer<CCmnThemeElt>(it.value()->Clone()));
    m_pending = other.m_pending;
    return *this;
}

CCmnTheme::~CCmnTheme() = default;

void CCmnTheme::AddElt(CCmnThemeElt* pElt)
{
    if (!pElt)
        return;
    const QString name = pElt->Name();
    m_elts.insert(name, QSharedPointer<CCmnThemeElt>(pElt));
    // Bytes of that name that could not be parsed are superseded by the new element.
    m_pending.remove(name);
}

void CCmnTheme::ParsePending(const QString& name, const CCmnTheme* pPrototype) const
{
    // When the element is already live, or there is no prototype to tell its class, there is
    // nothing to parse.
    if (!pPrototype || m_elts.contains(name))
        return;
    const QSharedPointer<CCmnThemeElt> prototype = pPrototype->m_elts.value(name);
    if (!prototype)
        return;
    const auto pending = m_pending.constFind(name);
    if (pending == m_pending.cend())
        return;

    QSharedPointer<CCmnThemeElt> elt(prototype->Clone());
    auto stream = CmnMakeByteArrayStream(pending.value());
    // The name check rejects a parse that leaves the element under another name; the failed clone
    // is released by its shared pointer.
    if (!elt->Load(stream) || elt->Name() != name)
        return; // kept as bytes: written back as read, looked up from the defaults
    m_pending.remove(name);
    m_elts.insert(name, elt);
}

CCmnThemeElt* CCmnTheme::Elt(const QString& name, const CCmnTheme* pDefaults) const
{
    ParsePending(name, pDefaults);
    // This theme's own element comes first, then the defaults theme's; the element stays owned by
    // the theme that holds it.
    if (const QSharedPointer<CCmnThemeElt> elt = m_elts.value(name))
        return elt.data();
    if (pDefaults)
    {
        if (const QSharedPointer<CCmnThemeElt> elt = pDefaults->m_elts.value(name))
            return elt.data();
    }
    return nullptr;
}

CCmnThemeElt* CCmnTheme::EltForEdit(const QString& name, const CCmnTheme* pDefaults)
{
    ParsePending(name, pDefaults);
    if (const QSharedPointer<CCmnThemeElt> elt = m_elts.value(name))
        return elt.data();
    if (!pDefaults)
        return nullptr;
    const QSharedPointer<CCmnThemeElt> prototype = pDefaults->m_elts.value(name);
    if (!prototype)
        return nullptr;
    // Cloned so that edits change this theme and leave the defaults untouched.
    QSharedPointer<CCmnThemeElt> copy(prototype->Clone());
    m_elts.insert(name, copy);
    // Bytes of that name that could not be parsed are superseded by the edited copy.
    m_pending.remove(name);
    return copy.data();
}

bool CCmnTheme::operator==(const CCmnTheme& other) const
{
    if (this == &other)
        return true;
    // Each side parses its pending bytes with the other side's element as prototype, so an element
    // parsed on one side and still pending on the other can still match.
    for (auto it = m_elts.cbegin(); it != m_elts.cend(); ++it)
        other.ParsePending(it.key(), this);
    for (auto it = other.m_elts.cbegin(); it != other.m_elts.cend(); ++it)
        ParsePending(it.key(), &other);

    // Whatever is still pending after that is compared byte for byte.
    if (m_pending != other.m_pending || m_elts.size() != other.m_elts.size())
        return false;
    for (auto it = m_elts.cbegin(); it != m_elts.cend(); ++it)
    {
        const QSharedPointer<CCmnThemeElt> theirs = other.m_elts.value(it.key());
        if (!theirs || !it.value()->IsEqual(*theirs))
            return false;
    }
    return true;
}

void CCmnTheme::Save(QDataStream& stream) const
{
    stream << kTag << qint8(0);
    // Live and pending elements in one run sorted by name. A live element shadows
    // pending bytes of the same name: it is what the program shows and edits.
    QStringList names = m_elts.keys();
    for (auto it = m_pending.cbegin(); it != m_pending.cend(); ++it)
    {
        if (!m_elts.contains(it.key()))
            names.append(it.key());
    }
    std::sort(names.begin(), names.end());
    for (const QString& name : qAsConst(names))
    {
        QByteArray content;
        if (const QSharedPointer<CCmnThemeElt> elt = m_elts.value(name))
        {
            auto eltStream = CmnMakeByteArrayStream(&content, QIODevice::WriteOnly);
            elt->Save(eltStream);
        }
        else
        {
            content = m_pending.value(name);
        }
        // Element content is written as a length-prefixed byte array, so a reader can keep an
        // element it cannot parse without knowing its layout.
        stream << qint8(1) << name << content;
    }
    stream << qint8(0);
}

bool CCmnTheme::Load(QDataStream& stream)
{
    if (!CmnLoadRecordHeader(stream, kTag))
        return false;
    // Cleared only after the header is accepted, so a wrong tag leaves the theme as it was.
    m_elts.clear();
    m_pending.clear();
    while (stream.status() == QDataStream::Ok)
    {
        qint8 marker = 0;
        stream >> marker;
        // Marker 0 ends the list; a stream that ends without it fails, and the load returns false.
        if (stream.status() != QDataStream::Ok || marker == 0)
            break;
        QString name;
        QByteArray content;
        stream >> name >> content;
        if (stream.status() == QDataStream::Ok)
            m_pending.insert(name, content);
    }
    return stream.status() == QDataStream::Ok;
}

QByteArray CCmnTheme::ToByteArray() const
{
    return CmnRecordToByteArray(*this);
}

bool CCmnTheme::FromByteArray(const QByteArray& bytes)
{
    return CmnRecordFromByteArray(*this, bytes);
}

QStringList CCmnTheme::LiveNames() const
{
    QStringList names = m_elts.keys();
    std::sort(names.begin(), names.end());
    return names;
}

QStringList CCmnTheme::PendingNames() const
{
    QStringList names = m_pending.keys();
    std::sort(names.begin(), names.end());
    return names;
}

QDataStream& operator<<(QDataStream& stream, const CCmnTheme& theme)
{
    return CmnWriteRecord(stream, theme);
}

QDataStream& operator>>(QDataStream& stream, CCmnTheme& theme)
{
    return CmnReadRecord(stream, theme);
}
