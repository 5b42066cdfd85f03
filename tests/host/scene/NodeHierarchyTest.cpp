/*
 * Checks the node tree itself: sibling order, lookup by path or name, changes of parent and
 * component queries. The order tests use a bare parent without a scene and compare its children as
 * one string built by ChildNames. The other tests build small trees with repeated names or
 * inactive nodes, so that a wrong search order would return a different node.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/scene/Node.h"
#include "host/scene/Scene.h"
#include "tests/support/HostTestSupport.h"

using host::Node;
using host::Scene;
using hosttest::Log;
using hosttest::Recorder;

namespace {

// With one-letter names a character's position in the result equals the child's sibling index,
// which the index test relies on.
std::string ChildNames(const Node& node) {
    std::string names;
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        names += node.Child(i).Name();
    return names;
}

// A parent with children named "a".."e" in that order.
std::unique_ptr<Node> FiveChildren() {
    auto parent = std::make_unique<Node>("P");
    for (const char* name : {"a", "b", "c", "d", "e"})
        parent->CreateChild(name);
    return parent;
}

}  // namespace

TEST(NodeHierarchy, SiblingIndexMovesOneChildAndKeepsTheOthersInOrder) {
    struct Case {
        const char* child;
        int index;
        const char* expected;
    };
    // The index is the place after the child has been taken out: moving "b" to 3 leaves "acde",
    // and inserting at 3 gives "acdbe". Values outside the range are clamped, so 99 acts as 4 and
    // -3 as 0.
    for (const Case& c : {Case{"a", 4, "bcdea"}, Case{"e", 0, "eabcd"}, Case{"b", 3, "acdbe"},
                          Case{"d", 1, "adbce"}, Case{"c", 2, "abcde"}, Case{"a", 99, "bcdea"},
                          Case{"e", -3, "eabcd"}}) {
        SCOPED_TRACE(std::string(c.child) + " to " + std::to_string(c.index));
        auto parent = FiveChildren();
        Node& child = *parent->Find(c.child);
        child.SetSiblingIndex(c.index);
        EXPECT_EQ(ChildNames(*parent), c.expected);
        EXPECT_EQ(child.SiblingIndex(), static_cast<int>(std::string(c.expected).find(c.child)));
    }
}

TEST(NodeHierarchy, FirstAndLastSibling) {
    auto parent = FiveChildren();
    parent->Find("c")->SetAsLastSibling();
    EXPECT_EQ(ChildNames(*parent), "abdec");
    // Works on the order left by the previous step, "abdec", not on the original one.
    parent->Find("d")->SetAsFirstSibling();
    EXPECT_EQ(ChildNames(*parent), "dabec");
}

TEST(NodeHierarchy, FindByRelativePathTakesTheFirstChildOfEachName) {
    Scene scene;
    Node& board = scene.Root().CreateChild("Board");
    Node& first = board.CreateChild("Piece");
    // This Marker is older than the one under the first Piece, so the lookup must go by sibling
    // order and not by age.
    board.CreateChild("Piece").CreateChild("Marker");
    Node& marker = first.CreateChild("Marker");
    first.SetActive(false);  // inactive nodes are found too

    struct Case {
        const char* path;
        const Node* expected;
    };
    // The path starts below the root, so "Piece" alone finds nothing: it is a grandchild. Empty
    // parts between or after slashes are skipped, as in "Board//Piece/".
    for (const Case& c :
         {Case{"Board", &board}, Case{"Board/Piece", &first}, Case{"Board/Piece/Marker", &marker},
          Case{"Board//Piece/", &first}, Case{"Board/Nothing", nullptr}, Case{"Piece", nullptr},
          Case{"", &scene.Root()}}) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(scene.Find(c.path), c.expected);
    }
    EXPECT_EQ(board.Find("Piece/Marker"), &marker);
    // Path() names the root as well, unlike the paths that Find takes.
    EXPECT_EQ(marker.Path(), "Root/Board/Piece/Marker");
}

TEST(NodeHierarchy, FindInDescendantsSearchesDepthFirstBelowTheNode) {
    auto top = std::make_unique<Node>("X");
    Node& a = top->CreateChild("A");
    Node& deep = a.CreateChild("X");
    top->CreateChild("X");
    a.SetActive(false);
    // Three nodes are called X. The start node does not count, and the one inside A is met before
    // A's later sibling, even though A is inactive.
    EXPECT_EQ(top->FindInDescendants("X"), &deep);
    EXPECT_EQ(top->FindInDescendants("Missing"), nullptr);
}

TEST(NodeHierarchy, SetParentRefusesCyclesTopNodesAndOtherScenes) {
    Scene scene;
    Scene other;
    Node& a = scene.Root().CreateChild("A");
    Node& b = a.CreateChild("B");
    Node& elsewhere = other.Root().CreateChild("Elsewhere");
    // B is a child of A, so this would close a loop; a node as its own parent is the shortest such
    // loop.
    EXPECT_FALSE(a.SetParent(b));
    EXPECT_FALSE(a.SetParent(a));
    EXPECT_FALSE(scene.Root().SetParent(a));
    EXPECT_FALSE(b.SetParent(elsewhere));
    EXPECT_TRUE(b.SetParent(scene.Root()));
    EXPECT_EQ(b.Parent(), &scene.Root());
    // A moved child goes to the end of its new parent's children.
    EXPECT_EQ(ChildNames(scene.Root()), "AB");
    EXPECT_TRUE(a.IsAncestorOf(a.CreateChild("C").CreateChild("D")));
    // b has left a's subtree by now, so the earlier relation must no longer hold.
    EXPECT_FALSE(a.IsAncestorOf(b));
}

TEST(NodeHierarchy, ComponentQueriesByType) {
    Log log;
    Scene scene;
    Node& top = scene.Root().CreateChild("Top");
    Node& hidden = top.CreateChild("Hidden");
    Node& shown = top.CreateChild("Shown");
    hidden.SetActive(false);
    Recorder& inHidden = hidden.AddComponent<Recorder>(log, "hidden");
    Recorder& inShown = shown.AddComponent<Recorder>(log, "shown");
    Recorder& second = shown.AddComponent<Recorder>(log, "second");
    hosttest::Target& target = top.AddComponent<hosttest::Target>(log, "target");

    EXPECT_EQ(top.GetComponent<Recorder>(), nullptr);
    // A query for the base class matches any component derived from it, here the Target.
    EXPECT_EQ(top.GetComponent<host::Component>(), &target);
    EXPECT_EQ(shown.GetComponents<Recorder>(), (std::vector<Recorder*>{&inShown, &second}));
    // Inactive nodes are skipped unless true is passed. Hidden comes before Shown among the
    // children, so passing true changes the first match and raises the count from 2 to 3.
    EXPECT_EQ(top.GetComponentInChildren<Recorder>(), &inShown);
    EXPECT_EQ(top.GetComponentInChildren<Recorder>(true), &inHidden);
    EXPECT_EQ(top.GetComponentsInChildren<Recorder>().size(), 2u);
    EXPECT_EQ(top.GetComponentsInChildren<Recorder>(true).size(), 3u);
    // The start node is held to the same rule: it is inactive, so its own Recorder is not found.
    EXPECT_EQ(hidden.GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(shown.GetComponentInParent<hosttest::Target>(), &target);
    EXPECT_EQ(&inShown.GetNode(), &shown);
    EXPECT_EQ(&inShown.GetScene(), &scene);
}
