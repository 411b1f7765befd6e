#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QHash>
#include <QString>

#include "app/document/OldTheme.h"

// The themes of a data file of the older format (section "THEMES"): the same layout as
// today's collection (tag 5, version 0), with themes of the older format in place of
// today's. It is only read, and converted into a CCmnThemes at once.
class COldThemes
{
public:
    // A fresh own theme with the old format's prototype elements, the name "Default",
    // nothing current, no named themes.
    COldThemes();

    // Resets, then reads. False on another tag, a version other than 0, an own or
    // named theme that cannot be read, or a stream that fails. Named themes are read
    // while the stream supplies them; a name given twice keeps the later theme.
    bool Load(QDataStream& stream);
    bool FromByteArray(const QByteArray& bytes);

    COldTheme ownTheme;
    QString name;
    QString currentName;
    QHash<QString, COldTheme> namedThemes;
    QString furtherText;
};
