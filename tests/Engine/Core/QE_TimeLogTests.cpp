// Accumulation entries of the timing log: an entry that times is in the list of open
// entries; closing it or destroying it while it still times writes its end and takes it
// out of that list, keeping the order of the others.
#include "QE_TimeLog.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

namespace {

class TimeLogAccumulation : public ::testing::Test {
protected:
    void TearDown() override { QE_TimeLog::Clear(); }
};

TEST_F(TimeLogAccumulation, AnEntryStillTimingIsClosedAndLeavesTheOpenListInOrder)
{
    LogCapture log;
    QE_TimeLog::AccumulationEntry* a = QE_TimeLog::OpenAccumulation("a", 0, 1);
    QE_TimeLog::AccumulationEntry* b = QE_TimeLog::OpenAccumulation("b", 1, 1);
    QE_TimeLog::AccumulationEntry* c = QE_TimeLog::OpenAccumulation("c", 2, 1);
    CContainer<QE_TimeLog::AccumulationEntry>& open = QE_TimeLog::OpenAccumulations.Entries;
    ASSERT_EQ(3u, open.ElementNum());
    EXPECT_EQ(QE_TimeLog::OPEN_END, b->End);
    EXPECT_EQ(0, b->Closed);

    b->Close();                                // closed by its owner: the end is written
    EXPECT_EQ(1, b->Closed);
    EXPECT_NE(QE_TimeLog::OPEN_END, b->End);
    EXPECT_GE(b->End, b->Start);
    EXPECT_EQ(b->End - b->Start, b->Duration);
    ASSERT_EQ(2u, open.ElementNum());
    EXPECT_EQ(a, open[0]);
    EXPECT_EQ(c, open[1]);
    const int64_t end = b->End;
    b->Close();                                // a second close changes nothing
    EXPECT_EQ(end, b->End);

    // Destroying the records: the ones still timing close themselves on the way.
    QE_TimeLog::Clear();
    EXPECT_EQ(0u, open.ElementNum());
    EXPECT_EQ(0u, QE_TimeLog::Accumulations.Records.ElementNum());
    EXPECT_FALSE(log.Contains("Error!")) << log.Text();
}

// A record made directly (as a reader's copy) never timed: destroying it touches no list.
TEST_F(TimeLogAccumulation, ARecordThatNeverTimedIsFreedPlainly)
{
    QE_TimeLog::AccumulationEntry* open = QE_TimeLog::OpenAccumulation("open", 0, 0);
    auto* plain = new QE_TimeLog::AccumulationEntry;
    plain->End = 5;
    delete plain;
    ASSERT_EQ(1u, QE_TimeLog::OpenAccumulations.Entries.ElementNum());
    EXPECT_EQ(open, QE_TimeLog::OpenAccumulations.Entries[0]);
}

} // namespace
