#pragma once

#include <QString>
#include <QStringList>

class CBioImportProgress;
class CBioLegacyDataImportParams;
class CBioLegacyDataImport_RegDoc;
class CBioReg;

// Turns every animal of a loaded older file into a record of the register, which loses
// its records first and keeps its field settings: one user field per chosen candidate,
// the inbuilt fields from the parameters' fixed fields, parents linked once all animals
// exist. What could not be taken (a record the file holds unreadable or damaged, a parent
// the file names but does not hold, a parent link that would make an animal its own
// ancestor, a chosen field without a free name, texts read without their character set)
// is said in the log, one line each. The progress, when given, counts the animals; the
// conversion cannot be cancelled. Answers an empty text.
QString BioImportLegacyAnimals(CBioReg& reg, const CBioLegacyDataImport_RegDoc& doc,
                               const CBioLegacyDataImportParams& params, QStringList* log = nullptr,
                               CBioImportProgress* progress = nullptr);
