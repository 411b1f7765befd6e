#pragma once

#include <QDataStream>
#include <QString>

// One element of a theme: a named value that says how one kind of box looks (its
// layout set) or what it shows by default (its data). Themes keep elements by name and
// parse stored elements only once their class is known, from the element of the same
// name in a prototype theme.
class CCmnThemeElt
{
public:
    explicit CCmnThemeElt(const QString& name) : m_name(name) {}
    virtual ~CCmnThemeElt();

    // The element's content in its own stream form (the name is not written).
    virtual void Save(QDataStream& stream) const = 0;
    // Reads the content; false when it cannot be read.
    virtual bool Load(QDataStream& stream) = 0;
    // Equal content; an element of another class is never equal.
    virtual bool IsEqual(const CCmnThemeElt& other) const = 0;
    // A new element of the same class, name and content; the caller owns it.
    virtual CCmnThemeElt* Clone() const = 0;

    const QString& Name() const { return m_name; }
    void SetName(const QString& name) { m_name = name; }

protected:
    CCmnThemeElt(const CCmnThemeElt&) = default;
    CCmnThemeElt& operator=(const CCmnThemeElt&) = default;

private:
    QString m_name;
};

// An element that holds one record with Save/operator>>/operator== of its own:
//     class CMyElt : public TCmnThemeElt<CMyElt, CMyRecord> { using TCmnThemeElt::TCmnThemeElt; };
template <class TSelf, class TContent>
class TCmnThemeElt : public CCmnThemeElt
{
public:
    explicit TCmnThemeElt(const QString& name, const TContent& initial = TContent())
        : CCmnThemeElt(name), content(initial)
    {
    }

    void Save(QDataStream& stream) const override { stream << content; }
    bool Load(QDataStream& stream) override
    {
        stream >> content;
        return stream.status() == QDataStream::Ok;
    }
    bool IsEqual(const CCmnThemeElt& other) const override
    {
        const auto* pOther = dynamic_cast<const TSelf*>(&other);
        return pOther && content == pOther->content;
    }
    CCmnThemeElt* Clone() const override { return new TSelf(static_cast<const TSelf&>(*this)); }

    TContent content;
};
