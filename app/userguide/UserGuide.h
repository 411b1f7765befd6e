#pragma once

#include <QString>
#include <QStringList>

class QTextDocument;

// The PDF user guide is made from the help pages themselves, so that the two never
// tell different stories: the index first, then every page the index links to, in
// the order of its links, each chapter on a new page.

// The pages of the guide, read from the index of the help folder: "index.html", then
// each other page it links to, once, in order of first appearance. Empty (with the
// reason in *error) when the index cannot be read.
QStringList UserGuidePages(const QString& helpFolder, QString* error);

// The guide's text as one HTML document: the body of each page, without its
// navigation line, its links made plain text (a printed guide cannot follow them),
// and its images and style sheet resolved against the help folder.
QString UserGuideHtml(const QString& helpFolder, const QStringList& pages, QString* error);

// Sets the guide's text into the document, its pictures and style sheet read from the
// help folder, as it is printed.
void LoadUserGuide(QTextDocument* document, const QString& helpFolder, const QString& html);

// Writes the guide as a PDF file; an empty result means success.
QString WriteUserGuide(const QString& helpFolder, const QString& pdfPath);
