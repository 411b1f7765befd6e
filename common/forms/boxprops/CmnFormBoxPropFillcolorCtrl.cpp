/*
 * Builds the fill-colour editor: a colour button from the shared colour choice, over the pale
 * colour list that includes a transparent entry, with a tip label under it. Every exchange goes
 * through the colour choice, which handles the "Default" entry and the switch to automatic.
 */
#include "common/forms/boxprops/CmnFormBoxPropFillcolorCtrl.h"

#include "common/text/CmnString.h"
#include "common/widgets/CmnColorButton.h"
#include "common/widgets/CmnLabel.h"
#include "common/widgets/CmnTabOrDialogOrPanelOrPageMixin.h"

CCmnFormBoxPropFillcolorCtrl::CCmnFormBoxPropFillcolorCtrl(QObject* host)
    : CCmnAutoOrManualCtrl(host)
    , m_choice(this, CmnPaleColorListWithTransparent())
{
    // No owner value is bound until CreateContents, so an earlier exchange works on the
    // transparent automatic copy.
    m_choice.Binding().Bind(nullptr, QColor(Qt::transparent));
}

CCmnAutoOrManualContents CCmnFormBoxPropFillcolorCtrl::CreateContents(const QString& label, int flags, QColor* value,
                                                                      const QColor& automaticValue)
{
    m_choice.Binding().Bind(value, automaticValue);
    QList<CCmnGridLayoutItem> items{CmnFormBoxPropGridItem(ColorButton(), 0, 0)};
    // The tip uses the word CmnColorWord gives, lower-cased so it reads mid-sentence.
    m_tipLabel = new CCmnLabel(tr("TIP: To have the %1 show up,<br/>you must also set the fill style,<br/>e.g to solid")
                                   .arg(CmnColorWord().toLower()),
                               CmnFormBoxPropHostWidget(this));
    items.append(CmnFormBoxPropGridItem(m_tipLabel, 1, 0));
    return CCmnAutoOrManualCtrl::CreateContents(label, flags, {}, items);
}

void CCmnFormBoxPropFillcolorCtrl::SetWhatsThis(CCmnTabOrDialogOrPanelOrPageMixin* page, const QString& keyPrefix)
{
    CCmnAutoOrManualCtrl::SetWhatsThis(page, keyPrefix);
    if (page)
        page->SetWhatsThis(ColorButton(), keyPrefix + QStringLiteral("FillColor"));
}

bool CCmnFormBoxPropFillcolorCtrl::DataExchange(CCmnDataExchange& context)
{
    return m_choice.DataExchange(context);
}
