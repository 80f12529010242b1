#include <gtest/gtest.h>

#include <QTest>
#include <stdexcept>

#include "search/TypingPause.h"

using search::TypingPause;

namespace {

// Each test sets the pause it needs; the next test starts from the program's own.
class TypingPauseTest : public testing::Test {
protected:
    void TearDown() override { TypingPause::setPauseMs(TypingPause::kDefaultPauseMs); }

    int searches = 0;
    QObject owner;
};

}  // namespace

TEST_F(TypingPauseTest, ABurstOfKeysGivesOneSearchAfterThePause)
{
    TypingPause::setPauseMs(50);
    TypingPause pause([&] { ++searches; }, &owner);
    for (int i = 0; i < 10; ++i) pause.typed();
    EXPECT_EQ(searches, 0) << "no search while the keys come";
    EXPECT_TRUE(pause.isPending());
    EXPECT_TRUE(QTest::qWaitFor([&] { return searches > 0; }));
    QTest::qWait(200);
    EXPECT_EQ(searches, 1);
    EXPECT_FALSE(pause.isPending());
}

TEST_F(TypingPauseTest, EnterSearchesAtOnceAndNothingFollows)
{
    TypingPause::setPauseMs(3600 * 1000);
    TypingPause pause([&] { ++searches; }, &owner);
    EXPECT_FALSE(pause.runIfPending()) << "nothing typed, nothing waits";
    pause.typed();
    pause.typed();
    EXPECT_TRUE(pause.runIfPending());
    EXPECT_EQ(searches, 1);
    EXPECT_FALSE(pause.isPending());
    pause.runNow();  // Enter in the voucher box also searches with nothing waiting
    EXPECT_EQ(searches, 2);

    pause.typed();
    pause.cancel();
    EXPECT_FALSE(pause.isPending());
    EXPECT_FALSE(pause.runIfPending());
    EXPECT_EQ(searches, 2);
}

// A running search that lets events through (a message box) gets keys and Enter: none of
// them nests a second search into it; one search follows after it for the final text.
TEST_F(TypingPauseTest, KeysDuringARunningSearchFollowItOnce)
{
    TypingPause::setPauseMs(20);
    int depth = 0, deepest = 0;
    TypingPause* self = nullptr;
    TypingPause pause(
        [&] {
            ++searches;
            ++depth;
            deepest = qMax(deepest, depth);
            if (searches == 1) {
                self->typed();
                self->runNow();
                QTest::qWait(60);  // longer than the pause: its timer must not start a search
                EXPECT_TRUE(self->isRunning());
            }
            --depth;
        },
        &owner);
    self = &pause;
    pause.runNow();
    EXPECT_EQ(searches, 1);
    EXPECT_TRUE(pause.isPending()) << "the keys of the running search wait for their turn";
    EXPECT_TRUE(QTest::qWaitFor([&] { return searches == 2; }));
    QTest::qWait(60);
    EXPECT_EQ(searches, 2);
    EXPECT_EQ(deepest, 1);
}

TEST_F(TypingPauseTest, PauseZeroSearchesAtEveryKeyAndAFailedSearchDoesNotBlockTheNext)
{
    TypingPause::setPauseMs(0);
    TypingPause pause(
        [&] {
            if (++searches == 2) throw std::runtime_error("Datenbankfehler");
        },
        &owner);
    pause.typed();
    EXPECT_EQ(searches, 1) << "at once, without the event loop";
    EXPECT_THROW(pause.typed(), std::runtime_error);
    EXPECT_FALSE(pause.isRunning());
    pause.typed();
    EXPECT_EQ(searches, 3);
}
