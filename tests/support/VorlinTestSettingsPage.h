#pragma once

#include <utility>

#include "common/widgets/CmnDataExchange.h"

// A settings page on its own, built and loaded from its settings as the options
// dialog does it; Save stores the controls back through the page's own checks.
template <class Tab>
struct TTestSettingsPage
{
    template <class... Args>
    explicit TTestSettingsPage(Args&&... args)
        : tab(std::forward<Args>(args)...)
    {
        tab.CreateContents();
        CCmnDataExchange load(false);
        tab.DataExchange(load);
    }
    bool Save()
    {
        CCmnDataExchange save(true);
        return tab.DataExchange(save);
    }
    Tab tab;
};
