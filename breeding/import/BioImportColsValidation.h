#pragma once

#include <QList>
#include <QString>

#include "breeding/import/BioImportColsSpec.h"

// Checks a column list: the three ID columns present, no role but user field and
// ignore twice, ID columns all text or all integer, names, titles and suffixes text,
// dates of birth and death dates. Returns the first problem in the words of the
// terminology in force, or an empty text.
QString BioImportValidateColumns(const QList<CBioImportColsSpec::CColumn>& columns);
