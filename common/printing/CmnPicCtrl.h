#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include "common/printing/CmnPicture.h"
#include "common/widgets/CmnCtrl.h"

class CCmnCheckBox;
class CCmnComboBox;
class CCmnDataExchange;
class CCmnLabel;
class CCmnPixmapWidget;
class CCmnPushButton;
class CCmnSlider;

// The input control of one photo: a preview of the adjusted photo, buttons to pick a
// photo file or remove the photo, and the six display settings (brightness,
// contrast, gamma, two flips, rotation) with a live preview. Its host places the
// control's grid layout and moves the value through Exchange.
//
// The preview is rendered from a copy of the photo scaled down to the preview's
// size, so that dragging a slider adjusts a few thousand pixels per step rather than
// the whole photo; the photo itself is rendered at full size only when the value is
// taken from the control.
class CCmnPicCtrl : public CCmnCtrl
{
    Q_OBJECT
public:
    // Whether newly selected photos are embedded in the data (their bytes) rather
    // than referenced by file name; set from the open document's settings.
    static bool EmbedPictures;

    // The host (a widget) parents the preview, the file dialog and the message boxes.
    // The preview size is in average character widths and text lines.
    CCmnPicCtrl(QObject* host, const QSize& previewSize);

    void SetWhatsThis(CCmnTabOrDialogOrPanelOrPageMixin* page, const QString& prefix) override;

    // Save: GetPicture; load: SetPicture. A picture is never refused.
    bool Exchange(CCmnDataExchange& context, CCmnPicture& value);
    // Renders the control's picture and copies it into value when one is given.
    void GetPicture(CCmnPicture* value);
    void SetPicture(const CCmnPicture& value);
    // A value without a photo was given and a photo was taken back: the host then
    // offers the cropping advice.
    bool IsPhotoAdded() const { return m_fWasEmpty && m_fHasPhoto; }
    // The placeholder format with the select caption for "%1".
    void UpdateCaption();

    const CCmnPicture& Picture() const { return m_picture; }
    CCmnPixmapWidget* Preview() const { return m_preview; }
    CCmnPushButton* SelectButton() const { return m_selectButton; }
    CCmnPushButton* RemoveButton() const { return m_removeButton; }
    CCmnSlider* BrightnessSlider() const { return m_brightnessSlider; }
    CCmnSlider* ContrastSlider() const { return m_contrastSlider; }
    CCmnSlider* GammaSlider() const { return m_gammaSlider; }
    CCmnCheckBox* FlipVerticalBox() const { return m_flipVertBox; }
    CCmnCheckBox* FlipHorizontalBox() const { return m_flipHorzBox; }
    CCmnComboBox* RotationCombo() const { return m_rotateCombo; }
    // How many times the preview was rendered (the settings widgets re-render it).
    int PreviewRenderCount() const { return m_nPreviewRenders; }

    QString m_selectCaption;
    QString m_removeCaption;
    QString m_placeholderFormat;
    QString m_dialogTitle;

public slots:
    void Slot_clicked_Select();
    void Slot_clicked_Remove();
    void Slot_valueChanged_Brightness(int value);
    void Slot_valueChanged_Contrast(int value);
    void Slot_valueChanged_Gamma(int value);
    void Slot_stateChanged_CheckBox_FlipVert(int state);
    void Slot_stateChanged_CheckBox_FlipHorz(int state);
    void Slot_currentIndexChanged_Rotate(int index);

protected:
    // Rebuilds the scaled copy when the preview grows beyond it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* HostWidget() const;
    // After a new source: decodes it once, unadjusted, and keeps a copy scaled to
    // the preview (or the error text).
    void PrepareSource();
    // The scaled copy with the current settings into the preview, with the caption.
    void RefreshPreview();
    void RefreshSettings();
    // Stores a changed setting and re-renders the preview; nothing when unchanged.
    void SettingChanged(qint32& member, int value);
    void SettingChanged(bool& member, bool value);
    // The size in device pixels the scaled copy must cover.
    QSize PreviewPixels() const;

    CCmnPixmapWidget* m_preview;
    CCmnPushButton* m_selectButton;
    CCmnPushButton* m_removeButton;
    CCmnLabel* m_brightnessLabel;
    CCmnSlider* m_brightnessSlider;
    CCmnLabel* m_contrastLabel;
    CCmnSlider* m_contrastSlider;
    CCmnLabel* m_gammaLabel;
    CCmnSlider* m_gammaSlider;
    CCmnCheckBox* m_flipVertBox;
    CCmnCheckBox* m_flipHorzBox;
    CCmnComboBox* m_rotateCombo;
    CCmnPicture m_picture;
    bool m_fWasEmpty = false;
    bool m_fHasPhoto = false;

    QImage m_previewSource; // the unadjusted photo scaled to the preview
    QString m_previewError;
    int m_nPreviewSide = 0; // the longest side the scaled copy was made for
    int m_nPreviewRenders = 0;
};
