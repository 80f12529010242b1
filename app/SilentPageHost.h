#pragma once
#include "app/WorkPage.h"

namespace app {

// A page host that answers every request with nothing: for pages shown on their own, in
// tests, picture tools and benchmarks, where no main window is around. A wait indicator
// may be given where the progress should be seen.
class SilentPageHost : public PageHost {
public:
    explicit SilentPageHost(WaitIndicator* shownWait = nullptr) : m_shownWait(shownWait) {}
    class NoWait : public WaitIndicator {
    public:
        void start(const QString&, int) override {}
        void setPosition(int) override {}
        void finish() override {}
    };
    void showMenuPage() override {}
    void showWorkPage(QWidget*) override {}
    void openOnlineHelp() override {}
    void openFileManager() override {}
    WaitIndicator& waitIndicator() override { return m_shownWait ? *m_shownWait : wait; }
    void viewDocument(const QString&) override {}
    QString browseWeb(const QString&) override { return {}; }
    void showHint(const QString&) override {}
    NoWait wait;

private:
    WaitIndicator* m_shownWait;
};

}  // namespace app
