#pragma once

#include <QByteArray>
#include <QChar>
#include <QColor>
#include <QHash>
#include <QSharedPointer>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariant>

class QSettings;

// The default settings store: the platform store under the organisation and
// application names published at start-up, user scope, native format. When its last
// holder lets it go, pending values are written out; a store that cannot be written
// is reported in the log instead of losing the values silently.
QSharedPointer<QSettings> CmnMakeSettingsStore();

// A value read from the settings store as an int. The store keeps numbers as text;
// text that is not a number, and a digit run beyond the int range (which the
// toolkit's own conversion would wrap around into another number), read as 0.
int CmnSettingsValueToInt(const QVariant& value);

// The one way of reading and writing application settings. Every object that keeps
// settings has one exchange routine taking an exchanger; the exchanger's direction
// decides whether each member is loaded from the store or saved into it, so one
// routine defines both directions and every key.
class CCmnSettingsExchanger
{
public:
    // A root exchanger (empty prefix). A null store means the default store.
    CCmnSettingsExchanger(bool fSave, QSharedPointer<QSettings> store);
    CCmnSettingsExchanger(bool fSave, const QString& prefix, QSharedPointer<QSettings> store);
    // A child: same direction and store, prefix = parent prefix + "/" + group.
    CCmnSettingsExchanger(const CCmnSettingsExchanger& parent, const QString& group);

    // prefix + "/" + key (a leading "/" is ignored by the store).
    QString FullKey(const QString& key) const;

    // Writes pending values to the platform store now; false, and a log entry, when
    // the store could not be written.
    bool Sync() const;

    // ---- Scalars: (key, member, default) ----
    void ExchangeBool(const QString& key, bool& value, bool def);
    void ExchangeInt(const QString& key, int& value, int def);
    // With fDefaultIfEmpty, a load that yields an empty text gives the default.
    void ExchangeString(const QString& key, QString& value, const QString& def, bool fDefaultIfEmpty = false);
    void ExchangeByteArray(const QString& key, QByteArray& value, const QByteArray& def);
    void ExchangeDouble(const QString& key, double& value, double def);
    void ExchangeChar(const QString& key, QChar& value, QChar def);
    void ExchangeUInt8(const QString& key, quint8& value, int def);
    void ExchangeUInt16(const QString& key, quint16& value, int def);
    void ExchangeUInt32(const QString& key, quint32& value, quint32 def);
    void ExchangeUInt64(const QString& key, quint64& value, quint64 def);
    // Stored as "#rrggbb"; alpha is not stored.
    void ExchangeColor(const QString& key, QColor& value, const QColor& def);
    // Width and height under key + "/width" and key + "/height".
    void ExchangeSize(const QString& key, QSize& value, const QSize& def);
    void ExchangeSizeF(const QString& key, QSizeF& value, const QSizeF& def);
    // A date as its GEDCOM-style text in the Gregorian calendar (empty for an empty
    // date). A template, so that this library does not depend on the date library:
    // TDate is the date value with ToGedcomText(calendar) and static FromGedcomText.
    template <class TDate>
    void ExchangeDate(const QString& key, TDate& value, const TDate& def);

    // ---- Collections ----
    // K_1 .. K_n, then K_count.
    void ExchangeStringList(const QString& key, QStringList& value, const QStringList& def);
    // K_i_key and K_i_value for i = 1..n, then K_count.
    void ExchangeByteArrayHashAsList(const QString& key, QHash<QString, QByteArray>& value,
                                     const QHash<QString, QByteArray>& def);
    // A settings group with one key per entry.
    void ExchangeVariantHash(const QString& group, QVariantHash& value, const QVariantHash& def);
    // A settings group with one key per entry; values longer than 256 bytes are split
    // into parts: key_mpv (the number of parts) and key_mpv_1 .. key_mpv_n. Entry keys
    // must not contain "_mpv".
    void ExchangeByteArrayHashAsGroup(const QString& group, QHash<QString, QByteArray>& value,
                                      const QHash<QString, QByteArray>& def);
    // The outer keys written as hexadecimal UTF-8, each inner map streamed into bytes,
    // the result kept as a byte-array map in a group.
    void ExchangeHashOfVariantHashes(const QString& group, QHash<QString, QVariantHash>& value,
                                     const QHash<QString, QVariantHash>& def);

    // Read directly by the exchange routines of every layer.
    bool fSave;
    QSharedPointer<QSettings> store;
    QString prefix;

private:
    void Write(const QString& key, const QVariant& value);
    QVariant Read(const QString& key, const QVariant& def) const;
    bool StoreHasGroup(const QString& group) const;
    int ReadCount(const QString& countKey) const;

    template <class TDate, class TCalendar>
    static QString GregorianText(const TDate& date, QString (TDate::*toText)(TCalendar) const)
    {
        return (date.*toText)(static_cast<TCalendar>(1));
    }
};

template <class TDate>
void CCmnSettingsExchanger::ExchangeDate(const QString& key, TDate& value, const TDate& def)
{
    if (fSave)
    {
        QString text = GregorianText(value, &TDate::ToGedcomText);
        ExchangeString(key, text, QString());
        return;
    }
    QString text;
    ExchangeString(key, text, GregorianText(def, &TDate::ToGedcomText));
    value = TDate::FromGedcomText(text);
}
