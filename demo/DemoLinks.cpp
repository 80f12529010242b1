// The two link tables: article links and document links, with their files on disk.
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <functional>
#include <optional>

#include "DemoContext.h"
#include "DemoFiles.h"
#include "DemoFolders.h"
#include "DemoLetters.h"

namespace demo::detail {

namespace {

// Suffix put before the extension of a link whose file is meant to stay missing; place() never
// adds such a name to the written files or the shared pool.
const QString kMissingMark = QStringLiteral("_entfernt");

// Decides where a link's file lies and writes it while the file budget lasts; after
// that, links share the files already written.
class FileStore {
public:
    // docDir_ is the document folder cleaned and in native separators, so folder() builds paths in
    // the same form that stored() later tests with startsWith.
    explicit FileStore(Generation& g)
        : g_(g), docDir_(QDir::toNativeSeparators(QDir::cleanPath(g.opt.docDir)))
    {
    }

    // A folder below the document folder as the links store it: below the stored document
    // folder, "\" between the levels, when the installation stores Windows paths.
    QString stored(const QString& folder) const
    {
        // Unchanged when no stored folder is set or the folder lies outside docDir_; e.g. docDir_
        // "/data/docs", storedDocDir "D:\Docs", folder "/data/docs/Artikel/4711/" gives rest
        // "/Artikel/4711/" and then "D:\Docs\Artikel\4711\".
        if (g_.opt.storedDocDir.isEmpty() || !folder.startsWith(docDir_)) return folder;
        QString rest = folder.mid(docDir_.size());
        // Where the native separator already is "\", this replace changes nothing.
        rest.replace(QDir::separator(), QLatin1Char('\\'));
        return g_.opt.storedDocDir + rest;
    }

    // The folder for a relative path with "\" between levels, ending with the separator.
    QString folder(const QString& relative) const
    {
        QString path = docDir_;
        // Empty parts are skipped, so "Artikel\4711" and "Artikel\\4711\" both give docDir_ +
        // "/Artikel/4711/" on a "/" system.
        for (const QString& part : relative.split('\\', Qt::SkipEmptyParts))
            path += QDir::separator() + part;
        return path + QDir::separator();
    }

    // Returns folder and file name of the link. A missing file gets a name no written
    // file has, so it stays missing whatever is written later.
    QPair<QString, QString> place(const QString& folder, const QString& baseName, const QString& ext,
                                  const DemoDocInfo& info, bool missing)
    {
        // A missing link writes nothing, does not count against the budget and does not join the
        // pool.
        if (missing) return {stored(folder), baseName + kMissingMark + '.' + ext};
        // Once maxFiles files are counted, links take pool entries in turn, whatever folder, base
        // name or extension they asked for, so a link may point into another record's folder. With
        // maxFiles 0 the first call still writes, because the pool is empty.
        if (written_ >= g_.opt.maxFiles && !pool_.isEmpty()) return pool_[next_++ % pool_.size()];

        QString name = baseName + '.' + ext;
        // Names are unique per folder: a second "Angebot_5.pdf" in the same folder becomes
        // "Angebot_5_2.pdf", a third "Angebot_5_3.pdf"; the same name in another folder is
        // allowed.
        for (int n = 2; used_.contains(folder + name); ++n)
            name = QStringLiteral("%1_%2.%3").arg(baseName).arg(n).arg(ext);
        used_.insert(folder + name);
        // Counted even when writing is off or fails, so the budget runs out after the same number
        // of links either way.
        ++written_;
        // The && draws rng.next() only when files are written, so switching writeFiles changes the
        // random stream and with it all later rows.
        if (g_.opt.writeFiles &&
            !WriteDemoDocument(folder + name, info, quint32(g_.rng.next()))) {
            // Generation goes on after a failure; only the last failed path is kept, and
            // GenerateLinks reports it at the end.
            failed_ = folder + name;
        }
        // The pool keeps the stored folder form, which is what later links write into their rows.
        pool_.push_back({stored(folder), name});
        return pool_.back();
    }

