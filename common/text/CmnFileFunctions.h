#pragma once

#include <QString>

// File-related functions of the common library that need no widgets. Those that
// ask the user or show progress (offering to open a created file, listing a folder
// tree) are in common/widgets/CmnFileFunctionsUi.h.

// The settings group of a name (a file's path, usually) under a prefix, the same in
// every run: prefix + "/" + the name's position in the list kept under prefix +
// "list". The name is cleaned first (letters, digits and "." kept, every other
// character "_"); a name met for the first time is added to the list.
QString CmnSettingsListKey(const QString& prefix, const QString& name);
// The cleaned form of a name used by CmnSettingsListKey.
QString CmnSettingsListName(const QString& name);

// Adds write permission for the owner and the user; true when that could be set.
bool CmnMakeFileWritable(const QString& path);
