#pragma once

#include <QDataStream>
#include <QList>
#include <QString>

#include "common/forms/themes/CmnThemeElt.h"

class CCmnTheme;

// A theme in the format of earlier versions of the program, which is only ever read:
// an ordered list of elements, parsed at once against a fixed prototype list. Entries
// whose names the prototype list lacks are skipped. After reading, the document loader
// renames the elements to today's names and copies them into a CCmnTheme.
//
// Element names need not be unique; every operation by name acts on the first
// element, in list order, that has the name.
class CCmnThemeOld
{
public:
    CCmnThemeOld() = default;
    // Deep: every element is cloned.
    CCmnThemeOld(const CCmnThemeOld& other);
    CCmnThemeOld& operator=(const CCmnThemeOld& other);
    virtual ~CCmnThemeOld();

    // Appends the element; the list takes ownership.
    void AddElt(CCmnThemeElt* pElt);
    // Deletes the first element of that name, if there is one.
    void RemoveElt(const QString& name);
    // Renames the first element of that name, if there is one.
    void RenameElt(const QString& oldName, const QString& newName);
    // Adds a clone of every element, in list order, to the theme; a later element
    // replaces an earlier one of the same name there.
    void CopyInto(CCmnTheme& theme) const;

    // Reads the old format (tag 34, version 0, entries, qint8 0): the list becomes a
    // copy of the prototype's elements, and each entry naming one of them is parsed
    // into it. False on a wrong tag or version (stream status and list untouched),
    // when an entry's content cannot be parsed, or when the stream fails. Nothing is
    // allocated from sizes in the stream beyond what the stream supplies.
    bool Load(QDataStream& stream, const CCmnThemeOld& prototype);

    // Same number of elements, each equal to the other theme's element of the same
    // name (looked for at the same position first). An element the other theme lacks
    // makes the themes differ.
    bool operator==(const CCmnThemeOld& other) const;
    bool operator!=(const CCmnThemeOld& other) const { return !(*this == other); }

    const QList<CCmnThemeElt*>& Elts() const { return m_elts; }
    // The first element of that name, or null.
    CCmnThemeElt* FindElt(const QString& name) const;

private:
    void DeleteElts();

    QList<CCmnThemeElt*> m_elts;
};
