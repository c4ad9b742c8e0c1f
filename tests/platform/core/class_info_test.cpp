#include <gtest/gtest.h>

#include "sample_classes.h"

namespace stavik::test {
namespace {

TEST(ClassInfo, ListsInheritedPropertiesFirst) {
  const auto& props = SamplePanel::StaticClassInfo().Properties();
  ASSERT_GE(props.size(), 3u);
  EXPECT_EQ(props[0]->Name(), "Name");
  EXPECT_EQ(props[1]->Name(), "Tag");
  EXPECT_EQ(props[2]->Name(), "Left");
  EXPECT_EQ(props.back()->Name(), "Bevel");
}

}  // namespace
}  // namespace stavik::test
