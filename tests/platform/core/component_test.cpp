/*
 * Tests Component ownership: an owner deletes the components it owns, and a deleted component
 * leaves its owner. It covers moving and releasing components, name rules among siblings,
 * insertion and removal notices, typed lookup by name, and the BeginLoading and EndLoading pair.
 * Tracked counts destructor calls through a shared int, so a test can see which deletions
 * happened.
 */
#include "platform/core/component.h"

#include <gtest/gtest.h>

#include "sample_classes.h"

namespace stavik::test {
namespace {

// Counts its destructions, to see who deletes whom.
class Tracked : public Component {
 public:
  // deaths must outlive the object, because the destructor increments it through the reference.
  Tracked(Component* owner, int& deaths) : Component(owner), deaths_(deaths) {}
  ~Tracked() override { ++deaths_; }

 private:
  int& deaths_;
};

// Deleting owner deletes a, which in turn deletes the component it owns, so all three destructors
// run: 3.
TEST(Component, OwnerDeletesWhatItOwns) {
  int deaths = 0;
  {
    Component owner;
    auto* a = new Tracked(&owner, deaths);
    new Tracked(a, deaths);  // owned by a, so deleted with it
    new Tracked(&owner, deaths);
    EXPECT_EQ(owner.ComponentCount(), 2);
    EXPECT_EQ(a->ComponentCount(), 1);
  }
  EXPECT_EQ(deaths, 3);
}

// The surviving component moves to index 0, and indexes outside 0 to Count-1 throw rather than
// returning null.
TEST(Component, DeletingAComponentRemovesItFromItsOwner) {
  Component owner;
  auto* first = new Component(&owner);
  auto* second = new Component(&owner);
  delete first;
  ASSERT_EQ(owner.ComponentCount(), 1);
  EXPECT_EQ(owner.GetComponent(0), second);
  EXPECT_THROW(owner.GetComponent(1), ComponentError);
  EXPECT_THROW(owner.GetComponent(-1), ComponentError);
}

// InsertComponent takes the child away from its previous owner. RemoveComponent only releases it,
// so the caller must delete it afterwards.
TEST(Component, OwnershipMovesAndReleases) {
  Component a;
  Component b;
  auto* child = new Component(&a);
  child->SetName("Child");
  b.InsertComponent(child);
  EXPECT_EQ(child->Owner(), &b);
  EXPECT_EQ(a.ComponentCount(), 0);
  EXPECT_EQ(b.FindComponent("child"), child);
  b.RemoveComponent(child);
  EXPECT_EQ(child->Owner(), nullptr);
  EXPECT_EQ(b.ComponentCount(), 0);
  delete child;
  // A component cannot own itself or its own owner.
  auto* inner = new Component(&a);
  EXPECT_THROW(a.InsertComponent(&a), ComponentError);
  EXPECT_THROW(inner->InsertComponent(&a), ComponentError);
}

// Sibling names are compared without regard to case. Names must be identifiers, so a leading
// digit, a space, punctuation or a non-ASCII byte is refused, and a refused name leaves the old
// one unchanged (empty here).
TEST(Component, NamesAreIdentifiersUniqueAmongSiblings) {
  Component owner;
  auto* first = new Component(&owner);
  auto* second = new Component(&owner);
  first->SetName("Panel1");
  EXPECT_THROW(second->SetName("PANEL1"), ComponentError);
  for (const char* bad : {"1abc", "a b", "a-b", "a.b", "\xE4"}) {
    EXPECT_THROW(second->SetName(bad), ComponentError) << bad;
  }
  EXPECT_EQ(second->Name(), "");
  second->SetName("_Panel2");
  first->SetName("");  // an empty name is allowed and never found
  EXPECT_EQ(owner.FindComponent(""), nullptr);
  EXPECT_EQ(owner.FindComponent("_panel2"), second);
  // A named component cannot join an owner that already has one of that name.
  Component other;
  auto* clash = new Component(&other);
  clash->SetName("_Panel2");
  // The refused insertion must leave clash with its previous owner.
  EXPECT_THROW(owner.InsertComponent(clash), ComponentError);
  EXPECT_EQ(clash->Owner(), &other);
}

// The owner's overrides hear each insertion and removal in order. Deleting a component reports its
// removal the same way RemoveComponent does.
TEST(Component, OwnerHearsOfComponentsJoiningAndLeaving) {
  struct Listener : Component {
    std::vector<std::string> heard;
    void ComponentInserted(Component* c) override { heard.push_back("+" + c->Name()); }
    void ComponentRemoved(Component* c) override { heard.push_back("-" + c->Name()); }
  } owner;
  auto* a = new Component;
  a->SetName("A");
  owner.InsertComponent(a);
  auto* b = new Component;
  b->SetName("B");
  owner.InsertComponent(b);
  delete a;
  owner.RemoveComponent(b);
  delete b;
  EXPECT_EQ(owner.heard, (std::vector<std::string>{"+A", "+B", "-A", "-B"}));
}

// The class check accepts descendants (a SamplePanel is a SampleControl) and throws for an
// unrelated class or an unknown name.
TEST(Component, RequireComponentChecksNameAndClass) {
  Component owner;
  auto* panel = new SamplePanel(&owner);
  panel->SetName("Panel1");
  EXPECT_EQ(&owner.RequireComponent<SampleControl>("Panel1"), panel);
  EXPECT_THROW(owner.RequireComponent<SampleForm>("Panel1"), ComponentError);
  EXPECT_THROW(owner.RequireComponent<SamplePanel>("Panel2"), ComponentError);
}

// EndLoading without BeginLoading does nothing. A second EndLoading does not call Loaded again,
// and the loading state is already cleared when Loaded runs.
TEST(Component, EndLoadingCallsLoadedOnceWithTheStateCleared) {
  struct Probe : Component {
    bool loading_seen = true;
    int calls = 0;
    void Loaded() override {
      loading_seen = IsLoading();
      ++calls;
    }
  } probe;
  probe.EndLoading();  // not loading: nothing to finish
  EXPECT_EQ(probe.calls, 0);
  probe.BeginLoading();
  EXPECT_TRUE(probe.IsLoading());
  probe.EndLoading();
  probe.EndLoading();
  EXPECT_EQ(probe.calls, 1);
  EXPECT_FALSE(probe.loading_seen);
}

}  // namespace
}  // namespace stavik::test
