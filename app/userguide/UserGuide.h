#pragma once

#include <QPageLayout>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;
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

// Lays the loaded guide out on the pages of the device as it is printed: the device's
// full page less the guide's margins, measured in the device's own units. A heading that
// would stand at the foot of a page without the first lines that follow it starts the
// next page instead.
void PaginateUserGuide(QTextDocument* document, QPagedPaintDevice* device);

// The guide's paper: A4 upright, the whole sheet painted (the margins are the guide's).
QPageLayout UserGuidePageLayout();

// The margin of the guide's pages around the text, in millimetres.
constexpr double UserGuidePageMarginMm = 35;

// Writes the guide as a PDF file; an empty result means success.
QString WriteUserGuide(const QString& helpFolder, const QString& pdfPath);
