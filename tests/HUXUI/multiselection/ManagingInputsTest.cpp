/*
 * Tests the manager that pairs two lists of elements into links, first directly and then through
 * two component interfaces. The direct tests declare, remove or replace elements, validate to
 * bring the results into line with the lists, and finalize, which can reduce a group with one
 * result to that result alone. Links of a group are looked up by name, as Link.1, Link.2 and so
 * on.
 */
#include "tests/HUXUI/multiselection/Links.h"

#include "multiselection/ZOLHUXMSManager.h"
#include "multiselection/ZOLHUXMultiSelManager.h"

#include "platform/core/ZOLFactories.h"
#include "platform/editor/ZOLFrmEditor.h"
#include "platform/geometry/ZOLGeoFactory.h"
#include "platform/geometry/ZOLShapes.h"
#include "platform/model/ZOLIContainer.h"
#include "platform/model/ZOLIVisProperties.h"

namespace {

using Manager = LinkTest;
using Components = LinkTest;

TEST_F(Manager, PairsItsTwoListsIntoAGroup)
{
    ZOLHUXMSManager manager(NewLink(), nullptr);
    for (const char* name : {"Point.1", "Point.2", "Point.3"})
        EXPECT_EQ(manager.Declare(Feature(name), false), kOk);
    // A repeated element gives kFalse and a list number of 3 gives kFail. Neither adds to the
    // first list: 1, 2, 3 without Point.2 leaves a size of 2.
    EXPECT_EQ(manager.Declare(Feature("Point.1"), false), kFalse);
    EXPECT_EQ(manager.Declare(Feature("Point.4"), 3, false), kFail);
    manager.Declare(Feature("Point.3"), kSecondList, true);
    // With true as the last argument, Point.4 takes the place of Point.3 in the second list, so
    // the pairs are 1 with 4 and 3 with nothing.
    manager.Declare(Feature("Point.4"), kSecondList, true);
    manager.Remove(Feature("Point.2"), kFirstList);

    int size = 0;
    manager.GetMSListSize(size, kFirstList);
    EXPECT_EQ(size, 2);
    EXPECT_EQ(manager.ValidateResults(), kOk);
    EXPECT_EQ(manager.ValidateResults(), kOk);
    EXPECT_EQ(Describe(manager.GetMultiSel()), "Point.1-Point.4 Point.3-");
}

TEST_F(Manager, AnEditedFeatureIsWrappedCompletedAndGivenBackInItsPlace)
{
    const ZOLISpecObject_var link = NewLink("Point.1");
    const ZOLIDescendants_var set = Feature("Point.1")->GetFather();
    set->AddChild(link, 3);
    const ZOLISpecObject_var width = ZOLFeature::Of(link)->GetInput("Width");

    ZOLHUXMSManager manager(NewLink(), link);
    const ZOLISpecObject_var group = manager.GetMultiSel();
    // While the link is edited, the group stands at its position 3 and holds its Width parameter.
    EXPECT_EQ(set->GetPosition(group), 3);
    EXPECT_TRUE(width->GetFather() == group);
    manager.Declare(Feature("Point.2"), kSecondList, false);

    ZOLVisPropertiesValues look;
    // The colour is given to the group, not to the link, and has to reach the link when finalizing
    // dissolves the group. Red 255 without green or blue reads back as 0xFF0000.
    look.SetColor(255, 0, 0);
    ZOLIVisProperties_var(group)->SetPropertiesAtt(look, ZOLVisPropertyType::Color, ZOLVisGeomType::Line);
    link->Update();
    EXPECT_EQ(manager.FinalizeMultisel(true, false), kOk);

    EXPECT_TRUE(manager.GetMultiSel() == link);
    EXPECT_EQ(Describe(link), "Point.1-Point.2");
    EXPECT_EQ(set->GetPosition(link), 3);
    EXPECT_EQ(set->GetPosition(group), 0);
    EXPECT_TRUE(width->GetFather() == link);
    ZOLIVisProperties_var(link)->GetPropertiesAtt(look = {}, ZOLVisPropertyType::Color, ZOLVisGeomType::Line);
    EXPECT_EQ(look.Get(ZOLVisPropertyType::Color), 0xFF0000);
    EXPECT_EQ(manager.RemoveAll(kFirstList), kFail);
}

TEST_F(Manager, KeepsOnePreviewOnScreenForEachChangedResult)
{
    ZOLGeoFactory& factory = *ZOLIContainer::GetCurrent()->GetGeoFactory();
    const auto body = [&] { return factory.Add(ZOLShapes::Cylinder({ZOLMathO, ZOLMathK}, 5, 0, 10)); };
    const auto shown = [] { return ZOLCensus::Take().Count("ZOLSt3DISO"); };
    {
        ZOLHUXMSManager manager(NewLink(), nullptr);
        manager.SetMisc(workbench.Editor().GetISO(), false);
        for (const char* name : {"Point.1", "Point.2", "Point.3", "Point.4"})
            manager.Declare(Feature(name), false);
        // Four points get three entries. Point.4 has none and is listed as waiting, and the null
        // entry shows nothing, which leaves 2 previews.
        manager.ValidateManipulations({body(), nullptr, body()}, true);
        Features real, waiting, results, second;
        manager.GetResults(real, results, waiting, second);
        EXPECT_EQ(waiting, Features{Feature("Point.4")});
        EXPECT_EQ(shown(), 2);

        manager.Remove(Feature("Point.1"), kFirstList);
        manager.Replace(Feature("Point.3"), Feature("Point.1"), kFirstList);
        manager.ValidateTempManipulations({body(), body()}, true);
        EXPECT_EQ(shown(), 2);
        // Four bodies have been made by now, two for each validation; a count of 3 means that one
        // of the first two is already gone.
        EXPECT_EQ(factory.GetObjectCount(), 3) << "the replaced body has left at once";
        EXPECT_EQ(manager.Synchronize(), kOk);
        EXPECT_EQ(shown(), 2);
    }
    // Leaving the block destroys the manager, which has to take its previews and their bodies with
    // it.
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(factory.GetObjectCount(), 0);
}

TEST_F(Manager, RemembersHowTheRemainingRealFeaturesWere)
{
    const auto group = AddGroup({{"Point.1", "Point.2"}, {"Point.2", "Point.3"}, {"Point.3", "Point.4"}});
    ZOLIVisProperties_var(Feature("Link.2"))->SetNoPick(true);
    ZOLIVisProperties_var(Feature("Link.2"))->SetHidden(true);
    ZOLHUXMSManager manager(NewLink(), group);
    // The states have to be stored before the validation below, which hides Link.1.
    manager.StoreInitialPickStatusForRealFeats();
    manager.StoreInitialShowStatusForRealFeats();

    // Point.1 leaves the first list and Point.2 the second, so 1-2 goes as a pair while 2-3 and
    // 3-4 stay matched. Removing Point.1 alone would shift the pairs to 2-2 and 3-3, with Point.4
    // left over.
    manager.Remove(Feature("Point.1"), kFirstList);
    manager.Remove(Feature("Point.2"), kSecondList);
    manager.ValidateManipulations({}, true);
    EXPECT_TRUE(ZOLIVisProperties_var(Feature("Link.1"))->IsHidden());
    manager.DestroyRealFeats();

    Features pickable, hidden;
    ZOLRawCollint positions;
    manager.GetInitialPickStatusForRemainingRealFeats(pickable);
    manager.GetInitialShowStatusForRemainingRealFeats(hidden);
    manager.GetRemainingRealFeatsInitialPosition(positions);
    EXPECT_EQ(pickable, Features{Feature("Link.3")});
    EXPECT_EQ(hidden, Features{Feature("Link.2")});
    // Positions are those in the group as it was at the start, counted from 1.
    EXPECT_EQ(positions, (ZOLRawCollint{2, 3}));
}

TEST_F(Manager, TheLastResultOfAGroupIsRememberedAsHidden)
{
    const auto group = AddGroup({{"Point.1", "Point.2"}, {"Point.2", "Point.3"}});
    ZOLIVisProperties_var(Feature("Link.1"))->SetHidden(true);
    ZOLHUXMSManager manager(NewLink(), group);
    manager.StoreInitialShowStatusForRealFeats();
    // This takes out the pair 2-3, so Link.1 is the one result left and takes the place of the
    // group. Its stored state must still be available after that.
    manager.Remove(Feature("Point.2"), kFirstList);
    manager.Remove(Feature("Point.3"), kSecondList);
    manager.DestroyRealFeats();
    manager.FinalizeMultisel(false, false);

    Features real, hidden;
    manager.GetRealFeaturesList(real);
    manager.GetInitialShowStatusForRemainingRealFeats(hidden);
    EXPECT_EQ(real, Features{Feature("Link.1")});
    EXPECT_EQ(hidden, real);
}

TEST_F(Manager, RegeneratesDeletedFeaturesUntilThatIsCancelled)
{
    const auto group = AddGroup({{"Point.1", "Point.2"}, {"Point.2", "Point.3"}});
    ZOLHUXMSManager manager(NewLink(), group);
    manager.SetDeleteTempChildren(Feature("Link.1"));
    manager.DeleteTempChildren();
    EXPECT_EQ(Describe(group), "Point.2-Point.3");

    // The regenerated pair comes back behind the surviving one, not at its old place; cancelling
    // takes it out again.
    manager.RegenerateDeletedFeatures();
    manager.ValidateResults();
    EXPECT_EQ(Describe(group), "Point.2-Point.3 Point.1-Point.2");
    manager.CancelDeletedFeaturesRegeneration();
    EXPECT_EQ(Describe(group), "Point.2-Point.3");
}

TEST_F(Manager, WithoutAMultiSelectionEverythingFails)
{
    // The link given for editing has no father and no points. No group comes of it, and the calls
    // below fail with a single log entry between them.
    ZOLHUXMSManager manager(NewLink(), NewLink());
    ZOLRawCollint positions;
    EXPECT_FALSE(manager.GetMultiSel());
    EXPECT_EQ(manager.Declare(Feature("Point.1"), false), kFail);
    EXPECT_EQ(manager.ValidateResults(), kFail);
    EXPECT_EQ(manager.FinalizeMultisel(true, false), kFail);
    EXPECT_EQ(manager.GetRemainingRealFeatsInitialPosition(positions), kFail);
    EXPECT_EQ(TakeLog().size(), 1u);
}

ZOLIHUXMultiSelManager_var ComponentFromClassObject()
{
    void* object = nullptr;
    // An interface id names no class that can be made here, so the request is refused.
    EXPECT_EQ(ZOLDllGetClassObject(IID_IClassFactory, IID_IClassFactory, &object), kNotImplemented);
    EXPECT_EQ(ZOLDllGetClassObject(CLSID_ZOLHUXMultiSelManagerComponent, IID_IClassFactory, &object), kOk);
    const IClassFactory_var factory = Adopt(static_cast<IClassFactory*>(object));
    EXPECT_EQ(factory->CreateInstance(factory.Get(), ZOLIHUXMultiSelManager::ClassId(), &object), kNoAggregation);
    EXPECT_EQ(factory->CreateInstance(nullptr, ZOLIHUXMultiSel::ClassId(), &object), kNoInterface);
    factory->CreateInstance(nullptr, ZOLIHUXMultiSelManager::ClassId(), &object);
    return Adopt(static_cast<ZOLIHUXMultiSelManager*>(object));
}

TEST_F(Components, BuildAGroupAndReduceItToItsLastResult)
{
    // A template lambda, because each interface brings its own Handle and List types. A failing
    // ASSERT_EQ returns from the lambda alone, so the second component is still played.
    const auto play = [this]<class Interface>(const ZOLVar<Interface>& component) {
        const ZOLIContainer_var container = ZOLIContainer::GetCurrent();
        const ZOLISpecObject_var matrix = NewLink();
        typename Interface::Handle group;
        typename Interface::List list, first, second;
        EXPECT_EQ(component->InitializeMultiSelection(nullptr, nullptr, matrix, group), kFail);
        EXPECT_EQ(component->DeclareFeature(Feature("Point.1")), kFail);

        ASSERT_EQ(component->InitializeMultiSelection(container, nullptr, matrix, group), kOk);
        component->DeclareFeature(Feature("Point.1"));
        component->DeclareFeature(Feature("Point.2"));
        component->DeclareInList(Feature("Point.3"), kSecondList);
        // Point.3 is replaced before validation, so the lists are 1, 2 against 4 and the second
        // link stays open at its end.
        component->ReplaceInList(Feature("Point.3"), Feature("Point.4"), kSecondList);
        component->GetImpactedFeatureLists(list, first, second);
        EXPECT_EQ(first.Size(), 2);
        EXPECT_EQ(component->ValidateMultiSelection(matrix), kOk);
        EXPECT_EQ(component->FinalizeMultiSelection(), kOk);
        EXPECT_EQ(Describe(group), "Point.1-Point.4 Point.2-");
        component->GetRealFeatures(list);
        EXPECT_NE(component->CheckMultiOutputFeature(list[1], nullptr, group), kOk);

        ASSERT_EQ(component->InitializeMultiSelection(container, group, matrix, group), kOk);
        // With Point.2 gone one pair is left, so finalizing dissolves the group, and the link goes
        // to the set of the points with its own Width.
        component->RemoveFromList(Feature("Point.2"), kFirstList);
        component->ValidateMultiSelection(matrix);
        EXPECT_EQ(component->FinalizeMultiSelection(), kOk);
        // The list still holds the results read before the second session, and its index starts at
        // 1.
        const ZOLISpecObject_var link = list[1];
        EXPECT_TRUE(link->GetFather() == Feature("Point.1")->GetFather());
        EXPECT_TRUE(ZOLFeature::Of(link)->GetInput("Width")->GetFather() == link);

        ASSERT_EQ(component->InitializeMultiSelection(container, link, matrix, group), kOk);
        component->GetInputList(list, kSecondList);
        EXPECT_TRUE(list.Size() == 1 && list[1] == Feature("Point.4"));
        // The change makes the one result count as impacted; setting the positions and states
        // clears that list again.
        component->ReferenceElementChanged();
        component->GetImpactedFeatureLists(list, first, second);
        EXPECT_EQ(list.Size(), 1);
        component->SetPositionsAndStates(nullptr, nullptr);
        component->GetImpactedFeatureLists(list, first, second);
        EXPECT_EQ(list.Size(), 0);
        // Emptying the second list shows on the link without another validation.
        EXPECT_EQ(component->RemoveAllFromList(kSecondList), kOk);
        EXPECT_EQ(Describe(link), "Point.1-");
        EXPECT_EQ(component->FinalizeMultiSelection(), kOk);
    };
    play(ComponentFromClassObject());
    play(ZOLIHUXUseMultiSelManager_var(ZOLInstantiateComponent("ZOLEHUXUseMultiSelManager")));
}

} // namespace
