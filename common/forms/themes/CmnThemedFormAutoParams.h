#pragma once

#include <QList>
#include <QString>

// One named automatic layout parameter of a themed form.
class CCmnThemedFormAutoParam
{
public:
    explicit CCmnThemedFormAutoParam(const QString& name) : name(name) {}
    virtual ~CCmnThemedFormAutoParam();
    // A new entry of the same class and value; the caller owns it.
    virtual CCmnThemedFormAutoParam* Clone() const = 0;
    virtual bool IsEqual(const CCmnThemedFormAutoParam& other) const = 0;

    QString name;

protected:
    CCmnThemedFormAutoParam(const CCmnThemedFormAutoParam&) = default;
    CCmnThemedFormAutoParam& operator=(const CCmnThemedFormAutoParam&) = default;
};

// The automatic layout parameters a themed-form interface keeps and hands on to its
// form: an ordered list of owned entries. Copies clone every entry.
class CCmnThemedFormAutoParams
{
public:
    CCmnThemedFormAutoParams() = default;
    CCmnThemedFormAutoParams(const CCmnThemedFormAutoParams& other);
    CCmnThemedFormAutoParams& operator=(const CCmnThemedFormAutoParams& other);
    virtual ~CCmnThemedFormAutoParams();

    void Clear();
    // Takes ownership.
    void Append(CCmnThemedFormAutoParam* pEntry);
    // The first entry of that name, or null.
    const CCmnThemedFormAutoParam* Find(const QString& name) const;
    int Count() const { return m_entries.size(); }
    const CCmnThemedFormAutoParam* At(int index) const { return m_entries.at(index); }

    // Same number of entries, each equal to the other list's entry of the same name
    // (looked for at the same position first). An entry the other list lacks makes
    // the lists differ.
    bool operator==(const CCmnThemedFormAutoParams& other) const;
    bool operator!=(const CCmnThemedFormAutoParams& other) const { return !(*this == other); }

private:
    QList<CCmnThemedFormAutoParam*> m_entries;
};
