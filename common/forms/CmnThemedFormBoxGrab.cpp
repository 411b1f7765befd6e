/*
 * Gives a grab its base behaviour. LoadData copies the data element's picture and text, and
 * ApplyLayout records the box's pixel text size as the markup base; both set fChanged.
 * ApplyDataToBox then pushes the picture and BuildHtml's output into the box once and clears the
 * flag.
 */
#include "common/forms/CmnThemedFormBoxGrab.h"

#include "common/forms/CmnForm.h"
#include "common/forms/themes/CmnTheme.h"
#include "common/forms/themes/CmnThemedFormBoxGenericDataElt.h"
#include "common/text/CmnHtml.h"

CCmnThemedFormBoxGrab::CCmnThemedFormBoxGrab() = default;

CCmnThemedFormBoxGrab::~CCmnThemedFormBoxGrab() = default;

void CCmnThemedFormBoxGrab::LoadData(const CCmnTheme& theme, const CCmnTheme& defaults, const QString& dataEltName,
                                     const CCmnThemedFormBoxNames&, const CCmnThemedFormAutoParams*)
{
    const auto* elt = theme.EltAs<CCmnThemedFormBoxGenericDataElt>(dataEltName, &defaults);
    if (elt)
    {
        picture = elt->content.picture.picture;
        text = elt->content.text;
    }
    else
    {
        // When the element is in neither theme, picture and text are cleared rather than keeping
        // their previous values.
        picture = CCmnPicture();
        text = CCmnFormBoxPropText();
    }
    fChanged = true;
}

bool CCmnThemedFormBoxGrab::ApplyDataToBox(CCmnForm& form, int boxId)
{
    if (boxId < 1 || !fChanged)
        return false;
    // The flag is cleared before the box lookup, so an id with no box still uses up the change.
    fChanged = false;
    const QSharedPointer<CCmnFormBox> box = form.Box(boxId);
    if (!box)
        return false;
    box->SetPicture(picture);
    box->SetText(BuildHtml());
    box->MarkChanged();
    return true;
}

void CCmnThemedFormBoxGrab::ApplyLayout(const CCmnTheme&, const CCmnTheme&, const QString&, CCmnForm& form, int boxId,
                                        const CCmnThemedFormBoxNames&, const CCmnThemedFormAutoParams*)
{
    const QSharedPointer<CCmnFormBox> box = form.Box(boxId);
    // When the box is missing, basePx keeps its previous value, which starts at 0.
    if (box)
        basePx = box->TextPixelSize();
    fChanged = true;
}

QString CCmnThemedFormBoxGrab::BuildHtml()
{
    if (!fShowText)
        return QString();
    // The split drops blank lines, so "A\n\nB" gives two paragraphs; a line that converts to empty
    // adds none.
    const QStringList lines = text.Markup().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    CmnHtmlAttributes attributes;
    CmnHtmlAddAttribute(attributes, QStringLiteral("style"), QStringLiteral("font-size:%1px;").arg(basePx));
    QString html;
    for (const QString& line : lines)
    {
        const QString converted = CmnMarkupToHtml(line, basePx, values, allFields);
        if (!converted.isEmpty())
            html += CmnHtmlP(attributes, converted);
    }
    return html;
}
