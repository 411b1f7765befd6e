#include "common/widgets/CmnMessageBoxPresenter.h"

#include <QMessageBox>

namespace
{
CCmnMessageBoxPresenter* g_installed = nullptr;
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
    return CCmnMessageBoxPresenter::Instance().Exec(box);
}
