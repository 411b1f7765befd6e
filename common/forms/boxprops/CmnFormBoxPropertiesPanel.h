#pragma once

#include <QColor>
#include <QString>

#include "common/forms/boxprops/CmnFormBoxPropBorderstyle.h"
#include "common/forms/boxprops/CmnFormBoxPropFillstyle.h"
#include "common/forms/boxprops/CmnFormBoxPropMargins.h"
#include "common/forms/boxprops/CmnFormBoxPropPadding.h"
#include "common/forms/boxprops/CmnFormBoxPropPicpos.h"
#include "common/forms/boxprops/CmnFormBoxPropTextalign.h"
#include "common/printing/CmnPicture.h"
#include "common/widgets/CmnGridCell.h"
#include "common/widgets/CmnMetricLength.h"

class CCmnAutoOrManualCtrl;
class CCmnCheckBox;
class CCmnDataExchange;
class CCmnFormBoxPropBordercolorCtrl;
class CCmnFormBoxPropBorderstyleCtrl;
class CCmnFormBoxPropFillcolorCtrl;
class CCmnFormBoxPropFillstyleCtrl;
class CCmnFormBoxPropPicposCtrl;
class CCmnFormBoxPropRectmetricsCtrl;
class CCmnFormBoxPropSinglemetricCtrl;
class CCmnFormBoxPropTextalignCtrl;
class CCmnFormBoxPropTextcolorCtrl;
class CCmnFormBoxPropTextfaceCtrl;
class CCmnFormBoxPropTextscaleCtrl;
class CCmnFormBoxPropTextsizeCtrl;
class CCmnGridLayoutEx;
class CCmnPicCtrl;
class CCmnTabOrDialogOrPanelOrPageMixin;
class CCmnTextEdit;
class QWidget;

// The content of every box-properties dialog and of every page of the tabbed
// ones: one value per box property, a picture and a text, and on request an
// editor for each (an automatic-or-custom box-property editor, the picture
// control, a text box) placed in a grid of three columns. Its owner fills it
// through the add operations with the theme's values and the inherited
// (automatic) values, runs the host, and after acceptance reads per added
// property whether it stayed automatic and its value, and the picture and text.
//
// The panel is not a widget: its host (a dialog or tab page) keeps it, owns the
// editors it creates and installs its grid. It must be made ready after the last
// add operation and before the first load; the hosts do that.
class CCmnFormBoxPropertiesPanel
{
public:
    // The property slots, in the order of SetReady and DataExchange.
    enum EProp
    {
        Prop_Bordercolor,
        Prop_Borderstyle,
        Prop_Fillcolor,
        Prop_Fillstyle,
        Prop_Margins,
        Prop_Padding,
        Prop_Picpos,
        Prop_Textalign,
        Prop_Textcolor,
        Prop_Textface,
        Prop_Textsize,
        Prop_Textscale,
        Prop_Singlemetric,
        Prop_Count
    };

    CCmnFormBoxPropertiesPanel(QWidget* host, CCmnTabOrDialogOrPanelOrPageMixin* page);
    ~CCmnFormBoxPropertiesPanel();
    CCmnFormBoxPropertiesPanel(const CCmnFormBoxPropertiesPanel&) = delete;
    CCmnFormBoxPropertiesPanel& operator=(const CCmnFormBoxPropertiesPanel&) = delete;

