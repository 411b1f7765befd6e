#pragma once

#include "common/register/CmnRegFieldContexts.h"
#include "common/register/CmnRegFieldsSettings.h"

// Where the fields of the animal register are shown by default: each field carries a
// set of context ids, and for the pedigree chart a context id is the id of a chart
// box (33 the title box, 34 the photo box, 60 the details box, 50 to 55 the ancestor
// cells of generations 1 to 6). Ids 1 and 2 are general contexts that most fields
// carry and no catalogue offers.

// The contexts the field configuration offers under "Default Field Usage": the group
// "Pedigree" (Title, Details, Photo) and the group "Ancestors" (one per generation,
// labelled with the ancestor words of the terminology in force when first asked).
// Built on the first call; the same object afterwards.
const CCmnRegFieldContextCatalogue& BioRegFieldContexts();

// Appends one context to a catalogue: its id, the index of its group, its place in
// the group's block (column, then row), its column span, its label and its what's-this
// key.
void BioAddFieldContext(CCmnRegFieldContextCatalogue& catalogue, int id, int groupIndex, int column, int row,
                        int columnSpan, const QString& label, const QString& helpKey);

// The default contexts of a kind of field: 0 the title box, 1 the details box, 4 the
// ancestor generations 1 to 3; any other kind none.
CCmnRegFieldContexts BioDefaultFieldContexts(int kind);

// The field settings of a new register: the inbuilt fields with their types and
// contexts, the template of new user fields and the printed order of the inbuilt
// fields. Built on the first call.
const CCmnRegFieldsSettings& BioDefaultRegFieldsSettings();

// Brings the inbuilt fields of stored settings up to the current defaults: unknown
// inbuilt fields go, missing ones are added, Sex, Sire and Dam take the default
// configuration, the dates, Title and Suffix keep theirs while it holds the same kind
// of value; every field keeps its contexts. The template of new user fields becomes
// the default one. User fields, field order and layouts stay.
void BioRefreshSystemFieldsSettings(CCmnRegFieldsSettings& settings);
