#include "tests/support/WorkbenchTest.h"

#include "platform/model/ZOLIContainer.h"
#include "platform/model/ZOLIMf3DAxisSystem.h"

namespace {

using Names = std::vector<std::string>;

class ElementList : public WorkbenchTest
{
protected:
    void StartWith(const std::vector<ZOLISpecObject_var>& elements)
    {
        user.Start("Translate");
        user.Click("DirectionSelector");
        user.Pick("Line.1");
        user.Click("Bag");
        user.PickTogether(elements);
    }

    static long Previews() { return ZOLCensus::Take().Count("ZOLSt3DISO"); }
};

TEST_F(ElementList, AnAxisSystemIsReplacedOnlyByAnother)
{
    const ZOLISpecObject_var axes = ZOLIMf3DAxisSystemManager_var(ZOLIContainer::GetCurrent())->CreateAxisSystem({});
    StartWith({axes, Feature("Point.2")});
    const Names before = user.Lines("Elements");
    user.SelectLines("Elements", {0});
    user.Click("Replace");
    user.Pick("Point.3");
    EXPECT_TRUE(Contains(user.Message(), "Point.3 is not an axis system"));
    user.Answer("OK");
    EXPECT_EQ(user.Lines("Elements"), before);
    user.Click("TranslatePanel/Cancel");
}

TEST_F(ElementList, EmptyingItReturnsToASurfaceResultAndCanBeUndone)
{
    StartWith({Feature("Point.2"), Feature("Point.3")});
    user.Click("VolumeRadio");
    user.Click("RemoveAll");
    EXPECT_TRUE(user.IsChecked("SurfaceRadio"));
    EXPECT_FALSE(user.IsEnabled("TranslatePanel/OK"));

    user.Undo();
    EXPECT_EQ(user.Lines("Elements"), (Names{"Point.2", "Point.3"}));
    EXPECT_TRUE(user.IsChecked("VolumeRadio"));
    user.Undo();
    EXPECT_EQ(Previews(), 2);
    user.Redo();
    user.Redo();
    EXPECT_EQ(user.Lines("Elements"), Names{});
    EXPECT_EQ(Previews(), 0);
    user.Click("TranslatePanel/Cancel");
}

TEST_F(ElementList, APickOfAResultSelectsTheLineOfItsInput)
{
    StartWith({Feature("Point.2"), Feature("Point.3")});
    user.Click("TranslatePanel/Preview");
    user.Pick("Translate.2");
    user.Click("Remove");
    EXPECT_EQ(user.Lines("Elements"), Names{"Point.2"});
    user.Click("TranslatePanel/OK");
    EXPECT_TRUE(user.HasFeature("Translate.1"));
    EXPECT_FALSE(user.HasFeature("Translate.2") || user.HasFeature("Multi Output.1"));
}

} // namespace
