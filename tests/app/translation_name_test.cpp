/*
 * Tests two startup helpers: the path of the translation file derived from the program's path, and
 * the text shown for an exception raised at startup.
 */
#include <gtest/gtest.h>

#include <ios>
#include <new>
#include <stdexcept>

#include "app/frm_stavik.h"
#include "platform/core/errors.h"

namespace stavik {
namespace {

TEST(TranslationFileName, CutsTheProgramNameAtItsFirstPoint) {
  EXPECT_EQ(TranslationFileName("/opt/stavik/stavik"), "/opt/stavik/stavik.itl");
  EXPECT_EQ(TranslationFileName("/opt/stavik/stavik.exe"), "/opt/stavik/stavik.itl");
  // The cut falls at the first point of the file name, after the last slash, so the point in the
  // folder "v1.3" stays and "my.calc.exe" becomes "my".
  EXPECT_EQ(TranslationFileName("/opt/v1.3/my.calc.exe"), "/opt/v1.3/my.itl");
  EXPECT_EQ(TranslationFileName("stavik"), "stavik.itl");
}

// File and stream read errors map to the missing-translation message, other errors show their own
// text, and std::bad_alloc gets a fixed text.
TEST(StartupErrorText, OnlyAnUnreadableTranslationFileIsReportedAsMissing) {
  EXPECT_EQ(StartupErrorText(FileError("cannot read 'stavik.itl': file not found")),
            kMissingTranslationMessage);
  EXPECT_EQ(StartupErrorText(std::ios_base::failure("translation stream: read error")),
            kMissingTranslationMessage);
  EXPECT_EQ(StartupErrorText(PropertyError("frm_stavik.sdf:12: no property 'Colour'")),
            "frm_stavik.sdf:12: no property 'Colour'");
  EXPECT_EQ(StartupErrorText(std::bad_alloc()), "Out of memory.");
  EXPECT_EQ(StartupErrorText(std::runtime_error("something else")), "something else");
}

}  // namespace
}  // namespace stavik
