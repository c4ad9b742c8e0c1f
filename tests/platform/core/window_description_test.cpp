/*
 * Tests loading a text window description into an existing root component. LoadComponent takes the
 * text directly, and LoadComponentFromResource looks it up by embedded resource name. Loading sets
 * properties, creates named children that the root owns while parents follow the nesting, binds
 * event names to the root's handlers, and calls Loaded once per object after everything is
 * applied. Errors arrive as LoaderError carrying the file name and line. The tests also check that
 * no object stays in the loading state, whether the load succeeds or fails.
 */
#include "platform/core/window_description.h"

#include <gtest/gtest.h>

#include "platform/core/errors.h"
#include "platform/core/resources.h"
#include "sample_classes.h"

namespace stavik::test {
namespace {

class WindowDescription : public ::testing::Test {
 protected:
  // Runs before every test, so the class names used in the descriptions (TSampleForm,
  // TSamplePanel, ...) can be found by the loader.
  void SetUp() override { RegisterSampleClasses(); }
};

TEST_F(WindowDescription, LoadsEveryPropertyKind) {
  SampleForm form;
  LoadComponentFromResource(form, "sample_form.sdf");

  EXPECT_EQ(form.Name(), "Form1");
  EXPECT_EQ(form.Caption(), "BF_Stavik");
  EXPECT_EQ(form.Left(), 604);
  EXPECT_EQ(form.Ratio(), 0.5);
  EXPECT_FALSE(form.Visible());
  EXPECT_EQ(form.GetAlign(), Align::alClient);
  EXPECT_EQ(form.Anchors(), akLeft | akTop | akRight);
  // The colour is stored as written; it is not resolved to a plain RGB value at load time.
  EXPECT_EQ(form.Color(), 0x8000000Fu);
  EXPECT_EQ(form.Font().name, "MS Sans Serif");
  EXPECT_EQ(form.Font().size, 13);

  // RequireComponent finds a child by name and yields it as the requested type.
  auto& panel = form.RequireComponent<SamplePanel>("Panel1");
  EXPECT_EQ(panel.GetAlign(), Align::alTop);
  EXPECT_EQ(panel.bevel, 0);
  // The caption holds bytes above 0x7F, and they must arrive unchanged.
  EXPECT_EQ(panel.Caption(), "Gr\xFCn \xBBquoted\xAB");
  EXPECT_EQ(panel.Font().name, "Arial");
  EXPECT_EQ(panel.Font().color, 0x000080u);
  // Lines is a StringList filled from the description's list of strings.
  EXPECT_EQ(panel.Lines().Lines(), (std::vector<std::string>{"BF_first line", "second line"}));
  // Columns is a collection whose items ItemAs returns as SampleColumn; the two items keep file
  // order.
  ASSERT_EQ(panel.Columns().Count(), 2);
  EXPECT_EQ(panel.Columns().ItemAs<SampleColumn>(0).title, "BF_Column");
  EXPECT_EQ(panel.Columns().ItemAs<SampleColumn>(0).width, 40);
  EXPECT_EQ(panel.Columns().ItemAs<SampleColumn>(1).width, 64);

  auto& edit1 = form.RequireComponent<SampleControl>("Edit1");
  auto& edit2 = form.RequireComponent<SampleControl>("Edit2");
  EXPECT_EQ(edit1.Left(), 3);
  EXPECT_EQ(edit2.Color(), 255u);
}

TEST_F(WindowDescription, RootOwnsEveryComponentAndParentsFollowTheNesting) {
  SampleForm form;
  LoadComponentFromResource(form, "sample_form.sdf");
  // Ownership is flat: all three children belong to the form in file order, including Edit1, which
  // the file nests inside Panel1.
  ASSERT_EQ(form.ComponentCount(), 3);
  EXPECT_EQ(form.GetComponent(0)->Name(), "Panel1");
  EXPECT_EQ(form.GetComponent(1)->Name(), "Edit1");
  EXPECT_EQ(form.GetComponent(2)->Name(), "Edit2");
  auto& panel = form.RequireComponent<SampleControl>("Panel1");
  // Parents follow the nesting, so Edit1's parent is the panel while Edit2's is the form.
  EXPECT_EQ(panel.parent, &form);
  EXPECT_EQ(form.RequireComponent<SampleControl>("Edit1").parent, &panel);
  EXPECT_EQ(form.RequireComponent<SampleControl>("Edit2").parent, &form);
  EXPECT_EQ(form.parent, nullptr);
}

TEST_F(WindowDescription, AppliesInTheLoadingStateAndCallsLoadedOnceEach) {
  SampleForm form;
  LoadComponentFromResource(form, "sample_form.sdf");
  // Panel1 records whether its property setters ran while it was still in the loading state; they
  // must have.
  EXPECT_TRUE(form.RequireComponent<SampleControl>("Panel1").loading_during_properties);
  EXPECT_EQ(form.loaded_calls, 1);
  // Every child also gets exactly one Loaded and leaves the loading state.
  for (int i = 0; i < form.ComponentCount(); ++i) {
    auto* control = static_cast<SampleControl*>(form.GetComponent(i));
    EXPECT_EQ(control->loaded_calls, 1) << control->Name();
    EXPECT_FALSE(control->IsLoading()) << control->Name();
  }
  EXPECT_FALSE(form.IsLoading());
}

TEST_F(WindowDescription, WiresEventsToTheRootsHandlers) {
  SampleForm form;
  LoadComponentFromResource(form, "sample_form.sdf");
  auto& edit1 = form.RequireComponent<SampleControl>("Edit1");
  auto& edit2 = form.RequireComponent<SampleControl>("Edit2");
  // Each call below invokes a handler the loader bound by name. The form's calls vector logs the
  // handler name with the sender's name, or with the key code for KeyDown.
  form.OnChange(&form);
  edit1.OnChange(&edit1);
  int key = 65;
  edit1.OnKeyDown(&edit1, key, std::uint8_t{0});
  // In the file, the handler is bound to Edit2's Font.OnChange, not to Edit2's own OnChange, which
  // stays empty.
  edit2.Font().OnChange(&edit2);
  EXPECT_EQ(form.calls, (std::vector<std::string>{"FormCreate:Form1", "ValueChange:Edit1",
                                                  "KeyDown:65", "ValueChange:Edit2"}));
  EXPECT_FALSE(edit2.OnChange);
}

// Settings are applied in file order: Left 1 then 3 gives 3. Font.Size and a nested Font object
// reach the same sub-object, so the later Size 4 wins.
TEST_F(WindowDescription, LaterValuesWinInFileOrder) {
  SampleForm form;
  LoadComponent(form,
                "object F: TSampleForm\n"
                "  Left = 1\n"
                "  Font.Size = 2\n"
                "  Left = 3\n"
                "  Font = object Size = 4 end\n"
                "end\n",
                "order.sdf");
  EXPECT_EQ(form.Left(), 3);
  EXPECT_EQ(form.Font().size, 4);
}

// A description written for TSampleControl loads into a SampleForm. The reverse, a TSamplePanel
// description into a form, is among kBadFiles.
TEST_F(WindowDescription, AcceptsTheDescriptionOfAnAncestorClass) {
  SampleForm form;
  LoadComponent(form, "object F: TSampleControl Left = 5 end", "ancestor.sdf");
  EXPECT_EQ(form.Left(), 5);
}

// One failing input: the text, the line LoaderError must report, and a substring its message must
// contain.
struct BadFile {
  const char* text;
  int line;
  const char* problem_part;
};

// Each bad file stops with the file name, the line and the problem.
const BadFile kBadFiles[] = {
    {"object F: TSampleForm\n  object P: TNoSuchClass\n  end\nend\n", 2,
     "unknown class TNoSuchClass"},
    {"object F: TSampleForm\n  Left = 1\n  Bogus = 2\nend\n", 3, "no property 'Bogus'"},
    {"object F: TSampleForm\n  OnChange = NoSuchHandler\nend\n", 2, "no handler 'NoSuchHandler'"},
    {"object F: TSampleForm\n  OnKeyDown = ValueChange\nend\n", 2, "signature"},
    {"object F: TSampleForm\n  Align = alMiddle\nend\n", 2, "no value 'alMiddle'"},
    {"object F: TSampleForm\n\n  Left = 'ten'\nend\n", 3, "expects an integer"},
    {"object F: TSampleForm\n  Left = 1\n", 1, "object 'F' is not closed by 'end'"},
    {"object F: TSampleForm\n  object P: TSamplePanel\n    Left = 1\nend\n", 1, "not closed"},
    {"object F: TSampleForm\n  Caption = 'open\nend\n", 2, "unterminated string"},
    {"object F: TSampleForm\n  Font = object\n    Size = 1\n", 2, "nested object is not closed"},
    {"object F: TSampleForm\n  Font = object\n    Sise = 1\n  end\nend\n", 3, "no property 'Sise'"},
    {"object F: TSampleForm\n  Columns = <\n  item\n  Width = 'x'\n  end>\nend\n", 4, "expects"},
    {"object F: TSampleForm\n  Lines.Strings = ('a' 3)\nend\n", 2, "strings only"},
    {"object F: TSampleForm\nend\nend\n", 3, "after the final 'end'"},
    {"object F TSampleForm\nend\n", 1, "expected ':'"},
    {"Left = 1\n", 1, "expected 'object'"},
    {"", 1, "expected 'object'"},
    {"object F: TSamplePanel\nend\n", 1, "for class TSamplePanel, not TSampleForm"},
    {"object F: TSampleForm\n  object A: TSamplePanel end\n  object a: TSamplePanel end\nend\n", 3,
     "already exists"},
    {"object F: TSampleForm\n  object 9A: TSamplePanel end\nend\n", 2, "malformed number"},
    {"object F: TSampleForm\n  object P: TAbstractThing end\nend\n", 2, "unknown class"},
    {"object F: TSampleForm\n  Small = 1000\nend\n", 2, "out of range"},
};

TEST_F(WindowDescription, BadFilesNameFileLineAndProblem) {
  for (const BadFile& bad : kBadFiles) {
    SampleForm form;
    try {
      LoadComponent(form, bad.text, "bad.sdf");
      // Reached only if LoadComponent returned without throwing.
      ADD_FAILURE() << "no error for:\n" << bad.text;
    } catch (const LoaderError& error) {
      const std::string message = error.what();
      EXPECT_EQ(error.File(), "bad.sdf");
      EXPECT_EQ(error.Line(), bad.line) << message;
      // rfind with position 0 succeeds only when the message starts with "bad.sdf:<line>: ".
      EXPECT_EQ(message.rfind("bad.sdf:" + std::to_string(bad.line) + ": ", 0), 0u) << message;
      EXPECT_NE(message.find(bad.problem_part), std::string::npos) << message;
    }
    // Even after a failure, neither the root nor any child it created may stay in the loading
    // state.
    EXPECT_FALSE(form.IsLoading());
    for (int i = 0; i < form.ComponentCount(); ++i) {
      EXPECT_FALSE(form.GetComponent(i)->IsLoading());
    }
  }
}

TEST_F(WindowDescription, FailedLoadCallsNoLoadedAndKeepsWhatItCreatedOwned) {
  SampleForm form;
  EXPECT_THROW(LoadComponent(form,
                             "object F: TSampleForm\n"
                             "  object A: TSamplePanel end\n"
                             "  Bogus = 1\n"
                             "end\n",
                             "bad.sdf"),
               LoaderError);
  EXPECT_EQ(form.loaded_calls, 0);
  ASSERT_EQ(form.ComponentCount(), 1);
  EXPECT_EQ(static_cast<SampleControl*>(form.GetComponent(0))->loaded_calls, 0);
}

// Unlike the failure above, this syntax error leaves even the earlier Left = 9 and the name
// unapplied.
TEST_F(WindowDescription, MalformedFileChangesNothing) {
  SampleForm form;
  EXPECT_THROW(LoadComponent(form, "object F: TSampleForm\n  Left = 9\n  Top = \nend\n", "bad.sdf"),
               LoaderError);
  EXPECT_EQ(form.Left(), 0);
  EXPECT_EQ(form.Name(), "");
}

TEST_F(WindowDescription, HostileNestingIsRefusedNotACrash) {
  // Ten thousand nested "Font = object" openings with no end must be refused with a "too deep"
  // error.
  std::string text = "object F: TSampleForm\n";
  for (int i = 0; i < 10000; ++i) text += "Font = object ";
  SampleForm form;
  try {
    LoadComponent(form, text, "deep.sdf");
    FAIL() << "no error";
  } catch (const LoaderError& error) {
    EXPECT_NE(std::string(error.what()).find("too deep"), std::string::npos) << error.what();
  }
}

TEST_F(WindowDescription, MissingResourceIsALoaderError) {
  SampleForm form;
  // A missing resource surfaces as LoaderError, like any other load failure.
  EXPECT_THROW(LoadComponentFromResource(form, "no_such_form.sdf"), LoaderError);
}

// FindResource returns the embedded text, or nullptr when the name does not match exactly; the
// name without its extension does not match.
TEST(Resources, EmbeddedFilesAreFoundByName) {
  const std::string* text = FindResource("sample_form.sdf");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->rfind("// A window", 0), 0u);
  EXPECT_EQ(text->back(), '\n');
  EXPECT_EQ(FindResource("sample_form"), nullptr);
}

// A resource that lives in a static library must still be found. An empty file gives a non-null
// empty string, so it is told apart from a missing one.
TEST(Resources, FilesEmbeddedInAStaticLibraryReachTheExecutable) {
  const std::string* text = FindResource("library_file.txt");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(*text, "embedded through a static library\n");
  const std::string* empty = FindResource("empty_file.txt");
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(*empty, "");
}

}  // namespace
}  // namespace stavik::test
