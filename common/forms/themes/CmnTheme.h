#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QHash>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include "common/forms/themes/CmnThemeElt.h"

// A theme: the elements that say how the boxes of a form look and what they show, by
// element name. Elements read from a data file stay as raw bytes ("pending") until
// they are first looked up, because only the prototype element of the same name in a
// defaults theme tells their class. Bytes that cannot be parsed (damaged, or written by
// a later program) stay pending and are written back unchanged, so that nothing read
// from a file is lost by saving it again.
//
// Stream form: tag 34, version 0, then per element qint8 1, its name and a byte array
// holding the element's own stream form, and finally qint8 0. Elements are written in
// the order of their names, so that saving the same theme twice gives the same bytes.
class CCmnTheme
{
public:
    CCmnTheme();
    // Deep: every element is cloned, so two themes never share one.
    CCmnTheme(const CCmnTheme& other);
    CCmnTheme& operator=(const CCmnTheme& other);
    virtual ~CCmnTheme();

    // Takes ownership of the element and files it under its name, replacing any
    // element of that name (also one still held as bytes).
    void AddElt(CCmnThemeElt* pElt);

    // The element of that name for reading: this theme's own (parsed first, with the
    // defaults theme's element as prototype, when it is still pending), else the
    // defaults theme's, else null. The defaults theme may be null.
    CCmnThemeElt* Elt(const QString& name, const CCmnTheme* pDefaults) const;
    // Like Elt, but an element found only in the defaults theme is first cloned into
    // this theme, so that it can be changed without changing the defaults; the clone
    // replaces bytes of that name that could not be parsed.
    CCmnThemeElt* EltForEdit(const QString& name, const CCmnTheme* pDefaults);

    template <class TElt>
    TElt* EltAs(const QString& name, const CCmnTheme* pDefaults) const
    {
        return dynamic_cast<TElt*>(Elt(name, pDefaults));
    }
    template <class TElt>
    TElt* EltForEditAs(const QString& name, const CCmnTheme* pDefaults)
    {
        return dynamic_cast<TElt*>(EltForEdit(name, pDefaults));
    }

    // Parses pending elements of the other theme as needed to compare like with like.
    bool operator==(const CCmnTheme& other) const;
    bool operator!=(const CCmnTheme& other) const { return !(*this == other); }

    void Save(QDataStream& stream) const;
    // False on a wrong tag or version (stream status left alone) or when the stream
    // fails; no element is parsed.
    bool Load(QDataStream& stream);
    QByteArray ToByteArray() const;
    bool FromByteArray(const QByteArray& bytes);

    // Names of the parsed elements and of those still held as bytes, sorted.
    QStringList LiveNames() const;
    QStringList PendingNames() const;
    bool IsEmpty() const { return m_elts.isEmpty() && m_pending.isEmpty(); }

private:
    // Moves the pending element of that name into the live elements when the
    // prototype theme has an element of that name and the bytes parse as one.
    void ParsePending(const QString& name, const CCmnTheme* pPrototype) const;

    // Lookups parse pending elements, so a theme that is only read still changes.
    mutable QHash<QString, QSharedPointer<CCmnThemeElt>> m_elts;
    mutable QHash<QString, QByteArray> m_pending;
};

QDataStream& operator<<(QDataStream& stream, const CCmnTheme& theme);
// Marks the stream ReadCorruptData when the theme cannot be read.
QDataStream& operator>>(QDataStream& stream, CCmnTheme& theme);
