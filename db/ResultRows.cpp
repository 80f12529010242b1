/*
 * Implements a column store for a result set. Each append call runs through startValue, which adds
 * a null-bit word every 64 rows and fixes the column's tag, switching to Mixed when tags differ.
 * It then encodes the value into the column's byte block, and endValue records the row's end
 * offset. value() finds a row's bytes from the previous and current offsets and decodes them by
 * the tag. Callers reset, append one value per column and call endRow for each row, then finish.
 * Bytes is a hand-grown buffer: reserveMore hands out a pointer, and setEnd or append fixes the
 * size.
 */
#include "ResultRows.h"

#include <QDate>
#include <QDateTime>
#include <QStringEncoder>
#include <QTime>
#include <QtEndian>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "DbError.h"
#include "ValueText.h"

namespace db {

namespace {

using Bytes = ResultRows::Bytes;

// __builtin_clrsbll counts the redundant sign bits. For 5 it returns 60, so one byte is kept. For
// 128 it returns 55, giving 9 bits and so 2 bytes (0x80, 0x00), which keeps the sign. For 0 and -1
// it returns 63, so one byte is kept.
void appendInteger(Bytes& data, int64_t value)
{
    // Two's complement, little-endian, without the high bytes that only repeat the sign.
    const int bytes = (64 - __builtin_clrsbll(value) + 7) / 8;
    // All 8 bytes are written and then cut back by setEnd, so room for 8 is needed even when fewer
    // stay.
    char* out = data.reserveMore(8);
    const uint64_t bits = qToLittleEndian(uint64_t(value));
    std::memcpy(out, &bits, 8);
    data.setEnd(out + bytes);
}

int64_t readInteger(const char* data, qsizetype size)
{
    uint64_t value = 0;
    for (qsizetype i = 0; i < size; ++i) value |= uint64_t(uint8_t(data[i])) << (8 * i);
    // Sign extension from the last stored byte: the single byte 0xFF reads as -1. A size of 0
    // reads as 0.
    if (size > 0 && size < 8 && (uint8_t(data[size - 1]) & 0x80)) value |= ~uint64_t(0) << (8 * size);
    return int64_t(value);
}

template <typename T>
void appendFixed(Bytes& data, T value)
{
    // Stored in native byte order, which readFixed reads back in the same process.
    data.append(reinterpret_cast<const char*>(&value), sizeof value);
}

template <typename T>
T readFixed(const char* data)
{
    T value;
    std::memcpy(&value, data, sizeof value);
    return value;
}

template <typename T>
const T& of(const QVariant& value)
{
    // Reads the payload in place. This needs the variant to hold exactly T, which the tag chosen
    // by tagOf ensures.
    return *static_cast<const T*>(value.constData());
}

void appendUtf8(Bytes& data, const QString& text)
{
    const qsizetype n = text.size();
    // One UTF-16 unit gives at most 3 UTF-8 bytes, and a surrogate pair (2 units) gives 4, so 3
    // per unit always suffices.
    char* out = data.reserveMore(size_t(3 * n));
    // Most texts are plain ASCII: copied unit by unit until the first other character.
    const char16_t* units = reinterpret_cast<const char16_t*>(text.constData());
    qsizetype i = 0;
#ifdef __SSE2__
    // Eight units at a time while none of them is outside ASCII; the last eight overlap the
    // ones before, so a text of eight or more units needs no unit-by-unit tail.
    const __m128i high = _mm_set1_epi16(short(0xFF80));
    const auto ascii8 = [&](qsizetype at) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + at));
        // Masking with 0xFF80 leaves zero only for units below 0x80. A mask of 0xFFFF means all
        // eight are ASCII; the pack then writes them as eight bytes.
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(v, high), _mm_setzero_si128())) != 0xFFFF) return false;
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + at), _mm_packus_epi16(v, v));
        return true;
    };
    while (i + 8 <= n && ascii8(i)) i += 8;
    // For n = 10 after i = 8, ascii8(2) covers units 2 to 9 and rewrites 2 to 7 with the same
    // bytes. If that check fails, the scalar loop continues from i.
    if (i < n && n >= 8 && i + 8 > n && ascii8(n - 8)) i = n;
