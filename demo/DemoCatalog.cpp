#include "DemoCatalog.h"

namespace demo::catalog {

const QStringList& Surnames()
{
    static const QStringList list{
        "Müller",  "Schmidt",   "Schneider", "Fischer", "Weber",   "Meyer",   "Wagner",
        "Becker",  "Schulz",    "Hoffmann",  "Schäfer", "Koch",    "Bauer",   "Richter",
        "Klein",   "Wolf",      "Schröder",  "Neumann", "Schwarz", "Zimmermann", "Braun",
        "Krüger",  "Hofmann",   "Hartmann",  "Lange",   "Schmitt", "Werner",  "Schmitz",
        "Krause",  "Lehmann",   "Köhler",    "Herrmann", "König",  "Walter",  "Huber",
        "Kaiser",  "Fuchs",     "Peters",    "Scholz",  "Möller",  "Weiß",    "Jung",
        "Hahn",    "Schubert",  "Vogel",     "Friedrich", "Keller", "Günther", "Frank",
        "Berger",  "Winkler",   "Roth",      "Beck",    "Lorenz",  "Baumann", "Franke",
        "Albrecht", "Schuster", "Simon",     "Ludwig",  "Böhm",    "Winter",  "Kraus",
        "Martin",  "Schumacher", "Krämer",   "Vogt",    "Stein",   "Jäger",   "Otto"};
    return list;
}

const QStringList& FirstNames()
{
    static const QStringList list{"Anna",   "Bernd",  "Claudia", "Dieter", "Eva",    "Frank",
                                  "Gabi",   "Heinz",  "Ingrid",  "Jürgen", "Karin",  "Lars",
                                  "Monika", "Norbert", "Olga",   "Peter",  "Renate", "Stefan",
                                  "Tanja",  "Uwe",    "Vera",    "Wolfgang", "Jörg", "Sabine"};
    return list;
}

const QList<Town>& Towns()
{
    static const QList<Town> list{
        {"33602", "Bielefeld"}, {"32052", "Herford"},   {"49074", "Osnabrück"},
        {"48143", "Münster"},   {"44135", "Dortmund"},  {"30159", "Hannover"},
        {"33098", "Paderborn"}, {"32756", "Detmold"},   {"59555", "Lippstadt"},
        {"33330", "Gütersloh"}, {"32423", "Minden"},    {"50667", "Köln"},
        {"40213", "Düsseldorf"}, {"20095", "Hamburg"},  {"28195", "Bremen"},
        {"10115", "Berlin"},    {"80331", "München"},   {"70173", "Stuttgart"},
        {"60311", "Frankfurt am Main"}, {"04109", "Leipzig"}, {"01067", "Dresden"},
        {"90402", "Nürnberg"},  {"99084", "Erfurt"},    {"34117", "Kassel"},
        {"37073", "Göttingen"}, {"26122", "Oldenburg"}, {"45127", "Essen"},
        {"42103", "Wuppertal"}, {"53111", "Bonn"},      {"55116", "Mainz"}};
    return list;
}

const QStringList& Streets()
{
    static const QStringList list{"Hauptstraße",  "Bahnhofstraße", "Am Markt",     "Lindenallee",
                                  "Industriestraße", "Gartenweg", "Schulstraße",  "Kirchplatz",
                                  "Mühlenweg",    "Friedrich-Ebert-Straße", "Goethestraße",
                                  "Schillerplatz", "Am Sportplatz", "Feldstraße", "Rosenweg",
                                  "Gewerbering",  "Hafenstraße",  "Ringstraße"};
    return list;
}

const QStringList& CustomerPatterns()
{
    static const QStringList list{"%1 Eventservice", "Hotel %1",       "Autohaus %1",
                                  "%1 & Söhne",      "Kanzlei %1",     "Brauerei %1",
                                  "Gasthof %1",      "Tanzschule %1",  "Stadtwerke %2",
                                  "Gemeinde %2",     "TSV %2",         "Stadthalle %2",
                                  "Musikverein %2",  "Feuerwehr %2",   "Gymnasium %2",
                                  "Agentur %1",      "%1 Catering",    "Schützenverein %2"};
    return list;
}

const QStringList& SupplierPatterns()
{
    static const QStringList list{"%1 Tontechnik", "%1 Lichttechnik", "%1 Bühnenbau",
                                  "%1 Kabel",      "Spedition %1",    "%1 Zeltverleih",
                                  "%1 Mietmöbel",  "Elektro %1"};
    return list;
}

const QStringList& EventKinds()
{
    static const QStringList list{"Sommerfest",   "Firmenjubiläum", "Weihnachtsfeier",
                                  "Hochzeit",     "Stadtfest",      "Messe",
                                  "Tag der offenen Tür", "Abiball", "Schützenfest",
                                  "Konzert",      "Gala",           "Betriebsversammlung",
                                  "Oktoberfest",  "Vereinsjubiläum", "Weinfest",
                                  "Produktpräsentation"};
    return list;
}

const QStringList& Venues()
{
    static const QStringList list{"Stadthalle %1",      "Festzelt Schützenplatz %1",
                                  "Hotel Am Markt %1",  "Open-Air-Gelände %1",
                                  "Kongresszentrum %1", "Rathausplatz %1",
                                  "Sporthalle %1",      "Schloss %1"};
    return list;
}

const QList<GroupTemplate>& Groups()
{
    static const QList<GroupTemplate> list{
        {"+ VERMIETUNG", "TON",
         {{"LAUTSPRECHER", {"TOPTEIL", "SUBWOOFER", "MONITOR"}},
          {"MISCHPULTE", {"ANALOG", "DIGITAL"}},
          {"MIKROFONE", {"FUNK", "KABEL"}}}},
        {"", "LICHT", {{"SCHEINWERFER", {"PAR", "MOVINGHEAD", "PROFILER"}}, {"STEUERUNG", {}}}},
        {"", "BUEHNE", {{"PODESTE", {}}, {"TRAVERSEN", {"ALU", "ZUBEHOER"}}}},
        {"", "KABEL",
         {{"STROM", {"SCHUKO", "CEE"}},
          {"AUDIO", {"XLR", "SPEAKON"}},
          {"DMX", {}},
          {"VIDEO", {"HDMI"}}}},
        {"", "VIDEO", {{"PROJEKTOREN", {}}, {"LEINWAENDE", {}}, {"MONITORE", {}}}},
        {"", "MOEBEL", {{"TISCHE", {"STEHTISCH", "BANKETT"}}, {"STUEHLE", {}}}},
        {"+ VERKAUF", "VERBRAUCH", {{"KLEBEBAND", {}}, {"BATTERIEN", {}}}},
        {"- INTERN", "DIENSTLEIST", {{"PERSONAL", {}}, {"TRANSPORT", {}}}}};
    return list;
}

namespace {

struct CableTemplate {
    const char* gruppe;
    const char* untgruppe;
    const char* typ;
    const char* bezeichnung;
    QList<int> lengths;
    double price;
};

QList<ArticleTemplate> BuildArticles()
{
    QList<ArticleTemplate> list{
        {"TON", "TON", "LAUTSPRECHER", "TOPTEIL", "Topteil 12/2", "Lautsprecher Topteil 12 Zoll aktiv", "Klangwerk", 45},
        {"TON", "TON", "LAUTSPRECHER", "SUBWOOFER", "Sub 18", "Subwoofer 18 Zoll aktiv", "Klangwerk", 60},
        {"TON", "TON", "LAUTSPRECHER", "MONITOR", "Monitor 12", "Bühnenmonitor 12 Zoll", "Klangwerk", 35},
        {"TON", "TON", "MISCHPULTE", "ANALOG", "Mixer 16", "Mischpult analog 16 Kanäle", "Tonmeister", 80},
        {"TON", "TON", "MISCHPULTE", "DIGITAL", "Mixer D32", "Digitalmischpult 32 Kanäle", "Tonmeister", 180},
        {"TON", "TON", "MIKROFONE", "FUNK", "Funk HH", "Funkmikrofon Handsender", "Sprechfunk", 30},
        {"TON", "TON", "MIKROFONE", "KABEL", "Gesang 58", "Gesangsmikrofon dynamisch", "Sprechfunk", 8},
        {"LIC", "LICHT", "SCHEINWERFER", "PAR", "LED PAR 64", "LED-Scheinwerfer PAR 64 RGBW", "Lichtblick", 12},
        {"LIC", "LICHT", "SCHEINWERFER", "MOVINGHEAD", "Spot 300", "Moving Head Spot 300 W", "Lichtblick", 75},
        {"LIC", "LICHT", "SCHEINWERFER", "PROFILER", "Profiler 750", "Profilscheinwerfer 750 W", "Lichtblick", 40},
        {"LIC", "LICHT", "STEUERUNG", "", "Pult 2048", "Lichtpult 2048 Kanäle", "Lichtblick", 120},
        {"BUE", "BUEHNE", "PODESTE", "", "Podest 2x1", "Bühnenpodest 2 x 1 m", "Podestbau Nord", 25},
        {"BUE", "BUEHNE", "TRAVERSEN", "ALU", "Traverse 3m", "Traverse Alu 3-Punkt 3m", "Stahl & Alu", 18},
        {"BUE", "BUEHNE", "TRAVERSEN", "ZUBEHOER", "Base Plate", "Bodenplatte für Traverse", "Stahl & Alu", 10},
        {"VID", "VIDEO", "PROJEKTOREN", "", "Beamer 6000", "Beamer 6000 ANSI Lumen", "Bildstark", 150},
        {"VID", "VIDEO", "LEINWAENDE", "", "Leinwand 3x2", "Rahmenleinwand 3 x 2 m", "Bildstark", 40},
        {"VID", "VIDEO", "MONITORE", "", "TFT 55", "Monitor 55 Zoll", "Bildstark", 70},
        {"MOE", "MOEBEL", "TISCHE", "STEHTISCH", "Stehtisch 80", "Stehtisch rund 80 cm", "Festmöbel", 6},
        {"MOE", "MOEBEL", "TISCHE", "BANKETT", "Bankett 180", "Bankett-Tisch 180 x 80", "Festmöbel", 5},
        {"MOE", "MOEBEL", "STUEHLE", "", "Stuhl Bankett", "Bankettstuhl gepolstert", "Festmöbel", 2},
        {"VER", "VERBRAUCH", "KLEBEBAND", "", "Gaffa 50", "Gaffa-Tape schwarz 50 mm", "Klebefix", 9.5},
        {"VER", "VERBRAUCH", "BATTERIEN", "", "AA 24", "Batterien AA 24 Stück", "Volta", 12},
        {"DL", "DIENSTLEIST", "PERSONAL", "", "Techniker", "Veranstaltungstechniker je Stunde", "", 45},
        {"DL", "DIENSTLEIST", "TRANSPORT", "", "Transport", "Transport pauschal", "", 80}};

    // Cables come in lengths; a search for "kabel 3*" finds the 3 m ones.
    const QList<CableTemplate> cables{
        {"STROM", "SCHUKO", "Schuko %1m", "Kabel Schuko %1m", {3, 5, 10, 25}, 2},
        {"STROM", "CEE", "CEE 16A %1m", "Kabel CEE 16A %1m", {3, 10, 25}, 4},
        {"STROM", "CEE", "CEE 32A %1m", "Kabel CEE 32A %1m", {5, 25}, 6},
        {"AUDIO", "XLR", "XLR %1m", "Kabel XLR Mikrofon %1m", {1, 3, 5, 10, 20}, 1.5},
        {"AUDIO", "SPEAKON", "Speakon %1m", "Kabel Speakon 4-polig %1m", {3, 10, 20}, 2},
        {"DMX", "", "DMX %1m", "Kabel DMX 3-polig %1m", {3, 10}, 1.5},
        {"VIDEO", "HDMI", "HDMI %1m", "Kabel HDMI %1m", {3, 10}, 3}};
    int at = 7;  // cables stand between sound and light, as on the shelf
    for (const CableTemplate& c : cables) {
        for (int length : c.lengths) {
            list.insert(at++, {"KAB", "KABEL", c.gruppe, c.untgruppe,
                               QString(c.typ).arg(length), QString(c.bezeichnung).arg(length),
                               "Kabelwerk", c.price});
        }
    }
    return list;
}

}  // namespace

const QList<ArticleTemplate>& Articles()
{
    static const QList<ArticleTemplate> list = BuildArticles();
    return list;
}

const QStringList& FaultDescriptions()
{
    static const QStringList list{"Kein Ton",          "Lüfter laut",     "Stecker defekt",
                                  "Display dunkel",    "Gehäuse gebrochen", "Wackelkontakt",
                                  "Lampe defekt",      "Sicherung fliegt", "Firmware-Update",
                                  "Sturzschaden"};
    return list;
}

const QStringList& Banks()
{
    static const QStringList list{"Sparkasse Bielefeld", "Volksbank Herford", "Commerzbank",
                                  "Deutsche Bank", "Postbank"};
    return list;
}

}  // namespace demo::catalog
