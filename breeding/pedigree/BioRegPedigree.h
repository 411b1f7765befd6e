#pragma once

#include "breeding/pedigree/BioRegPedigreeTitleBoxGrab.h"
#include "breeding/pedigree/BioRegThemedFormIndividualPicBoxGrab.h"
#include "breeding/pedigree/BioRegThemedFormWithAncestryPanels.h"

class CBioRegPedigreeSettings;
class CBioRegPedigreeStickyState;

// The pedigree chart of one animal, the subject: in the header row the "Logo" and
// "Right Logo" ornaments around the title, details and photo boxes (each when the
// settings ask for it), in the content box the ancestry panel of one to six
// generations, in the footer row the "Signature" ornament.
//
// Life: the interface validates the subject, constructs, BuildBoxes,
// SetTitlePlaceholder, SetDesignMode, ApplyTheme(""), ApplyBoxData, RefreshBoxData(0),
// UpdateLayout. A new subject only needs RefreshBoxData and UpdateLayout.
class CBioRegPedigree : public CBioRegThemedFormWithAncestryPanels
{
    Q_OBJECT

public:
    enum EStickyStateChangeHint
    {
        StickyStateChangeHint_RecNoChange = 1,
    };

    CBioRegPedigree(const QPointF& origin, const QSizeF& size, const QSizeF& unitsPerInch,
                    const QSharedPointer<CBioReg>& reg, const QSharedPointer<CBioRegPedigreeSettings>& settings,
                    const QSharedPointer<CBioRegPedigreeStickyState>& stickyState, QWidget* pageWidget);
    ~CBioRegPedigree() override;

    void BuildBoxes(const CCmnTheme& theme, const CCmnTheme& defaults, const CCmnThemedFormAutoParams* pAutoParams,
                    QGraphicsItem* graphicsParent);
    void SetTitlePlaceholder(const QString& text);
    void RefreshPhotoBox();
    // The subject, 0 when there is none (or it is no longer in the register).
    int Subject() const;

    bool ApplyTheme(const QString& eltName, const CCmnTheme& theme, const CCmnTheme& defaults,
                    const CCmnThemedFormAutoParams* pAutoParams, const QVariant& detail) override;
    void ApplyBoxData() override;
    void RefreshBoxData(int changeHint) override;
    void OnRegRecordNotification(int recNo, int kind) override;
    bool FindAncestorCell(const CCmnFormBoxEvent& event, int* pChildRecNo, int* pRelation, int* pGeneration,
                          int* pPathCode, int* pPanelKey) override;

    int TitleBoxId() const { return m_titleBoxId; }
    int DetailsBoxId() const { return m_detailsBoxId; }
    int PhotoBoxId() const { return m_photoBoxId; }
    QSharedPointer<CBioRegAncestryPanel> Panel() const { return PanelOfKey(ContentBoxId()); }

private:
    void RefreshHeaderBoxes();

    QSharedPointer<CBioRegPedigreeSettings> m_settings;
    QSharedPointer<CBioRegPedigreeStickyState> m_stickyState;
    int m_titleBoxId = 0;
    int m_detailsBoxId = 0;
    int m_photoBoxId = 0;
    CBioRegPedigreeTitleBoxGrab m_titleGrab{33, false};
    CBioRegPedigreeDetailsBoxGrab m_detailsGrab{60, false};
    CBioRegThemedFormIndividualPicBoxGrab m_photoGrab{34, true};
};
