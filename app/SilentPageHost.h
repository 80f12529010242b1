#pragma once
#include "app/WorkPage.h"

namespace app {

// A page host that answers every request with nothing: for pages shown on their own, in
// tests, picture tools and benchmarks, where no main window is around.
class SilentPageHost : public PageHost {
public:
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
    WaitIndicator& waitIndicator() override { return wait; }
    void viewDocument(const QString&) override {}
    QString browseWeb(const QString&) override { return {}; }
    void showHint(const QString&) override {}
    NoWait wait;
};

}  // namespace app
