// Writes the PDF user guide from the help pages (the build runs it).
//
//   vorlin_userguide HELPFOLDER OUTPUT.pdf
#include <QGuiApplication>

#include <cstdio>

#include "app/userguide/UserGuide.h"

int main(int argc, char** argv)
{
    // Sizes the pages give in pixels are measured at 96 to the inch, whatever screen the
    // build runs on, so that the guide is the same everywhere (and as the tests lay it out).
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 3)
    {
        std::fprintf(stderr, "usage: vorlin_userguide HELPFOLDER OUTPUT.pdf\n");
        return 2;
    }
    const QString error = WriteUserGuide(arguments.at(1), arguments.at(2));
    if (!error.isEmpty())
    {
        std::fprintf(stderr, "vorlin_userguide: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
