#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// Word lists for German demo data of the rental and event-equipment trade.
namespace demo::catalog {

struct Town {
    QString plz;
    QString ort;
};

struct ArticleTemplate {
    QString prefix;      // start of the article number
    QString obergruppe;  // main group
    QString gruppe;
    QString untgruppe;   // may be empty
    QString typ;
    QString bezeichnung;
    QString hersteller;
    double price;  // rental or sale price per unit
};

// A main group of the article tree, with its groups and their sub-groups.
struct GroupTemplate {
    QString header;  // header above it ("+..." / "-..."), empty to keep the last one
    QString obergruppe;
    QList<QPair<QString, QStringList>> gruppen;
};

const QStringList& Surnames();
const QStringList& FirstNames();
const QList<Town>& Towns();
const QStringList& Streets();
const QStringList& CustomerPatterns();  // "%1" is a surname, "%2" a town
const QStringList& SupplierPatterns();
const QStringList& EventKinds();
const QStringList& Venues();  // "%1" is a town
const QList<GroupTemplate>& Groups();
const QList<ArticleTemplate>& Articles();
const QStringList& FaultDescriptions();
const QStringList& Banks();

}  // namespace demo::catalog
