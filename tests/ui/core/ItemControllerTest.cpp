// The item-view contract: drop the old item, store, redraw; deactivation drops only.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "host/scene/Scene.h"
#include "ui/core/UICellViewItemController.h"
#include "ui/core/UIItemController.h"

using Entries = std::vector<std::string>;

namespace {

struct Record {
    std::string name;
};

// Null is a legal item for a controller, so it gets a name of its own in the log.
std::string NameOf(const Record* record) {
    return record ? record->name : "none";
}

// Logs the hooks with the item they see.
template <class Base>
class Probe : public Base {
  public:
    Entries log;

  protected:
    // Reads the item at the moment of the call: the old one must still be stored here, and the new
    // one by the time OnChangeValue runs.
    void RemoveOldAction() override { log.push_back("remove " + NameOf(this->Item())); }
    void OnChangeValue() override { log.push_back("change " + NameOf(this->Item())); }
};

template <class Controller>
class ItemControllerTest : public ::testing::Test {};

using Controllers =
    ::testing::Types<Probe<UIItemController<Record>>, Probe<UICellViewItemController<Record>>>;
TYPED_TEST_SUITE(ItemControllerTest, Controllers);

// Runs once for each controller type in the list above, holding both to one contract.
TYPED_TEST(ItemControllerTest, SettingAndDeactivatingFollowTheContract) {
    Record a{"a"};
    Record b{"b"};
    host::Scene scene;
    host::Node& node = scene.Root().CreateChild("Item");
    auto& view = node.AddComponent<TypeParam>();

    struct Step {
        const char* what;
        Record* set;  // written to Item unless `deactivate`
        bool deactivate;
        Entries expected;
    };
    // The steps build on each other, so their order matters: the "remove" entry names the item
    // left by the step before. Setting the same item again is not skipped; it still gives "remove
    // b", "change b".
    const Step steps[] = {
        {"first item", &a, false, {"remove none", "change a"}},
        {"another item", &b, false, {"remove a", "change b"}},
        {"the same item again", &b, false, {"remove b", "change b"}},
        {"no item", nullptr, false, {"remove b", "change none"}},
        {"an item again", &a, false, {"remove none", "change a"}},
        {"deactivation", nullptr, true, {"remove a"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.deactivate) {
            node.SetActive(false);
        } else {
            view.SetItem(step.set);
        }
        // Taking the log also empties it, so a step is compared with its own calls alone.
        EXPECT_EQ(std::exchange(view.log, {}), step.expected);
    }
    EXPECT_EQ(view.Item(), &a) << "deactivation keeps the item";
}

}  // namespace
