// The display list: growth, release, the drawing state copied into items, drawing that waits
// until the chart is shown, and data sharing between charts with its three information
// messages.

#include <cmath>
#include <functional>

#include "chart_fixture.h"

namespace stavik {
namespace {

// The default alloc size is 1000, so a thousand MoveTo items fill the first block exactly and
// capacity stays 1000.
TEST(DisplayListTest, GrowsByAllocSizeAndReleasesOnClear) {
  TRChart chart(nullptr);
  EXPECT_EQ(chart.Capacity(), 0u);
  for (int i = 0; i < 1000; ++i) chart.MoveTo(i, i);
  EXPECT_EQ(chart.Capacity(), 1000u);
  chart.DrawTo(1, 1);
  EXPECT_EQ(chart.ItemCount(), 1001u);
  // The 1001st item no longer fits, so a second block of 1000 is added, giving 2000.
  EXPECT_EQ(chart.Capacity(), 2000u);
  chart.ClearGraph();
  EXPECT_EQ(chart.ItemCount(), 0u);
  // ClearGraph frees the storage as well as emptying the list, so capacity returns to 0.
  EXPECT_EQ(chart.Capacity(), 0u);
}

TEST(DisplayListTest, MillionsOfItemsGrowGeometrically) {
  TRChart chart(nullptr);
  chart.SetAllocSize(1);
  // With a fixed step of one item this would copy the list at every append.
  for (int i = 0; i < 3000000; ++i) chart.DrawTo(i, i);
  EXPECT_EQ(chart.ItemCount(), 3000000u);
  // The bound is 1.5 times the item count plus one, so the spare room after three million appends
  // stays under half the list even though the step was set to 1.
  EXPECT_LT(chart.Capacity(), 4500001u);
  // The last item still holds its coordinates after all the reallocations.
  EXPECT_EQ(chart.Items()[2999999].x1, 2999999.0);
}

// Only values from 1 to 1000000 are accepted: 0, a negative value and 1000001 leave the default of
// 1000, while 1000000 itself is taken.
TEST(DisplayListTest, AllocSizeOutsideItsRangeIsIgnored) {
  TRChart chart(nullptr);
  for (int bad : {0, -5, 1000001}) {
    chart.SetAllocSize(bad);
    EXPECT_EQ(chart.AllocSize(), 1000) << bad;
  }
  chart.SetAllocSize(1000000);
  EXPECT_EQ(chart.AllocSize(), 1000000);
}

// Each item copies the colors, width, pen style and class current when it is added, so a later
// setter reaches only later items.
TEST(DisplayListTest, ItemsTakeTheDrawingStateOfTheirTime) {
  TRChart chart(nullptr);
  chart.SetDataColor(kColorRed);
  chart.SetFillColor(kColorYellow);
  chart.SetLineWidth(3);
  chart.SetPenStyle(PenStyle::kDot);
  chart.SetClassDefault(7);
  chart.SetClassDefault(255);  // ignored
  chart.Line(0, 0, 1, 1);
  chart.MoveTo(NAN, INFINITY);  // stored unchanged
  chart.SetDataColor(kColorBlue);
  chart.DrawTo(2, 2);
  const DisplayList& items = chart.Items();
  ASSERT_EQ(items.Count(), 3u);
  EXPECT_EQ(items[0].kind, ikLine);
  EXPECT_EQ(items[0].color, kColorRed);
  EXPECT_EQ(items[0].fill_color, kColorYellow);
  EXPECT_EQ(items[0].line_width, 3);
  EXPECT_EQ(items[0].pen_style, PenStyle::kDot);
  EXPECT_EQ(items[0].item_class, 7);
  // The line records layer 1, although no layer is set anywhere in this test.
  EXPECT_EQ(items[0].layer, 1);
  EXPECT_EQ(items[1].kind, ikMoveTo);
  // The yellow fill color was current, yet the MoveTo item stores 0, so fill color is not kept for
  // this kind of item.
  EXPECT_EQ(items[1].fill_color, 0u);
  EXPECT_TRUE(std::isnan(items[1].x1));
  EXPECT_EQ(items[2].kind, ikDrawTo);
  // Blue was set after the MoveTo, so it reaches only the DrawTo.
  EXPECT_EQ(items[2].color, kColorBlue);
}

using WaitingDrawingTest = ChartTest;

// A drawing handed over to wait: two lines, counting how often it ran.
std::function<void(TCustomRChart&)> TwoLines(int& runs) {
  // The lambda holds runs by reference, so the caller's counter must outlive the waiting drawing.
  // Because it clears first, a second run yields two items again, not four.
  return [&runs](TCustomRChart& c) {
    ++runs;
    c.ClearGraph();
    c.Line(0, 0, 1, 1);
    c.Line(1, 1, 2, 0);
    c.ShowGraph();
  };
}

// The first ItemCount runs the waiting drawing. The second reads the stored items without running
// it again, so runs stays at 1.
TEST_F(WaitingDrawingTest, RunsOnceWhenTheItemsAreReadOrThePlotPaints) {
  int runs = 0;
  chart_->DrawWhenShown(TwoLines(runs));
  EXPECT_EQ(runs, 0);
  EXPECT_TRUE(chart_->DrawingWaits());
  EXPECT_EQ(chart_->ItemCount(), 2u);
  EXPECT_EQ(chart_->ItemCount(), 2u);
  EXPECT_EQ(runs, 1);

  chart_->DrawWhenShown(TwoLines(runs));
  chart_->SetDataColor(kColorBlue);
  chart_->SetRange(1, 0, 0, 2, 2);
  const Point on_line = chart_->WorldToPixel(1, 1, 1);
  // The pixel at world point (1, 1) is blue, so the drawing took the data color set after
  // DrawWhenShown and before it ran. Painting the plot is what ran it here.
  EXPECT_EQ(FramePixel(on_line.x, on_line.y), kColorBlue);
  EXPECT_EQ(runs, 2);
  EXPECT_FALSE(chart_->DrawingWaits());
}

TEST_F(WaitingDrawingTest, ClearingDropsItAndAddingComesAfterIt) {
  int runs = 0;
  chart_->DrawWhenShown(TwoLines(runs));
  // ClearGraph discards a waiting drawing without ever running it.
  chart_->ClearGraph();
  EXPECT_EQ(chart_->ItemCount(), 0u);
  EXPECT_EQ(runs, 0);

  chart_->DrawWhenShown(TwoLines(runs));
  // Adding an item while a drawing waits runs the drawing first, so the MoveTo comes third, after
  // the two lines.
  chart_->MoveTo(5, 5);
  ASSERT_EQ(chart_->ItemCount(), 3u);
  EXPECT_EQ(chart_->Items().Items()[2].kind, ikMoveTo);
  EXPECT_EQ(runs, 1);
}

// When another chart uses this chart's data, DrawWhenShown does not wait: it runs at once, and b
// sees both lines immediately.
TEST_F(WaitingDrawingTest, AChartThatSharesItsDataDrawsAtOnce) {
  TRChart* b = NewChart("rcB");
  b->SetUseDataOf(chart_);
  int runs = 0;
  chart_->DrawWhenShown(TwoLines(runs));
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(b->ItemCount(), 2u);
}

using SharingTest = ChartTest;

TEST_F(SharingTest, ChartsOfAGroupHoldTheSameItems) {
  TRChart* b = NewChart("rcB");
  TRChart* c = NewChart("rcC");
  b->SetUseDataOf(chart_);
  c->SetUseDataOf(b);  // goes to b's owner
  EXPECT_EQ(c->UseDataOf(), chart_);
  // b and c both link to chart_, giving two sharers, and any append or clear made through any of
  // the three reaches the one shared list.
  EXPECT_EQ(chart_->SharerCount(), 2);
  c->Line(0, 0, 1, 1);
  b->MoveTo(2, 2);
  EXPECT_EQ(chart_->ItemCount(), 2u);
  EXPECT_EQ(b->ItemCount(), 2u);
  EXPECT_EQ(c->ItemCount(), 2u);
  b->ClearGraph();
  EXPECT_EQ(chart_->ItemCount(), 0u);
  EXPECT_EQ(c->ItemCount(), 0u);
  chart_->DrawTo(1, 1);
  EXPECT_EQ(c->ItemCount(), 1u);
}

TEST_F(SharingTest, LeavingAGroupKeepsACopy) {
  TRChart* b = NewChart("rcB");
  b->SetUseDataOf(chart_);
  chart_->Line(0, 0, 1, 1);
  // Leaving the group gives b its own copy of the shared items, so it keeps the line and its later
  // additions stay its own.
  b->SetUseDataOf(nullptr);
  EXPECT_EQ(chart_->SharerCount(), 0);
  EXPECT_EQ(b->ItemCount(), 1u);
  b->MoveTo(0, 0);
  EXPECT_EQ(chart_->ItemCount(), 1u);  // no longer shared
  EXPECT_EQ(b->ItemCount(), 2u);
}

// Each of the three refused links adds exactly one message and leaves every link as it was.
TEST_F(SharingTest, RefusedSharesShowAMessageAndChangeNothing) {
  const auto& messages = driver_.Backend().Messages();
  chart_->SetUseDataOf(chart_);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages.back().text, "RChart: Cannot share data with myself");

