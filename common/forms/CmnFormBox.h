#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSharedPointer>
#include <QSizeF>
#include <QString>
#include <QWeakPointer>

#include "common/forms/CmnBoxTextFit.h"
#include "common/forms/boxprops/CmnFormBoxPropBordercolor.h"
#include "common/forms/boxprops/CmnFormBoxPropBorderstyle.h"
#include "common/forms/boxprops/CmnFormBoxPropFillcolor.h"
#include "common/forms/boxprops/CmnFormBoxPropFillstyle.h"
#include "common/forms/boxprops/CmnFormBoxPropMargins.h"
#include "common/forms/boxprops/CmnFormBoxPropPadding.h"
#include "common/forms/boxprops/CmnFormBoxPropPicpos.h"
#include "common/forms/boxprops/CmnFormBoxPropTextalign.h"
#include "common/forms/boxprops/CmnFormBoxPropTextcolor.h"
#include "common/forms/boxprops/CmnFormBoxPropTextface.h"
#include "common/forms/boxprops/CmnFormBoxPropTextscale.h"
#include "common/forms/boxprops/CmnFormBoxPropTextsize.h"
#include "common/forms/themes/CmnFormBoxPropSplit.h"
#include "common/printing/CmnPicture.h"


// The smallest size, in points, to which a box's text is shrunk to fit: below it a
// text is cut short rather than drawn too small to read.
inline constexpr double CmnMinimumLegiblePoints = 5.0;
class QGraphicsItem;
class CCmnForm;
class CCmnGraphicsRectItemEx;
class CCmnGraphicsSizedPixmapItem;
class CCmnGraphicsTextItem;

// One property of a box: not set (the type's defaults apply), inherited (the parent
// box's property applies, followed up the tree) or set (the held value applies).
template <class T>
struct TCmnFormBoxPropSlot
{
    enum EState
    {
        NotSet = 0,
        Inherited = 1,
        Set = 2,
    };
    int state = NotSet;
    QSharedPointer<T> value;
};

// A rectangle of a form (CCmnForm). A box has box properties, an HTML text, a picture
// and a placeholder for when it shows nothing, and child boxes among which its split
// divides its inner area. It draws itself with seven graphics items that it creates
// once, hidden, under its graphics parent and updates in place on every layout; the
// items belong to the scene, not to the box.
//
// Coordinates are those of the graphics parent (the paper of the scene), in scene
// units.
class CCmnFormBox
{
public:
    enum EProperty
    {
        Prop_Margins,
        Prop_Bordercolor,
        Prop_Borderstyle,
        Prop_Fillcolor,
        Prop_Fillstyle,
        Prop_Padding,
        Prop_Textface,
        Prop_Textsize,
        Prop_Textscale,
        Prop_Textcolor,
        Prop_Textalign,
        Prop_Picpos,
        Prop_Split,
    };
    enum EHoverMode
    {
        Hover_Never = 0,
        Hover_WhenShowing = 1, // only while the box shows a text, picture or placeholder
        Hover_Always = 2,
    };

    // Made by CCmnForm::NewRootBox and CCmnForm::NewChildBox. A null graphics parent
    // makes the box keep its items under an invisible item of its own.
    CCmnFormBox(CCmnForm* form, int id, QGraphicsItem* graphicsParent, double z);
    ~CCmnFormBox();
    CCmnFormBox(const CCmnFormBox&) = delete;
    CCmnFormBox& operator=(const CCmnFormBox&) = delete;

    // ---- Properties: each setter stores a copy, sets the property and marks the
    // box changed. Margins have no setter; boxes use their defaults.
    void SetPadding(const CCmnFormBoxPropPadding& value);
    void SetBordercolor(const CCmnFormBoxPropBordercolor& value);
    void SetBorderstyle(const CCmnFormBoxPropBorderstyle& value);
    void SetFillcolor(const CCmnFormBoxPropFillcolor& value);
    void SetFillstyle(const CCmnFormBoxPropFillstyle& value);
    void SetTextface(const CCmnFormBoxPropTextface& value);
    void SetTextsize(const CCmnFormBoxPropTextsize& value);
    void SetTextcolor(const CCmnFormBoxPropTextcolor& value);
    void SetTextalign(const CCmnFormBoxPropTextalign& value);
    void SetPicpos(const CCmnFormBoxPropPicpos& value);
    void SetTextscale(const CCmnFormBoxPropTextscale& value);
    void SetSplit(const CCmnFormBoxPropSplit& value);
    // Makes the property follow the parent box's; marks the box changed.
    void InheritProperty(EProperty property);
    int PropertyState(EProperty property) const;

