#pragma once
#include <QByteArray>
#include <QVariant>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace db {

// The rows of a static result set, kept compact: each column holds its values one after the
// other in one byte block (texts as UTF-8, whole numbers in as few bytes as they need, dates
// as day numbers), an end offset per row and a bit per row for NULL. A value becomes a
// QVariant again, of the type the driver gave, only when it is read. A list of 200,000 links
// so takes about the room of its raw values instead of a heap block per text, and filling and
// freeing it cost little next to fetching the rows.
class ResultRows {
public:
    // Empties the rows for a result of `columnCount` columns. The blocks of a result of as
    // many columns are kept for the new one: a list loaded again is mostly as large as
    // before, so nothing grows, is copied or is faulted in afresh.
    void reset(int columnCount);
    void clear();
    int columnCount() const { return int(m_columns.size()); }
    int rowCount() const { return m_rows; }

    // Appends one row, a value per column, in column order; finish() after the last row.
    // A value comes as a QVariant, or as what a database library hands over: UTF-8 text,
    // a whole or real number, bytes, or NULL of the type the driver would give it.
    void append(int column, const QVariant& value);
    void appendText(int column, const char* utf8, size_t size);
    void appendLongLong(int column, qint64 value);
    void appendDouble(int column, double value);
    void appendBytes(int column, const char* bytes, size_t size);
    void appendNull(int column, QMetaType type);
    void endRow() { ++m_rows; }
    void finish();

    QVariant value(int row, int column) const;
    // Reads the texts of a column as SQLite keeps dates: "yyyy-MM-dd" and
    // "yyyy-MM-dd hh:mm:ss" become dates when read.
    void setSqliteDates(int column) { m_columns[size_t(column)].sqliteDates = true; }

    // The bytes held, blocks and offsets counted at their capacity.
    qint64 memory() const;

private:
    enum Tag : uint8_t { Unset, Null, Text, ByteArray, Int, UInt, LongLong, ULongLong, Double, Bool, Date, Time, DateTime, Other, Mixed };

public:
    // A growing byte block without the checks of a shared QByteArray: appending a value is
    // most of what filling a list costs beyond fetching it.
    class Bytes {
    public:
        char* reserveMore(size_t extra)  // room for `extra` more bytes at the end
        {
            return m_size + extra <= m_capacity ? m_data.get() + m_size : grow(extra);
        }
        void reserve(size_t capacity);
        void clear() { m_size = 0; }
        void setEnd(const char* end) { m_size = size_t(end - m_data.get()); }
        void append(const char* data, size_t size) { setEnd(std::copy_n(data, size, reserveMore(size))); }
        void append(char c) { *reserveMore(1) = c; ++m_size; }
        void squeeze();
        const char* data() const { return m_data.get(); }
        size_t size() const { return m_size; }
        size_t capacity() const { return m_capacity; }

    private:
        char* grow(size_t extra);
        std::unique_ptr<char[]> m_data;
        size_t m_size = 0;
        size_t m_capacity = 0;
    };

private:

    struct Column {
        Tag tag = Unset;  // the one tag of every value, Mixed when they differ (each value then starts with its tag)
        bool sqliteDates = false;
        int nullType = QMetaType::UnknownType;  // the type of the column's NULLs
        Bytes data;
        std::vector<uint32_t> ends;  // row -> end of its value in data
        std::vector<uint64_t> nulls;  // a bit per row
    };

    static Tag tagOf(const QVariant& value);
    void encode(Column& column, Tag tag, const QVariant& value);
    QVariant decode(Tag tag, const char* data, qsizetype size) const;
    void makeMixed(Column& column);
    Column& startValue(int column, Tag tag);
    void endValue(Column& column);

    std::vector<Column> m_columns;
    std::vector<QVariant> m_others;  // values of types without a compact form
    int m_rows = 0;
};

}  // namespace db