    // Each copies the value into its slot, creates the slot's editor titled with
    // the label (the slot's own label when empty), puts it into the grid at the
    // cell and starts it automatic or custom. Each property at most once.
    void AddBordercolorCtrl(bool fAutomatic, const QColor& value, const QColor& automaticValue,
                            const QString& label = QString(), const CCmnGridCell& cell = CCmnGridCell());
    void AddBorderstyleCtrl(bool fAutomatic, const CCmnFormBoxPropBorderstyle& value,
                            const CCmnFormBoxPropBorderstyle& automaticValue, const QString& label = QString(),
                            const CCmnGridCell& cell = CCmnGridCell());
    void AddFillcolorCtrl(bool fAutomatic, const QColor& value, const QColor& automaticValue,
                          const QString& label = QString(), const CCmnGridCell& cell = CCmnGridCell());
    void AddFillstyleCtrl(bool fAutomatic, const CCmnFormBoxPropFillstyle& value,
                          const CCmnFormBoxPropFillstyle& automaticValue, const QString& label = QString(),
                          const CCmnGridCell& cell = CCmnGridCell());
    void AddMarginsCtrl(bool fAutomatic, const CCmnFormBoxPropMargins& value,
                        const CCmnFormBoxPropMargins& automaticValue, const QString& label = QString(),
                        const CCmnGridCell& cell = CCmnGridCell());
    void AddPaddingCtrl(bool fAutomatic, const CCmnFormBoxPropPadding& value,
                        const CCmnFormBoxPropPadding& automaticValue, const QString& label = QString(),
                        const CCmnGridCell& cell = CCmnGridCell());
    void AddPicposCtrl(bool fAutomatic, const CCmnFormBoxPropPicpos& value, const CCmnFormBoxPropPicpos& automaticValue,
                       const QString& label = QString(), const CCmnGridCell& cell = CCmnGridCell());
    void AddTextalignCtrl(bool fAutomatic, const CCmnFormBoxPropTextalign& value,
                          const CCmnFormBoxPropTextalign& automaticValue, const QString& label = QString(),
                          const CCmnGridCell& cell = CCmnGridCell());
    void AddTextcolorCtrl(bool fAutomatic, const QColor& value, const QColor& automaticValue,
                          const QString& label = QString(), const CCmnGridCell& cell = CCmnGridCell());
    void AddTextfaceCtrl(bool fAutomatic, const QString& value, const QString& automaticValue,
                         const QString& label = QString(), const CCmnGridCell& cell = CCmnGridCell());
    void AddTextsizeCtrl(bool fAutomatic, const QString& value, const QString& automaticValue,
                         const QString& label = QString(), const CCmnGridCell& cell = CCmnGridCell());
    void AddTextscaleCtrl(bool fAutomatic, double value, double automaticValue, const QString& label = QString(),
                          const CCmnGridCell& cell = CCmnGridCell());
    // The caller names it ("Box Gap", ...): it has no label of its own.
    void AddSinglemetricCtrl(bool fAutomatic, const CCmnMetricLength& value, const CCmnMetricLength& automaticValue,
                             const QString& label = QString(), const CCmnGridCell& cell = CCmnGridCell());

    // The picture control in a group box titled with the title.
    void AddPictureCtrl(const QString& title, const CCmnGridCell& cell = CCmnGridCell());
    // A plain-text box (at least the given number of lines high when above 0) with
    // an "HTML" check box under it when asked; in a group box when titled.
    void AddTextCtrl(const QString& title, int minimumLines, bool fHtmlCheckBox,
                     const CCmnGridCell& cell = CCmnGridCell());

    // True when the picture control showed no picture at the last load and held
    // one at the last save: the user has just chosen a picture.
    bool PictureJustSet() const;
    // Makes every editor ready (from then on a switch between automatic and
    // custom keeps the custom value).
    void SetReady();
    // The picture, the text and its HTML flag, then every editor in slot order;
    // false at the first one that refuses its value.
    bool DataExchange(CCmnDataExchange& context);

    // True when a row of the grid takes spare height (a text or picture editor):
    // the host then lets the grid grow, else it keeps the editors at their size.
    bool HasGrowingRow() const;

    // The slot's editor, null until it is added.
    CCmnAutoOrManualCtrl* Ctrl(EProp prop) const;
    // True when the slot's editor exists and is automatic: the property stays unset.
    bool IsAutomatic(EProp prop) const;
    // The default title of a slot's editor ("Border Color" or "Border Colour" by
    // the user's spelling, ...).
    static QString DefaultLabel(EProp prop);