    // The values that apply.
    const CCmnFormBoxPropMargins& EffectiveMargins() const;
    const CCmnFormBoxPropBordercolor& EffectiveBordercolor() const;
    const CCmnFormBoxPropBorderstyle& EffectiveBorderstyle() const;
    const CCmnFormBoxPropFillcolor& EffectiveFillcolor() const;
    const CCmnFormBoxPropFillstyle& EffectiveFillstyle() const;
    const CCmnFormBoxPropPadding& EffectivePadding() const;
    const CCmnFormBoxPropTextface& EffectiveTextface() const;
    const CCmnFormBoxPropTextsize& EffectiveTextsize() const;
    const CCmnFormBoxPropTextscale& EffectiveTextscale() const;
    const CCmnFormBoxPropTextcolor& EffectiveTextcolor() const;
    const CCmnFormBoxPropTextalign& EffectiveTextalign() const;
    const CCmnFormBoxPropPicpos& EffectivePicpos() const;
    const CCmnFormBoxPropSplit& EffectiveSplit() const;
    // The set split that applies (this box's or an ancestor's through inheritance),
    // for changing it in place; null when the defaults apply.
    CCmnFormBoxPropSplit* SetSplitForEdit();

    // ---- Content: each marks the box changed only when the value differs.
    void SetText(const QString& html);
    const QString& Text() const { return m_text; }
    void SetPicture(const CCmnPicture& picture);
    const CCmnPicture& Picture() const { return m_picture; }
    // True when the picture renders to a pixmap (rendering it on first use).
    bool HasPixmap();
    void SetShowPlaceholder(bool fShow);
    bool ShowPlaceholder() const { return m_fShowPlaceholder; }
    void SetPlaceholderText(const QString& html);
    const QString& PlaceholderText() const { return m_placeholderText; }
    const QColor& PlaceholderColor() const { return m_placeholderColor; }

    // ---- Behaviour.
    void SetClickable(bool fOn) { m_fClickable = fOn; }
    bool Clickable() const { return m_fClickable; }
    void SetContextMenu(bool fOn) { m_fContextMenu = fOn; }
    bool ContextMenu() const { return m_fContextMenu; }
    void SetHoverHighlightMode(int mode) { m_hoverMode = mode; }
    // A box whose border gives way to its text draws no border where a line of its
    // text, with the border, would be drawn smaller than legible (the theme's
    // own border, which the user did not choose, for instance).
    void SetBorderYieldsToText(bool fOn);
    bool BorderYieldsToText() const { return m_fBorderYieldsToText; }
    // A box whose children are stacked one above the other and whose gap gives way
    // to their text narrows the gap between them, down to none, where a child would
    // be lower than one line of its text at the legible size with its margins and
    // border.
    void SetGapYieldsToText(bool fOn);
    bool GapYieldsToText() const { return m_fGapYieldsToText; }
    // The height of one line (or of that many lines) of the box's text at the
    // legible size, with the box's margins and border above and below it.
    double LegibleLineBoxHeight(double uy, int lines = 1) const;
    // The height of the two lines the box's text takes at the legible size in a text
    // area of that width (a name too wide for one line), with the box's margins and
    // border above and below them; 0 where the text takes one line or none.
    double LegibleTwoLinesBoxHeight(double uy, double textWidth) const;
    int HoverHighlightMode() const { return m_hoverMode; }
    const QColor& HoverOutlineColor() const { return m_hoverOutlineColor; }