    const QString& failedPath() const { return failed_; }

private:
    Generation& g_;
    QString docDir_;
    QSet<QString> used_;
    QList<QPair<QString, QString>> pool_;
    int written_ = 0;
    int next_ = 0;
    QString failed_;
};

QDate CaptureDate(Generation& g)
{
    // One quarter of the dates fall 0 to 29 days back, one quarter 30 to 180, half 181 to 730.
    const double r = g.rng.unit();
    if (r < 0.25) return g.daysAgo(g.rng.between(0, 29));
    if (r < 0.5) return g.daysAgo(g.rng.between(30, 180));
    return g.daysAgo(g.rng.between(181, 730));
}

// A day from `from` to `to`, both kept to today at the latest; `from` wins over `to`.
QDate DayBetween(Generation& g, QDate from, QDate to)
{
    from = std::min(from, g.opt.today);
    // If `to` lies before `from`, `to` becomes `from` and the result is `from`; e.g. `from` ten
    // days in the future and `to` later still both become today.
    to = std::max(from, std::min(to, g.opt.today));
    return from.addDays(g.rng.between(0, int(from.daysTo(to))));
}

bool GenerateArticleLinks(Generation& g, FileStore& files)
{
    // Without articles there is nothing to link; no batch is opened and the step counts as done.
    if (g.articles.isEmpty()) return true;
    QList<int> counts(g.articles.size(), 0);
    // Each link goes to an article drawn at random, so an article may get none or several.
    for (int i = 0; i < g.opt.articleLinks; ++i) ++counts[g.rng.below(int(counts.size()))];

    auto b = g.batch("MARTBILD", {"ARTNR", "LFDNR", "DATEINAME", "PFADNAME", "TEXT", "BILDKENNZ"});
    const QList<QPair<QString, QString>> kinds{{"Foto", "png"},          {"Datenblatt", "pdf"},
                                               {"Foto_Detail", "png"},   {"Bedienungsanleitung", "pdf"},
                                               {"Pruefprotokoll", "txt"}, {"Foto_Rueckseite", "png"}};
    for (int a = 0; a < g.articles.size(); ++a) {
        const ArticleRec& art = g.articles[a];
        const QString folder = files.folder("Artikel\\" + CleanFolderName(art.artNr));
        // Drawn once per article; only the first link, which is always the "Foto" png, can carry
        // the picture flag.
        const bool standardPicture = g.rng.chance(0.4);
        for (int n = 0; n < counts[a]; ++n) {
            const auto& [base, ext] = kinds[n % kinds.size()];
            // The first six links use the bare names; from the seventh on the kinds repeat with
            // the running number, e.g. n = 7 gives kinds[1] and "Datenblatt_8.pdf".
            const QString baseName = n < kinds.size() ? base : QStringLiteral("%1_%2").arg(base).arg(n + 1);
            DemoDocInfo info;
            info.kind = base;
            info.title = art.bezeichnung;
            info.number = art.artNr;
            info.date = g.opt.today;
            const auto [path, name] = files.place(folder, baseName, ext, info, g.rng.chance(g.opt.missingFraction));
            // LFDNR counts from 1 within each article; TEXT stays empty.
            b.text(art.artNr).integer(n + 1).text(name).text(path).text("");
            b.integer(standardPicture && n == 0 ? 1 : 0);
            // Stops at the first row the batch refuses and returns what g.fail gives.
            if (!b.endRow()) return g.fail(b);
        }
    }
    return g.finish(b);
}

// One row of the document link table; a null reference is written as NULL, as the
// program's inserts leave the columns they do not name.
struct DocRow {
    // A reference left unset is written as NULL, one set to 0 as a zero; e.g. a contact link
    // leaves order number 0 but the other references NULL.
    std::optional<int> adr, auftr, best, rech, eingRech, rep;
    QString kurzname;
    QString pfad, datei, betreff, bemerkung, stichwort, veranstaltung;
    QDate erfdatum;
};

struct NameChoice {
    const char* base;  // "%1" takes the record's number
    const char* ext;
};

enum class LinkKind { Contact, Order, Invoice, Purchase, Incoming, Workshop, Web, InPlace, General };

// The weights sum to 100, so each r from below(100) ends in one of the kinds; e.g. r = 40 passes
// Contact (28 left) and Order (6 left) and picks Invoice.
LinkKind PickKind(Generation& g)
{
    static const QList<QPair<LinkKind, int>> weights{
        {LinkKind::Contact, 12},  {LinkKind::Order, 22},    {LinkKind::Invoice, 16},
        {LinkKind::Purchase, 10}, {LinkKind::Incoming, 10}, {LinkKind::Workshop, 10},
        {LinkKind::Web, 6},       {LinkKind::InPlace, 8},   {LinkKind::General, 6}};
    int r = g.rng.below(100);
    for (const auto& [kind, weight] : weights) {
        if (r < weight) return kind;
        r -= weight;
    }
    return LinkKind::General;
}

// Falls back to a contact link when the kind has no records to refer to.
LinkKind Available(Generation& g, LinkKind kind)
{
    // Contact, Web, InPlace and General are always kept; the record kinds fall back when their
    // list is empty. Contact itself needs contacts, which GenerateLinks checks before running.
    const bool ok = (kind == LinkKind::Order && !g.orders.isEmpty()) ||
                    (kind == LinkKind::Invoice && !g.invoices.isEmpty()) ||
                    (kind == LinkKind::Purchase && !g.purchases.isEmpty()) ||
                    (kind == LinkKind::Incoming && !g.incoming.isEmpty()) ||
                    (kind == LinkKind::Workshop && !g.workshops.isEmpty()) ||
                    kind == LinkKind::Contact || kind == LinkKind::Web ||
                    kind == LinkKind::InPlace || kind == LinkKind::General;
    if (!ok) return LinkKind::Contact;
    return kind;
}

class DocumentLinks {
public:
    DocumentLinks(Generation& g, FileStore& files) : g_(g), files_(files) {}

