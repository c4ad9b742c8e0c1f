/*
 * Tests Event objects and the binding of event properties to handler methods that a root object
 * publishes. SetPropertyFromText resolves a handler name on the given root, checks that its
 * signature matches the event's, and assigns it. Reading the property back as text shows only
 * whether a handler is bound.
 */
#include "platform/core/event.h"

#include <gtest/gtest.h>

#include "platform/core/errors.h"
#include "platform/core/property_access.h"
#include "sample_classes.h"

namespace stavik::test {
namespace {

// Calling an empty event is a no-op. Clear returns it to that state, so only the one call made
// while assigned counts.
TEST(Event, UnassignedEventDoesNothing) {
  NotifyEvent event;
  EXPECT_FALSE(event);
  event(nullptr);
  int calls = 0;
  event = [&](Persistent*) { ++calls; };
  event(nullptr);
  EXPECT_TRUE(event);
  event.Clear();
  event(nullptr);
  EXPECT_EQ(calls, 1);
}

// Font.OnChange is reached through the nested object. Its sender is a SampleFont, not a Component,
// so SenderName records its class name.
TEST(Event, BindsPublishedHandlerOfTheRoot) {
  SampleForm form;
  form.SetName("Form");
  SampleControl control(&form);
  control.SetName("Edit1");
  SetPropertyFromText(control, "OnChange", "ValueChange", &form);
  SetPropertyFromText(control, "Font.OnChange", "ValueChange", &form);
  control.OnChange(&control);
  control.Font().OnChange(&control.Font());
  EXPECT_EQ(form.calls, (std::vector<std::string>{"ValueChange:Edit1", "ValueChange:TSampleFont"}));
  EXPECT_EQ(GetPropertyText(control, "OnChange"), "(assigned)");
  EXPECT_EQ(GetPropertyText(control, "OnKeyDown"), "");
}

// The int& parameter reaches the handler by reference, so the handler's write of 0 is visible to
// the caller.
TEST(Event, HandlerArgumentsPassByReference) {
  SampleForm form;
  SampleControl control(&form);
  SetPropertyFromText(control, "OnKeyDown", "KeyDown", &form);
  int key = 13;
  control.OnKeyDown(&control, key, std::uint8_t{0});
  EXPECT_EQ(key, 0);  // the handler swallowed the key
  EXPECT_EQ(form.calls, std::vector<std::string>{"KeyDown:13"});
}

// Each failed binding must leave the event unassigned. A quoted string is refused because a
// handler is given as a bare name.
TEST(Event, MismatchedSignatureOrUnknownHandlerIsAnError) {
  SampleForm form;
  SampleControl control(&form);
  EXPECT_THROW(SetPropertyFromText(control, "OnKeyDown", "ValueChange", &form), PropertyError);
  EXPECT_THROW(SetPropertyFromText(control, "OnChange", "KeyDown", &form), PropertyError);
  EXPECT_THROW(SetPropertyFromText(control, "OnChange", "NoSuchHandler", &form), PropertyError);
  EXPECT_THROW(SetPropertyFromText(control, "OnChange", "'ValueChange'", &form), PropertyError);
  EXPECT_FALSE(control.OnChange);
  EXPECT_FALSE(control.OnKeyDown);
}

// Binding and clearing through PropertyInfo directly, without text parsing.
TEST(Event, ClearEventUnbinds) {
  SampleForm form;
  SampleControl control(&form);
  const PropertyInfo& on_change = *control.GetClassInfo().FindProperty("OnChange");
  on_change.BindEvent(control, *form.GetClassInfo().FindMethod("ValueChange"), form);
  EXPECT_TRUE(on_change.HasHandler(control));
  on_change.ClearEvent(control);
  EXPECT_FALSE(on_change.HasHandler(control));
}

}  // namespace
}  // namespace stavik::test
