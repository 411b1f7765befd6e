/*
 * An automatic-or-manual row for the border colour, with a single colour button that m_choice
 * binds to the caller's QColor. Data exchange is delegated entirely to m_choice.
 */
#include "common/forms/boxprops/CmnFormBoxPropBordercolorCtrl.h"

#include "common/widgets/CmnColorButton.h"
#include "common/widgets/CmnTabOrDialogOrPanelOrPageMixin.h"

CCmnFormBoxPropBordercolorCtrl::CCmnFormBoxPropBordercolorCtrl(QObject* host)
    : CCmnAutoOrManualCtrl(host)
    , m_choice(this, CmnNamedColorList())
{
    // Until CreateContents rebinds it, the choice has no target and black as its automatic colour.
    m_choice.Binding().Bind(nullptr, QColor(Qt::black));
}

CCmnAutoOrManualContents CCmnFormBoxPropBordercolorCtrl::CreateContents(const QString& label, int flags, QColor* value,
                                                                        const QColor& automaticValue)
{
    // Rebinds to the caller's value so exchanges write straight into it, with the given colour as
    // the automatic value.
    m_choice.Binding().Bind(value, automaticValue);
    // The row holds just the colour button, in grid cell 0, 0.
    QList<CCmnGridLayoutItem> items{CmnFormBoxPropGridItem(ColorButton(), 0, 0)};
    return CCmnAutoOrManualCtrl::CreateContents(label, flags, {}, items);
}

void CCmnFormBoxPropBordercolorCtrl::SetWhatsThis(CCmnTabOrDialogOrPanelOrPageMixin* page, const QString& keyPrefix)
{
    CCmnAutoOrManualCtrl::SetWhatsThis(page, keyPrefix);
    // With no page, only the base control's help keys are set.
    if (page)
        page->SetWhatsThis(ColorButton(), keyPrefix + QStringLiteral("BorderColor"));
}

bool CCmnFormBoxPropBordercolorCtrl::DataExchange(CCmnDataExchange& context)
{
    return m_choice.DataExchange(context);
}
