#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

// File types of the file dialogs. A filter is a description followed by "*."
// patterns in parentheses, "JPEG files (*.jpg *.jpeg)"; several filters are joined
// by ";;". Extensions are given without the dot and kept in lower case. The open and
// save types of the data file live in the application descriptor.

// One save type of a file dialog.
struct CCmnFileType
{
    QString filter;      // "PDF files (*.pdf)"
    QString description; // "PDF files"
    QString extension;   // added to a name typed without one: "pdf"
};

// "PDF files (*.pdf)" for the one extension.
QString CmnFileDialogFilterForExtension(const QString& extension, const QString& description);
// "Text files (*.txt *.csv)", the filter of the text import.
QString CmnTextFileDialogFilter();

// The image types the toolkit can write: JPEG, TIFF, PNG, then one type for all other
// writable formats, each only when writable.
QList<CCmnFileType> CmnSaveImageFileTypes();
// The same built from a list of format names (as the image writer gives them).
QList<CCmnFileType> CmnSaveImageFileTypes(const QList<QByteArray>& formats);
// The filters of CmnSaveImageFileTypes(), in the same order.
QStringList CmnSaveImageFileFilters();
QList<CCmnFileType> CmnSavePdfFileTypes();
QList<CCmnFileType> CmnSavePostScriptFileTypes();

// Checks the extension of a name chosen in a save dialog (QFileInfo::suffix) against
// the dialog's filters. When the filters name extensions and the suffix is none of
// them (ignoring case), it tells the user which ones to use in a warning box on the
// parent and returns false.
bool CmnCheckFileNameExtension(const QString& suffix, const QString& filters, QWidget* parent);
