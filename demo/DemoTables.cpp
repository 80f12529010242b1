/*
 * Describes every suite table as plain data: a list of TableDef values, each with its columns
 * (name, type, size, scale, key flag, default) and its secondary indexes. Short builders turn
 * calls such as Money("EINZPREIS") into ColumnDef values, and shared helpers append the column
 * groups that several voucher tables repeat. BuildTables runs once, on the first SuiteTables call,
 * into a function-local static. After that the list is only read, and FindSuiteTable and hasColumn
 * search it by name without regard to case.
 */
#include "DemoTables.h"

namespace demo {

namespace {

// Base builder; size and scale stay 0 for types that use neither.
ColumnDef Col(const char* name, ColumnType type, int size = 0, int scale = 0)
{
    ColumnDef c;
    c.name = QString::fromUtf8(name);
    c.type = type;
    c.size = size;
    c.scale = scale;
    return c;
}
ColumnDef Int(const char* name) { return Col(name, ColumnType::Int); }
ColumnDef Small(const char* name) { return Col(name, ColumnType::SmallInt); }
// Text columns carry their maximum character count, e.g. Text("STR", 40).
ColumnDef Text(const char* name, int size) { return Col(name, ColumnType::Text, size); }
// Money has 12 digits with 2 places (up to 9999999999.99). Amount has 3 places for quantities and
// factors such as 1.500. Percent has 5 digits with 2 places, up to 999.99.
ColumnDef Money(const char* name) { return Col(name, ColumnType::Decimal, 12, 2); }
ColumnDef Amount(const char* name) { return Col(name, ColumnType::Decimal, 12, 3); }
ColumnDef Percent(const char* name) { return Col(name, ColumnType::Decimal, 5, 2); }
ColumnDef Date(const char* name) { return Col(name, ColumnType::Date); }
// Times are five-character text rather than a time type, so comparisons run on the string;
// zero-padded values like "08:00" keep text order equal to time order.
ColumnDef Time(const char* name) { return Col(name, ColumnType::Text, 5); }  // "hh:mm"
// Key and Default take the column by value and return a modified copy, so they wrap any builder
// inline, e.g. Key(Text("KURZNAME", 10)).
ColumnDef Key(ColumnDef column)
{
    column.primaryKey = true;
    return column;
}
ColumnDef Default(ColumnDef column, const char* value)
{
    // The value is SQL text per ColumnDef; MARTBILD uses "0" for BILDKENNZ.
    column.defaultValue = value;
    return column;
}

// Address columns shared by the voucher heads.
void AddVoucherAddress(std::vector<ColumnDef>& c)
{
    // Nine address columns appended right after a head's own leading columns. MAUFKO and RECHKO
    // both use this group, and the generator's column lists name the same columns in the same
    // order.
    c.insert(c.end(), {Int("ADRNR"), Text("ADRKURZNAME", 40), Text("ADRESSE", 160),
                       Text("ABTEILUNG", 60), Text("STR", 40), Text("LANDKENNZ", 5),
                       Text("PLZ", 10), Text("ORT", 40), Int("FILIALE")});
}

// Event and disposition columns shared by orders and invoices.
void AddEventColumns(std::vector<ColumnDef>& c)
{
    // Twenty event and disposition columns, with each period written as a Date column followed by
    // a five-character time column.
    c.insert(c.end(),
             {Text("ABHOLERNAME", 60), Text("BESTNR", 30), Text("VERANSTNAME", 100),
              Text("VERANSTORT", 60), Text("VERANSTRAUM", 60), Date("VERANSTVONDAT"),
              Time("VERANSTVONZEIT"), Date("VERANSTBISDAT"), Time("VERANSTBISZEIT"),
              Text("BEARBEITER", 10), Text("ANSPRPARTNER", 60), Text("BEMERKUNG", 255),
              Date("DATUMVON"), Time("ZEITVON"), Date("DATUMBIS"), Time("ZEITBIS"),
              Text("PRODMI", 10), Int("KOTRNR"), Int("KOSTNR"), Int("AENDKENNZ")});
}

// Price columns shared by the position tables.
void AddPriceColumns(std::vector<ColumnDef>& c)
{
    // The order matches Position in the generator: unit price, then gesPreis, discount percent,
    // rabattBetr and gesBetrag.
    c.insert(c.end(), {Money("EINZPREIS"), Money("GESPREIS"), Percent("RABATTPRO"),
                       Money("RABATTBETR"), Money("GESBETRAG")});
}

// Indexes are nested braces: the outer list holds IndexDef values, and each wraps a QStringList.
// {{{"A", "B"}}} is one composite index on A and B, {{{"A"}}, {{"B"}}} is two single-column
// indexes, and {} means none.
std::vector<TableDef> BuildTables()
{
    std::vector<TableDef> t;

    // Users, rights and parameters of the suite.
    t.push_back({"KELUSER",
                 {Key(Text("KURZNAME", 10)), Text("Passwort", 30), Text("Vorname", 40),
                  Text("Nachname", 60), Int("FILIALE")},
                 {}});
    // No primary key; the composite index on both columns is the table's only index.
    t.push_back({"KELUSE2",
                 {Text("USERNAME", 10), Text("KEYCODE", 60), Int("CODE"), Int("CODE2")},
                 {{{"USERNAME", "KEYCODE"}}}});
    t.push_back({"KELPARAM",
                 {Text("PARAMNAME", 60), Text("PARAMVARIANTE", 60), Text("PARAMTEXT1", 255)},
                 {{{"PARAMNAME", "PARAMVARIANTE"}}}});

    // Contacts.
    t.push_back({"ADR",
                 {Key(Int("ADRNR")), Text("KURZNAME", 40), Text("ANSCHRIFT", 160), Text("STR", 40),
                  Text("LANDKENNZ", 5), Text("PLZ", 10), Text("ORT", 40), Text("LAND", 40),
                  Text("SPRACHE", 5), Text("TELGESCH", 30), Text("TELPRIV", 30),
                  Text("TELMOBIL", 30), Text("TELEFAX", 30), Text("MAIL", 100),
                  Text("HOMEPAGE", 100), Text("STICHWORT", 200), Int("KUNDENNR"),
                  Int("LIEFERNR"), Text("BEMERKUNG", 250), Small("INAKTIV"),
                  Text("ID_STRING", 40), Text("USTID", 20), Text("MatrikelNr", 20),
                  Small("RentalCustomer")},
                 {{{"KURZNAME"}}}});

    // Articles and their groups.
    t.push_back({"ARTGRUPP", {Text("GRUPPENBEZ", 40), Int("SORTKENNZ")}, {}});
    t.push_back({"AGRUPPEN",
                 {Text("OBERGRUPPE", 40), Text("GRUPPE", 15), Int("SORTKENNZ")},
                 {{{"OBERGRUPPE"}}}});
    t.push_back({"AGRUPP2",
                 {Text("OBERGRUPPE", 40), Text("GRUPPE", 15), Text("UNTGRUPPE", 15),
                  Int("SORTKENNZ")},
                 {{{"OBERGRUPPE", "GRUPPE"}}}});
    t.push_back({"MART",
                 {Key(Text("ARTNR", 20)), Text("TYP", 40), Text("BEZEICHNUNG", 255),
                  Text("OBERGRUPPE", 15), Text("GRUPPE", 15), Text("UNTGRUPPE", 15),
                  Text("HERSTELLER", 30), Text("LAGERORT", 20), Text("KENNZ1", 15),
                  Text("KENNZ2", 15), Text("KENNZ3", 15), Text("KENNZ4", 15), Text("KENNZ5", 15),
                  Small("ARTIKELART"), Small("INAKTIV")},
                 {}});

    // The two link tables the program writes.
    t.push_back({"MARTBILD",
                 {Text("ARTNR", 20), Small("LFDNR"), Text("DATEINAME", 100), Text("PFADNAME", 200),
                  Text("TEXT", 255), Default(Small("BILDKENNZ"), "0")},
                 {{{"ARTNR", "LFDNR"}}, {{"DATEINAME"}}}});
    // ID is the only AutoId column in the suite, so the database assigns it on insert. The seven
    // indexes cover each reference column and the capture date.
    t.push_back({"DOKUMENT",
                 {Key(Col("ID", ColumnType::AutoId)), Small("D_DOKUMENTENART"), Int("D_BEZUG_FORMULAR"),
                  Int("D_BEZUG_ADRNR"), Text("D_EMPF_KURZNAME", 40), Int("D_BEZUG_AUFTRNR"),
                  Int("D_BEZUG_BESTELLNR"), Int("D_BEZUG_RECHNNR"), Int("D_BEZUG_EINGERCHNR"),
                  Int("D_BEZUG_REPAUFTRNR"), Text("D_PFAD", 200), Text("D_DATEINAME", 200),
                  Text("D_BETREFF", 200), Text("D_BEMERKUNG", 200), Text("D_STICHWORT", 200),
                  Text("D_VERANSTALTUNG", 200), Date("ERFDATUM"), Text("ERFUSER", 20)},
                 {{{"D_BEZUG_ADRNR"}},
                  {{"D_BEZUG_AUFTRNR"}},
                  {{"D_BEZUG_BESTELLNR"}},
                  {{"D_BEZUG_RECHNNR"}},
                  {{"D_BEZUG_EINGERCHNR"}},
                  {{"D_BEZUG_REPAUFTRNR"}},
                  {{"ERFDATUM"}}}});

    // Customer orders and their positions.
    {
        // Head columns are collected in a local vector so the two shared groups can be appended
        // between the leading and trailing columns, in the order the generator writes them.
        std::vector<ColumnDef> c{Key(Int("AUFTRNR")), Int("STATUSNR"), Text("STATUSTEXT", 20),
                                 Int("SONDERSTATUS")};
        AddVoucherAddress(c);
        AddEventColumns(c);
        c.insert(c.end(),
                 {Small("BEZAHLT"), Small("BERECHNET"), Text("VERTRNR", 20),
                  Int("PRO_LEITER_PERSNR"), Text("PRO_LEITER_KURZZEICHEN", 10),
                  Int("TECH_LEITER_PERSNR"), Text("TECH_LEITER_KURZZEICHEN", 10),
                  Int("ZUAUFTRNR"), Small("BEREICH"), Int("AUFTRAGSART")});
        // AUFTRNR is the key; only ADRNR gets a secondary index.
        t.push_back({"MAUFKO", c, {{{"ADRNR"}}}});
    }
    {
        // Position tables have no primary key; (AUFTRNR, POSNR, UNTPOSNR) is a composite index,
        // and the generator writes POSNR 1 and numbers positions in UNTPOSNR.
        std::vector<ColumnDef> c{Int("AUFTRNR"), Int("POSNR"), Int("UNTPOSNR"), Int("STATUSNR"),
                                 Text("STATUSTEXT", 20), Text("ARTNR", 20), Text("TYP", 40),
                                 Text("BEZEICHNUNG", 255), Small("ARTIKELART"),
                                 Small("KENNZMIETEVERKAUF"), Amount("AUFTRMENGE"),
                                 Text("EINHEIT", 10), Date("DATVON"), Time("ZEITVON"),
                                 Date("DATBIS"), Time("ZEITBIS"), Amount("FAKTOR"),
                                 Small("ALTERNATIV"), Small("STLISTKENNZ")};
        AddPriceColumns(c);
        c.insert(c.end(), {Amount("FREMDMENGE"), Amount("RESERVEMENGE"), Amount("AKTAUSGMENGE"),
                           Amount("AUSGFREMDMENGE"), Amount("BISHRUECKMENGE"),
                           Amount("BISHRUECKFREMDMENGE"), Text("ID_STRING", 40),
                           Amount("ZentralLagerMenge"), Int("RepNr"), Amount("TransferMenge"),
                           Amount("AusgTransferMenge"), Amount("BishRueckTransferMenge")});
        t.push_back({"MAUFPO", c, {{{"AUFTRNR", "POSNR", "UNTPOSNR"}}}});
    }

    // Invoices: head, totals and positions.
    {
        // Reuses both shared groups but none of MAUFKO's trailing columns.
        std::vector<ColumnDef> c{Key(Int("RECHNR")), Int("ZUAUFTRNR"), Int("STATUSNR"),
                                 Text("STATUSTEXT", 20), Small("BERECHNET"), Small("BEZAHLT"),
                                 Date("DruckDat"), Date("RechDat")};
        AddVoucherAddress(c);
        AddEventColumns(c);
        // ZUAUFTRNR is indexed next to ADRNR; the generator writes NULL or 0 there for invoices
        // without an order.
        t.push_back({"RECHKO", c, {{{"ZUAUFTRNR"}}, {{"ADRNR"}}}});
    }
    // One totals row per invoice, keyed by the same RECHNR as its head.
    t.push_back({"RECHFU",
                 {Key(Int("RECHNR")), Money("NETTOBETRAG1"), Money("MWSTBETRAG1"), Money("GESBETRAG"),
                  Text("ZAHLBED", 80), Percent("SKONTOPROZ"), Money("SKONTOBETR"), Date("ZAHLDAT"),
                  Date("SKONTODAT"), Money("BISHERBEZAHLT")},
                 {}});
    {
        // Prices are listed inline instead of using AddPriceColumns because ZWISUMME sits between
        // GESPREIS and RABATTPRO.
        std::vector<ColumnDef> c{Int("RECHNR"), Int("POSNR"), Int("UNTPOSNR"), Int("STATUSNR"),
                                 Text("STATUSTEXT", 20), Int("ZUAUFTRNR"), Text("ARTNR", 20),
                                 Text("TYP", 40), Text("BEZEICHNUNG", 255), Text("STLISTE", 20),
                                 Small("ARTIKELART"), Small("KENNZMIETEVERKAUF"),
                                 Amount("AUFTRMENGE"), Text("EINHEIT", 10), Date("DATVON"),
                                 Time("ZEITVON"), Date("DATBIS"), Time("ZEITBIS"),
                                 Text("BEREINHEIT", 10), Amount("BERECHNEN"), Int("STDIST"),
                                 Amount("FAKTOR"), Small("ALTERNATIV"), Small("STLISTKENNZ"),
                                 Money("EINZPREIS"), Money("GESPREIS"), Money("ZWISUMME"),
                                 Percent("RABATTPRO"), Money("RABATTBETR"), Money("GESBETRAG"),
                                 Amount("FREMDMENGE"), Amount("RESERVEMENGE"),
                                 Text("MIETPREIS_A_B", 1), Small("PREISART"),
                                 Text("BER_EINHEIT", 10), Small("MWSTKENNZ"),
                                 Small("KAP_PAUSCHAL"), Text("AUS_AUFTRPOS_ID_STRING", 40),
                                 Small("FaktorManuell")};
        // Same composite position index as MAUFPO, on RECHNR instead of AUFTRNR.
        t.push_back({"RECHPO", c, {{{"RECHNR", "POSNR", "UNTPOSNR"}}}});
    }

    // Purchase orders and their positions.
    t.push_back({"BESTKO",
                 {Key(Int("BESTNR")), Int("STATUSNR"), Text("STATUSTEXT", 20),
                  Small("KENNZMIETEKAUF"), Int("ADRNR"), Text("ADRKURZNAME", 40),
                  Text("ADRESSE", 160), Text("STR", 40), Text("PLZ", 10), Text("ORT", 40),
                  Text("LIEFAUFTRNR", 30), Date("LIEFAUFTRBESTDAT"), Date("LIEFERSOLLDAT"),
                  Int("ZUAUFTRNR"), Text("ZUVERANSTNAME", 100), Text("VOrtKurzname", 40),
                  Date("DATUMVON"), Time("ZEITVON"), Date("DATUMBIS"), Time("ZEITBIS"),
                  Text("BEARBEITERKURZN", 10), Text("VERSANDART", 30), Text("VERSANDTEXT", 100),
                  Text("BEMERKUNG", 255), Amount("BERECHNEN"), Text("BEREINHEIT", 10),
                  Int("FILIALE"), Int("KOSTNR"), Int("KOTRNR")},
                 {{{"ADRNR"}}}});
    {
        // Purchase positions put the shared price group after BISHLIEFERMENGE and EINHEIT.
        std::vector<ColumnDef> c{Int("BESTNR"), Int("POSNR"), Int("UNTPOSNR"), Int("STATUSNR"),
                                 Text("STATUSTEXT", 20), Text("ARTNR", 20), Text("TYP", 40),
                                 Text("BEZEICHNUNG", 255), Amount("AUFTRMENGE"),
                                 Amount("BISHLIEFERMENGE"), Text("EINHEIT", 10)};
        AddPriceColumns(c);
        c.insert(c.end(), {Date("DATVON"), Time("ZEITVON"), Date("DATBIS"), Time("ZEITBIS"),
                           Small("KENNZMIETEKAUF"), Amount("BERECHNEN"), Text("BEREINHEIT", 10),
                           Small("MWSTKENNZ"), Percent("MWSTSATZ")});
        // Composite index on (BESTNR, POSNR, UNTPOSNR), like the other position tables.
        t.push_back({"BESTPO", c, {{{"BESTNR", "POSNR", "UNTPOSNR"}}}});
    }

    // Workshop orders and their parts.
    t.push_back({"REPAUF",
                 {Key(Int("REPNR")), Text("ARTNR", 20), Int("LFDNR"), Text("BEZEICHNUNG", 255),
                  Text("TYP", 40), Text("SERIENNR", 30), Text("INVENTARNR", 30),
                  Text("FEHLERKURZ", 60), Text("FEHLERBESCHR", 255), Int("KUNDADRNR"),
                  Text("KUNDKURZNAME", 40), Text("KUNDORT", 40), Text("BEMERKUNG", 255),
                  Text("REPKURZNAME", 40), Text("REPORT", 40), Int("STATUSNR"),
                  Text("STATUSTEXT", 20), Date("FERTIGISTDAT"), Small("INTEXTKENNZ"),
                  Int("RECHNR"), Money("KUNDRECHNETTOGES"), Percent("KUNDRECHMWSTSATZ"),
                  Money("KUNDRECHMWSTBETRAG"), Money("KUNDRECHGESBETRAG"), Small("BEZAHLT"),
                  Int("FILIALE"), Small("BERECHNUNGSART")},
                 {{{"KUNDADRNR"}}}});
    // Parts are identified by (REPNR, POSNR), with no sub-position number.
    t.push_back({"REPTEILE",
                 {Int("REPNR"), Int("POSNR"), Amount("MENGE"), Text("BEZEICHNUNG", 255),
                  Text("TYP", 40), Money("EKPREIS"), Money("GESPREIS"), Money("VKPREIS"),
                  Text("EARTNR", 20)},
                 {{{"REPNR", "POSNR"}}}});

    // Incoming invoices and their payment kinds.
    t.push_back({"EINGANGSRECH",
                 {Key(Int("ID")), Int("EINGRECHSTATUS_ID"), Text("RECHNR", 30), Int("ADRNR"),
                  Text("ADRKURZNAME", 40), Text("ADRORT", 40), Int("ADRKUNDENNR"),
                  Int("BUCHNR"), Int("BUCHLFDNR"), Date("EINGDAT"), Date("RECHDAT"),
                  Text("LIEFERBEZEICHNUNG", 100), Text("LIEFERBEZEICHNUNG2", 100),
                  Text("LIEFERBEZEICHNUNGSONSTIGES", 100), Money("BRUTTORECHBETRAG"),
                  Money("NETTORECHBETRAG"), Int("LIEFERNR"), Int("EINGRECHZAHLART_ID"),
                  Text("ZAHLARTTEXT", 60), Money("BISJETZTBEZAHLT"), Money("SKONTOBETRAG"),
                  Date("SKONTODAT"), Text("BEMERKUNGEN", 255), Date("FAELLIGAM"),
                  Date("ZAHLENAM"), Date("BEZAHLTAM"), Int("AUFTRNR"), Int("BESTELLNR"),
                  Small("RECHUNGGESPERRT"), Text("SCHECKNR", 20), Money("ZAHLBETRAG"),
                  Text("GEGENKONTO", 20), Int("KOSTNR"), Text("KOSTBEZEICHNUNG", 60),
                  Int("KOTRNR"), Text("KOTRBEZEICHNUNG", 60), Date("ERFDATUM"),
                  Text("ERFUSER", 20), Date("AENDDATUM"), Text("AENDUSER", 20),
                  Int("EINGRECHSPLITERN_ID"), Int("FILIALE"), Date("FREIGEGEBEN_AM"),
                  Text("FREIGEGEBEN_DURCH", 20), Text("AUFBANK", 60), Text("AUFBLZ", 12),
                  Text("AUFKONTO", 34), Text("AUFKTOINHABER", 60)},
                 {{{"BESTELLNR"}}, {{"ADRNR"}}}});
    // Keyed id table for the EINGRECHZAHLART_ID values of incoming invoices.
    t.push_back({"EINGRECHZAHLART", {Key(Int("ID")), Text("BEZEICHNUNG", 40)}, {}});

    // Look-up lists of the order search.
    t.push_back({"AUFTRAGSARTEN",
                 {Key(Int("AUFTRAGSART")), Text("AUFTRAGSART_BEZEICHNUNG", 60)},
                 {}});
    t.push_back({"KOST", {Key(Int("KOSTNR")), Text("BEZEICHNUNG", 60)}, {}});

    // Returned by value into the static in SuiteTables, so the build runs only once.
    return t;
}

}  // namespace

// Linear search without regard to case, so "adrnr" matches "ADRNR" and "REPNR" matches "RepNr".
bool TableDef::hasColumn(const QString& column) const
{
    for (const ColumnDef& c : columns)
        if (c.name.compare(column, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// The function-local static is initialized once, thread-safely, and the same vector is returned
// afterwards, so pointers from FindSuiteTable stay valid until program end.
const std::vector<TableDef>& SuiteTables()
{
    static const std::vector<TableDef> tables = BuildTables();
    return tables;
}

// Linear search without regard to case; the 23 names are distinct, so at most one table matches.
// Unknown names, including an empty one, give nullptr.
const TableDef* FindSuiteTable(const QString& name)
{
    for (const TableDef& t : SuiteTables())
        if (t.name.compare(name, Qt::CaseInsensitive) == 0) return &t;
    return nullptr;
}

}  // namespace demo