#endif
    while (i < n && units[i] < 0x80) out[i] = char(units[i]), ++i;
    if (i == n) {
        data.setEnd(out + n);
        return;
    }
    // Being stateless, the encoder carries nothing from one text to the next; appendToBuffer
    // returns the new end.
    static thread_local QStringEncoder utf8(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    // Only the part from the first non-ASCII unit is encoded, after the prefix already copied.
    data.setEnd(utf8.appendToBuffer(out + i, QStringView(text).mid(i)));
}

}  // namespace

char* ResultRows::Bytes::grow(size_t extra)
{
    // Grows by half, to at least what is needed, and to at least 4096 bytes. With capacity 4096,
    // size 4000 and extra 200, that is max(6144, 4200, 4096) = 6144.
    reserve(std::max({m_capacity + m_capacity / 2, m_size + extra, size_t(4096)}));
    return m_data.get() + m_size;
}

void ResultRows::Bytes::reserve(size_t capacity)
{
    if (capacity <= m_capacity) return;
    std::unique_ptr<char[]> grown(new char[capacity]);
    // Only the used bytes are copied; the rest of the new block stays uninitialized.
    std::copy_n(m_data.get(), m_size, grown.get());
    m_data = std::move(grown);
    m_capacity = capacity;
}

void ResultRows::Bytes::squeeze()
{
    // Slack up to an eighth of the size is kept. With size 8000 and capacity 9000, the slack of
    // 1000 stays.
    if (m_capacity - m_size <= m_size / 8) return;
    std::unique_ptr<char[]> exact(new char[std::max(m_size, size_t(1))]);
    std::copy_n(m_data.get(), m_size, exact.get());
    m_data = std::move(exact);
    // At least one byte, so even an empty column has a block.
    m_capacity = std::max(m_size, size_t(1));
}

void ResultRows::finish()
{
    // Growing leaves up to half a block unused; a list lives long, so it gives it back.
    for (Column& c : m_columns) {
        c.data.squeeze();
        if (c.ends.capacity() - c.ends.size() > c.ends.size() / 8) c.ends.shrink_to_fit();
    }
}

void ResultRows::reset(int columnCount)
{
    // With the same column count, only sizes are reset and capacities stay. Otherwise the columns
    // are built anew.
    if (size_t(columnCount) == m_columns.size()) {
        for (Column& c : m_columns) {
            c.data.clear();
            c.ends.clear();
            c.nulls.clear();
            c.tag = Unset;
            c.sqliteDates = false;
            c.nullType = QMetaType::UnknownType;
        }
    } else {
        std::vector<Column> fresh(static_cast<size_t>(columnCount));
        m_columns.swap(fresh);
    }
    m_others.clear();
    m_rows = 0;
}

void ResultRows::clear()
{
    // Swapping with empty vectors frees the capacity, which clear() would keep.
    std::vector<Column>().swap(m_columns);
    std::vector<QVariant>().swap(m_others);
    m_rows = 0;
}

ResultRows::Tag ResultRows::tagOf(const QVariant& value)
{
    // Checked before the type, so a null of any type becomes Null.
    if (value.isNull()) return Null;
    switch (value.typeId()) {
    case QMetaType::QString: return Text;
    case QMetaType::QByteArray: return ByteArray;
    case QMetaType::Int: return Int;
    case QMetaType::UInt: return UInt;
    case QMetaType::LongLong: return LongLong;
    case QMetaType::ULongLong: return ULongLong;
    case QMetaType::Double: return Double;
    case QMetaType::Bool: return Bool;
    case QMetaType::QDate: return Date;
    case QMetaType::QTime: return Time;
    case QMetaType::QDateTime: {
        // Only local times are kept as date and time of day; anything else as it is.
        const QDateTime& dt = *static_cast<const QDateTime*>(value.constData());
        // Other values are kept whole in m_others.
        return dt.isValid() && dt.timeSpec() == Qt::LocalTime ? DateTime : Other;
    }
    default: return Other;
    }
}

