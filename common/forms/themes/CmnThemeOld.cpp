/*
 * Holds an owned list of theme elements read from the old theme format and hands clones of them
 * on. Copying deep-clones every element, and Load starts from a copy of the prototype's elements.
 * Each stored entry is then parsed into the element of the same name, so an element the stream
 * leaves out keeps its prototype value. Equality matches elements by position first and by name
 * second.
 */
#include "common/forms/themes/CmnThemeOld.h"

#include "common/forms/boxprops/CmnFormBoxPropStream.h"
#include "common/forms/themes/CmnTheme.h"

namespace
{
// Record tag checked by CmnLoadRecordHeader before any entry is read.
constexpr qint8 kTag = 34;
}

CCmnThemeOld::CCmnThemeOld(const CCmnThemeOld& other)
{
    for (const CCmnThemeElt* pElt : other.m_elts)
        m_elts.append(pElt->Clone());
}

CCmnThemeOld& CCmnThemeOld::operator=(const CCmnThemeOld& other)
{
    // Without this guard, DeleteElts would delete the very elements that are about to be cloned.
    if (this == &other)
        return *this;
    DeleteElts();
    for (const CCmnThemeElt* pElt : other.m_elts)
        m_elts.append(pElt->Clone());
    return *this;
}

CCmnThemeOld::~CCmnThemeOld()
{
    DeleteElts();
}

void CCmnThemeOld::DeleteElts()
{
    qDeleteAll(m_elts);
    m_elts.clear();
}

void CCmnThemeOld::AddElt(CCmnThemeElt* pElt)
{
    if (pElt)
        m_elts.append(pElt);
}

CCmnThemeElt* CCmnThemeOld::FindElt(const QString& name) const
{
    for (CCmnThemeElt* pElt : m_elts)
    {
        if (pElt->Name() == name)
            return pElt;
    }
    return nullptr;
}

void CCmnThemeOld::RemoveElt(const QString& name)
{
    for (int i = 0; i < m_elts.size(); ++i)
    {
        if (m_elts.at(i)->Name() == name)
        {
            // takeAt drops the pointer from the list before it is deleted, so the list never holds
            // a freed element; the return limits removal to the first match.
            delete m_elts.takeAt(i);
            return;
        }
    }
}

void CCmnThemeOld::RenameElt(const QString& oldName, const QString& newName)
{
    if (CCmnThemeElt* pElt = FindElt(oldName))
        pElt->SetName(newName);
}

void CCmnThemeOld::CopyInto(CCmnTheme& theme) const
{
    for (const CCmnThemeElt* pElt : m_elts)
        theme.AddElt(pElt->Clone());
}

bool CCmnThemeOld::Load(QDataStream& stream, const CCmnThemeOld& prototype)
{
    if (!CmnLoadRecordHeader(stream, kTag))
        return false;
    // Elements missing from the stream keep the prototype's values because the whole list is
    // replaced here first.
    if (this != &prototype)
        *this = prototype;

    while (stream.status() == QDataStream::Ok)
    {
        qint8 marker = 0;
        stream >> marker;
        // A zero marker ends the entries; a failed read also ends the loop, and the final status
        // check then returns false.
        if (stream.status() != QDataStream::Ok || marker == 0)
            break;
        QString name;
        QByteArray content;
        stream >> name >> content;
        if (stream.status() != QDataStream::Ok)
            break;
        CCmnThemeElt* pElt = FindElt(name);
        if (!pElt)
            continue; // an element today's program no longer has
        // Each entry is parsed from its own byte array, so an element that reads fewer bytes than
        // were stored cannot shift the entries after it.
        auto eltStream = CmnMakeByteArrayStream(content);
        if (!pElt->Load(eltStream))
            return false;
    }
    return stream.status() == QDataStream::Ok;
}

bool CCmnThemeOld::operator==(const CCmnThemeOld& other) const
{
    if (m_elts.size() != other.m_elts.size())
        return false;
    for (int i = 0; i < m_elts.size(); ++i)
    {
        const CCmnThemeElt* pMine = m_elts.at(i);
        const CCmnThemeElt* pTheirs = other.m_elts.at(i);
        // For lists in the same order the positional match is enough; otherwise the name is looked
        // up. Mine [A,B] against theirs [B,A]: at i=0 the names differ, and FindElt("A") returns
        // theirs[1].
        if (pTheirs->Name() != pMine->Name())
            pTheirs = other.FindElt(pMine->Name());
        if (!pTheirs || !pMine->IsEqual(*pTheirs))
            return false;
    }
    return true;
}
