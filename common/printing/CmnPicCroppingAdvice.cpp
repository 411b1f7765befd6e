/*
 * Builds a rich-text advice message about photo cropping and shows it once through the kit's
 * message box. The box is placed at the given position, and a help link is added when the help
 * page has a URL.
 */
#include "common/printing/CmnPicCroppingAdvice.h"

#include "common/text/CmnHelp.h"
#include "common/widgets/CmnMessageBox.h"

namespace
{
// The remembered answer of this advice.
constexpr int CroppingAdviceMessageId = 101;
} // namespace

void CmnShowPicCroppingAdvice(QWidget* parent, const QPoint& position, const QString& helpPage,
                              const QString& whatWasSet, const QString& displayedIn)
{
    const QString photo = QStringLiteral("photo");
    QString text = QStringLiteral("<p>You have set %1.</p>").arg(whatWasSet);
    text += QStringLiteral("<p>You may find that when the %1 is displayed parts of it are cropped - i.e. the "
                           "left+right sides or top+bottom have been 'chopped off'.</p>")
                .arg(photo);
    text += QStringLiteral("<p>This happens when the aspect ratio of the %1 does not match that of %2.</p>")
                .arg(photo, displayedIn);
    // An empty URL means the page has no link, so the text points to the Help menu instead.
    const QString url = CmnHelpPageUrl(parent, helpPage);
    if (!url.isEmpty())
        text += QStringLiteral("<p>For details of how to fix this please <a href='%1'>click here</a>.</p>").arg(url);
    else
        text += QStringLiteral("<p>Please refer to the program help for further information (use <b>Help "
                               "Topics</b> from the <b>Help</b> menu.</p>");

    CCmnMessageBoxParams params;
    // Every call passes the same id, so silencing the box once silences it for all later calls.
    params.messageId = CroppingAdviceMessageId;
    params.position = position;
    // The title is left empty and the whole message is in the text.
    CmnMessageBoxOk(QMessageBox::Information, parent, QString(), text, &params);
}