void ResultRows::encode(Column& column, Tag tag, const QVariant& value)
{
    Bytes& data = column.data;
    switch (tag) {
    case Text: appendUtf8(data, of<QString>(value)); break;
    case ByteArray: {
        const QByteArray& bytes = *static_cast<const QByteArray*>(value.constData());
        data.append(bytes.constData(), size_t(bytes.size()));
        break;
    }
    // The tag names the exact type, so the value is read in place, not converted.
    case Int: appendInteger(data, of<int>(value)); break;
    case UInt: appendInteger(data, of<uint>(value)); break;
    case LongLong: appendInteger(data, of<qlonglong>(value)); break;
    // Kept at a fixed 8 bytes: above INT64_MAX the value would not survive the signed integer
    // form.
    case ULongLong: appendFixed(data, of<qulonglong>(value)); break;
    case Double: appendFixed(data, of<double>(value)); break;
    case Bool: data.append(of<bool>(value) ? '\1' : '\0'); break;
    case Date: appendInteger(data, of<QDate>(value).toJulianDay()); break;
    case Time: appendInteger(data, of<QTime>(value).msecsSinceStartOfDay()); break;
    case DateTime: {
        const QDateTime& dt = *static_cast<const QDateTime*>(value.constData());
        // The time comes first at a fixed 4 bytes, so the variable-length day count can take the
        // rest; decode reads it from data + 4.
        appendFixed(data, int32_t(dt.time().msecsSinceStartOfDay()));
        appendInteger(data, dt.date().toJulianDay());
        break;
    }
    default:
        // The value is stored as its 4-byte index into m_others.
        appendFixed(data, uint32_t(m_others.size()));
        m_others.push_back(value);
        break;
    }
}

void ResultRows::makeMixed(Column& column)
{
    // Every value so far gets the column's tag in front of it.
    Bytes data;
    // One tag byte is reserved per row.
    data.reserveMore(column.data.size() + column.ends.size());
    uint32_t start = 0;
    for (size_t row = 0; row < column.ends.size(); ++row) {
        const uint32_t end = column.ends[row];
        // Null rows get no tag byte and keep a zero-length span.
        if (!(column.nulls[row / 64] >> (row % 64) & 1)) {
            data.append(char(column.tag));
            data.append(column.data.data() + start, end - start);
        }
        start = end;
        // Ends are rewritten to the new layout as the rows are copied.
        column.ends[row] = uint32_t(data.size());
    }
    column.data = std::move(data);
    column.tag = Mixed;
}

ResultRows::Column& ResultRows::startValue(int columnIndex, Tag tag)
{
    Column& column = m_columns[size_t(columnIndex)];
    // ends.size() is this column's row index; a new null word starts every 64 rows.
    if (column.ends.size() % 64 == 0) column.nulls.push_back(0);
    if (column.tag != tag) {
        // The first non-null value sets the tag; a different later tag turns the column Mixed.
        if (column.tag == Unset) column.tag = tag;
        else if (column.tag != Mixed) makeMixed(column);
    }
    if (column.tag == Mixed) column.data.append(char(tag));
    return column;
}

void ResultRows::endValue(Column& column)
{
    // Offsets are 32 bits wide, so a column past 4 GiB of data cannot be indexed and throws.
    if (column.data.size() > size_t(UINT32_MAX))
        throw DbError(QStringLiteral("Das Ergebnis der Abfrage ist zu groß."));
    column.ends.push_back(uint32_t(column.data.size()));
}

void ResultRows::appendText(int column, const char* utf8, size_t size)
{
    Column& c = startValue(column, Text);
    c.data.append(utf8, size);
    endValue(c);
}

void ResultRows::appendLongLong(int column, qint64 value)
{
    Column& c = startValue(column, LongLong);
    appendInteger(c.data, value);
    endValue(c);
}

void ResultRows::appendDouble(int column, double value)
{
    Column& c = startValue(column, Double);
    appendFixed(c.data, value);
    endValue(c);
}

