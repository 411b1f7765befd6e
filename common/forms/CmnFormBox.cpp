#include "common/forms/CmnFormBox.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <QAbstractTextDocumentLayout>
#include <QBrush>
#include <QFont>
#include <QFontMetricsF>
#include <QGraphicsRectItem>
#include <QPen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "common/forms/CmnBoxTextFit.h"
#include "common/forms/CmnForm.h"
#include "common/forms/CmnGraphicsRectItemEx.h"
#include "common/forms/CmnGraphicsSizedPixmapItem.h"
#include "common/forms/CmnGraphicsTextItem.h"
#include "common/text/CmnHtml.h"
#include "common/text/CmnTextBound.h"
#include "common/widgets/CmnFontDescription.h"

namespace
{
// Styles come from theme files: a number the toolkit does not know is drawn as a
// plain line or fill rather than handed on as an enumeration value.
Qt::PenStyle PenStyleOf(int style)
{
    if (style >= Qt::NoPen && style <= Qt::DashDotDotLine)
        return Qt::PenStyle(style);
    return Qt::SolidLine;
}

Qt::BrushStyle BrushStyleOf(int style)
{
    if (style >= Qt::NoBrush && style <= Qt::DiagCrossPattern)
        return Qt::BrushStyle(style);
    return Qt::SolidPattern;
}

// The room a border takes on each side: none where it is not drawn.
double BorderWidth(const CCmnFormBoxPropBorderstyle& border, double unitsPerInch)
{
    return border.style != 0 ? border.thickness.ToUnits(unitsPerInch) : 0.0;
}

// A rectangle relative to the box's position.
struct SArea
{
    double x = 0.0;
    double y = 0.0;
    double w = 0.0;
    double h = 0.0;
    bool IsValid() const { return w > 0.0 && h > 0.0; }
};

// The spacing of hatching lines along each axis and their width, in inches: the
// toolkit's patterns on a screen of 96 pixels per inch, eight pixels apart and one
// pixel wide.
constexpr double g_hatchSpacingInches = 1.0 / 12.0;
constexpr double g_hatchLineInches = 1.0 / 96.0;

// How far a text of the given pixel size may be scaled down.
double MinimumTextScale(double pixels, double unitsPerInch)
{
    const double minimum = CmnMinimumLegiblePoints / 72.0 * unitsPerInch;
    return pixels > minimum && minimum > 0.0 ? minimum / pixels : 1.0;
}

void PlaceAt(QGraphicsItem* item, const QPointF& point, const QPointF& parentOrigin)
{
    item->setPos(point - parentOrigin);
}
} // namespace

CCmnFormBox::CCmnFormBox(CCmnForm* form, int id, QGraphicsItem* graphicsParent, double z)
    : m_pForm(form)
    , m_hoverOutlineColor(QStringLiteral("#A7A9FF"))
    , m_id(id)
    , m_z(z)
    , m_pGraphicsParent(graphicsParent)
    , m_placeholderColor(Qt::blue)
{
    QGraphicsItem* itemsParent = graphicsParent;
    if (!itemsParent)
    {
        auto* ownRoot = new QGraphicsRectItem();
        ownRoot->setPen(Qt::NoPen);
        m_pOwnRoot = ownRoot;
        itemsParent = ownRoot;
    }

    m_pFill = new CCmnGraphicsRectItemEx(itemsParent);
    m_pFill->setZValue(z);
    m_pFill->setPen(Qt::NoPen);

    m_pClip = new CCmnGraphicsRectItemEx(itemsParent);
    m_pClip->setZValue(z + 0.1);
    m_pClip->setPen(Qt::NoPen);
    m_pClip->setFlag(QGraphicsItem::ItemClipsChildrenToShape, true);

    m_pPhotoFrame = new CCmnGraphicsRectItemEx(m_pClip);
    m_pPhotoFrame->setZValue(z + 0.1);
    m_pPhotoFrame->setPen(Qt::NoPen);
    m_pPhotoFrame->setBrush(Qt::NoBrush);
    m_pPhotoFrame->setFlag(QGraphicsItem::ItemClipsChildrenToShape, true);

    m_pPhoto = new CCmnGraphicsSizedPixmapItem(m_pPhotoFrame);
    m_pPhoto->setZValue(z + 0.1);
    m_pPhoto->setTransformationMode(Qt::SmoothTransformation);

    m_pText = new CCmnGraphicsTextItem(m_pClip);
    m_pText->setZValue(z + 0.2);

    m_pBorder = new CCmnGraphicsRectItemEx(itemsParent);
    m_pBorder->setZValue(z + 0.3);
    m_pBorder->setBrush(Qt::NoBrush);

    m_pHover = new CCmnGraphicsRectItemEx(itemsParent);
    m_pHover->setZValue(z + 0.4);
    m_pHover->setPen(Qt::NoPen);
    m_pHover->setBrush(Qt::NoBrush);

    for (QGraphicsItem* item : {static_cast<QGraphicsItem*>(m_pFill), static_cast<QGraphicsItem*>(m_pClip),
                                static_cast<QGraphicsItem*>(m_pPhotoFrame), static_cast<QGraphicsItem*>(m_pPhoto),
                                static_cast<QGraphicsItem*>(m_pText), static_cast<QGraphicsItem*>(m_pBorder),
                                static_cast<QGraphicsItem*>(m_pHover)})
        item->setVisible(false);
}

