/*
 * TDTLabel keeps date and time label settings and calls its OnChange callback from setters. The
 * fixture counts those calls. Separator, year length, month name and date-for-time setters notify
 * only when the stored value actually changes, while date order and time format notify on every
 * call. Assign copies another label's values and raises notifications on the target's listener,
 * never on the source's.
 */
#include "numtext/dt_label.h"

#include <gtest/gtest.h>

namespace stavik {
namespace {

class DTLabelTest : public ::testing::Test {
 protected:
  // The listener is installed before any test body runs, so each test counts from zero changes.
  DTLabelTest() {
    label.OnChange = [this] { ++changes; };
  }
  TDTLabel label;
  int changes = 0;
};

// The defaults below are the values that the no-change calls in the next test must match.
TEST_F(DTLabelTest, StartsWithTheOwnersDefaults) {
  EXPECT_EQ(label.GetTimeFormat(), tfHHMMSS);
  EXPECT_EQ(label.GetDateSeparator(), '-');
  EXPECT_EQ(label.GetTimeSeparator(), ':');
  EXPECT_EQ(label.GetYearLength(), ylYYYY);
  EXPECT_TRUE(label.GetMonthName());
  EXPECT_EQ(label.GetDateOrder(), doDDMMYY);
  EXPECT_EQ(label.GetDateForTime(), dtOnePerDay);
}

TEST_F(DTLabelTest, MostSettersNotifyOnlyOnRealChanges) {
  label.SetDateSeparator('-');
  label.SetTimeSeparator(':');
  label.SetYearLength(ylYYYY);
  label.SetMonthName(true);
  label.SetDateForTime(dtOnePerDay);
  EXPECT_EQ(changes, 0);

  label.SetDateSeparator('/');
  label.SetTimeSeparator('.');
  label.SetYearLength(ylYY);
  label.SetMonthName(false);
  label.SetDateForTime(dtAllTicks);
  EXPECT_EQ(changes, 5);
  EXPECT_EQ(label.GetDateSeparator(), '/');
  EXPECT_EQ(label.GetTimeSeparator(), '.');
  EXPECT_EQ(label.GetYearLength(), ylYY);
  EXPECT_FALSE(label.GetMonthName());
  EXPECT_EQ(label.GetDateForTime(), dtAllTicks);
}

TEST_F(DTLabelTest, DateOrderAndTimeFormatNotifyEveryTime) {
  label.SetDateOrder(doDDMMYY);
  label.SetTimeFormat(tfHHMMSS);
  EXPECT_EQ(changes, 2);
  label.SetDateOrder(doYYMMDD);
  label.SetTimeFormat(tfAMPM);
  EXPECT_EQ(changes, 4);
  EXPECT_EQ(label.GetDateOrder(), doYYMMDD);
  EXPECT_EQ(label.GetTimeFormat(), tfAMPM);
}

TEST_F(DTLabelTest, SettersWorkWithoutAListener) {
  TDTLabel quiet;
  quiet.SetTimeFormat(tfHHhMM);
  quiet.SetDateSeparator('.');
  EXPECT_EQ(quiet.GetTimeFormat(), tfHHhMM);
  EXPECT_EQ(quiet.GetDateSeparator(), '.');
}

// The source has its own counter, so any notification leaking to it would show.
TEST_F(DTLabelTest, AssignCopiesValuesButNotTheListener) {
  TDTLabel source;
  int source_changes = 0;
  source.OnChange = [&] { ++source_changes; };
  source.SetYearLength(ylNone);
  source.SetDateOrder(doMMDDYY);
  source.SetTimeSeparator('h');
  // The source's counter is reset after setup, so only calls made during Assign could raise it.
  source_changes = 0;

  label.Assign(source);
  EXPECT_EQ(label.GetYearLength(), ylNone);
  EXPECT_EQ(label.GetDateOrder(), doMMDDYY);
  EXPECT_EQ(label.GetTimeSeparator(), 'h');
  // The changed separator and year length, plus the two setters that always notify.
  EXPECT_EQ(changes, 4);
  EXPECT_EQ(source_changes, 0);
}

}  // namespace
}  // namespace stavik
