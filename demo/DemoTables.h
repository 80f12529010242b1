#pragma once
#include <QString>
#include <QStringList>
#include <vector>

// The suite's tables as data: one description per table, from which the CREATE
// statements of every database kind are written.
namespace demo {

enum class ColumnType { Int, SmallInt, Text, Decimal, Date, DateTime, AutoId };

struct ColumnDef {
    QString name;
    ColumnType type = ColumnType::Int;
    int size = 0;   // characters of a text, digits of a decimal
    int scale = 0;  // decimal places of a decimal
    bool primaryKey = false;
    QString defaultValue;  // SQL text, empty for none
};

struct IndexDef {
    QStringList columns;
};

struct TableDef {
    QString name;  // upper case, as the program writes it after the marker
    std::vector<ColumnDef> columns;
    std::vector<IndexDef> indexes;

    bool hasColumn(const QString& column) const;
};

// Every table of the suite that the program reads or writes.
const std::vector<TableDef>& SuiteTables();

const TableDef* FindSuiteTable(const QString& name);

}  // namespace demo
