#pragma once

#include <QColor>

#include "common/widgets/CmnItemButton.h"

// Colours offered by colour buttons: the shared lists and their names.
using CCmnNamedColor = TCmnNamedItem<QColor>;
using CCmnColorList = TCmnItemList<QColor>;

// The 17 named colours ("Aqua" #00FFFF ... "Yellow" #FFFF00), filled on the first
// call; default colour black, automatic columns, custom colours collected.
CCmnColorList* CmnNamedColorList();
// The 98 pale background colours (each named by its own hexadecimal text), then
// the named colours.
CCmnColorList* CmnPaleColorList();
// As CmnPaleColorList, then "Transparent" (black with alpha 0).
CCmnColorList* CmnPaleColorListWithTransparent();
// The name of the first entry equal to the colour, else "Custom %1" of its
// position among the custom colours, else the empty text.
QString CmnColorListName(const CCmnColorList* list, const QColor& colour);
// "Custom %1" with %1 = index + 1.
QString CmnCustomColorName(int index);

// One swatch of the colour popup.
class CCmnColorPopupItemSelector : public TCmnItemPopupItemSelector<QColor>
{
    Q_OBJECT
public:
    CCmnColorPopupItemSelector(QWidget* parent, CCmnColorList* list);

signals:
    void clicked();
    void selected();

protected:
    void EmitClicked() override { emit clicked(); }
    void EmitSelected() override { emit selected(); }
    void paintEvent(QPaintEvent* event) override;
};

// The popup grid of named swatches with an optional "Default" cell, the custom
// colours so far and a "More" cell that opens the colour dialog.
class CCmnColorPopup : public TCmnItemPopup<QColor>
{
    Q_OBJECT
public:
    CCmnColorPopup(CCmnColorList* list, const QString& defaultText, QWidget* parent);

signals:
    void selected(const QColor& colour);
    void hid();

public slots:
    // The toolkit's colour dialog (with alpha) on the popup's colour; an accepted
    // colour becomes the popup's colour and is reported.
    void Slot_CustomSelected();
    void Slot_ItemSelected();

protected:
    bool IsValidItem(const QColor& colour) const override { return colour.isValid(); }
    Selector* CreateItemSelector(CCmnColorList* list) override;
    QWidget* CreateCustomSelector() override;
    void EmitSelected() override { emit selected(Current()); }
    void EmitHid() override { emit hid(); }
};

// The colour picker of every dialog that edits a colour: a checkable push button
// whose icon is a swatch of the current colour and whose text is the colour's
// name. With flag 4 it offers a "Default" entry (named by the default text) that
// stands for no colour (an invalid QColor).
class CCmnColorButton : public TCmnItemButton<QColor>
{
    Q_OBJECT
public:
    CCmnColorButton(CCmnColorList* list, int flags = 0, const QString& defaultText = QString(),
                    QWidget* parent = nullptr);

    const QColor& Color() const { return Item(); }
    CCmnColorPopup* ColorPopup() const { return m_colorPopup; }

signals:
    void valueChanged(const QColor& colour);

public slots:
    void ButtonPressed(bool fToggled);
    void PopupClosed();
    void SetColor(const QColor& colour);

protected:
    void EmitValueChanged(const QColor& colour) override { emit valueChanged(colour); }
    bool IsValidItem(const QColor& colour) const override { return colour.isValid(); }
    QIcon MakeIcon(const QColor& colour) const override;

private:
    CCmnColorPopup* m_colorPopup;
};