    // ---- Tree and layout state.
    int Id() const { return m_id; }
    CCmnForm* Form() const { return m_pForm; }
    QSharedPointer<CCmnFormBox> Parent() const { return m_parent.toStrongRef(); }
    bool IsRoot() const { return m_fRoot; }
    double Z() const { return m_z; }
    QGraphicsItem* GraphicsParent() const { return m_pGraphicsParent; }
    struct SChild
    {
        QSharedPointer<CCmnFormBox> box;
        int order = 0;
    };
    const QList<SChild>& Children() const { return m_children; }
    bool IsChanged() const { return m_fChanged; }
    void MarkChanged() { m_fChanged = true; }
    bool LaidOutOnce() const { return m_fLaidOutOnce; }
    // The rectangle from the last layout; the size is (-1, -1) before the first.
    QRectF Rect() const { return QRectF(m_x, m_y, m_w, m_h); }
    double RootFractionWidth() const { return m_fw; }
    double RootFractionHeight() const { return m_fh; }

    // The insets of the inner rectangle: margin + padding + border thickness (when
    // there is a border), converted with the units per inch of each direction.
    double LeftInset(double ux) const;
    double RightInset(double ux) const;
    double TopInset(double uy) const;
    double BottomInset(double uy) const;

    // The box's items, created hidden at construction.
    CCmnGraphicsRectItemEx* FillItem() const { return m_pFill; }
    CCmnGraphicsRectItemEx* ClipItem() const { return m_pClip; }
    CCmnGraphicsRectItemEx* PhotoFrameItem() const { return m_pPhotoFrame; }
    CCmnGraphicsSizedPixmapItem* PhotoItem() const { return m_pPhoto; }
    CCmnGraphicsTextItem* TextItem() const { return m_pText; }
    CCmnGraphicsRectItemEx* BorderItem() const { return m_pBorder; }
    CCmnGraphicsRectItemEx* HoverItem() const { return m_pHover; }

    // Renders the box into its rectangle: geometry, pens, brushes, fonts, text and
    // picture of the items. Placeholders show only when showPlaceholders is set.
    void UpdateItems(const QPointF& position, const QSizeF& size, const QSizeF& unitsPerInch,
                     bool fShowPlaceholders);
    // The pixel size of the box's text font at the form's vertical units per inch.
    int TextPixelSize() const;
    // The size in points at which the last layout drew the box's text font, after
    // fitting the text to the box; 0 while the box shows no text.
    double DrawnTextPoints() const;
    // Why the last layout drew the box's text smaller than its font's size: a word
    // too wide for the box (given in *pWord when asked) or too little height.
    ECmnBoxTextShrink DrawnTextShrinkCause(QString* pWord = nullptr) const;
    // Whether the last layout cut the box's text short, with an ellipsis, for want
    // of room.
    bool DrawnTextCut() const;
    // Every stretch of the box's text that the last layout drew in letters smaller
    // than the given size, with the size of its smallest letters, in points (as
    // CmnSmallTexts finds them: a line at most each); none while the box shows no text.
    QVector<CCmnSmallText> DrawnTextsSmallerThan(double points) const;

private:
    friend class CCmnForm;

    template <class T>
    void SetProp(TCmnFormBoxPropSlot<T> CCmnFormBox::*slot, const T& value);
    template <class T>
    const T& Effective(TCmnFormBoxPropSlot<T> CCmnFormBox::*slot) const;
    QFont TextFont(double* pPointSize) const;
    // The text's font at the whole pixels it is drawn at, and the smallest scale it
    // may be drawn at, for the vertical units per inch.
    QFont DrawnTextFont(double uy, int* pPixels, double* pMinScale) const;
    QFont DrawnTextFont(QFont font, double pointSize, double uy, int* pPixels, double* pMinScale) const;
    // The box's text font read once for the measures of its lines at the legible
    // size: the children of a box mostly share one, and a chart measures them again
    // on every change of the animal shown.
    struct SLegibleFont
    {
        // What it was read from.
        bool fRead = false;
        QString face;
        QString size;
        double scale = 0.0;
        double uy = 0.0;
        // The height of one line at the legible size, without the box's frame.
        double lineHeight = 0.0;
        // As DrawnTextFont gives them.
        QFont drawn;
        int pixels = 1;
        double minScale = 1.0;
    };
    // Reads the box's text font into *pFont, unless it holds that font already.
    void ReadLegibleFont(double uy, SLegibleFont* pFont) const;
    // LegibleTwoLinesBoxHeight with the box's font read.
    double LegibleTwoLinesBoxHeight(double uy, double textWidth, const SLegibleFont& font) const;
    // The box's margins and border above and below its inner area.
    double VerticalFrame(double uy) const;
    // The height from the top of the font's tallest letters to the foot of its
    // deepest: the room a line set solid needs.
    double LettersHeight(const QFont& font);
    double VerticalUnitsPerInch() const;

