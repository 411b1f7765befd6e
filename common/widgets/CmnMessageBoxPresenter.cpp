#include "common/widgets/CmnMessageBoxPresenter.h"

#include <QLabel>
#include <QMessageBox>
#include <QUrl>

#include "common/widgets/CmnHelpUi.h"

namespace
{
CCmnMessageBoxPresenter* g_installed = nullptr;

// The toolkit's box hands a clicked link straight to the desktop, and nothing
// happens where the desktop cannot open it. The program's own opener says so and
// names the page instead.
void RouteLinks(QMessageBox& box)
{
    for (QLabel* label : box.findChildren<QLabel*>())
    {
        if (!label->openExternalLinks())
            continue;
        label->setOpenExternalLinks(false);
        QObject::connect(label, &QLabel::linkActivated, &box, [&box](const QString& link) {
            CmnOpenLinkInteractive(&box, QUrl(link, QUrl::TolerantMode));
        });
    }
}
}

CCmnMessageBoxPresenter::~CCmnMessageBoxPresenter() = default;

int CCmnMessageBoxPresenter::Exec(QMessageBox& box)
{
    return box.exec();
}

CCmnMessageBoxPresenter& CCmnMessageBoxPresenter::Instance()
{
    static CCmnMessageBoxPresenter modalPresenter;
    return g_installed ? *g_installed : modalPresenter;
}

void CCmnMessageBoxPresenter::Install(CCmnMessageBoxPresenter* presenter)
{
    g_installed = presenter;
}

int CmnExecMessageBox(QMessageBox& box)
{
    RouteLinks(box);
    return CCmnMessageBoxPresenter::Instance().Exec(box);
}