CCmnFormBox::~CCmnFormBox()
{
    // The items belong to the scene; only a root of the box's own goes with the box.
    delete m_pOwnRoot;
}

// ---- Properties ---------------------------------------------------------------

template <class T>
void CCmnFormBox::SetProp(TCmnFormBoxPropSlot<T> CCmnFormBox::*slot, const T& value)
{
    (this->*slot).value = QSharedPointer<T>::create(value);
    (this->*slot).state = TCmnFormBoxPropSlot<T>::Set;
    m_fChanged = true;
}

template <class T>
const T& CCmnFormBox::Effective(TCmnFormBoxPropSlot<T> CCmnFormBox::*slot) const
{
    const CCmnFormBox* box = this;
    QSharedPointer<CCmnFormBox> hold;
    while (box && (box->*slot).state == TCmnFormBoxPropSlot<T>::Inherited)
    {
        hold = box->m_parent.toStrongRef();
        box = hold.data();
    }
    if (box && (box->*slot).state == TCmnFormBoxPropSlot<T>::Set && (box->*slot).value)
        return *(box->*slot).value;
    return T::Defaults();
}

void CCmnFormBox::SetPadding(const CCmnFormBoxPropPadding& value) { SetProp(&CCmnFormBox::m_padding, value); }
void CCmnFormBox::SetBordercolor(const CCmnFormBoxPropBordercolor& value) { SetProp(&CCmnFormBox::m_bordercolor, value); }
void CCmnFormBox::SetBorderstyle(const CCmnFormBoxPropBorderstyle& value) { SetProp(&CCmnFormBox::m_borderstyle, value); }
void CCmnFormBox::SetFillcolor(const CCmnFormBoxPropFillcolor& value) { SetProp(&CCmnFormBox::m_fillcolor, value); }
void CCmnFormBox::SetFillstyle(const CCmnFormBoxPropFillstyle& value) { SetProp(&CCmnFormBox::m_fillstyle, value); }
void CCmnFormBox::SetTextface(const CCmnFormBoxPropTextface& value) { SetProp(&CCmnFormBox::m_textface, value); }
void CCmnFormBox::SetTextsize(const CCmnFormBoxPropTextsize& value) { SetProp(&CCmnFormBox::m_textsize, value); }
void CCmnFormBox::SetTextcolor(const CCmnFormBoxPropTextcolor& value) { SetProp(&CCmnFormBox::m_textcolor, value); }
void CCmnFormBox::SetTextalign(const CCmnFormBoxPropTextalign& value) { SetProp(&CCmnFormBox::m_textalign, value); }
void CCmnFormBox::SetPicpos(const CCmnFormBoxPropPicpos& value) { SetProp(&CCmnFormBox::m_picpos, value); }
void CCmnFormBox::SetTextscale(const CCmnFormBoxPropTextscale& value) { SetProp(&CCmnFormBox::m_textscale, value); }
void CCmnFormBox::SetSplit(const CCmnFormBoxPropSplit& value) { SetProp(&CCmnFormBox::m_split, value); }

const CCmnFormBoxPropMargins& CCmnFormBox::EffectiveMargins() const { return Effective(&CCmnFormBox::m_margins); }
const CCmnFormBoxPropBordercolor& CCmnFormBox::EffectiveBordercolor() const { return Effective(&CCmnFormBox::m_bordercolor); }
const CCmnFormBoxPropBorderstyle& CCmnFormBox::EffectiveBorderstyle() const { return Effective(&CCmnFormBox::m_borderstyle); }
const CCmnFormBoxPropFillcolor& CCmnFormBox::EffectiveFillcolor() const { return Effective(&CCmnFormBox::m_fillcolor); }
const CCmnFormBoxPropFillstyle& CCmnFormBox::EffectiveFillstyle() const { return Effective(&CCmnFormBox::m_fillstyle); }
const CCmnFormBoxPropPadding& CCmnFormBox::EffectivePadding() const { return Effective(&CCmnFormBox::m_padding); }
const CCmnFormBoxPropTextface& CCmnFormBox::EffectiveTextface() const { return Effective(&CCmnFormBox::m_textface); }
const CCmnFormBoxPropTextsize& CCmnFormBox::EffectiveTextsize() const { return Effective(&CCmnFormBox::m_textsize); }
const CCmnFormBoxPropTextscale& CCmnFormBox::EffectiveTextscale() const { return Effective(&CCmnFormBox::m_textscale); }
const CCmnFormBoxPropTextcolor& CCmnFormBox::EffectiveTextcolor() const { return Effective(&CCmnFormBox::m_textcolor); }
const CCmnFormBoxPropTextalign& CCmnFormBox::EffectiveTextalign() const { return Effective(&CCmnFormBox::m_textalign); }
const CCmnFormBoxPropPicpos& CCmnFormBox::EffectivePicpos() const { return Effective(&CCmnFormBox::m_picpos); }
const CCmnFormBoxPropSplit& CCmnFormBox::EffectiveSplit() const { return Effective(&CCmnFormBox::m_split); }

