/*
 * Reads and writes application settings in a QSettings store through exchanger objects whose fSave
 * flag decides, in every Exchange method, whether the member is saved or loaded, so one call
 * sequence serves both directions. FullKey puts each key under the exchanger's prefix; a child
 * exchanger shares its parent's store and extends the prefix by a group name. Lists keep numbered
 * keys and a count that loads read through ReadCount. Byte-array maps keep one key per entry in a
 * group, with long values split into numbered parts. Maps of variant maps are streamed to bytes
 * under hex keys and stored as such a byte-array map.
 */
#include "common/text/CmnSettingsExchanger.h"

#include <QMap>

#include <limits>
#include <QSettings>

#include "common/text/CmnByteEncoding.h"
#include "common/text/CmnStream.h"
#include "common/text/CmnString.h"

namespace
{
// Values longer than this are stored in parts of this size.
constexpr int kPartSize = 256;
// A stored count above this is not believed: a damaged or hand-edited store must not
// make a load run for ever or fill the memory with empty items.
constexpr int kMaxStoredCount = 100000;

// Suffix of the key that holds a value's part count; part n is stored under that key plus "_" and
// n, so every key the part logic touches contains this text.
const QString kMultiPart = QStringLiteral("_mpv");

int StoredInt(const QVariant& value)
{
    return CmnSettingsValueToInt(value);
}

// A stored value as an unsigned int, 0 beyond the 32-bit range like
// CmnSettingsValueToInt; the 8- and 16-bit members then keep the low bits of it.
uint StoredUInt(const QVariant& value)
{
    // Worked through: a stored 300 loaded into a quint8 member keeps its low bits and gives 44,
    // while 4294967296 is out of range and gives 0 before any narrowing.
    bool ok = false;
    const qulonglong number = value.toULongLong(&ok);
    if (!ok || number > std::numeric_limits<uint>::max())
        return 0;
    return uint(number);
}

// Writes pending values out; false, with a log entry, when the store reports an error.
bool SyncStore(QSettings* store)
{
    // sync() writes pending changes and picks up changes made meanwhile by other processes to the
    // same store; status() then describes that attempt.
    store->sync();
    switch (store->status())
    {
    case QSettings::NoError:
        return true;
    case QSettings::FormatError:
        qWarning("The settings file %s is damaged; settings may not have been read or written",
                 qPrintable(store->fileName()));
        return false;
    default:
        qWarning("The settings could not be written to %s", qPrintable(store->fileName()));
        return false;
    }
}

// The deleter of every store from CmnMakeSettingsStore: values that were set but not yet written
// are flushed before the QSettings object goes, and a failure can only be logged, since a deleter
// has no result.
void DeleteStore(QSettings* store)
{
    SyncStore(store);
    delete store;
}

// True when the first "_mpv" of the name ends it: the name is the part count of a
// value stored in parts.
bool IsPartCountKey(const QString& name)
{
    // For example "Photo_mpv" gives true, the part key "Photo_mpv_3" gives false, and so does
    // "a_mpv_mpv", whose first "_mpv" stops before the end.
    const int at = name.indexOf(kMultiPart);
    return at >= 0 && at + kMultiPart.size() == name.size();
}

// The keys among keys that hold parts 1..count of the value whose part count is
// stored under countKey, by part number. Only keys that are present are looked at,
// so a damaged count cannot make the caller walk through millions of absent keys.
QMap<int, QString> PartKeys(const QStringList& keys, const QString& countKey, int count)
{
    // With countKey "P_mpv", count 2 and the keys P_mpv_1, P_mpv_2, P_mpv_02 and P_mpv_3x, the
    // result is {1: P_mpv_1, 2: P_mpv_2}; the map is ordered by number, so parts come back in
    // order whatever order keys holds them in.
    QMap<int, QString> parts;
    const QString stem = countKey + QLatin1Char('_');
    for (const QString& key : keys)
    {
        if (!key.startsWith(stem))
            continue;
        const QStringRef digits = key.midRef(stem.size());
        // Part numbers are written in decimal from 1, without leading zeros.
        if (digits.isEmpty() || digits.size() > 9 || digits.at(0) == QLatin1Char('0'))
            continue;
        bool allDigits = true;
        for (const QChar c : digits)
            allDigits = allDigits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (!allDigits)
            continue;
        // At most nine digits were kept, so toInt cannot overflow; the range test then drops part
        // numbers above the stored count.
        const int number = digits.toInt();
        if (number >= 1 && number <= count)
            parts.insert(number, key);
    }
    return parts;
}

QByteArray StreamInnerHash(const QVariantHash& inner)
{
    QByteArray bytes;
    auto stream = CmnMakeByteArrayStream(&bytes, QIODevice::WriteOnly);
    stream << inner;
    return bytes;
}

bool ReadInnerHash(const QByteArray& bytes, QVariantHash* inner)
{
    auto stream = CmnMakeByteArrayStream(bytes);
    stream >> *inner;
    return stream.status() == QDataStream::Ok;
}

// A key made only of hex digits cannot hold "/", which the store reads as a group separator, nor
// "_mpv", which the group form reserves.
QString HexKey(const QString& key)
{
    return CmnBytesToHex(key.toUtf8());
}

QString KeyFromHex(const QString& hex)
{
    QByteArray bytes = CmnHexToBytes(hex);
    // Everything from the first zero byte on is dropped, so a decoded key never holds a NUL
    // character.
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    return QString::fromUtf8(bytes);
}
}