    TCmnFormBoxPropSlot<CCmnFormBoxPropMargins> m_margins;
    TCmnFormBoxPropSlot<CCmnFormBoxPropBordercolor> m_bordercolor;
    TCmnFormBoxPropSlot<CCmnFormBoxPropBorderstyle> m_borderstyle;
    TCmnFormBoxPropSlot<CCmnFormBoxPropFillcolor> m_fillcolor;
    TCmnFormBoxPropSlot<CCmnFormBoxPropFillstyle> m_fillstyle;
    TCmnFormBoxPropSlot<CCmnFormBoxPropPadding> m_padding;
    TCmnFormBoxPropSlot<CCmnFormBoxPropTextface> m_textface;
    TCmnFormBoxPropSlot<CCmnFormBoxPropTextsize> m_textsize;
    TCmnFormBoxPropSlot<CCmnFormBoxPropTextscale> m_textscale;
    TCmnFormBoxPropSlot<CCmnFormBoxPropTextcolor> m_textcolor;
    TCmnFormBoxPropSlot<CCmnFormBoxPropTextalign> m_textalign;
    TCmnFormBoxPropSlot<CCmnFormBoxPropPicpos> m_picpos;
    TCmnFormBoxPropSlot<CCmnFormBoxPropSplit> m_split;

    CCmnForm* m_pForm = nullptr;
    bool m_fLaidOutOnce = false;
    bool m_fClickable = false;
    bool m_fContextMenu = false;
    int m_hoverMode = Hover_Always;
    QColor m_hoverOutlineColor;
    int m_id = 0;
    bool m_fChanged = true;
    bool m_fRoot = true;
    QWeakPointer<CCmnFormBox> m_parent;
    double m_z = 0.0;
    QGraphicsItem* m_pGraphicsParent = nullptr;
    // Holds the items when the box was given no graphics parent; owned.
    QGraphicsItem* m_pOwnRoot = nullptr;
    double m_fw = 1.0;
    double m_fh = 1.0;

    CCmnGraphicsRectItemEx* m_pFill = nullptr;
    CCmnGraphicsRectItemEx* m_pClip = nullptr;
    CCmnGraphicsRectItemEx* m_pPhotoFrame = nullptr;
    CCmnGraphicsSizedPixmapItem* m_pPhoto = nullptr;
    CCmnGraphicsTextItem* m_pText = nullptr;
    CCmnGraphicsRectItemEx* m_pBorder = nullptr;
    CCmnGraphicsRectItemEx* m_pHover = nullptr;

    QList<SChild> m_children;
    double m_x = 0.0;
    double m_y = 0.0;
    double m_w = -1.0;
    double m_h = -1.0;
    QString m_text;
    CCmnPicture m_picture;
    bool m_fShowPlaceholder = true;
    QString m_placeholderText;
    QColor m_placeholderColor;

    // What the text item was last given, so that an unchanged text is not laid out
    // again by the rich-text engine.
    QString m_shownHtml;
    QSizeF m_shownTextArea;
    double m_shownOneLineHeight = 0.0;
    double m_shownInkAbove = 0.0;
    double m_shownInkBelow = 0.0;
    // Where the letters of a line set solid, or two lines that take the room around
    // the text area with their marks, lie in the text's document; null when the text
    // is placed by its document's lines.
    QRectF m_shownInk;
    bool m_fBorderYieldsToText = false;
    QFont m_lettersFont;
    double m_lettersHeight = 0.0;
    bool m_fGapYieldsToText = false;
    // Whether the last layout's gap between the children depended on their text, and
    // that gap.
    bool m_fGapFollowsText = false;
    double m_splitGap = 0.0;
    // Whether the text shown was cut short.
    bool m_fShownCut = false;
    // The last measure of the two lines of the text at the legible size, by what it
    // was measured of.
    mutable QString m_twoLinesText;
    mutable QFont m_twoLinesFont;
    mutable double m_twoLinesWidth = -1.0;
    mutable double m_twoLinesMinScale = 0.0;
    mutable double m_twoLinesHeight = 0.0;
    qint64 m_shownPixmapKey = 0;
};
