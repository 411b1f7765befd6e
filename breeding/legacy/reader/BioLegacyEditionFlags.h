#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

// The feature flags of the edition that wrote the older file being read, by name
// ("APP_KV", "HAS_SHOWINGS", ...). One table for the whole program: the document load
// fills it from the file's edition name before any schema is built or register read,
// and the conversion still relies on it after the load, so one older file is read at
// a time.
QHash<QString, int>& BioLegacyEditionFlags();
// Starts at 1 and grows by one whenever the table is emptied and at every write, so
// that lists derived from the flags can tell when they must be built again.
int BioLegacyEditionFlagsGeneration();

// True only when the name is in the table with a non-zero value; never inserts.
bool BioLegacyEditionFlag(const QString& name);
void BioLegacySetEditionFlag(const QString& name, bool value);
void BioLegacyClearEditionFlags();
// Sets every flag from the edition name as stored in the file (compared byte for byte,
// up to a first NUL): "bird", "cat", "cavy", "dog", "generic", "hamster", "horse",
// "rabbit" and "rat" are editions of Kestrova, "lmcat", "lmdog" and "lmgeneric" of
// Lothmere. Any other name leaves every flag at 0 and answers false.
bool BioLegacyFillEditionFlags(const QByteArray& editionName);
// Every flag name the fill writes, in table order.
QStringList BioLegacyEditionFlagNames();
