#pragma once
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include "DemoGenerator.h"
#include "DemoInsertBatch.h"
#include "DemoRandom.h"

// State shared by the steps of one demo generation: the options, the random
// sequence and the records made so far, which later steps refer to.
namespace demo::detail {

struct ContactRec {
    int adrNr = 0;
    QString kurzname, anschrift, str, plz, ort, mail;
    bool customer = false, supplier = false;
};

struct ArticleRec {
    QString artNr, typ, bezeichnung;
    int artikelart = 1;
    double price = 0;
};

struct OrderRec {
    int auftrNr = 0;
    int contact = 0;  // index into contacts
    int zuAuftrNr = 0;
    QString veranstName, veranstOrt, statusText;
    QDate angelegt;  // the day the order came in: before the event, never after today
    QDate von, bis;
};

struct InvoiceRec {
    int rechNr = 0;
    int contact = 0;
    int zuAuftrNr = 0;  // 0: no order
    int order = -1;     // index into orders
    QDate rechDat;
};

struct PurchaseRec {
    int bestNr = 0;
    int contact = 0;
    int zuAuftrNr = 0;
    QDate date;
};

struct WorkshopRec {
    int repNr = 0;
    int contact = -1;  // -1: internal repair without customer
    QDate date;
    QDate fertig;  // null while the repair is not done
};

struct IncomingRec {
    int id = 0;
    int contact = 0;
    int bestellNr = 0;
    QString rechNr;
    QDate date;
};

struct Generation {
    Generation(QSqlDatabase database, const DemoOptions& options)
        : db(database), opt(options), rng(options.seed)
    {
    }

    QSqlDatabase db;
    const DemoOptions& opt;
    DemoRandom rng;
    QString error;

    QList<ContactRec> contacts;
    QList<int> customers;  // indexes into contacts
    QList<int> suppliers;
    QList<ArticleRec> articles;
    QList<OrderRec> orders;
    QList<InvoiceRec> invoices;
    QList<PurchaseRec> purchases;
    QList<WorkshopRec> workshops;
    QList<IncomingRec> incoming;

    InsertBatch batch(const QString& table, const QStringList& columns)
    {
        return InsertBatch(db, opt.kind, table, columns);
    }
    // Records the batch's error; returns false so callers can "return fail(b)".
    bool fail(const InsertBatch& b)
    {
        error = b.error();
        return false;
    }
    bool finish(InsertBatch& b) { return b.finish() || fail(b); }

    QDate daysAgo(int days) const { return opt.today.addDays(-days); }
    QString randomUser();
};

bool GenerateMasterData(Generation& g);
bool GenerateVouchers(Generation& g);
bool GenerateLinks(Generation& g);

// Lower-case ASCII form of a name for mail addresses and web addresses.
QString Slug(const QString& text);

}  // namespace demo::detail