  std::vector<TRChart*> users;
  for (int i = 0; i < 5; ++i) users.push_back(NewChart("rcU" + std::to_string(i)));
  for (int i = 0; i < 4; ++i) users[std::size_t(i)]->SetUseDataOf(chart_);
  // Four charts already share chart_'s data, the most allowed, so this fifth link is refused.
  users[4]->SetUseDataOf(chart_);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages.back().text, "RChart: Max. number of data shares exceeded");
  EXPECT_EQ(users[4]->UseDataOf(), nullptr);

  // chart_ owns data that others use, so it cannot link to another chart's data. Its sharer count
  // of 4 is untouched.
  chart_->SetUseDataOf(users[4]);
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages.back().text,
            "RChart: Cannot use foreign data. Other RCharts are using my own data.");
  EXPECT_EQ(chart_->UseDataOf(), nullptr);
  EXPECT_EQ(chart_->SharerCount(), 4);
}

TEST_F(SharingTest, DestroyingAChartOfAGroupLeavesTheOthersWorking) {
  TRChart* b = NewChart("rcB");
  TRChart* c = NewChart("rcC");
  b->SetUseDataOf(chart_);
  c->SetUseDataOf(chart_);
  chart_->Line(0, 0, 1, 1);
  // Deleting a sharer lowers the owner's count. Deleting the owner then leaves c unlinked, with
  // its own copy of the line, and still able to draw.
  delete b;
  EXPECT_EQ(chart_->SharerCount(), 1);
  delete chart_;
  // Nulled after the delete so that the fixture pointer no longer names the freed chart.
  chart_ = nullptr;
  EXPECT_EQ(c->UseDataOf(), nullptr);
  EXPECT_EQ(c->ItemCount(), 1u);
  c->ShowGraph();
}

}  // namespace
}  // namespace stavik