CCmnFormBoxPropSplit* CCmnFormBox::SetSplitForEdit()
{
    CCmnFormBox* box = this;
    QSharedPointer<CCmnFormBox> hold;
    while (box && box->m_split.state == TCmnFormBoxPropSlot<CCmnFormBoxPropSplit>::Inherited)
    {
        hold = box->m_parent.toStrongRef();
        box = hold.data();
    }
    if (box && box->m_split.state == TCmnFormBoxPropSlot<CCmnFormBoxPropSplit>::Set)
        return box->m_split.value.data();
    return nullptr;
}

void CCmnFormBox::InheritProperty(EProperty property)
{
    switch (property)
    {
    case Prop_Margins: m_margins.state = 1; break;
    case Prop_Bordercolor: m_bordercolor.state = 1; break;
    case Prop_Borderstyle: m_borderstyle.state = 1; break;
    case Prop_Fillcolor: m_fillcolor.state = 1; break;
    case Prop_Fillstyle: m_fillstyle.state = 1; break;
    case Prop_Padding: m_padding.state = 1; break;
    case Prop_Textface: m_textface.state = 1; break;
    case Prop_Textsize: m_textsize.state = 1; break;
    case Prop_Textscale: m_textscale.state = 1; break;
    case Prop_Textcolor: m_textcolor.state = 1; break;
    case Prop_Textalign: m_textalign.state = 1; break;
    case Prop_Picpos: m_picpos.state = 1; break;
    case Prop_Split: m_split.state = 1; break;
    }
    m_fChanged = true;
}

int CCmnFormBox::PropertyState(EProperty property) const
{
    switch (property)
    {
    case Prop_Margins: return m_margins.state;
    case Prop_Bordercolor: return m_bordercolor.state;
    case Prop_Borderstyle: return m_borderstyle.state;
    case Prop_Fillcolor: return m_fillcolor.state;
    case Prop_Fillstyle: return m_fillstyle.state;
    case Prop_Padding: return m_padding.state;
    case Prop_Textface: return m_textface.state;
    case Prop_Textsize: return m_textsize.state;
    case Prop_Textscale: return m_textscale.state;
    case Prop_Textcolor: return m_textcolor.state;
    case Prop_Textalign: return m_textalign.state;
    case Prop_Picpos: return m_picpos.state;
    case Prop_Split: return m_split.state;
    }
    return 0;
}

// ---- Content ------------------------------------------------------------------

void CCmnFormBox::SetText(const QString& html)
{
    if (html == m_text)
        return;
    m_text = html;
    m_fChanged = true;
}

void CCmnFormBox::SetPicture(const CCmnPicture& picture)
{
    if (picture == m_picture)
        return;
    m_picture = picture;
    m_fChanged = true;
}

bool CCmnFormBox::HasPixmap()
{
    m_picture.Load();
    return !m_picture.pixmap.isNull();
}

void CCmnFormBox::SetShowPlaceholder(bool fShow)
{
    if (fShow == m_fShowPlaceholder)
        return;
    m_fShowPlaceholder = fShow;
    m_fChanged = true;
}

void CCmnFormBox::SetPlaceholderText(const QString& html)
{
    if (html == m_placeholderText)
        return;
    m_placeholderText = html;
    m_fChanged = true;
}

// ---- Geometry -----------------------------------------------------------------

double CCmnFormBox::LeftInset(double ux) const
{
    return EffectiveMargins().left.ToUnits(ux) + EffectivePadding().left.ToUnits(ux)
           + BorderWidth(EffectiveBorderstyle(), ux);
}

double CCmnFormBox::RightInset(double ux) const
{
    return EffectiveMargins().right.ToUnits(ux) + EffectivePadding().right.ToUnits(ux)
           + BorderWidth(EffectiveBorderstyle(), ux);
}

