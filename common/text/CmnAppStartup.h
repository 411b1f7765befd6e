#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class CCmnApplicationDescriptor;

// Start-up publication. main calls CmnAppStartup once, before the application
// object and any settings object exist, and CmnAppShutdown once at exit, after the
// settings have been written and before the application object goes.
//
// The value types that travel inside variants (the date and the highlight style)
// belong to libraries above this one; main adds their registrations through
// CmnAddVariantTypeRegistration before CmnAppStartup.

// Publishes the descriptor, picks the date-entry pattern from the system locale,
// makes the number form the default locale of every box and message, publishes the
// organisation and application names, runs the variant type registrations and loads
// the bookmark store, in that order.
void CmnAppStartup(const CCmnApplicationDescriptor& descriptor);
// Saves the security-scoped bookmark store.
void CmnAppShutdown();

// The date-entry pattern the system settings start from; empty until start-up.
const QString& CmnDefaultDateEntryPattern();
// "[mm/[dd/]]yyyy" when the first M or D (either case) of the short date format is
// an M, else "[[dd/]mm/]yyyy".
QString CmnDateEntryPatternForFormat(const QString& shortDateFormat);

// The system locale, captured at the first call and never refreshed. Only the
// date-entry pattern, US or UK spelling, the measurement unit and the older programs'
// character set follow it.
const QLocale& CmnSystemLocale();

// The one form of every number the program shows, reads or quotes, whatever the
// system's language: digits "0" to "9", "." as the decimal point and "," as the
// thousands separator, which is read but never written. Its measurement system is the
// system's, so that the toolkit's own page setup keeps a US user's inches.
const QLocale& CmnNumberLocale();

// ---- Variant types ------------------------------------------------------

using CmnVariantTypeRegistration = void (*)();
// Adds a function that registers a type with the variant system (name and stream
// operators); start-up runs them in the order added.
void CmnAddVariantTypeRegistration(CmnVariantTypeRegistration registerType);
// The types that must be registered by the end of start-up: "CCmnDate" and
// "CCmnHighlight". Start-up logs a warning for each one that is still unknown.
QStringList CmnRequiredVariantTypes();
// The required types the variant system does not know (yet).
QStringList CmnUnregisteredVariantTypes();
