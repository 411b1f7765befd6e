/*
 * Builds settings keys that stay the same from run to run, and adds write permission to files.
 * CmnSettingsListKey cleans a name, then looks it up in a string list held in the settings store,
 * appending it when it is new, and uses its index as the group number.
 */
#include "common/text/CmnFileFunctions.h"

#include <QFile>
#include <QSettings>
#include <QStringList>

#include "common/text/CmnSettingsExchanger.h"
#include "common/text/CmnString.h"

QString CmnSettingsListName(const QString& name)
{
    QString cleaned;
    cleaned.reserve(name.size());
    for (int i = 0; i < name.size(); ++i)
    {
        // One "_" per character, also for a character outside the 16-bit range.
        uint code = name.at(i).unicode();
        QString original(name.at(i));
        if (name.at(i).isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate())
        {
            // A surrogate pair is tested as one code point and is kept or replaced as a whole, so
            // it yields at most one "_".
            code = QChar::surrogateToUcs4(name.at(i), name.at(i + 1));
            original += name.at(++i);
        }
        const bool keep = QChar::isLetter(code) || QChar::category(code) == QChar::Number_DecimalDigit
                          || code == '.';
        cleaned += keep ? original : QStringLiteral("_");
    }
    return cleaned;
}

QString CmnSettingsListKey(const QString& prefix, const QString& name)
{
    const QString cleaned = CmnSettingsListName(name);
    const QString listKey = prefix + QLatin1String("list");
    QSharedPointer<QSettings> store = CmnMakeSettingsStore();
    QStringList names = store->value(listKey).toStringList();
    int position = names.indexOf(cleaned);
    if (position < 0)
    {
        position = names.size();
        names.append(cleaned);
        // Names are only ever appended, so a stored name keeps its index; the list is written back
        // only when it grows.
        store->setValue(listKey, names);
    }
    return prefix + QLatin1Char('/') + CmnIntToString(position);
}

bool CmnMakeFileWritable(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return false;
    return file.setPermissions(file.permissions() | QFileDevice::WriteOwner | QFileDevice::WriteUser);
}