    bool run()
    {
        // The values of each row must be appended in exactly this column order.
        auto b = g_.batch("DOKUMENT",
                          {"D_DOKUMENTENART", "D_BEZUG_FORMULAR", "D_BEZUG_ADRNR", "D_EMPF_KURZNAME",
                           "D_BEZUG_AUFTRNR", "D_BEZUG_BESTELLNR", "D_BEZUG_RECHNNR",
                           "D_BEZUG_EINGERCHNR", "D_BEZUG_REPAUFTRNR", "D_PFAD", "D_DATEINAME",
                           "D_BETREFF", "D_BEMERKUNG", "D_STICHWORT", "D_VERANSTALTUNG", "ERFDATUM",
                           "ERFUSER"});
        for (int i = 0; i < g_.opt.documentLinks; ++i) {
            const DocRow r = make(Available(g_, PickKind(g_)));
            // Turns an unset reference into NULL and a set one, 0 included, into its number.
            auto ref = [&b](const std::optional<int>& v) {
                if (v) {
                    b.integer(*v);
                } else {
                    b.null();
                }
            };
            // The first two columns get 1 in 95% of rows (else 2) and 3 in 90% (else 1); these
            // draws follow make(), so they come after all of the row's own random choices.
            b.integer(g_.rng.chance(0.95) ? 1 : 2).integer(g_.rng.chance(0.9) ? 3 : 1);
            ref(r.adr);
            b.text(r.kurzname);
            ref(r.auftr);
            ref(r.best);
            ref(r.rech);
            ref(r.eingRech);
            ref(r.rep);
            b.text(r.pfad).text(r.datei).text(r.betreff).text(r.bemerkung).text(r.stichwort);
            b.text(r.veranstaltung).date(r.erfdatum).text(g_.randomUser());
            if (!b.endRow()) return g_.fail(b);
        }
        return g_.finish(b);
    }

private:
    // A file link into the record's folder; subject as the create-link panel presets it.
    void file(DocRow& r, const QString& folder, const QList<NameChoice>& names, const QString& number,
              const QString& title)
    {
        // Picks one of the names at random and hands over to the overload below.
        file(r, folder, g_.rng.pick(names), number, title);
    }
    void file(DocRow& r, const QString& folder, const NameChoice& n, const QString& number,
              const QString& title)
    {
        // The record's number replaces "%1", e.g. "Angebot_%1" with "30001" gives "Angebot_30001";
        // names without "%1" ignore the number.
        const QString base = QString(n.base).replace("%1", number);
        DemoDocInfo info;
        // The document kind drops the number part: "Rechnung_%1" becomes "Rechnung", "Mail_Kunde"
        // stays as it is.
        info.kind = QString(n.base).remove(QStringLiteral("_%1"));
        info.title = title;
        info.number = number;
        // The document's date is the row's capture date, so each case must set erfdatum before it
        // calls file().
        info.date = r.erfdatum;
        // Without a contact for the row, the document carries no partner or address.
        if (contact_ >= 0) {
            const ContactRec& c = g_.contacts[contact_];
            info.partner = c.anschrift;
            info.partnerAddress = {c.str, c.plz + ' ' + c.ort};
            info.partnerMail = c.mail;
        }
        const auto [path, name] = files_.place(folder, base, n.ext, info, g_.rng.chance(g_.opt.missingFraction));
        r.pfad = path;
        r.datei = name;
        // 70% of links take "Datei " and the file name as subject, the rest the title; contact and
        // in-place links clear it again afterwards.
        r.betreff = g_.rng.chance(0.7) ? "Datei " + name : title;
        r.bemerkung = g_.rng.chance(0.2) ? QStringLiteral("Geprüft") : QString("");
    }

