#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QHash>
#include <QString>

#include "common/forms/themes/CmnTheme.h"

// The themes of one data file: the collection's own theme and further themes by name,
// one of which may be current. The current theme is the named theme whose name is
// the current name, else the own theme. Kept in the section "THEMES2".
//
// Stream form, tag 5, version 0: the own theme (tag 34), the name, the current name
// (a null string when unset), quint32 count and per named theme its name and theme
// (tag 34), then the further text. Named themes are written in the order of their
// names, so that saving the same themes twice gives the same bytes.
class CCmnThemes
{
public:
    // An empty own theme, the name "Default", nothing current, no named themes.
    CCmnThemes();

    // Back to the state of construction.
    void Reset();

    const CCmnTheme& Current() const;
    // Stores the edited theme into the current theme.
    void SetCurrent(const CCmnTheme& theme);
    // A name the named themes hold becomes current; any other makes the own theme
    // current.
    void SetCurrentName(const QString& name);

    void Save(QDataStream& stream) const;
    // Resets, then reads. False on another tag, a version other than 0, an own or
    // named theme that cannot be read, or a stream that fails. Named themes are read
    // while the stream supplies them; a name given twice keeps the later theme.
    bool Load(QDataStream& stream);
    QByteArray ToByteArray() const;
    bool FromByteArray(const QByteArray& bytes);

    bool operator==(const CCmnThemes& other) const;
    bool operator!=(const CCmnThemes& other) const { return !(*this == other); }

    CCmnTheme ownTheme;
    QString name;
    QString currentName;
    QHash<QString, CCmnTheme> namedThemes;
    // Carried through copies, comparison and the stream; nothing reads it.
    QString furtherText;
};

QDataStream& operator<<(QDataStream& stream, const CCmnThemes& themes);
// Marks the stream ReadCorruptData when Load fails.
QDataStream& operator>>(QDataStream& stream, CCmnThemes& themes);