double CCmnFormBox::TopInset(double uy) const
{
    return EffectiveMargins().top.ToUnits(uy) + EffectivePadding().top.ToUnits(uy)
           + BorderWidth(EffectiveBorderstyle(), uy);
}

double CCmnFormBox::BottomInset(double uy) const
{
    return EffectiveMargins().bottom.ToUnits(uy) + EffectivePadding().bottom.ToUnits(uy)
           + BorderWidth(EffectiveBorderstyle(), uy);
}

double CCmnFormBox::VerticalUnitsPerInch() const
{
    return m_pForm ? m_pForm->UnitsPerInchY() : 0.0;
}

QFont CCmnFormBox::TextFont(double* pPointSize) const
{
    CCmnFontDescription effective;
    const QFont font =
        CmnFontFromText(CmnFontTextWithDefaults(EffectiveTextface().fontText, EffectiveTextsize().fontText), &effective);
    // The size the theme asks for, also when the system lacks the face and the font
    // database answers with a font of another size.
    if (pPointSize)
        *pPointSize = effective.size > 0 ? effective.size : font.pointSizeF();
    return font;
}

int CCmnFormBox::TextPixelSize() const
{
    double pointSize = 0.0;
    TextFont(&pointSize);
    const double pixels = (EffectiveTextscale().scale + 1.0) * (pointSize / 72.0) * VerticalUnitsPerInch();
    // A scale or size from a damaged theme must not overflow the conversion.
    if (!(pixels > 0.0))
        return 0;
    return int(std::min(pixels, 1.0e6));
}

void CCmnFormBox::SetBorderYieldsToText(bool fOn)
{
    if (fOn == m_fBorderYieldsToText)
        return;
    m_fBorderYieldsToText = fOn;
    m_fChanged = true;
}

void CCmnFormBox::SetGapYieldsToText(bool fOn)
{
    if (fOn == m_fGapYieldsToText)
        return;
    m_fGapYieldsToText = fOn;
    m_fChanged = true;
}

double CCmnFormBox::VerticalFrame(double uy) const
{
    return EffectiveMargins().top.ToUnits(uy) + EffectiveMargins().bottom.ToUnits(uy)
           + 2 * BorderWidth(EffectiveBorderstyle(), uy);
}

void CCmnFormBox::ReadLegibleFont(double uy, SLegibleFont* pFont) const
{
    const QString& face = EffectiveTextface().fontText;
    const QString& size = EffectiveTextsize().fontText;
    const double scale = EffectiveTextscale().scale;
    if (pFont->fRead && pFont->face == face && pFont->size == size && pFont->scale == scale && pFont->uy == uy)
        return;
    pFont->fRead = true;
    pFont->face = face;
    pFont->size = size;
    pFont->scale = scale;
    pFont->uy = uy;
    double pointSize = 0.0;
    const QFont font = TextFont(&pointSize);
    pFont->lineHeight = 0.0;
    const double legiblePixels = CmnMinimumLegiblePoints / 72.0 * uy;
    if (legiblePixels > 0.0 && std::isfinite(legiblePixels))
    {
        // Measured at a size of whole pixels at least as large, and scaled down.
        QFont legible = font;
        const int pixels = int(std::min(std::ceil(legiblePixels), 1.0e6));
        legible.setPixelSize(pixels);
        pFont->lineHeight = QFontMetricsF(legible).height() * legiblePixels / pixels;
    }
    pFont->drawn = DrawnTextFont(font, pointSize, uy, &pFont->pixels, &pFont->minScale);
}

double CCmnFormBox::LegibleLineBoxHeight(double uy, int lines) const
{
    SLegibleFont font;
    ReadLegibleFont(uy, &font);
    return VerticalFrame(uy) + lines * font.lineHeight;
}

QFont CCmnFormBox::DrawnTextFont(double uy, int* pPixels, double* pMinScale) const
{
    double pointSize = 0.0;
    QFont font = TextFont(&pointSize);
    return DrawnTextFont(font, pointSize, uy, pPixels, pMinScale);
}

QFont CCmnFormBox::DrawnTextFont(QFont font, double pointSize, double uy, int* pPixels, double* pMinScale) const
{
    const double wanted = pointSize / 72.0 * (EffectiveTextscale().scale + 1.0) * uy;
    // The font takes whole pixels: the smallest scale is reckoned from the size drawn.
    *pPixels = wanted >= 1.0 ? int(std::min(wanted, 1.0e6)) : 1;
    font.setPixelSize(*pPixels);
    *pMinScale = MinimumTextScale(*pPixels, uy);
    return font;
}

double CCmnFormBox::LegibleTwoLinesBoxHeight(double uy, double textWidth) const
{
    SLegibleFont font;
    ReadLegibleFont(uy, &font);
    return LegibleTwoLinesBoxHeight(uy, textWidth, font);
}

