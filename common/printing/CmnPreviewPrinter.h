#pragma once

#include <QList>

#include <memory>

#include "common/printing/CmnPrinter.h"

class QPicture;
class CCmnPageRecorder;

// The printer a print preview hands to the owner of a print job: it stands for
// the job's printer (its page, resolution and settings are that printer's, and
// settings made on it go to that printer) but records everything painted on it,
// one picture per page, in that printer's device pixels. Painting with a
// QPainter and newPage() work as on the real printer; nothing is printed.
class CCmnPreviewPrinter : public CCmnPrinter
{
public:
    // The printer is not owned and must outlive this one.
    explicit CCmnPreviewPrinter(QPrinter* printer);
    ~CCmnPreviewPrinter() override;

    // The pages recorded by the last painting, owned by this printer; a new
    // painting starts them afresh.
    QList<const QPicture*> Pages() const;
    QPrinter* RealPrinter() const { return m_printer; }

private:
    QPrinter* m_printer;
    std::unique_ptr<CCmnPageRecorder> m_recorder;
};

// True for the printer of a print preview (nothing is printed on it).
bool CmnIsPreviewPrinter(const QPrinter* printer);
