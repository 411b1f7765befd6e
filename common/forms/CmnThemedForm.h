#pragma once

#include <QSharedPointer>
#include <QVariant>

#include "common/forms/CmnForm.h"
#include "common/forms/CmnThemedFormBoxNames.h"
#include "common/forms/CmnThemedFormFooterOrnamentBoxGrab.h"
#include "common/forms/CmnThemedFormHeaderOrnamentBoxGrab.h"
#include "common/forms/CmnThemedFormRootBoxGrab.h"

class QWidget;
class CCmnTheme;
class CCmnThemedFormAutoParams;
class CCmnThemedFormSettings;
class CCmnThemedFormStickyState;

// A form whose standard boxes are drawn from a theme and arranged by the form
// settings: a root box covering the form rectangle (the background), an optional
// header row with up to two ornaments, a content box in which a subclass builds its
// own boxes, and an optional footer row with up to two ornaments. Each themed standard
// box has a grab that takes its look and content from the theme.
//
// Life of a form: construct, fill the box names (subclass), BuildBoxes and the
// subclass's boxes, SetDesignMode, ApplyTheme with an empty name, ApplyBoxData,
// RefreshBoxData(0), UpdateLayout.
class CCmnThemedForm : public CCmnForm
{
    Q_OBJECT

public:
    CCmnThemedForm(const QPointF& origin, const QSizeF& size, const QSizeF& unitsPerInch,
                   const QSharedPointer<CCmnThemedFormSettings>& settings,
                   const QSharedPointer<CCmnThemedFormStickyState>& stickyState, QWidget* pageWidget);
    ~CCmnThemedForm() override;

    // Builds the standard boxes under the graphics parent (the scene's paper).
    void BuildBoxes(const CCmnTheme& theme, const CCmnTheme& defaults, QGraphicsItem* graphicsParent);

    // Re-applies the named element (all elements when empty or "CMN-DEFAULT") to the
    // standard boxes. Returns true when the form must be rebuilt instead; the base
    // never asks for that. The detail is for subclasses.
    virtual bool ApplyTheme(const QString& eltName, const CCmnTheme& theme, const CCmnTheme& defaults,
                            const CCmnThemedFormAutoParams* pAutoParams, const QVariant& detail);
    // Every standard box's grab gives its box its picture and HTML.
    virtual void ApplyBoxData();
    // With hint 0 (a build) as ApplyBoxData; the standard boxes show theme data only,
    // so other hints change nothing here.
    virtual void RefreshBoxData(int changeHint);
    // Copies the box's split into the settings after a divider drag: the root's,
    // header row's or footer row's; other boxes are ignored here.
    virtual void StoreBoxSplit(int boxId);

    // The next free box id; subclasses take their boxes' ids from it.
    int AllocBoxId() { return m_nextBoxId++; }

    const CCmnThemedFormBoxNames& BoxNames() const { return m_boxNames; }
    void SetBoxNames(const CCmnThemedFormBoxNames& names) { m_boxNames = names; }
    const QSharedPointer<CCmnThemedFormSettings>& Settings() const { return m_settings; }
    const QSharedPointer<CCmnThemedFormStickyState>& StickyState() const { return m_stickyState; }
    QWidget* PageWidget() const { return m_pPageWidget; }

    int RootBoxId() const { return m_rootBoxId; }
    int HeaderBoxId() const { return m_headerBoxId; }
    int ContentBoxId() const { return m_contentBoxId; }
    int FooterBoxId() const { return m_footerBoxId; }
    int LeftHeaderOrnamentBoxId() const { return m_leftHeaderOrnamentBoxId; }
    int RightHeaderOrnamentBoxId() const { return m_rightHeaderOrnamentBoxId; }
    int LeftFooterOrnamentBoxId() const { return m_leftFooterOrnamentBoxId; }
    int RightFooterOrnamentBoxId() const { return m_rightFooterOrnamentBoxId; }

protected:
    CCmnThemedFormBoxNames m_boxNames;

private:
    QSharedPointer<CCmnFormBox> BuildOrnament(const CCmnThemedFormBoxName& name, bool fShown, int order,
                                              const char* boxName, const QSharedPointer<CCmnFormBox>& row);

    QSharedPointer<CCmnThemedFormSettings> m_settings;
    QSharedPointer<CCmnThemedFormStickyState> m_stickyState;
    QWidget* m_pPageWidget = nullptr;
    int m_nextBoxId = 1;
    int m_rootBoxId = 0;
    CCmnThemedFormRootBoxGrab m_rootGrab;
    int m_headerBoxId = 0;
    int m_contentBoxId = 0;
    int m_footerBoxId = 0;
    int m_leftHeaderOrnamentBoxId = 0;
    CCmnThemedFormHeaderOrnamentBoxGrab m_leftHeaderOrnamentGrab;
    int m_rightHeaderOrnamentBoxId = 0;
    CCmnThemedFormHeaderOrnamentBoxGrab m_rightHeaderOrnamentGrab;
    int m_leftFooterOrnamentBoxId = 0;
    CCmnThemedFormFooterOrnamentBoxGrab m_leftFooterOrnamentGrab;
    int m_rightFooterOrnamentBoxId = 0;
    CCmnThemedFormFooterOrnamentBoxGrab m_rightFooterOrnamentGrab;
};