// For example "-7" gives -7, "abc" gives 0 because the conversion fails, and "3000000000" gives 0
// because it lies above the int range.
int CmnSettingsValueToInt(const QVariant& value)
{
    bool ok = false;
    const qlonglong number = value.toLongLong(&ok);
    if (!ok || number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return 0;
    return int(number);
}

QSharedPointer<QSettings> CmnMakeSettingsStore()
{
    return QSharedPointer<QSettings>(new QSettings(), DeleteStore);
}

CCmnSettingsExchanger::CCmnSettingsExchanger(bool fSave_, QSharedPointer<QSettings> store_)
    : CCmnSettingsExchanger(fSave_, QString(), std::move(store_))
{
}

// A null store is replaced by the default store, so every exchanger can use store without a check.
CCmnSettingsExchanger::CCmnSettingsExchanger(bool fSave_, const QString& prefix_, QSharedPointer<QSettings> store_)
    : fSave(fSave_), store(store_ ? std::move(store_) : CmnMakeSettingsStore()), prefix(prefix_)
{
}

// For example parent prefix "view" and group "tree" give "view/tree", and a root parent with an
// empty prefix gives just "tree"; both exchangers then write to the same QSettings object.
CCmnSettingsExchanger::CCmnSettingsExchanger(const CCmnSettingsExchanger& parent, const QString& group)
    : fSave(parent.fSave),
      store(parent.store),
      prefix(parent.prefix.isEmpty() ? group : parent.prefix + QLatin1Char('/') + group)
{
}

QString CCmnSettingsExchanger::FullKey(const QString& key) const
{
    return prefix + QLatin1Char('/') + key;
}

bool CCmnSettingsExchanger::Sync() const
{
    return SyncStore(store.data());
}

void CCmnSettingsExchanger::Write(const QString& key, const QVariant& value)
{
    store->setValue(FullKey(key), value);
}

QVariant CCmnSettingsExchanger::Read(const QString& key, const QVariant& def) const
{
    return store->value(FullKey(key), def);
}

bool CCmnSettingsExchanger::StoreHasGroup(const QString& group) const
{
    // childGroups() lists only the direct children of the current group, so the prefix group is
    // entered first and left again before returning, since every other call builds absolute keys
    // with FullKey.
    if (!prefix.isEmpty())
        store->beginGroup(prefix);
    const bool has = store->childGroups().contains(group);
    if (!prefix.isEmpty())
        store->endGroup();
    return has;
}

int CCmnSettingsExchanger::ReadCount(const QString& countKey) const
{
    // Text that is not a number, or a number too large for an int, reads as 0.
    const int count = StoredInt(Read(countKey, -1));
    // A missing count key yields the -1 default and stays negative, which callers take as never
    // saved and answer with their default; a negative stored count acts the same. Example: 250000
    // is cut to 100000 with a warning.
    if (count > kMaxStoredCount)
    {
        qWarning("Settings key %s holds the count %d; only the first %d entries are read",
                 qPrintable(FullKey(countKey)), count, kMaxStoredCount);
        return kMaxStoredCount;
    }
    return count;
}

// ---- Scalars --------------------------------------------------------------

void CCmnSettingsExchanger::ExchangeBool(const QString& key, bool& value, bool def)
{
    if (fSave)
        Write(key, value);
    else
        value = Read(key, def).toBool();
}

void CCmnSettingsExchanger::ExchangeInt(const QString& key, int& value, int def)
{
    if (fSave)
        Write(key, value);
    else
        value = StoredInt(Read(key, def));
}

void CCmnSettingsExchanger::ExchangeString(const QString& key, QString& value, const QString& def,
                                           bool fDefaultIfEmpty)
{
    if (fSave)
    {
        Write(key, value);
        return;
    }
    // A missing key yields def; with fDefaultIfEmpty a stored empty text does too, so "" with def
    // "Arial" gives "Arial".
    value = Read(key, def).toString();
    if (fDefaultIfEmpty && value.isEmpty())
        value = def;
}

void CCmnSettingsExchanger::ExchangeByteArray(const QString& key, QByteArray& value, const QByteArray& def)
{
    if (fSave)
        Write(key, value);
    else
        value = Read(key, def).toByteArray();
}

void CCmnSettingsExchanger::ExchangeDouble(const QString& key, double& value, double def)
{
    if (fSave)
        Write(key, value);
    else
        value = Read(key, def).toDouble();
}

void CCmnSettingsExchanger::ExchangeChar(const QString& key, QChar& value, QChar def)
{
    if (fSave)
        Write(key, value);
    else
        value = Read(key, def).toChar();
}

void CCmnSettingsExchanger::ExchangeUInt8(const QString& key, quint8& value, int def)
{
    if (fSave)
        Write(key, uint(value));
    else
        value = quint8(StoredUInt(Read(key, def)));
}

void CCmnSettingsExchanger::ExchangeUInt16(const QString& key, quint16& value, int def)
{
    if (fSave)
        Write(key, uint(value));
    else
        value = quint16(StoredUInt(Read(key, def)));
}

void CCmnSettingsExchanger::ExchangeUInt32(const QString& key, quint32& value, quint32 def)
{
    if (fSave)
        Write(key, uint(value));
    else
        value = StoredUInt(Read(key, uint(def)));
}

void CCmnSettingsExchanger::ExchangeUInt64(const QString& key, quint64& value, quint64 def)
{
    if (fSave)
        Write(key, qulonglong(value));
    else
        value = Read(key, qulonglong(def)).toULongLong(); // 0 beyond 64 bits
}

void CCmnSettingsExchanger::ExchangeColor(const QString& key, QColor& value, const QColor& def)
{
    if (fSave)
    {
        Write(key, value.name());
        return;
    }
    // A missing key yields the name of def; the text is parsed into a freshly reset color.
    value = QColor();
    value.setNamedColor(Read(key, def.name()).toString());
}

void CCmnSettingsExchanger::ExchangeSize(const QString& key, QSize& value, const QSize& def)
{
    // Both directions take the same path: the size is split into locals, ExchangeInt writes or
    // refills them, and the size is rebuilt, which leaves it unchanged on a save.
    int width = value.width();
    int height = value.height();
    ExchangeInt(key + QLatin1String("/width"), width, def.width());
    ExchangeInt(key + QLatin1String("/height"), height, def.height());
    value = QSize(width, height);
}

void CCmnSettingsExchanger::ExchangeSizeF(const QString& key, QSizeF& value, const QSizeF& def)
{
    double width = value.width();
    double height = value.height();
    ExchangeDouble(key + QLatin1String("/width"), width, def.width());
    ExchangeDouble(key + QLatin1String("/height"), height, def.height());
    value = QSizeF(width, height);
}

// ---- Collections ----------------------------------------------------------

void CCmnSettingsExchanger::ExchangeStringList(const QString& key, QStringList& value, const QStringList& def)
{
    // Example: saving ["a", "b"] under "recent" writes recent_1 = "a", recent_2 = "b" and
    // recent_count = 2.
    const QString countKey = key + QLatin1String("_count");
    if (fSave)
    {
        // Items of an earlier, longer list stay behind; the count hides them.
        for (int i = 0; i < value.size(); ++i)
            Write(QStringLiteral("%1_%2").arg(key, CmnIntToString(i + 1)), value.at(i));
        Write(countKey, value.size());
        return;
    }
    const int count = ReadCount(countKey);
    // No count key means the list was never saved, so the default stands; a count of 0 loads an
    // empty list instead.
    if (count < 0)
    {
        value = def;
        return;
    }
    value.clear();
    for (int i = 1; i <= count; ++i)
        value.append(Read(QStringLiteral("%1_%2").arg(key, CmnIntToString(i)), QString()).toString());
}

void CCmnSettingsExchanger::ExchangeByteArrayHashAsList(const QString& key, QHash<QString, QByteArray>& value,
                                                        const QHash<QString, QByteArray>& def)
{
    const QString countKey = key + QLatin1String("_count");
    if (fSave)
    {
        // Entries are numbered in the hash's iteration order, so one key can get another number on
        // each save; only the pairing of key and value under one number matters.
        int i = 0;
        for (auto it = value.cbegin(); it != value.cend(); ++it)
        {
            ++i;
            Write(QStringLiteral("%1_%2_key").arg(key, CmnIntToString(i)), it.key());
            Write(QStringLiteral("%1_%2_value").arg(key, CmnIntToString(i)), it.value());
        }
        Write(countKey, i);
        return;
    }
    const int count = ReadCount(countKey);
    if (count < 0)
    {
        value = def;
        return;
    }
    value.clear();
    for (int i = 1; i <= count; ++i)
    {
        // Two numbers that read the same key, an absent one reading as "", collapse into one
        // entry, and the later number wins.
        const QString entryKey = Read(QStringLiteral("%1_%2_key").arg(key, CmnIntToString(i)), QString()).toString();
        value.insert(entryKey, Read(QStringLiteral("%1_%2_value").arg(key, CmnIntToString(i)), QByteArray()).toByteArray());
    }
}

void CCmnSettingsExchanger::ExchangeVariantHash(const QString& group, QVariantHash& value, const QVariantHash& def)
{
    if (fSave)
    {
        // Keys of the group that value lacks are removed first, so entries deleted from the map do
        // not come back on the next load; subgroups are not touched.
        store->beginGroup(FullKey(group));
        for (const QString& key : store->childKeys())
            if (!value.contains(key))
                store->remove(key);
        for (auto it = value.cbegin(); it != value.cend(); ++it)
            store->setValue(it.key(), it.value());
        store->endGroup();
        return;
    }
    if (!StoreHasGroup(group))
    {
        value = def;
        return;
    }
    // Stored keys are inserted into value without clearing it, so an entry of value that the group
    // lacks keeps its current content.
    store->beginGroup(FullKey(group));
    for (const QString& key : store->childKeys())
        value.insert(key, store->value(key));
    store->endGroup();
}

void CCmnSettingsExchanger::ExchangeByteArrayHashAsGroup(const QString& group, QHash<QString, QByteArray>& value,
                                                         const QHash<QString, QByteArray>& def)
{
    if (fSave)
    {
        store->beginGroup(FullKey(group));
        // Clean first: single values go; a value in parts goes with its parts. Parts
        // whose count is already gone are left alone.
        const QStringList keys = store->childKeys();
        for (const QString& key : keys)
        {
            if (!key.contains(kMultiPart))
            {
                store->remove(key);
            }
            else if (IsPartCountKey(key))
            {
                const int count = StoredInt(store->value(key));
                store->remove(key);
                for (const QString& part : PartKeys(keys, key, count))
                    store->remove(part);
            }
        }
        for (auto it = value.cbegin(); it != value.cend(); ++it)
        {
            const QByteArray& bytes = it.value();
            if (bytes.size() <= kPartSize)
            {
                store->setValue(it.key(), bytes);
                continue;
            }
            // Example: a 600-byte value under "photo" gives (600 + 255) / 256 = 3 parts: photo_mpv
            // = 3, then photo_mpv_1 and photo_mpv_2 with 256 bytes each and photo_mpv_3 with the
            // last 88.
            const int count = (bytes.size() + kPartSize - 1) / kPartSize;
            const QString countKey = it.key() + kMultiPart;
            store->setValue(countKey, count);
            for (int i = 1; i <= count; ++i)
                store->setValue(QStringLiteral("%1_%2").arg(countKey, CmnIntToString(i)),
                                bytes.mid(kPartSize * (i - 1), kPartSize));
        }
        store->endGroup();
        return;
    }
    if (!StoreHasGroup(group))
    {
        value = def;
        return;
    }
    store->beginGroup(FullKey(group));
    const QStringList keys = store->childKeys();
    for (const QString& key : keys)
    {
        // As in ExchangeVariantHash, value is not cleared first: stored entries are added to what
        // it holds or replace entries of the same key.
        if (!key.contains(kMultiPart))
        {
            value.insert(key, store->value(key).toByteArray());
        }
        else if (IsPartCountKey(key))
        {
            // A missing part contributes nothing.
            QByteArray bytes;
            for (const QString& part : PartKeys(keys, key, StoredInt(store->value(key))))
                bytes += store->value(part).toByteArray();
            // The entry key is the count key without its "_mpv", so "photo_mpv" gives "photo".
            // Keys holding "_mpv" that are not count keys, such as parts whose count is gone, load
            // nothing of their own.
            value.insert(key.left(key.size() - kMultiPart.size()), bytes);
        }
    }
    store->endGroup();
}

void CCmnSettingsExchanger::ExchangeHashOfVariantHashes(const QString& group, QHash<QString, QVariantHash>& value,
                                                        const QHash<QString, QVariantHash>& def)
{
    if (fSave)
    {
        // Each outer key becomes hex text and each inner map its streamed bytes; the default
        // passed on is unused while saving.
        QHash<QString, QByteArray> bytes;
        for (auto it = value.cbegin(); it != value.cend(); ++it)
            bytes.insert(HexKey(it.key()), StreamInnerHash(it.value()));
        ExchangeByteArrayHashAsGroup(group, bytes, QHash<QString, QByteArray>());
        return;
    }
    // The default goes through the same encoding, so a missing group gives def back after one
    // round trip through the stream.
    QHash<QString, QByteArray> defBytes;
    for (auto it = def.cbegin(); it != def.cend(); ++it)
        defBytes.insert(HexKey(it.key()), StreamInnerHash(it.value()));
    QHash<QString, QByteArray> bytes;
    ExchangeByteArrayHashAsGroup(group, bytes, defBytes);

    QHash<QString, QVariantHash> loaded;
    for (auto it = bytes.cbegin(); it != bytes.cend(); ++it)
    {
        QVariantHash inner;
        // An entry whose bytes do not stream back into a map is skipped with a warning instead of
        // failing the whole load.
        if (!ReadInnerHash(it.value(), &inner))
        {
            qWarning("Settings group %s: the stored values of one entry are damaged and were left out",
                     qPrintable(FullKey(group)));
            continue;
        }
        loaded.insert(KeyFromHex(it.key()), inner);
    }
    value = loaded;
}