    void contact(DocRow& r, int index)
    {
        contact_ = index;
        r.adr = g_.contacts[index].adrNr;
        r.kurzname = g_.contacts[index].kurzname;
    }

    // Resolving a template is costly; each record's folder is resolved once.
    QString recordFolder(LinkKind kind, int record, const std::function<QString()>& resolve)
    {
        // The kind fills the upper 32 bits and the record the lower ones, so order 5 and invoice 5
        // get separate entries. The resolver runs only on a miss; later rows of the same record
        // reuse the first folder.
        const quint64 key = (quint64(kind) << 32) | quint32(record);
        auto it = folders_.find(key);
        if (it == folders_.end()) it = folders_.insert(key, files_.folder(resolve()));
        return *it;
    }

    FolderValues values(int contactIndex)
    {
        FolderValues v;
        v.kontakt = contactIndex >= 0 ? g_.contacts[contactIndex].kurzname : QString();
        // Number fields default to "0", so a template placeholder the case does not fill still
        // resolves to a value.
        v.bestNr = v.auftrNr = v.zuAuftrNr = v.eingRechId = v.rechNr = "0";
        return v;
    }

    DocRow make(LinkKind kind)
    {
        DocRow r;
        // Reset for each row, so a previous row's contact never shows up in this row's document.
        contact_ = -1;
        // Default capture date; the cases with a dated record replace it with a day that fits that
        // record.
        r.erfdatum = CaptureDate(g_);
        r.kurzname = "";
        switch (kind) {
        case LinkKind::Contact: {
            const int c = g_.rng.below(int(g_.contacts.size()));
            contact(r, c);
            r.auftr = 0;
            file(r, recordFolder(kind, c, [&] { return "Kontakte\\" + CleanFolderName(r.kurzname); }),
                 {{"Rahmenvertrag", "pdf"}, {"Visitenkarte", "png"}, {"Korrespondenz", "eml"},
                  {"Gesprächsnotiz", "txt"}, {"Anfahrt", "png"}},
                 QString(), "Unterlagen " + r.kurzname);
            // Cleared after file(), which still makes its random draws, so the random stream is
            // the same as for other kinds.
            r.betreff = "";  // the contact page links with an empty subject
            r.bemerkung = "";
            break;
        }
        case LinkKind::Order: {
            const int index = g_.rng.below(int(g_.orders.size()));
            const OrderRec& o = g_.orders[index];
            contact(r, o.contact);
            r.auftr = o.auftrNr;
            r.best = r.rech = r.eingRech = r.rep = 0;
            FolderValues v = values(o.contact);
            v.auftrNr = QString::number(o.auftrNr);
            v.vaName = o.veranstName;
            v.vaOrt = o.veranstOrt;
            v.status = o.statusText;
            v.zuAuftrNr = QString::number(o.zuAuftrNr);
            // Everything but the customer's mails is done before the event.
            static const QList<NameChoice> names{
                {"Angebot_%1", "pdf"}, {"Auftragsbestätigung_%1", "pdf"}, {"Lageplan", "png"},
                {"Mail_Kunde", "eml"}, {"Technikliste", "txt"}, {"Bühnenplan", "png"}};
            const NameChoice& n = g_.rng.pick(names);
            const bool mail = QLatin1String(n.ext) == QLatin1String("eml");
            // Mails may come up to 14 days after the event ends, other papers only until the day
            // before it starts; if the event starts before the order was created, the creation day
            // is taken.
            r.erfdatum = DayBetween(g_, o.angelegt, mail ? o.bis.addDays(14) : o.von.addDays(-1));
            file(r, recordFolder(kind, index, [&] { return ResolveFolderTemplate(kTemplateAuftr, v); }),
                 n, v.auftrNr, o.veranstName);
            r.veranstaltung = o.veranstName;
            if (g_.rng.chance(0.3)) r.stichwort = "Technik";
            break;
        }
        case LinkKind::Invoice: {
            const int index = g_.rng.below(int(g_.invoices.size()));
            const InvoiceRec& inv = g_.invoices[index];
            contact(r, inv.contact);
            r.rech = inv.rechNr;
            // Half of the invoice links also refer to their order; the rest carry 0.
            r.auftr = g_.rng.chance(0.5) ? inv.zuAuftrNr : 0;
            r.best = r.eingRech = r.rep = 0;
            FolderValues v = values(inv.contact);
            v.rechNr = QString::number(inv.rechNr);
            v.auftrNr = QString::number(inv.zuAuftrNr);
            if (inv.order >= 0) v.vaName = g_.orders[inv.order].veranstName;
            // The invoice on its day, a reminder three weeks after it at the earliest.
            static const QList<NameChoice> names{
                {"Rechnung_%1", "pdf"}, {"Zahlungserinnerung_%1", "pdf"}, {"Mail_Buchhaltung", "eml"}};
            int choice = g_.rng.below(int(names.size()));
            // A reminder needs 21 days past the invoice date; e.g. an invoice 10 days old gets the
            // invoice itself instead.
            if (choice == 1 && inv.rechDat.addDays(21) > g_.opt.today) choice = 0;
            r.erfdatum = choice == 0   ? DayBetween(g_, inv.rechDat, inv.rechDat.addDays(2))
                         : choice == 1 ? DayBetween(g_, inv.rechDat.addDays(21), inv.rechDat.addDays(60))
                                       : DayBetween(g_, inv.rechDat, inv.rechDat.addDays(45));
            file(r, recordFolder(kind, index, [&] { return ResolveFolderTemplate(kTemplateFakt, v); }),
                 names[choice], v.rechNr, "Rechnung " + v.rechNr);
            r.veranstaltung = v.vaName.isEmpty() ? QString() : v.vaName;
            if (g_.rng.chance(0.4)) r.stichwort = "Rechnung";
            break;
        }
        case LinkKind::Purchase: {
            const int index = g_.rng.below(int(g_.purchases.size()));
            const PurchaseRec& p = g_.purchases[index];
            contact(r, p.contact);
            r.best = p.bestNr;
            r.auftr = r.rech = r.eingRech = r.rep = 0;
            FolderValues v = values(p.contact);
            v.bestNr = QString::number(p.bestNr);
            // The order, then the supplier's confirmation, then the delivery note.
            static const QList<NameChoice> names{
                {"Bestellung_%1", "pdf"}, {"Auftragsbestätigung_Lieferant", "pdf"}, {"Lieferschein", "pdf"}};
            const int choice = g_.rng.below(int(names.size()));
            // The order is captured on its day or the next, the confirmation 1 to 8 days after it,
            // the delivery note 3 to 10 days after it.
            const QDate from = p.date.addDays(choice == 0 ? 0 : choice == 1 ? 1 : 3);
            r.erfdatum = DayBetween(g_, from, from.addDays(choice == 0 ? 1 : 7));
            file(r, recordFolder(kind, index, [&] { return ResolveFolderTemplate(kTemplateBest, v); }),
                 names[choice], v.bestNr, "Bestellung " + v.bestNr);
            break;
        }
        case LinkKind::Incoming: {
            const int index = g_.rng.below(int(g_.incoming.size()));
            const IncomingRec& e = g_.incoming[index];
            contact(r, e.contact);
            r.eingRech = e.id;
            r.best = e.bestellNr;
            r.auftr = r.rech = r.rep = 0;
            FolderValues v = values(e.contact);
            v.bestNr = QString::number(e.bestellNr);
            v.eingRechId = QString::number(e.id);
            // Up to ten days after the incoming invoice's date; its own number, not the id, names
            // the file.
            r.erfdatum = DayBetween(g_, e.date, e.date.addDays(10));
            file(r, recordFolder(kind, index, [&] { return ResolveFolderTemplate(kTemplateEingRech, v); }),
                 {{"Eingangsrechnung_%1", "pdf"}, {"Scan_Beleg", "png"}}, e.rechNr,
                 "Eingangsrechnung " + e.rechNr);
            break;
        }
        case LinkKind::Workshop: {
            const int index = g_.rng.below(int(g_.workshops.size()));
            const WorkshopRec& w = g_.workshops[index];
            if (w.contact >= 0) {
                contact(r, w.contact);
            } else {
                // contact_ stays -1, so the documents of an internal repair carry no address.
                r.adr = 0;  // internal repair: no contact
            }
            r.rep = w.repNr;
            r.auftr = r.best = r.rech = r.eingRech = 0;
            // Photo on arrival, estimate within the week, report once the repair is done.
            static const QList<NameChoice> names{
                {"Schadensfoto_%1", "png"}, {"Kostenvoranschlag_%1", "pdf"}, {"Reparaturbericht_%1", "pdf"}};
            int choice = g_.rng.below(int(names.size()));
            // A report needs a finished date; otherwise the photo is taken.
            if (choice == 2 && !w.fertig.isValid()) choice = 0;
            r.erfdatum = choice == 0   ? DayBetween(g_, w.date, w.date.addDays(1))
                         : choice == 1 ? DayBetween(g_, w.date.addDays(1), w.date.addDays(7))
                                       : DayBetween(g_, w.fertig, w.fertig.addDays(3));
            file(r, recordFolder(kind, index, [&] { return ResolveFolderTemplate(kTemplateRep, values(w.contact)); }),
                 names[choice], QString::number(w.repNr), QStringLiteral("Werkstattauftrag %1").arg(w.repNr));
            break;
        }
        case LinkKind::Web: {
            const int c = g_.rng.below(int(g_.contacts.size()));
            contact(r, c);
            r.auftr = 0;
            // Web links get no file: the path stays empty and the file name holds the address, so
            // place() is not called and no file is counted.
            QString address = "https://www." + Slug(r.kurzname) + ".example/";
            if (!g_.orders.isEmpty() && g_.rng.chance(0.5)) {
                const OrderRec& o = g_.rng.pick(g_.orders);
                r.auftr = o.auftrNr;
                r.erfdatum = DayBetween(g_, o.angelegt, o.bis);
                address = QStringLiteral("http://example.com/veranstaltung/%1").arg(o.auftrNr);
            }
            // eingRech and rep stay unset and are written as NULL.
            r.best = r.rech = 0;
            r.pfad = "";
            r.datei = address;
            r.betreff = "";
            r.bemerkung = "";
            break;
        }
        case LinkKind::InPlace: {
            // A file linked where it lies, in the shared filing folder of its year.
            const InvoiceRec* inv = g_.invoices.isEmpty() ? nullptr : &g_.rng.pick(g_.invoices);
            contact(r, inv ? inv->contact : g_.rng.below(int(g_.contacts.size())));
            r.rech = inv ? inv->rechNr : 0;
            r.auftr = inv ? inv->zuAuftrNr : 0;
            r.best = r.eingRech = 0;
            if (inv) r.erfdatum = DayBetween(g_, inv->rechDat, inv->rechDat.addDays(30));
            // The folder is keyed by the capture year, so the capture date must be final before
            // this call; the file name carries it as yyyyMMdd, e.g. "Scan_" followed by eight
            // digits.
            file(r, recordFolder(kind, r.erfdatum.year(), [&] { return "Ablage\\" + QString::number(r.erfdatum.year()); }),
                 {{"Scan_%1", "pdf"}, {"Foto_%1", "png"}},
                 r.erfdatum.toString("yyyyMMdd"), "Ablage " + r.kurzname);
            r.betreff = "";
            r.bemerkung = "";
            break;
        }
        case LinkKind::General: {
            // Neither contact nor incoming invoice: the "other documents" of the report.
            r.adr = g_.rng.chance(0.5) ? std::optional<int>(0) : std::nullopt;
            r.auftr = 0;
            if (!g_.orders.isEmpty() && g_.rng.chance(0.3)) {
                const OrderRec& o = g_.rng.pick(g_.orders);
                r.auftr = o.auftrNr;
                r.erfdatum = DayBetween(g_, o.angelegt, o.angelegt.addDays(200));
            }
            r.best = r.rech = r.eingRech = r.rep = 0;
            // Every general link shares the one folder under key 0; the number is the capture
            // year.
            file(r, recordFolder(kind, 0, [] { return QStringLiteral("Allgemein"); }),
                 {{"Preisliste_%1", "pdf"}, {"AGB", "pdf"}, {"Hallenplan", "png"}, {"Notiz", "txt"}},
                 QString::number(r.erfdatum.year()), "Allgemeine Unterlagen");
            break;
        }
        }
        return r;
    }

    Generation& g_;
    FileStore& files_;
    QHash<quint64, QString> folders_;
    // -1 means none; set by contact() and read by file().
    int contact_ = -1;  // the row's contact, whose address the document carries
};

}  // namespace

bool GenerateLinks(Generation& g)
{
    // One store serves both tables, so article files use up the same maxFiles budget and document
    // links may reuse article files once it is spent.
    FileStore files(g);
    if (!GenerateArticleLinks(g, files)) return false;
    // Document links are skipped without contacts, since contact, web and fallback links all pick
    // one.
    if (!g.contacts.isEmpty() && !DocumentLinks(g, files).run()) return false;
    // A write failure is reported only after both tables have run, naming the last path that
    // failed.
    if (!files.failedPath().isEmpty()) {
        g.error = "Datei konnte nicht geschrieben werden: " + files.failedPath();
        return false;
    }
    return true;
}

}  // namespace demo::detail