    CCmnFormBoxPropBordercolorCtrl* BordercolorCtrl() const { return m_bordercolorCtrl; }
    CCmnFormBoxPropBorderstyleCtrl* BorderstyleCtrl() const { return m_borderstyleCtrl; }
    CCmnFormBoxPropFillcolorCtrl* FillcolorCtrl() const { return m_fillcolorCtrl; }
    CCmnFormBoxPropFillstyleCtrl* FillstyleCtrl() const { return m_fillstyleCtrl; }
    CCmnFormBoxPropRectmetricsCtrl* MarginsCtrl() const { return m_marginsCtrl; }
    CCmnFormBoxPropRectmetricsCtrl* PaddingCtrl() const { return m_paddingCtrl; }
    CCmnFormBoxPropPicposCtrl* PicposCtrl() const { return m_picposCtrl; }
    CCmnFormBoxPropTextalignCtrl* TextalignCtrl() const { return m_textalignCtrl; }
    CCmnFormBoxPropTextcolorCtrl* TextcolorCtrl() const { return m_textcolorCtrl; }
    CCmnFormBoxPropTextfaceCtrl* TextfaceCtrl() const { return m_textfaceCtrl; }
    CCmnFormBoxPropTextsizeCtrl* TextsizeCtrl() const { return m_textsizeCtrl; }
    CCmnFormBoxPropTextscaleCtrl* TextscaleCtrl() const { return m_textscaleCtrl; }
    CCmnFormBoxPropSinglemetricCtrl* SinglemetricCtrl() const { return m_singlemetricCtrl; }
    CCmnPicCtrl* PicCtrl() const { return m_picCtrl; }
    CCmnTextEdit* TextEdit() const { return m_textEdit; }
    CCmnCheckBox* HtmlCheckBox() const { return m_htmlCheckBox; }
    CCmnGridLayoutEx* GridLayout() const { return m_grid; }
    QWidget* Host() const { return m_host; }

    // The values, one per slot, then the picture and the text. The owner may set
    // the picture and the text before the host runs and reads everything after
    // acceptance.
    QColor m_bordercolor = Qt::black;
    CCmnFormBoxPropBorderstyle m_borderstyle;
    QColor m_fillcolor = Qt::transparent;
    CCmnFormBoxPropFillstyle m_fillstyle;
    CCmnFormBoxPropMargins m_margins;
    CCmnFormBoxPropPadding m_padding;
    CCmnFormBoxPropPicpos m_picpos;
    CCmnFormBoxPropTextalign m_textalign;
    QColor m_textcolor = Qt::black;
    QString m_textface;
    QString m_textsize;
    double m_textscale = 0.0;
    CCmnMetricLength m_singlemetric;
    CCmnPicture m_picture;
    QString m_text;
    bool m_fHtml = false;

private:
    // Puts an editor's contents into the grid, gives it help and its starting mode.
    template <typename Contents>
    void Place(CCmnAutoOrManualCtrl* ctrl, const Contents& contents, bool fAutomatic, const CCmnGridCell& cell);
    // The cell with a negative row or column replaced by the grid's next free cell.
    CCmnGridCell Resolve(const CCmnGridCell& cell);
    void ApplyStretches(const CCmnGridCell& cell);
    static QString Label(const QString& given, EProp prop);

    QWidget* m_host;
    CCmnTabOrDialogOrPanelOrPageMixin* m_page;
    const int m_nCtrlFlags = 6;
    CCmnGridLayoutEx* m_grid;

    CCmnFormBoxPropBordercolorCtrl* m_bordercolorCtrl = nullptr;
    CCmnFormBoxPropBorderstyleCtrl* m_borderstyleCtrl = nullptr;
    CCmnFormBoxPropFillcolorCtrl* m_fillcolorCtrl = nullptr;
    CCmnFormBoxPropFillstyleCtrl* m_fillstyleCtrl = nullptr;
    CCmnFormBoxPropRectmetricsCtrl* m_marginsCtrl = nullptr;
    CCmnFormBoxPropRectmetricsCtrl* m_paddingCtrl = nullptr;
    CCmnFormBoxPropPicposCtrl* m_picposCtrl = nullptr;
    CCmnFormBoxPropTextalignCtrl* m_textalignCtrl = nullptr;
    CCmnFormBoxPropTextcolorCtrl* m_textcolorCtrl = nullptr;
    CCmnFormBoxPropTextfaceCtrl* m_textfaceCtrl = nullptr;
    CCmnFormBoxPropTextsizeCtrl* m_textsizeCtrl = nullptr;
    CCmnFormBoxPropTextscaleCtrl* m_textscaleCtrl = nullptr;
    CCmnFormBoxPropSinglemetricCtrl* m_singlemetricCtrl = nullptr;

    bool m_fHasPictureCtrl = false;
    CCmnPicCtrl* m_picCtrl = nullptr;
    bool m_fHasTextCtrl = false;
    CCmnTextEdit* m_textEdit = nullptr;
    CCmnCheckBox* m_htmlCheckBox = nullptr;
};