double CCmnFormBox::LegibleTwoLinesBoxHeight(double uy, double textWidth, const SLegibleFont& legible) const
{
    if (m_text.isEmpty() || !(textWidth > 0.0))
        return 0.0;
    const int pixels = legible.pixels;
    const double minScale = legible.minScale;
    const QFont& font = legible.drawn;
    if (m_text != m_twoLinesText || textWidth != m_twoLinesWidth || minScale != m_twoLinesMinScale
        || font != m_twoLinesFont)
    {
        m_twoLinesText = m_text;
        m_twoLinesWidth = textWidth;
        m_twoLinesMinScale = minScale;
        m_twoLinesFont = font;
        m_twoLinesHeight = 0.0;
        // A name that surely takes one line is told so by its font's metrics: the
        // document below costs as much as fitting the name in its cell.
        if (CmnBoxTextSurelyOneLine(m_text, font, textWidth / minScale))
            return 0.0;
        // As the fitting lays the text out at the smallest scale: so much of it as two
        // lines of the area can show.
        QTextDocument document;
        document.setDefaultFont(font);
        QTextOption option = document.defaultTextOption();
        option.setWrapMode(QTextOption::WordWrap);
        document.setDefaultTextOption(option);
        const double lineHeight = QFontMetricsF(font).height() * minScale;
        CmnSetBoxTextHtml(document, CmnHtmlBounded(m_text, CmnHtmlUnitsForArea(textWidth, 2 * lineHeight,
                                                                               pixels * minScale)));
        document.setTextWidth(textWidth / minScale);
        document.documentLayout()->documentSize();
        // From the top of the first line to the foot of the second, where the first
        // paragraph takes two lines or more.
        QTextBlock block = document.begin();
        while (block.isValid() && (!block.layout() || block.layout()->lineCount() == 0))
            block = block.next();
        if (block.isValid() && block.layout()->lineCount() >= 2)
            m_twoLinesHeight =
                (block.layout()->lineAt(1).rect().bottom() - block.layout()->lineAt(0).rect().top()) * minScale;
    }
    return m_twoLinesHeight > 0.0 ? VerticalFrame(uy) + m_twoLinesHeight : 0.0;
}

double CCmnFormBox::LettersHeight(const QFont& font)
{
    // Measured once per font: the boxes of a chart are laid out again on every change
    // of the animal shown.
    if (font != m_lettersFont || !(m_lettersHeight > 0.0))
    {
        m_lettersFont = font;
        m_lettersHeight = QFontMetricsF(font).tightBoundingRect(QStringLiteral("AbdfhklgjpqyQ")).height();
    }
    return m_lettersHeight;
}

double CCmnFormBox::DrawnTextPoints() const
{
    const double uy = VerticalUnitsPerInch();
    if (!m_pText->isVisible() || !(uy > 0.0))
        return 0.0;
    return m_pText->font().pixelSize() * m_pText->scale() / uy * 72.0;
}

bool CCmnFormBox::DrawnTextCut() const
{
    return m_pText->isVisible() && m_fShownCut;
}

QVector<CCmnSmallText> CCmnFormBox::DrawnTextsSmallerThan(double points) const
{
    const double uy = VerticalUnitsPerInch();
    const double scale = m_pText->scale();
    if (!m_pText->isVisible() || !(uy > 0.0) || !(scale > 0.0))
        return {};
    // The document's units are the scene's before the text item's scale.
    const double pointsPerUnit = scale / uy * 72.0;
    QVector<CCmnSmallText> texts = CmnSmallTexts(*m_pText->document(), points / pointsPerUnit);
    for (CCmnSmallText& text : texts)
        text.size *= pointsPerUnit;
    return texts;
}

ECmnBoxTextShrink CCmnFormBox::DrawnTextShrinkCause(QString* pWord) const
{
    if (pWord)
        pWord->clear();
    if (!m_pText->isVisible() || !(m_pText->scale() < 1.0))
        return CmnBoxTextShrink_None;
    // Asked of the whole text the box fitted: the fitting may have cut the word.
    const std::unique_ptr<QTextDocument> whole(m_pText->document()->clone());
    CmnSetBoxTextHtml(*whole, m_shownHtml);
    return CmnBoxTextShrinkCause(*whole, m_shownTextArea, m_pText->scale(), pWord);
}

// ---- Rendering ----------------------------------------------------------------

