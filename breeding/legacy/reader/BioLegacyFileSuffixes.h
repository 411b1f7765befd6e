#pragma once

#include <QString>
#include <QStringList>

// The extensions of the older programs' data files (three lower-case letters, the two
// sets disjoint), in the order the open dialogs list them.
const QStringList& BioLegacyKvFileSuffixes();
const QStringList& BioLegacyLmFileSuffixes();

// The suffix (without its dot) lower-cased and compared exactly: nothing is trimmed.
bool BioLegacyIsKvFileSuffix(const QString& suffix);
bool BioLegacyIsLmFileSuffix(const QString& suffix);
bool BioLegacyIsLegacyFileSuffix(const QString& suffix);

// "Kestrova Data Files (*.kvd *.kvb ...)" and "Lothmere Data Files (...)".
QString BioLegacyKvFileFilter();
QString BioLegacyLmFileFilter();

// A field number as stored in a file, in the numbering of the entity schemas: editions
// without showings wrote the numbers from 154 on three lower. The number is taken as
// unsigned, so a negative one is above 153 too. Reads the edition flags.
int BioLegacyRemapFieldNumber(int fieldNo);