void ResultRows::appendBytes(int column, const char* bytes, size_t size)
{
    Column& c = startValue(column, ByteArray);
    c.data.append(bytes, size);
    endValue(c);
}

void ResultRows::appendNull(int columnIndex, QMetaType type)
{
    Column& column = m_columns[size_t(columnIndex)];
    // A NULL keeps the type the driver gave it; one of another type than the column's first
    // NULL is kept as it is.
    if (column.nullType == QMetaType::UnknownType) column.nullType = type.id();
    // A null of another type than the column's first is stored as an Other value holding a null
    // QVariant of that type. This may make the column Mixed.
    if (type.id() != column.nullType) {
        Column& c = startValue(columnIndex, Other);
        encode(c, Other, QVariant(type));
        endValue(c);
        return;
    }
    const size_t row = column.ends.size();
    if (row % 64 == 0) column.nulls.push_back(0);
    column.nulls.back() |= uint64_t(1) << (row % 64);
    // The end equals the previous end, so a null row occupies no bytes.
    column.ends.push_back(uint32_t(column.data.size()));
}

void ResultRows::append(int columnIndex, const QVariant& value)
{
    const Tag tag = tagOf(value);
    // Typed nulls keep their type through appendNull.
    if (tag == Null) return appendNull(columnIndex, value.metaType());
    Column& column = startValue(columnIndex, tag);
    encode(column, tag, value);
    endValue(column);
}

QVariant ResultRows::decode(Tag tag, const char* data, qsizetype size) const
{
    switch (tag) {
    case Text: return QString::fromUtf8(data, size);
    case ByteArray: return QByteArray(data, size);
    case Int: return int(readInteger(data, size));
    case UInt: return uint(readInteger(data, size));
    case LongLong: return qlonglong(readInteger(data, size));
    case ULongLong: return qulonglong(readFixed<quint64>(data));
    case Double: return readFixed<double>(data);
    case Bool: return data[0] != 0;
    case Date: return QDate::fromJulianDay(readInteger(data, size));
    case Time: return QTime::fromMSecsSinceStartOfDay(int(readInteger(data, size)));
    case DateTime:
        // The day count is read from data + 4 over the remaining size - 4 bytes.
        return QDateTime(QDate::fromJulianDay(readInteger(data + 4, size - 4)),
                         QTime::fromMSecsSinceStartOfDay(readFixed<int32_t>(data)));
    case Other: return m_others.at(readFixed<uint32_t>(data));
    default: return {};
    }
}

QVariant ResultRows::value(int row, int columnIndex) const
{
    // Out of range gives an invalid QVariant.
    if (row < 0 || row >= m_rows || columnIndex < 0 || columnIndex >= columnCount()) return {};
    const Column& column = m_columns[size_t(columnIndex)];
    const size_t r = size_t(row);
    // A null reads as a null QVariant of the column's null type.
    if (column.nulls[r / 64] >> (r % 64) & 1) return QVariant(QMetaType(column.nullType));
    // A row's start is the previous row's end, or 0 for the first row.
    const uint32_t start = r == 0 ? 0 : column.ends[r - 1];
    const char* data = column.data.data() + start;
    qsizetype size = qsizetype(column.ends[r] - start);
    Tag tag = column.tag;
    if (tag == Mixed) {
        // In a Mixed column the first byte is the value's own tag, stripped before decoding.
        tag = Tag(uint8_t(*data));
        ++data;
        --size;
    }
    QVariant v = decode(tag, data, size);
    return column.sqliteDates ? SqliteValue(v) : v;
}

qint64 ResultRows::memory() const
{
    // Counted at capacity, matching what is actually allocated.
    qint64 bytes = qint64(m_columns.capacity() * sizeof(Column) + m_others.capacity() * sizeof(QVariant));
    for (const Column& c : m_columns)
        bytes += qint64(c.data.capacity() + c.ends.capacity() * sizeof(uint32_t) + c.nulls.capacity() * sizeof(uint64_t));
    return bytes;
}

}  // namespace db
