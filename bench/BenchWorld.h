#pragma once
// One demo installation for the benchmarks: its database on SQLite in a temporary folder or
// on a throwaway MariaDB server the benchmark starts itself, the application state opened on
// it, and a page host that shows nothing. Only one world lives at a time (the connection name
// is the program's own), so asking for the other database kind closes the first.
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "app/AppState.h"
#include "app/WorkPage.h"
#include "demo/DemoGenerator.h"

namespace testsupport {
class PrivateMariaDb;
}

namespace bench {

enum class DbKind { SQLite, MariaDB };
const char* DbKindName(DbKind kind);

// A page host that ignores everything: pages under measurement show no dialogs or waits.
class QuietHost : public app::PageHost {
    class NoWait : public app::WaitIndicator {
    public:
        void start(const QString&, int) override {}
        void setPosition(int) override {}
        void finish() override {}
    } m_wait;

public:
    void showMenuPage() override {}
    void showWorkPage(QWidget*) override {}
    void openOnlineHelp() override {}
    void openFileManager() override {}
    app::WaitIndicator& waitIndicator() override { return m_wait; }
    void viewDocument(const QString&) override {}
    QString browseWeb(const QString&) override { return {}; }
    void showHint(const QString&) override {}
};

class World {
public:
    ~World();
    // The world of this kind with the demo data of `options` (made on first use; the options
    // of the first call count). nullptr with `error` set when it cannot be made, for example
    // where MariaDB is not installed.
    static World* get(DbKind kind, const demo::DemoOptions& options, QString* error);

    DbKind kind() const { return m_kind; }
    app::AppState state;
    QuietHost host;
    QString folder() const { return m_dir.path(); }

private:
    World() = default;
    bool create(DbKind kind, demo::DemoOptions options, QString* error);

    DbKind m_kind = DbKind::SQLite;
    QTemporaryDir m_dir;
    std::unique_ptr<testsupport::PrivateMariaDb> m_server;
};

}  // namespace bench
