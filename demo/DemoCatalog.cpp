/*
 * Supplies fixed German sample data for the demo: person names, towns with postal codes, streets,
 * patterns for company names, event kinds, venues, a tree of article groups, a list of articles,
 * fault texts and banks. Each accessor builds its list in a function-local static on the first
 * call and returns a const reference to it, so all callers share one copy that lives until program
 * exit and is never rebuilt. The article list is the only one computed: BuildArticles sorts fixed
 * entries into a shelf order and inserts cable articles, generated from lists of lengths, after
 * the sound articles. The group names in Groups reappear as the group fields of the articles.
 */
#include "DemoCatalog.h"

#include <algorithm>

namespace demo::catalog {

// Seventy surnames, several with umlauts or ß. Qt 6 reads these char literals as UTF-8, so the
// source must stay UTF-8 encoded for them to come out right.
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

// Twenty-four first names; the UTF-8 rule from Surnames holds here too, for Jürgen and Jörg.
const QStringList& FirstNames()
{
    static const QStringList list{"Anna",   "Bernd",  "Claudia", "Dieter", "Eva",    "Frank",
                                  "Gabi",   "Heinz",  "Ingrid",  "Jürgen", "Karin",  "Lars",
                                  "Monika", "Norbert", "Olga",   "Peter",  "Renate", "Stefan",
                                  "Tanja",  "Uwe",    "Vera",    "Wolfgang", "Jörg", "Sabine"};
    return list;
}

// Thirty pairs of postal code and town. The codes are texts, not numbers, so the leading zero of
// 04109 Leipzig and 01067 Dresden survives.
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

// Eighteen street names, without house numbers.
const QStringList& Streets()
{
    static const QStringList list{"Hauptstraße",  "Bahnhofstraße", "Am Markt",     "Lindenallee",
                                  "Industriestraße", "Gartenweg", "Schulstraße",  "Kirchplatz",
                                  "Mühlenweg",    "Friedrich-Ebert-Straße", "Goethestraße",
                                  "Schillerplatz", "Am Sportplatz", "Feldstraße", "Rosenweg",
                                  "Gewerbering",  "Hafenstraße",  "Ringstraße"};
    return list;
}

// Eighteen customer name patterns, each holding exactly one placeholder, either %1 or %2, never
// both. QString::arg fills the lowest-numbered placeholder present, so a single arg call fills
// either kind.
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

// Eighteen supplier patterns, each with %1 as its only placeholder.
const QStringList& SupplierPatterns()
{
    static const QStringList list{"%1 Tontechnik",        "%1 Lichttechnik",     "%1 Bühnenbau",
                                  "%1 Kabelkonfektion",   "Spedition %1",        "%1 Zeltverleih",
                                  "%1 Mietmöbel",         "Elektro %1",          "%1 Veranstaltungstechnik",
                                  "%1 Traversen & Rigging", "%1 Medientechnik", "%1 Eventlogistik",
                                  "Stromaggregate %1",    "%1 Mobile Toiletten", "%1 Gerüstbau",
                                  "%1 Funktechnik",       "%1 Messebau",        "%1 Dekoration & Stoffe"};
    return list;
}

// Sixteen event kinds, plain texts without placeholders.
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

// Eight venue patterns, each with %1 as its only placeholder.
const QStringList& Venues()
{
    static const QStringList list{"Stadthalle %1",      "Festzelt Schützenplatz %1",
                                  "Hotel Am Markt %1",  "Open-Air-Gelände %1",
                                  "Kongresszentrum %1", "Rathausplatz %1",
                                  "Sporthalle %1",      "Schloss %1"};
    return list;
}

// The group tree, in eight entries. The first text is set only on the entry that opens a section
// (+ VERMIETUNG before TON, + VERKAUF before VERBRAUCH, - INTERN before DIENSTLEIST) and is empty
// on the entries that follow it. Each group lists its subgroups, each with a list of lower groups
// that may be empty. The articles name these same groups, the cable templates those under KABEL,
// so a name changed here must change there too.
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

// One cable model in several lengths. It holds the subgroup and lower group it goes under in
// KABEL, type and description texts that each take the length in metres at %1, the lengths to
// generate, and one price used for every length.
struct CableTemplate {
    const char* gruppe;
    const char* untgruppe;
    const char* typ;
    const char* bezeichnung;
    QList<int> lengths;
    double price;
};

// Builds the article list that Articles keeps. Each entry holds, in order: a short prefix, a group
// name, a subgroup and an optional lower group from Groups, a short type, a description, a
// supplier (empty for the DL services) and a price. The first 24 entries give one model for each
// group path outside KABEL; the later ones add more models to the same paths.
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
        {"DL", "DIENSTLEIST", "TRANSPORT", "", "Transport", "Transport pauschal", "", 80},
        // Further models, so that a demo of the usual size lists each article once.
        {"TON", "TON", "LAUTSPRECHER", "TOPTEIL", "Topteil 8", "Lautsprecher Topteil 8 Zoll aktiv", "Klangwerk", 25},
        {"TON", "TON", "LAUTSPRECHER", "TOPTEIL", "Topteil 15/3", "Lautsprecher Topteil 15 Zoll 3-Wege", "Schallmeister", 65},
        {"TON", "TON", "LAUTSPRECHER", "TOPTEIL", "Line Array L10", "Line-Array-Element 2 x 10 Zoll", "Schallmeister", 95},
        {"TON", "TON", "LAUTSPRECHER", "TOPTEIL", "Säule C4", "Säulenlautsprecher aktiv mit Bass", "Nordton", 55},
        {"TON", "TON", "LAUTSPRECHER", "SUBWOOFER", "Sub 2x18", "Subwoofer 2 x 18 Zoll passiv", "Schallmeister", 90},
        {"TON", "TON", "LAUTSPRECHER", "SUBWOOFER", "Sub 15", "Subwoofer 15 Zoll aktiv kompakt", "Nordton", 40},
        {"TON", "TON", "LAUTSPRECHER", "MONITOR", "Monitor 15", "Bühnenmonitor 15 Zoll koaxial", "Schallmeister", 45},
        {"TON", "TON", "LAUTSPRECHER", "MONITOR", "In-Ear Set", "In-Ear-Monitoring Funkstrecke", "Sprechfunk", 50},
        {"TON", "TON", "MISCHPULTE", "ANALOG", "Mixer 8", "Mischpult analog 8 Kanäle", "Tonmeister", 30},
        {"TON", "TON", "MISCHPULTE", "ANALOG", "Mixer 24", "Mischpult analog 24 Kanäle", "Tonmeister", 110},
        {"TON", "TON", "MISCHPULTE", "DIGITAL", "Mixer D16", "Digitalmischpult 16 Kanäle Rack", "Nordton", 95},
        {"TON", "TON", "MISCHPULTE", "DIGITAL", "Stagebox 32", "Digitale Stagebox 32/16", "Tonmeister", 85},
        {"TON", "TON", "MIKROFONE", "FUNK", "Funk Headset", "Funkmikrofon Headset hautfarben", "Sprechfunk", 35},
        {"TON", "TON", "MIKROFONE", "FUNK", "Funk Lavalier", "Funkmikrofon Ansteckmikrofon", "Sprechfunk", 32},
        {"TON", "TON", "MIKROFONE", "KABEL", "Kondensator K4", "Kondensatormikrofon Großmembran", "Nordton", 15},
        {"TON", "TON", "MIKROFONE", "KABEL", "Instrument 57", "Instrumentenmikrofon dynamisch", "Sprechfunk", 7},
        {"TON", "TON", "MIKROFONE", "KABEL", "Rednerpult-Mikro", "Schwanenhalsmikrofon Rednerpult", "Nordton", 12},
        {"LIC", "LICHT", "SCHEINWERFER", "PAR", "LED PAR 56", "LED-Scheinwerfer PAR 56 RGB", "Lichtblick", 9},
        {"LIC", "LICHT", "SCHEINWERFER", "PAR", "LED Bar 8", "LED-Leiste 8 x 10 W RGBW", "Strahlkraft", 14},
        {"LIC", "LICHT", "SCHEINWERFER", "PAR", "Akku-Uplight", "Akku-LED-Uplight mit Funk-DMX", "Strahlkraft", 16},
        {"LIC", "LICHT", "SCHEINWERFER", "PAR", "Fluter 200", "LED-Fluter 200 W warmweiß", "Strahlkraft", 11},
        {"LIC", "LICHT", "SCHEINWERFER", "MOVINGHEAD", "Wash 19", "Moving Head Wash 19 x 15 W", "Lichtblick", 60},
        {"LIC", "LICHT", "SCHEINWERFER", "MOVINGHEAD", "Beam 7R", "Moving Head Beam 230 W", "Strahlkraft", 70},
        {"LIC", "LICHT", "SCHEINWERFER", "MOVINGHEAD", "Spot 150", "Moving Head Spot 150 W LED", "Lichtblick", 45},
        {"LIC", "LICHT", "SCHEINWERFER", "PROFILER", "Profiler LED 300", "LED-Profilscheinwerfer 300 W", "Strahlkraft", 48},
        {"LIC", "LICHT", "SCHEINWERFER", "PROFILER", "Verfolger 1200", "Verfolgerscheinwerfer 1200 W", "Lichtblick", 90},
        {"LIC", "LICHT", "SCHEINWERFER", "PROFILER", "Fresnel 1000", "Stufenlinse 1000 W", "Lichtblick", 18},
        {"LIC", "LICHT", "STEUERUNG", "", "Pult 512", "Lichtpult 512 Kanäle kompakt", "Lichtblick", 55},
        {"LIC", "LICHT", "STEUERUNG", "", "Dimmer 6x2", "Dimmerpack 6 x 2,3 kW", "Strahlkraft", 28},
        {"LIC", "LICHT", "STEUERUNG", "", "DMX-Splitter", "DMX-Splitter 1 in 6", "Strahlkraft", 10},
        {"LIC", "LICHT", "STEUERUNG", "", "Nebel 1500", "Nebelmaschine 1500 W mit DMX", "Lichtblick", 35},
        {"LIC", "LICHT", "STEUERUNG", "", "Hazer H2", "Hazer für dünnen Dunst", "Lichtblick", 40},
        {"BUE", "BUEHNE", "PODESTE", "", "Podest 1x1", "Bühnenpodest 1 x 1 m", "Podestbau Nord", 15},
        {"BUE", "BUEHNE", "PODESTE", "", "Podestfuß 60", "Podestfüße 60 cm (Satz zu 4)", "Podestbau Nord", 4},
        {"BUE", "BUEHNE", "PODESTE", "", "Treppe 3 Stufen", "Bühnentreppe 3 Stufen mit Geländer", "Bühnenwerk", 20},
        {"BUE", "BUEHNE", "PODESTE", "", "Geländer 2m", "Bühnengeländer 2 m", "Bühnenwerk", 8},
        {"BUE", "BUEHNE", "PODESTE", "", "Bühnenrock 2m", "Bühnenrock schwarz 2 m", "Bühnenwerk", 5},
        {"BUE", "BUEHNE", "TRAVERSEN", "ALU", "Traverse 2m", "Traverse Alu 3-Punkt 2m", "Stahl & Alu", 14},
        {"BUE", "BUEHNE", "TRAVERSEN", "ALU", "Traverse 4-Pkt 3m", "Traverse Alu 4-Punkt 3m", "Stahl & Alu", 22},
        {"BUE", "BUEHNE", "TRAVERSEN", "ALU", "Ecke 90", "Traversenecke 90 Grad", "Stahl & Alu", 9},
        {"BUE", "BUEHNE", "TRAVERSEN", "ALU", "Stativ 4m", "Lautsprecherstativ Kurbel 4 m", "Stahl & Alu", 20},
        {"BUE", "BUEHNE", "TRAVERSEN", "ZUBEHOER", "Kettenzug 500", "Elektrokettenzug 500 kg", "Bühnenwerk", 60},
        {"BUE", "BUEHNE", "TRAVERSEN", "ZUBEHOER", "Halfcoupler", "Halfcoupler mit Sicherung", "Stahl & Alu", 1},
        {"BUE", "BUEHNE", "TRAVERSEN", "ZUBEHOER", "Rundschlinge 1m", "Rundschlinge 1 m, 1 t", "Stahl & Alu", 2},
        {"VID", "VIDEO", "PROJEKTOREN", "", "Beamer 3500", "Beamer 3500 ANSI Lumen", "Bildstark", 60},
        {"VID", "VIDEO", "PROJEKTOREN", "", "Beamer 12000", "Großbildprojektor 12000 ANSI Lumen", "Bildstark", 320},
        {"VID", "VIDEO", "PROJEKTOREN", "", "Kurzdistanz-Objektiv", "Objektiv kurze Distanz 0,8:1", "Bildstark", 70},
        {"VID", "VIDEO", "LEINWAENDE", "", "Leinwand 4x3", "Rahmenleinwand 4 x 3 m Rückprojektion", "Bildstark", 65},
        {"VID", "VIDEO", "LEINWAENDE", "", "Stativleinwand 2m", "Stativleinwand 2 x 1,5 m", "Bildstark", 15},
        {"VID", "VIDEO", "MONITORE", "", "TFT 32", "Monitor 32 Zoll", "Bildstark", 35},
        {"VID", "VIDEO", "MONITORE", "", "TFT 75", "Monitor 75 Zoll", "Bildstark", 120},
        {"VID", "VIDEO", "MONITORE", "", "Monitor-Stele", "Monitorstele für 55 Zoll", "Festmöbel", 25},
        {"VID", "VIDEO", "MONITORE", "", "Videomischer 4", "Videomischer 4 Eingänge HDMI", "Bildstark", 75},
        {"MOE", "MOEBEL", "TISCHE", "STEHTISCH", "Stehtisch 70", "Stehtisch rund 70 cm", "Festmöbel", 5},
        {"MOE", "MOEBEL", "TISCHE", "STEHTISCH", "Husse Stehtisch", "Stehtischhusse weiß", "Festmöbel", 4},
        {"MOE", "MOEBEL", "TISCHE", "STEHTISCH", "Bistrotisch 60", "Bistrotisch quadratisch 60 cm", "Festmöbel", 5},
        {"MOE", "MOEBEL", "TISCHE", "BANKETT", "Bankett rund 180", "Bankett-Tisch rund 180 cm", "Festmöbel", 9},
        {"MOE", "MOEBEL", "TISCHE", "BANKETT", "Festzeltgarnitur", "Festzeltgarnitur Tisch und 2 Bänke", "Festmöbel", 12},
        {"MOE", "MOEBEL", "TISCHE", "BANKETT", "Tischdecke 180", "Tischdecke weiß für Bankett 180", "Festmöbel", 3},
        {"MOE", "MOEBEL", "STUEHLE", "", "Stuhl Chiavari", "Chiavari-Stuhl weiß", "Festmöbel", 4},
        {"MOE", "MOEBEL", "STUEHLE", "", "Barhocker", "Barhocker Chrom", "Festmöbel", 5},
        {"MOE", "MOEBEL", "STUEHLE", "", "Lounge-Sessel", "Lounge-Sessel Leder weiß", "Festmöbel", 25},
        {"MOE", "MOEBEL", "STUEHLE", "", "Stuhlhusse", "Stuhlhusse Stretch", "Festmöbel", 2},
        {"VER", "VERBRAUCH", "KLEBEBAND", "", "Gaffa 19", "Gaffa-Tape schwarz 19 mm", "Klebefix", 5},
        {"VER", "VERBRAUCH", "KLEBEBAND", "", "Tanzteppichband", "Tanzteppich-Klebeband 50 mm", "Klebefix", 14},
        {"VER", "VERBRAUCH", "KLEBEBAND", "", "Markierband gelb", "Bodenmarkierband gelb 50 mm", "Klebefix", 8},
        {"VER", "VERBRAUCH", "BATTERIEN", "", "9V 12", "Batterien 9 V 12 Stück", "Volta", 18},
        {"VER", "VERBRAUCH", "BATTERIEN", "", "AAA 24", "Batterien AAA 24 Stück", "Volta", 11},
        {"VER", "VERBRAUCH", "BATTERIEN", "", "Akku AA 4", "Akkus AA 4 Stück mit Ladegerät", "Volta", 16},
        {"DL", "DIENSTLEIST", "PERSONAL", "", "Tontechniker", "Tontechniker je Stunde", "", 55},
        {"DL", "DIENSTLEIST", "PERSONAL", "", "Lichttechniker", "Lichttechniker je Stunde", "", 55},
        {"DL", "DIENSTLEIST", "PERSONAL", "", "Bühnenhelfer", "Bühnenhelfer je Stunde", "", 32},
        {"DL", "DIENSTLEIST", "PERSONAL", "", "Projektleitung", "Projektleitung je Tag", "", 480},
        {"DL", "DIENSTLEIST", "TRANSPORT", "", "Transport 7,5t", "Transport mit 7,5-t-Lkw je km", "", 2.2},
        {"DL", "DIENSTLEIST", "TRANSPORT", "", "Sprinter", "Transport mit Sprinter je km", "", 1.1},
        {"DL", "DIENSTLEIST", "TRANSPORT", "", "Anlieferung Stadt", "Anlieferung und Abholung im Stadtgebiet", "", 95}};

    // Cables come in lengths; a search for "kabel 3*" finds the 3 m ones.
    const QList<CableTemplate> cables{
        {"STROM", "SCHUKO", "Schuko %1m", "Kabel Schuko %1m", {3, 5, 10, 25}, 2},
        {"STROM", "CEE", "CEE 16A %1m", "Kabel CEE 16A %1m", {3, 10, 25}, 4},
        {"STROM", "CEE", "CEE 32A %1m", "Kabel CEE 32A %1m", {5, 25}, 6},
        {"AUDIO", "XLR", "XLR %1m", "Kabel XLR Mikrofon %1m", {1, 3, 5, 10, 20}, 1.5},
        {"AUDIO", "SPEAKON", "Speakon %1m", "Kabel Speakon 4-polig %1m", {3, 10, 20}, 2},
        {"DMX", "", "DMX %1m", "Kabel DMX 3-polig %1m", {3, 10}, 1.5},
        {"VIDEO", "HDMI", "HDMI %1m", "Kabel HDMI %1m", {3, 10}, 3}};
    // Cables stand between sound and light, as on the shelf.
    std::stable_sort(list.begin(), list.end(), [](const ArticleTemplate& a, const ArticleTemplate& b) {
        // The shelf order is built once, on the first comparison, rather than on each one. A
        // prefix missing from it would get index -1 and sort before TON.
        static const QStringList shelf{"TON", "LIC", "BUE", "VID", "MOE", "VER", "DL"};
        // stable_sort groups the entries by prefix but keeps the written order within each prefix,
        // so the model from the top block stays ahead of the further models listed later: for
        // example, Topteil 12/2 stays before Topteil 8.
        return shelf.indexOf(a.prefix) < shelf.indexOf(b.prefix);
    });
    // After the sort the TON entries come first, so at stops on the first LIC entry, where the
    // cables go in. With no TON entry, at would stay 0 and the cables would lead the list.
    int at = 0;
    while (at < list.size() && list[at].prefix == QLatin1String("TON")) ++at;
    // Lengths are expanded in written order and at moves on after each insert, so the 21 cables
    // keep their order: Schuko 3m, 5m, 10m, 25m, then CEE 16A 3m, and so on up to HDMI 10m.
    for (const CableTemplate& c : cables) {
        for (int length : c.lengths) {
            // The cables get prefix KAB and group KABEL, which the shelf list lacks; inserting
            // them after the sort keeps them out of it. For example, the Schuko template with
            // length 3 gives type "Schuko 3m" and description "Kabel Schuko 3m" at price 2, the
            // same price as its 25 m form.
            list.insert(at++, {"KAB", "KABEL", c.gruppe, c.untgruppe,
                               QString(c.typ).arg(length), QString(c.bezeichnung).arg(length),
                               "Kabelwerk", c.price});
        }
    }
    // The prefixes now run TON, KAB, LIC, BUE, VID, MOE, VER, DL.
    return list;
}

}  // namespace

const QList<ArticleTemplate>& Articles()
{
    // A static's initialisation runs once, even when the first calls come at the same time, so
    // BuildArticles never runs twice.
    static const QList<ArticleTemplate> list = BuildArticles();
    return list;
}

// Ten fault texts, plain without placeholders.
const QStringList& FaultDescriptions()
{
    static const QStringList list{"Kein Ton",          "Lüfter laut",     "Stecker defekt",
                                  "Display dunkel",    "Gehäuse gebrochen", "Wackelkontakt",
                                  "Lampe defekt",      "Sicherung fliegt", "Firmware-Update",
                                  "Sturzschaden"};
    return list;
}

// Five bank names, plain without placeholders.
const QStringList& Banks()
{
    static const QStringList list{"Sparkasse Bielefeld", "Volksbank Herford", "Commerzbank",
                                  "Deutsche Bank", "Postbank"};
    return list;
}

}  // namespace demo::catalog