void CCmnFormBox::UpdateItems(const QPointF& position, const QSizeF& size, const QSizeF& unitsPerInch,
                              bool fShowPlaceholders)
{
    const double ux = unitsPerInch.width();
    const double uy = unitsPerInch.height();
    const double W = size.width();
    const double H = size.height();

    // 1. Text and colour.
    QString text = m_text;
    QColor textColor = EffectiveTextcolor().color;
    const bool fPixmap = HasPixmap();
    const bool fPlaceholder = fShowPlaceholders && m_fShowPlaceholder && m_text.isEmpty() && !fPixmap;
    if (fPlaceholder)
    {
        text = m_placeholderText;
        textColor = m_placeholderColor;
    }

    const CCmnFormBoxPropMargins& margins = EffectiveMargins();
    const CCmnFormBoxPropPadding& padding = EffectivePadding();
    const CCmnFormBoxPropBorderstyle& border = EffectiveBorderstyle();
    const CCmnFormBoxPropPicpos& picpos = EffectivePicpos();
    const double ml = margins.left.ToUnits(ux);
    const double mr = margins.right.ToUnits(ux);
    const double mt = margins.top.ToUnits(uy);
    const double mb = margins.bottom.ToUnits(uy);
    const double pl = padding.left.ToUnits(ux);
    const double pr = padding.right.ToUnits(ux);
    const double pt = padding.top.ToUnits(uy);
    const double pb = padding.bottom.ToUnits(uy);
    const bool fRoom = W > ml + mr && H > mt + mb;

    // Steps 2 to 5 for a border thickness b: the areas, the photo and the text area.
    double b = 0.0;
    SArea frame;
    SArea textArea;
    SArea photoArea;
    bool fPhoto = false;
    SArea photo;
    // The padding above and below the text area, which a line too tall for a low
    // box may take rather than be drawn below the legible size; a photo at the top
    // or bottom keeps its side.
    double spareAbove = 0.0;
    double spareBelow = 0.0;
    bool fText = false;
    const auto layOutAreas = [&](double thickness) {
        b = thickness;
        frame = textArea = photoArea = photo = SArea();
        fPhoto = false;
        bool fPaddingTaken = false;

        // 2. Areas.
        if (fRoom)
        {
            frame = {ml + b / 2, mt + b / 2, W - ml - mr - b, H - mt - mb - b};
            const SArea inside = {ml + b, mt + b, W - ml - mr - 2 * b, H - mt - mb - 2 * b};
            const SArea content = {inside.x + pl, inside.y + pt, inside.w - pl - pr, inside.h - pt - pb};
            textArea = content;
            // Padding that leaves the text no height at all gives it its room, as it
            // does to a single line too tall for the text area: the text is drawn
            // small rather than not at all.
            if (!(content.h > 0.0) && inside.h > 0.0)
            {
                textArea.y = inside.y;
                textArea.h = inside.h;
                fPaddingTaken = true;
            }
            if (picpos.mode == 3)
                photoArea = inside;
            else if (picpos.mode == 1 || picpos.mode == 2)
                photoArea = content;
        }

        // 3. Photo size, centred in the photo area.
        if (fRoom && photoArea.IsValid() && fPixmap && m_picture.pixmap.width() > 0 && m_picture.pixmap.height() > 0)
        {
            const double pw = m_picture.pixmap.width();
            const double ph = m_picture.pixmap.height();
            const double s = picpos.scaling / 100.0;
            double c = photoArea.w;
            double d = photoArea.h;
            if (picpos.mode != 3)
            {
                if (picpos.alignment == 0)
                {
                    c *= s;
                    d *= s;
                }
                else if (picpos.alignment == 1 || picpos.alignment == 2)
                {
                    c *= s;
                }
                else if (picpos.alignment == 3 || picpos.alignment == 4)
                {
                    d *= s;
                }
            }
            if (c > 0.0 && d > 0.0)
            {
                const double r = (c / d) / (pw / ph);
                if (picpos.mode == 1)
                {
                    if (r > 1.0)
                        c = c / r;
                    else
                        d = d * r;
                }
                else
                {
                    if (r < 1.0)
                        c = c / r;
                    else
                        d = d * r;
                }
                photo = {photoArea.x + (photoArea.w - c) / 2, photoArea.y + (photoArea.h - d) / 2, c, d};
                fPhoto = std::isfinite(c) && std::isfinite(d);
            }
        }

        spareAbove = pt > 0.0 && !fPaddingTaken ? pt : 0.0;
        spareBelow = pb > 0.0 && !fPaddingTaken ? pb : 0.0;

        // 4. A normal photo at one side takes that side from the text.
        if (fPhoto && picpos.mode == 1 && picpos.alignment != 0)
        {
            const double gx = picpos.gap.ToUnits(ux);
            const double gy = picpos.gap.ToUnits(uy);
            switch (picpos.alignment)
            {
            case 1:
            {
                photo.x = photoArea.x;
                const double taken = gx + std::min(photoArea.w, photo.w);
                textArea.x += taken;
                textArea.w -= taken;
                break;
            }
            case 2:
                photo.x = photoArea.x + photoArea.w - photo.w;
                textArea.w -= gx + std::min(photoArea.w, photo.w);
                break;
            case 3:
            {
                photo.y = photoArea.y;
                const double taken = gy + std::min(photoArea.h, photo.h);
                textArea.y += taken;
                textArea.h -= taken;
                spareAbove = 0.0;
                break;
            }
            case 4:
                photo.y = photoArea.y + photoArea.h - photo.h;
                textArea.h -= gy + std::min(photoArea.h, photo.h);
                spareBelow = 0.0;
                break;
            default:
                break;
            }
        }

        // 5. The text area goes when it has no room or nothing to show.
        fText = fRoom && textArea.IsValid() && !text.isEmpty();
    };
    layOutAreas(BorderWidth(border, ux));

    // The text's font, its smallest legible scale, and the fitting of the text to
    // the text area (step 9), laid out again only when something changed.
    // Only a box with a text to show needs them, and one whose border gives way to
    // its text, whether it shows one or not: every box of a kind looks alike.
    QFont font;
    int pixels = 1;
    double minScale = 1.0;
    if (fText || (m_fBorderYieldsToText && b > 0.0))
        font = DrawnTextFont(uy, &pixels, &minScale);
    const CCmnFormBoxPropTextalign& align = EffectiveTextalign();
    // A text taller than its area is placed by its middle, its top or its end
    // (below), so a single line may grow into the padding on the side or sides it
    // passes over.
    const auto lineRoom = [&]() {
        switch (align.vertical)
        {
        case 0:
            return textArea.h + 2 * std::min(spareAbove, spareBelow);
        case 2:
            return textArea.h + spareAbove;
        default:
            return textArea.h + spareBelow;
        }
    };
    double oneLineHeight = 0.0;
    const auto fitText = [&]() {
        // The box shows only so much of a record's text, and the rich-text engine
        // takes far longer than the length of a very long text to lay it out and fit
        // it: it is given what the area can hold at the smallest size the text may be
        // drawn at. The box's own text stays whole.
        const QString shown =
            CmnHtmlBounded(text, CmnHtmlUnitsForArea(textArea.w, textArea.h, pixels * minScale));
        const QString html = align.horizontal == 0 ? CmnHtmlCenter(shown) : shown;
        // A placeholder keeps to its text area: drawn smaller where need be, it stays
        // clear of the box's edges and of its neighbours, and reads as the box's own.
        oneLineHeight = fPlaceholder ? textArea.h : lineRoom();
        bool fLayOut = html != m_shownHtml || QSizeF(textArea.w, textArea.h) != m_shownTextArea
                       || oneLineHeight != m_shownOneLineHeight || spareAbove != m_shownInkAbove
                       || spareBelow != m_shownInkBelow;
        if (m_pText->font() != font)
        {
            m_pText->setFont(font);
            fLayOut = true;
        }
        if (fLayOut)
        {
            // Fitting may have elided the text shown before: it starts from the whole text.
            CmnSetBoxTextHtml(*m_pText->document(), html);
            const int revision = m_pText->document()->revision();
            // The marks above and below a letter may reach into the padding, which
            // the box's clip still shows, but not over the border.
            const CCmnBoxTextInkRoom inkRoom{spareAbove, spareBelow};
            QRectF ink;
            m_pText->setScale(CmnFitBoxText(*m_pText->document(), QSizeF(textArea.w, textArea.h), minScale,
                                            oneLineHeight, &m_shownInk, inkRoom, &ink));
            m_pText->SetInk(ink);
            m_fShownCut = shown != text || m_pText->document()->revision() != revision;
            m_shownHtml = html;
            m_shownTextArea = QSizeF(textArea.w, textArea.h);
            m_shownOneLineHeight = oneLineHeight;
            m_shownInkAbove = spareAbove;
            m_shownInkBelow = spareBelow;
        }
    };

    // A border that gives way to the text is not drawn where the room it leaves is
    // lower than the letters of a line at the legible size: the tallest and the
    // deepest, so that every box of a kind decides alike, whatever its text, and
    // empty ones too.
    bool fBorderYielded = false;
    if (m_fBorderYieldsToText && b > 0.0 && fRoom && lineRoom() < LettersHeight(font) * minScale)
    {
        layOutAreas(0.0);
        fBorderYielded = true;
    }

    // 6. Corner radius.
    int radius = 0;
    if (fRoom && border.style != 0 && !fBorderYielded)
    {
        const double r = border.CornerRadius(frame.w, frame.h, ux).first;
        if (r > 0.0 && r < 1.0e6)
            radius = int(r);
    }

    // 7. Frame items.
    const QPointF origin = position;
    const QPointF frameOrigin = origin + QPointF(frame.x, frame.y);
    const bool fFrame = fRoom && frame.IsValid();
    if (fFrame)
    {
        const QRectF frameRect(0.0, 0.0, frame.w, frame.h);
        for (CCmnGraphicsRectItemEx* item : {m_pFill, m_pClip, m_pBorder, m_pHover})
        {
            item->setPos(frameOrigin);
            item->setRect(frameRect);
            item->SetCornerRadius(radius);
            item->setVisible(true);
        }
        const CCmnFormBoxPropFillstyle& fill = EffectiveFillstyle();
        const Qt::BrushStyle fillStyle = BrushStyleOf(fill.style);
        if (CCmnGraphicsRectItemEx::IsLinePattern(fillStyle))
        {
            // Hatching keeps one spacing on every device (the toolkit's patterns
            // are as many pixels apart on a printer as on the screen).
            m_pFill->setBrush(Qt::NoBrush);
            m_pFill->SetHatch(fillStyle, EffectiveFillcolor().color,
                              QSizeF(g_hatchSpacingInches * ux, g_hatchSpacingInches * uy),
                              g_hatchLineInches * uy);
        }
        else
        {
            m_pFill->SetHatch(Qt::NoBrush, QColor(), QSizeF(), 0.0);
            m_pFill->setBrush(QBrush(EffectiveFillcolor().color, fillStyle));
        }
        m_pFill->setOpacity(fill.opacity / 100.0);
        m_pClip->setBrush(Qt::NoBrush);
        if (border.style != 0 && b > 0.0)
            m_pBorder->setPen(QPen(QBrush(EffectiveBordercolor().color), b, PenStyleOf(border.style)));
        else
            m_pBorder->setPen(Qt::NoPen);
        if (!m_fLaidOutOnce)
        {
            m_pHover->SetHoverPen(QPen(QBrush(m_hoverOutlineColor), 0.05 * ux, Qt::SolidLine));
            m_pHover->setPen(Qt::NoPen);
            m_pHover->setBrush(Qt::NoBrush);
        }
    }
    else
    {
        for (CCmnGraphicsRectItemEx* item : {m_pFill, m_pClip, m_pBorder, m_pHover})
            item->setVisible(false);
    }

    // 8. Photo items.
    if (fFrame && fPhoto)
    {
        const QPointF areaOrigin = origin + QPointF(photoArea.x, photoArea.y);
        PlaceAt(m_pPhotoFrame, areaOrigin, frameOrigin);
        m_pPhotoFrame->setRect(0.0, 0.0, photoArea.w, photoArea.h);
        PlaceAt(m_pPhoto, origin + QPointF(photo.x, photo.y), areaOrigin);
        if (m_picture.pixmap.cacheKey() != m_shownPixmapKey)
        {
            m_pPhoto->setPixmap(m_picture.pixmap);
            m_shownPixmapKey = m_picture.pixmap.cacheKey();
        }
        m_pPhoto->SetSize(QSizeF(photo.w, photo.h));
        m_pPhotoFrame->setVisible(true);
        m_pPhoto->setVisible(true);
    }
    else
    {
        m_pPhotoFrame->setVisible(false);
        m_pPhoto->setVisible(false);
    }

    // 9. Text item.
    if (fFrame && fText)
    {
        fitText();
        if (m_pText->defaultTextColor() != textColor)
            m_pText->setDefaultTextColor(textColor);
        const double scale = m_pText->scale();
        const double th = m_pText->TextRect().height() * scale;
        double top = textArea.y;
        if (!m_shownInk.isEmpty())
        {
            // A line set solid is placed by its letters, and two lines that take the
            // room by their lines and marks, within the room they were fitted to: the
            // text area and the padding it may take.
            double roomTop = textArea.y;
            switch (align.vertical)
            {
            case 0:
                roomTop -= (oneLineHeight - textArea.h) / 2;
                break;
            case 2:
                roomTop += textArea.h - oneLineHeight;
                break;
            default:
                break;
            }
            top = roomTop + (oneLineHeight - m_shownInk.height() * scale) / 2 - m_shownInk.top() * scale;
        }
        else
        {
            switch (align.vertical)
            {
            case 0:
                top += (textArea.h - th) / 2;
                break;
            case 2:
                top += textArea.h - th;
                break;
            default:
                break;
            }
            // Marks that reach beyond the lines bring the text down or up no further
            // than keeps them inside the box; text whose ink lies within its lines
            // stays where its lines put it.
            const CCmnBoxTextInkRoom inkRoom{spareAbove, spareBelow};
            top = CmnPlaceBoxTextInk(top, m_pText->Ink(), scale, textArea.y, textArea.y + textArea.h, inkRoom);
        }
        PlaceAt(m_pText, origin + QPointF(textArea.x, top), frameOrigin);
        m_pText->setVisible(true);
    }
    else
    {
        m_pText->setVisible(false);
    }

    m_fLaidOutOnce = true;
}
