/*
 * Checks ResultRows, a store that is filled cell by cell with append(column, value), closed row by
 * row with endRow and sealed with finish, then read back with value(row, column). The tests
 * require several things of it: every value comes back with its exact type and nullness; any row
 * or column outside the stored range gives an invalid QVariant; text columns marked by
 * setSqliteDates are parsed as dates when read; and rows stay intact across 100000 appends while
 * one column switches from numbers to texts.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QUuid>

#include "db/ResultRows.h"

using db::ResultRows;

namespace {
// The value exactly as it went in: same type, same content, NULL of the same type.
void expectSame(const QVariant& got, const QVariant& want, const char* what)
{
    // The type is compared first because QVariant equality alone finds numbers of different types
    // equal, such as int 0 and qlonglong 0. The null check then tells a typed null variant, built
    // from a QMetaType only, apart from a variant holding a null QString, which Qt 6 does not
    // count as null.
    EXPECT_EQ(got.typeId(), want.typeId()) << what;
    EXPECT_EQ(got.isNull(), want.isNull()) << what;
    EXPECT_EQ(got, want) << what;
}
}  // namespace

TEST(ResultRows, GivesBackEveryValueWithItsType)
{
    const QDateTime local(QDate(2026, 3, 29), QTime(2, 30, 15, 250));  // inside the spring gap here or not
    const struct {
        const char* what;
        QVariantList values;  // one column, row after row
    } columns[] = {
        {"texts", {QStringLiteral("Angebot.pdf"), QString(), QStringLiteral("Größe €"), QStringLiteral("O´Neil \U0001F600"),
                   QVariant(QMetaType(QMetaType::QString)), QStringLiteral("x")}},
        {"whole numbers", {0, -1, 127, 128, -129, 2147483647, int(-2147483647 - 1)}},
        {"long numbers", {qlonglong(0), qlonglong(-1), qlonglong(1) << 40, std::numeric_limits<qlonglong>::min(),
                          std::numeric_limits<qlonglong>::max()}},
        {"unsigned", {uint(0), uint(4294967295u), qulonglong(18446744073709551615ull)}},
        {"reals", {0.0, -2.5, 1e300, 0.1}},
        {"dates and times", {QDate(2026, 12, 12), QDate(1899, 12, 30), QTime(23, 59, 59, 999), local,
                             QDateTime(QDate(2026, 12, 12), QTime(10, 0), Qt::UTC), QDateTime(), true, false}},
        {"bytes and others", {QByteArray("\0\1\2", 3), QByteArray(), QVariant(QUuid::createUuid()),
                              QVariant(QMetaType(QMetaType::Int)), QVariant(QMetaType(QMetaType::QDate))}},
    };
    // Each column case gets a fresh store with a constant text in column 1 beside the tested
    // value, so every row also shows that the tested value leaves the cell next to it unchanged.
    for (const auto& c : columns) {
        ResultRows rows;
        rows.reset(2);
        for (const QVariant& v : c.values) {
            rows.append(0, v);
            rows.append(1, QStringLiteral("neben"));
            rows.endRow();
        }
        rows.finish();
        ASSERT_EQ(rows.rowCount(), c.values.size()) << c.what;
        for (int r = 0; r < rows.rowCount(); ++r) {
            expectSame(rows.value(r, 0), c.values.at(r), c.what);
            EXPECT_EQ(rows.value(r, 1), QStringLiteral("neben")) << c.what;
        }
        // Reading one row past the end, or column 2 of a two-column store, gives an invalid
        // QVariant rather than a value.
        EXPECT_FALSE(rows.value(rows.rowCount(), 0).isValid());
        EXPECT_FALSE(rows.value(0, 2).isValid());
    }
}

TEST(ResultRows, SqliteDateColumnsBecomeDatesWhenRead)
{
    ResultRows rows;
    rows.reset(1);
    for (const QString& s : {QStringLiteral("2026-12-12"), QStringLiteral("2026-12-12 10:11:12"), QString(), QStringLiteral("kein Datum")}) {
        rows.append(0, s);
        rows.endRow();
    }
    // setSqliteDates is called after the rows are in and without finish, so the texts become dates
    // only when read. A date alone becomes a QDate and one with a time a QDateTime, while a null
    // text and a text that is no date come back unchanged as QString.
    rows.setSqliteDates(0);
    EXPECT_EQ(rows.value(0, 0), QVariant(QDate(2026, 12, 12)));
    EXPECT_EQ(rows.value(1, 0), QVariant(QDateTime(QDate(2026, 12, 12), QTime(10, 11, 12))));
    EXPECT_EQ(rows.value(2, 0), QVariant(QString()));
    EXPECT_EQ(rows.value(3, 0), QVariant(QStringLiteral("kein Datum")));
}

// Many rows: the blocks grow and are trimmed after the last one; a column changes from
// numbers to texts halfway.
TEST(ResultRows, KeepsEveryRowAcrossGrowthAndMixedTypes)
{
    ResultRows rows;
    rows.reset(2);
    for (int r = 0; r < 100000; ++r) {
        rows.append(0, QStringLiteral("Rechnung %1.pdf").arg(r));
        rows.append(1, r < 50000 ? QVariant(r) : QVariant(QString::number(r)));
        rows.endRow();
    }
    rows.finish();
    // Rows are sampled at both ends and on both sides of row 50000, where column 1 changes from
    // int to QString.
    for (int r : {0, 4095, 49999, 50000, 99999}) {
        EXPECT_EQ(rows.value(r, 0), QStringLiteral("Rechnung %1.pdf").arg(r));
        EXPECT_EQ(rows.value(r, 1), r < 50000 ? QVariant(r) : QVariant(QString::number(r)));
    }
}
