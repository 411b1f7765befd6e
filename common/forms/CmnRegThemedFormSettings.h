#pragma once

#include "common/forms/CmnThemedFormSettings.h"

// The settings of a themed form bound to a register; the base of the breeding layer's
// form settings. It adds no data and streams exactly its base part.
class CCmnRegThemedFormSettings : public CCmnThemedFormSettings
{
    Q_OBJECT

public:
    CCmnRegThemedFormSettings(bool fRowsSideBySide, double headerFraction, double footerFraction);
    ~CCmnRegThemedFormSettings() override;

    CCmnRegThemedFormSettings& operator=(const CCmnRegThemedFormSettings& other);
    bool operator==(const CCmnRegThemedFormSettings& other) const;
    bool operator!=(const CCmnRegThemedFormSettings& other) const { return !(*this == other); }

    void Save(QDataStream& stream) const;
    // False when the base part fails, otherwise whether the stream is still good.
    bool Load(QDataStream& stream);
};
