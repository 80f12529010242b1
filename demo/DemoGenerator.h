#pragma once
#include <QDate>
#include <QSqlDatabase>
#include <QString>

#include "DemoSchema.h"

namespace demo {

struct DemoOptions {
    DbKind kind = DbKind::SQLite;
    QString docDir;  // document folder: parameter Dokumente/Pfad and home of the files
    // The document folder as the links and the parameter store it, as a Windows workstation
    // names it (for example "S:\Dokumente"); empty: docDir itself.
    QString storedDocDir;
    // The installation stores Windows paths ("S:\Dokumente\...") and maps them to its own
    // folder in the configuration file's section Pfadzuordnung.
    bool windowsPaths = false;
    int contacts = 60;
    int articles = 120;
    int articleLinks = 200;  // rows of the article link table
    int orders = 80;
    int invoices = 60;
    int purchaseOrders = 30;
    int workshopOrders = 30;
    int incomingInvoices = 30;
    int documentLinks = 400;       // rows of the document link table
    double missingFraction = 0.05;  // share of file links whose file is left out on purpose
    quint32 seed = 4711;
    bool writeFiles = true;
    // At most this many distinct files are written; further links share them, so a
    // million links need no million files.
    int maxFiles = 3000;
    QDate today = QDate(2026, 12, 12);  // all dates of the data are relative to it (the demo program: the real date)
};

// Fills an empty schema (CreateSchema) with German demo data and writes the linked
// files below options.docDir. Runs in one transaction; on failure nothing is kept
// in the database and *error says what failed.
bool GenerateDemoData(QSqlDatabase& db, const DemoOptions& options, QString* error);

}  // namespace demo
