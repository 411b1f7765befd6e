#pragma once

// For the tests that link the printing library: the note the print preview shows
// above its page, read as the user sees it.

#include <functional>

#include "common/printing/CmnPrintPreviewDialog.h"
#include "common/printing/CmnPrintPreviewWidget.h"
#include "common/widgets/CmnLabel.h"
#include "support/VorlinTestUi.h"

// Opens the print preview through `open` (a click, as the user gives it), checks that
// it shows one page and, where `fNote`, a note whole inside the window above the page,
// else none, and closes it. The note's text goes to `shown`; check
// QTest::currentTestFailed() after the call.
inline void VorlinReadPreviewNote(const std::function<void()>& open, bool fNote, QString* shown)
{
    CTestDialogDriver driver;
    driver.Then([&](QDialog& d) {
        auto& dialog = static_cast<CCmnPrintPreviewDialogEx&>(d);
        [&] {
            QCOMPARE(dialog.PreviewWidget()->PageCount(), 1);
            if (!fNote)
            {
                QVERIFY(!dialog.WarningLabel()->isVisibleTo(&dialog));
                return;
            }
            VORLIN_VERIFY_SEEN(&dialog, dialog.WarningLabel(), dialog.PreviewWidget());
            // Above the page.
            QVERIFY(dialog.WarningLabel()->mapTo(&dialog, QPoint(0, 0)).y()
                    < dialog.PreviewWidget()->mapTo(&dialog, QPoint(0, 0)).y());
            *shown = dialog.WarningLabel()->text();
        }();
        return CTestDialogDriver::Reject(d);
    });
    open();
    QCOMPARE(driver.dialogClasses, QStringList{QStringLiteral("CCmnPrintPreviewDialogEx")});
}
