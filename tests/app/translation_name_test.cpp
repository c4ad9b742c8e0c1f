#include <gtest/gtest.h>

#include "app/frm_stavik.h"

namespace stavik {
namespace {

TEST(TranslationFileName, CutsTheProgramNameAtItsFirstPoint) {
  EXPECT_EQ(TranslationFileName("/opt/stavik/stavik"), "/opt/stavik/stavik.itl");
  EXPECT_EQ(TranslationFileName("/opt/stavik/stavik.exe"), "/opt/stavik/stavik.itl");
  EXPECT_EQ(TranslationFileName("/opt/v1.3/my.calc.exe"), "/opt/v1.3/my.itl");
  EXPECT_EQ(TranslationFileName("stavik"), "stavik.itl");
}

}  // namespace
}  // namespace stavik
