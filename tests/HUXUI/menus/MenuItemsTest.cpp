/*
 * Checks the contextual menu items one by one, without a panel: each is made from its class name
 * and asked for its id, title, icon, availability and notification. The list kItems is shared by
 * the creation test and the comparison with the written guide, so the list, the library and the
 * guide have to change together. The Item helper turns the output arguments and status codes of
 * the interface into plain values. Some items remember the selection they were last offered for,
 * so their title, icon and request depend on the Offered call that came before.
 */
#include "tests/support/CleanTest.h"

#include "platform/command/host/ZOLEventLoop.h"
#include "platform/core/ZOLFactories.h"
#include "platform/core/ZOLHUXSettings.h"
#include "platform/editor/ZOLCommandHeader.h"
#include "platform/model/ZOLFeature.h"
#include "platform/model/ZOLIMechanicalFeature.h"
#include "platform/model/ZOLIMf3DAxisSystem.h"
#include "platform/model/ZOLIPrtPart.h"
#include "platform/model/host/ZOLDocument.h"
#include "platform/shapedesign/features/ZOLHUXFeatureTypes.h"
#include "platform/shapedesign/features/ZOLIHUXFactory.h"
#include "platform/shapedesign/selection/ZOLGuiCommandStackNotification.h"
#include "platform/shapedesign/selection/ZOLHUXUIMenuNotifications.h"
#include "platform/shapedesign/selection/ZOLIHUXCtxItem.h"

#include <dlfcn.h>
#include <fstream>
#include <regex>
#include <set>

namespace {

using State = ZOLIHUXCtxItem::State;
using Names = std::set<std::string>;

// Without this variable the positioned sketch item cannot be made, so the tests that walk through
// kItems set it first.
constexpr const char* kPositionedSketch = "ZOL_RQM_POSITIONED_SKETCH_PRIORITY";

// A class name added here must be instantiable, have its exported entry points and have a row in
// the guide. The counts in the first test change with it.
const Names kItems = {"ZOLHUXAffinityMenu",
                      "ZOLHUXAssembleMenu",
                      "ZOLHUXAxisSystemMenu",
                      "ZOLHUXAxisSystemRepetitionMenu",
                      "ZOLHUXBoundaryMenu",
                      "ZOLHUXCenterGraphMenu",
                      "ZOLHUXCheckMenu",
                      "ZOLHUXComplG1SelectionChainMenu",
                      "ZOLHUXCoordinatesMenu",
                      "ZOLHUXCurveMenu",
                      "ZOLHUXCurveParMenu",
                      "ZOLHUXCurveSmoothMenu",
                      "ZOLHUXDefaultExtremityMenu",
                      "ZOLHUXDefaultOriginMenu",
                      "ZOLHUXDefaultSelMenu",
                      "ZOLHUXEditMenu",
                      "ZOLHUXEndpointMenu",
                      "ZOLHUXExtractC0Menu",
                      "ZOLHUXExtractC1Menu",
                      "ZOLHUXExtractMenu",
                      "ZOLHUXExtractMultiMenu",
                      "ZOLHUXExtrapolMenu",
                      "ZOLHUXExtremumMenu",
                      "ZOLHUXExtrudeMenu",
                      "ZOLHUXFillMenu",
                      "ZOLHUXFlagsCollapseAllMenu",
                      "ZOLHUXFlagsExpandAllMenu",
                      "ZOLHUXFluxformBased",
                      "ZOLHUXFluxformMenu",
                      "ZOLHUXForceDefaultSelMenu",
                      "ZOLHUXForceRemoveMenu",
                      "ZOLHUXFraDirCompassDirMenu",
                      "ZOLHUXFraDirEditComponentsMenu",
                      "ZOLHUXFraDirLocalXAxisMenu",
                      "ZOLHUXFraDirLocalYAxisMenu",
                      "ZOLHUXFraDirLocalZAxisMenu",
                      "ZOLHUXFraDirXAxisMenu",
                      "ZOLHUXFraDirYAxisMenu",
                      "ZOLHUXFraDirZAxisMenu",
                      "ZOLHUXG0SelectionChainMenu",
                      "ZOLHUXG1SelectionChainMenu",
                      "ZOLHUXGoToProfileDefMenu",
                      "ZOLHUXGridSetMenu",
                      "ZOLHUXIntersectMenu",
                      "ZOLHUXInverseMenu",
                      "ZOLHUXIsoparMenu",
                      "ZOLHUXLawMenu",
                      "ZOLHUXLineMenu",
                      "ZOLHUXListMenu",
                      "ZOLHUXLoftMenu",
                      "ZOLHUXMidpointMenu",
                      "ZOLHUXMultiplePointMenu",
                      "ZOLHUXNoSelectionMenu",
                      "ZOLHUXOffsetMenu",
                      "ZOLHUXOpenPropertyMenu",
                      "ZOLHUXOtherSelectionsMenu",
                      "ZOLHUXPlaneMenu",
                      "ZOLHUXPointMenu",
                      "ZOLHUXProjectMenu",
                      "ZOLHUXRefCompassDirMenu",
                      "ZOLHUXRefLocalXAxisMenu",
                      "ZOLHUXRefLocalXYPlaneMenu",
                      "ZOLHUXRefLocalYAxisMenu",
                      "ZOLHUXRefLocalYZPlaneMenu",
                      "ZOLHUXRefLocalZAxisMenu",
                      "ZOLHUXRefLocalZXPlaneMenu",
                      "ZOLHUXRefXAxisMenu",
                      "ZOLHUXRefXYPlaneMenu",
                      "ZOLHUXRefYAxisMenu",
                      "ZOLHUXRefYZPlaneMenu",
                      "ZOLHUXRefZAxisMenu",
                      "ZOLHUXRefZXPlaneMenu",
                      "ZOLHUXReframeOnHSOMenu",
                      "ZOLHUXRemoveMenu",
                      "ZOLHUXRemoveUnusedCtxFeatsMenu",
                      "ZOLHUXReplaceMenu",
                      "ZOLHUXRevolMenu",
                      "ZOLHUXRotationMenu",
                      "ZOLHUXSketchBased",
                      "ZOLHUXSketchMenu",
                      "ZOLHUXSketchPosMenu",
                      "ZOLHUXSpineMenu",
                      "ZOLHUXSplitMenu",
                      "ZOLHUXSwapExtremitiesMenu",
                      "ZOLHUXSwapHideShowMenu",
                      "ZOLHUXSweepMenu",
                      "ZOLHUXTesselateMenu",
                      "ZOLHUXTrimMenu",
                      "ZOLHUXUninverseLocalInverseMenu",
                      "ZOLHUXVolumeExtrudeMenu",
                      "ZOLHUXVolumeLoftMenu",
                      "ZOLHUXVolumeRevolveMenu",
                      "ZOLHUXVolumeSweepMenu"};

bool IsExported(const std::string& name)
{
    // Searches the program and the libraries loaded with global visibility, so the function has to
    // be exported under exactly this plain name.
    return dlsym(RTLD_DEFAULT, name.c_str()) != nullptr;
}

/// An item as a host sees it.
struct Item
{
    // Does not check that a component was made, while the other methods dereference it; the
    // creation test asserts this before it asks anything.
    explicit Item(std::string_view className) : item(ZOLInstantiateComponent(className)) {}

    // Asks with an empty selection by default. The state is kept in the member and not reset
    // between calls, so a value from an earlier call stays when the item writes none.
    bool Offered(const ZOLListValZOLISpecObject_var& selection = {})
    {
        bool available = true;
        EXPECT_EQ(item->IsAvailable(available, state, selection), kOk);
        return available;
    }

    // Takes the operation as a member pointer and deduces the string type from it, so that one
    // body serves getters with different text classes.
    template <class Text>
    std::string Ask(ZOLStatus (ZOLIHUXCtxItem::*operation)(Text&)) const
    {
        // A marker that shows whether the operation wrote anything. "untouched" alone means
        // success without a text, and "untouched, not offered" means failure without one.
        Text text = "untouched";
        const ZOLStatus status = (*item.*operation)(text);
        return status == kOk ? text.Std() : text.Std() + ", not offered";
    }

    std::string Id() const { return Ask(&ZOLIHUXCtxItem::GetId); }
    std::string Title() const { return Ask(&ZOLIHUXCtxItem::GetTitle); }
    std::string Icon() const { return Ask(&ZOLIHUXCtxItem::GetIconName); }

    // Gives null both when the item has no notification and when it is of another class than the
    // one asked for. The pointer is borrowed, so the caller does not release it.
    template <class Notification = ZOLNotification>
    Notification* Sends() const
    {
        ZOLNotification* notification = nullptr;
        EXPECT_EQ(item->GetNotification(notification), kOk);
        return ZOLSysDynamicCast<Notification>(notification);
    }

    // For items that send a command stack notification; with another kind the cast gives null, and
    // this dereferences it.
    const ZOLGuiCommandStackInfo& Request() const { return *Sends<ZOLGuiCommandStackNotification>()->GetInfo(); }

    ZOLIHUXCtxItem_var item;
    State state = State::Unknown;
};

class MenuItems : public CleanTest
{
protected:
    // Runs before the members are destroyed, so notifications left for delayed cleaning go while
    // the document still exists.
    ~MenuItems() override { ZOLEventLoop::Settle(); }

    static ZOLISpecObject_var Inserted(const ZOLISpecObject_var& feature)
    {
        ZOLIHUXProceduralView_var(feature)->InsertInProceduralView();
        return feature;
    }

    // Inserts the feature first and then marks it, so callers pass a new feature that is not yet
    // in the procedural view.
    static ZOLISpecObject_var Contextual(const ZOLISpecObject_var& feature)
    {
        ZOLIMmiContextualManager_var(Inserted(feature))->SetContextualMode(ZOLIMmiContextualManager::Mode::Contextual);
        return feature;
    }

    ZOLISpecObject_var NewPoint() const { return factory->CreatePoint(ZOLMathPoint()); }

    ZOLDocument document;
    // Has to follow the document, from whose container it is initialised.
    const ZOLIHUXFactory_var factory = document.GetContainer();
};

TEST_F(MenuItems, AllAreMadeByNameAndHaveTheirTitleAndCreators)
{
    SetEnvironment(kPositionedSketch, "1");
    Names untitled, flagged, checkable;
    for (const std::string& name : kItems) {
        SCOPED_TRACE(name);
        const Item made(name);
        ASSERT_TRUE(made.item);
        EXPECT_EQ(made.item.GetImpl()->IsA(), name);
        // The item class derives directly from the base component class, with no shared item class
        // in between.
        EXPECT_EQ(made.item.GetImpl()->GetMetaObject()->GetBase(), ZOLBaseUnknown::MetaObject());
        EXPECT_EQ(fct_FindMetaObject(name + "CreateInstance")->GetLateTypeName(), name);
        // For the point item the name is CreateTIEZOLIHUXCtxItemZOLHUXPointMenu.
        EXPECT_TRUE(IsExported("CreateTIEZOLIHUXCtxItem" + name));
        EXPECT_TRUE(IsExported("CreateTIEZOLICreateInstance" + name + "CreateInstance"));

        bool flag = false;
        // Starts as Check, the rare kind, so an item that fails to write its kind lands in the
        // checkable set and breaks the comparison below. The flag starts as false, so an item that
        // writes none counts as not flagged.
        auto kind = ZOLIHUXCtxItem::Kind::Check;
        made.item->GetFlag(flag);
        made.item->GetKind(kind);
        if (flag)
            flagged.insert(name);
        if (kind == ZOLIHUXCtxItem::Kind::Check)
            checkable.insert(name);
        // The prefix catches both markers of Ask, with and without the failure suffix.
        if (made.Title().empty() || made.Title().starts_with("untouched"))
            untitled.insert(name);
    }
    EXPECT_EQ(kItems.size(), 93u);
    EXPECT_EQ(flagged.size(), 12u);
    EXPECT_EQ(checkable, Names{"ZOLHUXRemoveUnusedCtxFeatsMenu"});
    // These take their title from a command header or from the selection, or are not implemented.
    EXPECT_EQ(untitled, (Names{"ZOLHUXCenterGraphMenu", "ZOLHUXOpenPropertyMenu", "ZOLHUXOtherSelectionsMenu",
                               "ZOLHUXReframeOnHSOMenu", "ZOLHUXSwapHideShowMenu", "ZOLHUXEditMenu", "ZOLHUXListMenu",
                               "ZOLHUXFluxformBased", "ZOLHUXSketchBased"}));
}

/// A row of the guide's tables of the items: class, id, title and when it is offered, as the guide writes them.
struct GuideRow
{
    std::string id, title, offered;
};

std::map<std::string, GuideRow> GuidesItems()
{
    // If the file cannot be opened, the loop reads nothing and the map stays empty, so the items
    // are then reported as missing from the guide.
    std::ifstream guide(QUILLON_GUIDES "/declaring-a-fields-menu.md");
    // The first cell must hold a class name in backquotes, which skips heading and separator rows.
    // The fourth cell is optional, and the "offered" text is empty when it is absent.
    const std::regex row(R"(^\| `(ZOL\w+)` \| ([^|]+) \| ([^|]+) \|(?: ([^|]+) \|)?$)");
    std::map<std::string, GuideRow> rows;
    for (std::string line; std::getline(guide, line);) {
        std::smatch match;
        if (std::regex_match(line, match, row)) {
            // A second row for the same class fails here, because emplace refuses a key that is
            // already present.
            EXPECT_TRUE(rows.emplace(match[1], GuideRow{match[2], match[3], match[4]}).second) << match[1];
        }
    }
    return rows;
}

TEST_F(MenuItems, GuideGivesEachItemsClassIdTitleAndWhenItIsOffered)
{
    SetEnvironment(kPositionedSketch, "1");
    const std::map<std::string, GuideRow> rows = GuidesItems();
    for (const std::string& name : kItems)
        EXPECT_TRUE(rows.contains(name)) << name << " is not in the guide";
    // Since each item was found above, equal sizes mean that the guide has no extra rows either.
    EXPECT_EQ(rows.size(), kItems.size());

    // Titles and conditions in other wording are free text for the reader and are not compared.
    const std::regex quoted("^\"([^\"]*)\"$"), header("^with the header `(\\w+)`$");
    for (const auto& [name, row] : rows) {
        SCOPED_TRACE(name);
        Item made(name);
        if (row.id != "none") {
            EXPECT_EQ("`" + made.Id() + "`", row.id);
        }
        std::smatch match;
        if (std::regex_match(row.title, match, quoted)) {
            EXPECT_EQ(made.Title(), match[1].str());
        }
        if (row.offered == "always") {
            EXPECT_TRUE(made.Offered());
        }
        // The samples that this program links have headers of their own.
        if (std::regex_match(row.offered, match, header) && !ZOLCommandHeader::GetHeaderFromList(match[1].str())) {
            // Refused before the header exists and accepted while it does, which shows that this
            // very header is the condition.
            EXPECT_FALSE(made.Offered());
            const ZOLCommandHeader registered(match[1].str());
            EXPECT_TRUE(made.Offered());
        }
    }
}

TEST_F(MenuItems, CategoriesHaveAnIdAndATitle)
{
    for (const std::string name :
         {"AdvancedReplicationTools", "FlagsExpansion", "Law", "Operations", "Surfaces", "Volumes", "Wireframe"}) {
        // "Law" gives the class ZOLHUXLawCategory and the id ItemLawCategory.
        const std::string className = "ZOLHUX" + name + "Category";
        const ZOLIHUXCtxCategory_var category = ZOLInstantiateComponent(className);
        ZOLString id;
        ZOLUnicodeString title;
        category->GetId(id);
        category->GetTitle(title);
        EXPECT_EQ(id.Std(), "Item" + name + "Category");
        EXPECT_FALSE(title.IsEmpty()) << name;
        // A category must not answer to the item interface, or a caller could not tell the two
        // apart by asking for it.
        EXPECT_FALSE(ZOLIHUXCtxItem_var(category));
        EXPECT_TRUE(IsExported("CreateTIEZOLIHUXCtxCategory" + className));
        EXPECT_TRUE(IsExported("CreateTIEZOLICreateInstance" + className + "CreateInstance"));
    }
}

TEST_F(MenuItems, EachFamilyAnswersInItsOwnWay)
{
    // What Ask returns when an operation fails and writes nothing.
    const std::string none = "untouched, not offered";
    // Columns are class, id, title, icon and notification class. The two removal items share their
    // id, title and notification and differ in when they are offered. An empty icon is a written
    // empty name, unlike "untouched".
    const std::string cases[][5] = {
        {"ZOLHUXPointMenu", "ItemPtCreate", "Create Point", "I_Point", "ZOLGuiCommandStackNotification"},
        {"ZOLHUXRemoveMenu", "RemoveSel", "Clear Selection", none, "ZOLHUXUISelectorRemoveNotification"},
        {"ZOLHUXForceRemoveMenu", "RemoveSel", "Clear Selection", none, "ZOLHUXUISelectorRemoveNotification"},
        {"ZOLHUXFlagsExpandAllMenu", "ItemFlagsExpandAllMenu", "Expand All", "",
         "ZOLGuiCommandStackFlagsExpansionNotification"},
        {"ZOLHUXCenterGraphMenu", "CenterGraph", "untouched", "untouched", "ZOLGuiCommandStackDefaultVisuNotification"},
        {"ZOLHUXEditMenu", "ItemEditCtxFeat", "untouched", "untouched", ""},
        {"ZOLHUXListMenu", none, none, none, ""},
    };
    for (const auto& [name, id, title, icon, notification] : cases) {
        SCOPED_TRACE(name);
        const Item made(name);
        EXPECT_EQ(made.Id(), id);
        EXPECT_EQ(made.Title(), title);
        EXPECT_EQ(made.Icon(), icon);
        // An empty name stands for an item that succeeds but gives no notification.
        EXPECT_EQ(made.Sends() ? made.Sends()->IsA() : "", notification);
    }
    EXPECT_EQ(
        static_cast<int>(Item("ZOLHUXComplG1SelectionChainMenu").Sends<ZOLHUXUISelectionChainNotification>()->chain),
        3);

    // Asked directly, because Offered expects kOk. The flag keeps its initial true, so a caller
    // must look at the status and not at the flag alone.
    bool available = true;
    State state = State::Unknown;
    EXPECT_EQ(Item("ZOLHUXSketchBased").item->IsAvailable(available, state, {}), kNotImplemented);
    EXPECT_TRUE(available);
}

TEST_F(MenuItems, ACreationItemRequestsItsFeatureType)
{
    const Item surface("ZOLHUXLoftMenu"), volume("ZOLHUXVolumeLoftMenu");
    // The item hands out the same notification each time instead of making a new one.
    EXPECT_EQ(surface.Sends(), surface.Sends());
    EXPECT_EQ(surface.Request().GetCreationMode(), ZOLGuiCommandStackInfo::Mode::Creation);
    EXPECT_EQ(surface.Request().GetItemId(), "ItemLoftCreate");
    EXPECT_EQ(surface.Request().GetFeatureType(), strHUXLoft);
    EXPECT_FALSE(surface.Request().GetFeatureId());
    // Surface and volume loft request the same feature type, so the feature id is what tells the
    // two requests apart.
    EXPECT_EQ(volume.Request().GetFeatureType(), strHUXLoft);
    EXPECT_EQ(volume.Request().GetFeatureId(), 5);
}

TEST_F(MenuItems, ThePositionedSketchIsMadeOnlyWhileItsVariableIsSet)
{
    // Reports the item's class as its late type, so that the maker of that class can be called
    // directly, with arguments of the test's choosing.
    struct ClassName : ZOLBaseUnknown
    {
        const ZOLMetaClass* GetLateType() const override { return fct_FindMetaObject("ZOLHUXSketchPosMenu"); }
    };
    const ZOLICreateInstance_var maker = MakeComponent<ClassName>();
    // A recognisable value that is not null: a failed call must leave the output pointer as it
    // was.
    void* made = this;
    EXPECT_EQ(maker->CreateInstance(&made), kFail);
    EXPECT_EQ(made, this);

    SetEnvironment(kPositionedSketch, "1");
    // Setting the variable does not help when there is nowhere to put the result.
    EXPECT_EQ(maker->CreateInstance(nullptr), kFail);
    EXPECT_TRUE(Item("ZOLHUXSketchPosMenu").Offered());
}

TEST_F(MenuItems, AnItemGivesBackItsOwnersAndLeavesItsNotificationToTheCleaner)
{
    // The test never releases these two, so the item has to take over the references it is given.
    auto* first = new ZOLBaseUnknown;
    auto* second = new ZOLBaseUnknown;
    const ZOLSysWeakRef<> firstAlive = first, secondAlive = second;
    Item made("ZOLHUXPointMenu");
    const ZOLSysWeakRef<ZOLNotification> notification = made.Sends();

    made.item->SetOwner(first);
    // Replacing an owner releases the former one at once, as the weak reference shows below.
    made.item->SetOwner(second);
    ZOLBaseUnknown* owner = nullptr;
    // Adds no reference for the caller: the owner obtained here is not released, and it still dies
    // with the item.
    made.item->GetOwner(owner);
    EXPECT_EQ(owner, second);
    EXPECT_FALSE(firstAlive);

    // Drops the last reference to the item. Its owner goes immediately, while the notification
    // waits until the event loop settles, so a receiver can still read it in between.
    made.item = nullptr;
    EXPECT_FALSE(secondAlive);
    EXPECT_TRUE(notification);
    ZOLEventLoop::Settle();
    EXPECT_FALSE(notification);
}

TEST_F(MenuItems, ACreationIsOfferedWhileEitherWorkbenchHasItsCommand)
{
    // The fill item appears twice because either of two headers is enough for it.
    const std::pair<const char*, const char*> cases[] = {{"ZOLHUXFillMenu", "ZOLDovetrelFill"},
                                                         {"ZOLHUXFillMenu", "ZOLPlenformFill"},
                                                         {"ZOLHUXSpineMenu", "ZOLPlenformSpine"},
                                                         {"ZOLHUXVolumeSweepMenu", "ZOLPlfVolumeSweepHdr"}};
    for (const auto& [name, headerName] : cases) {
        Item made(name);
        EXPECT_FALSE(made.Offered()) << name;
        // Lives until the end of this pass, so the next case starts without it; the second fill
        // case relies on that.
        const ZOLCommandHeader header(headerName);
        EXPECT_TRUE(made.Offered()) << name;
    }
    // Needs no header at all.
    EXPECT_TRUE(Item("ZOLHUXMidpointMenu").Offered());
}

TEST_F(MenuItems, OnlyTheForcedTwinsAreOfferedWithoutASelection)
{
    for (const char* name : {"ZOLHUXRemoveMenu", "ZOLHUXDefaultSelMenu", "ZOLHUXReplaceMenu"}) {
        EXPECT_FALSE(Item(name).Offered()) << name;
        // One selected element is enough, and it need not be in the procedural view.
        EXPECT_TRUE(Item(name).Offered({NewPoint()})) << name;
    }
    EXPECT_TRUE(Item("ZOLHUXForceRemoveMenu").Offered());
    EXPECT_TRUE(Item("ZOLHUXForceDefaultSelMenu").Offered());
}

TEST_F(MenuItems, AHeaderItemLooksLikeItsHeaderAndKeepsTheLastSelection)
{
    // The title and icon expected below come from this header, so it has to exist before the item
    // is asked.
    const ZOLCommandHeader header("ImmediatSwapHideShow", {}, "TestHeaders");
    Item made("ZOLHUXSwapHideShowMenu");
    EXPECT_EQ(made.Title(), "Hide/Show");
    EXPECT_EQ(made.Icon(), "I_Swap");

    const ZOLListValZOLISpecObject_var selection{NewPoint(), NewPoint()};
    EXPECT_TRUE(made.Offered(selection));
    // The empty selection is refused and does not replace the remembered one, so the notification
    // still carries the two points.
    EXPECT_FALSE(made.Offered());
    EXPECT_TRUE(made.Sends<ZOLGuiCommandStackDefaultVisuNotification>()->GetListOfFeatures() == selection);
}

TEST_F(MenuItems, LocalAxesNeedACurrentAxisSystemThatComesBeforeTheObjectInWork)
{
    Item made("ZOLHUXRefLocalXAxisMenu");
    EXPECT_FALSE(made.Offered());

    const ZOLIMf3DAxisSystemManager_var manager = document.GetContainer();
    const ZOLIMf3DAxisSystem_var axisSystem = manager->CreateAxisSystem(ZOLMathAxis());
    manager->SetCurrentAxisSystem(axisSystem);
    // No ordered set is in work yet, so a current axis system is enough.
    EXPECT_TRUE(made.Offered());

    const ZOLIDescendants_var ordered = ZOLCreateTool(document.GetPart(), ZOLToolKind::ShapeBody);
    const ZOLISpecObject_var before = NewPoint(), after = NewPoint();
    // The order becomes before, axis system, after. The explicit conversion gives the list a
    // single element type.
    for (const ZOLISpecObject_var& feature : {before, ZOLISpecObject_var(axisSystem), after})
        ordered->Append(feature);
    const ZOLIPrtPart_var part = document.GetPart();
    // With the first of the three in work, the axis system comes later and cannot be used; with
    // the third in work it comes earlier and can.
    part->SetCurrentFeature(before);
    EXPECT_FALSE(made.Offered());
    part->SetCurrentFeature(after);
    EXPECT_TRUE(made.Offered());
}

TEST_F(MenuItems, EditDescribesTheFirstSelectedFeatureWhenItIsContextual)
{
    Item edit("ZOLHUXEditMenu");
    // Declarators are evaluated from left to right, so the plain point is inserted first and the
    // contextual one becomes Point.2.
    const ZOLISpecObject_var plain = Inserted(NewPoint()), contextual = Contextual(NewPoint());
    // The first element alone decides, even though the second one is contextual.
    EXPECT_FALSE(edit.Offered({plain, contextual}));
    EXPECT_TRUE(edit.Offered({contextual, plain}));
    EXPECT_EQ(edit.Title(), "Edit Point.2");
    EXPECT_EQ(edit.Icon(), "I_Point");
    EXPECT_EQ(edit.Request().GetCreationMode(), ZOLGuiCommandStackInfo::Mode::Edition);
    EXPECT_TRUE(edit.Request().GetFeature() == contextual);

    const ZOLNotification* first = edit.Sends();
    // Marks the feature through its type interface instead of the contextual manager, and the item
    // accepts this way too.
    ZOLIHUXFeatureType_var(plain)->SetContextualFeature(true);
    EXPECT_TRUE(edit.Offered({plain}));
    // The notification object is reused and only its request changes, so a pointer kept from
    // before now describes the new feature.
    EXPECT_EQ(edit.Sends(), first);
    EXPECT_TRUE(edit.Request().GetFeature() == plain);
}

TEST_F(MenuItems, EditRefusesLockedFeaturesAndFixedAxes)
{
    Item edit("ZOLHUXEditMenu");
    const ZOLISpecObject_var locked = Contextual(NewPoint());
    ZOLFeature::Of(locked)->Set("NO_MODIFY", 1);
    EXPECT_FALSE(edit.Offered({locked}));
    // A locked feature is refused but still described, so the title names it.
    EXPECT_EQ(edit.Title(), "Edit Point.1");

    const ZOLMathLine line(ZOLMathO, ZOLMathK);
    // This axis is not described at all, and the title of the locked point does not linger from
    // the call before.
    EXPECT_FALSE(edit.Offered({Contextual(factory->CreateAxisExplicit(ZOLHUXAxisKind::Z, line))}));
    EXPECT_EQ(edit.Title(), "untouched");
    EXPECT_TRUE(edit.Offered({Contextual(factory->CreateAxisExplicit(ZOLHUXAxisKind::Compass, line))}));
    // A null first element is refused like a feature that cannot be edited.
    EXPECT_FALSE(edit.Offered({nullptr}));
}

TEST_F(MenuItems, RemovalOfUnusedFeaturesShowsItsSetting)
{
    const ZOLListValZOLISpecObject_var selection{NewPoint(), Contextual(NewPoint())};
    // Modes 0 and 1 map to the two check states, and mode 2 leaves the state unknown.
    const std::pair<int, State> cases[] = {{0, State::Unchecked}, {1, State::Checked}, {2, State::Unknown}};
    for (const auto& [mode, state] : cases) {
        ZOLHUXSettings::GetHUXSettings()->SetUnusedCtxFeatsRemovalMode(mode);
        // Made anew for each mode, because the helper would otherwise carry the state of the
        // previous pass into the check for Unknown.
        Item made("ZOLHUXRemoveUnusedCtxFeatsMenu");
        // A contextual point on its own is refused, and a refusal writes no state.
        EXPECT_FALSE(made.Offered({selection[1]}));
        EXPECT_EQ(made.state, State::Unknown);
        EXPECT_TRUE(made.Offered(selection));
        EXPECT_EQ(made.state, state);
    }
    // The variable withdraws the item even for the selection that was just accepted.
    SetEnvironment("YAR_KEEP_UNUSED_CTXFEATS", "1");
    EXPECT_FALSE(Item("ZOLHUXRemoveUnusedCtxFeatsMenu").Offered(selection));
}

TEST_F(MenuItems, UninverseIsOfferedForOneElementThatIsTurnedOver)
{
    Item made("ZOLHUXUninverseLocalInverseMenu");
    const ZOLISpecObject_var plane = ZOLIPrtPart_var(document.GetPart())->GetReferencePlanes()[1];
    // The second argument marks the inverse as local; one made with false is refused below.
    const ZOLIHUXInverse_var local = factory->CreateInverse(plane, true);
    EXPECT_FALSE(made.Offered({plane}));
    EXPECT_FALSE(made.Offered({factory->CreateInverse(plane, false)}));
    // The same local inverse given twice counts as two elements, and the item takes exactly one.
    EXPECT_FALSE(made.Offered({local, local}));
    // The refusals so far have not given the item an icon.
    EXPECT_EQ(made.Icon(), "untouched");
    EXPECT_TRUE(made.Offered({local}));
    // The orientation is read at the time of asking, so an inverse that is already turned back no
    // longer qualifies.
    local->SetOrientation(ZOLHUXOrientation::Same);
    EXPECT_FALSE(made.Offered({local}));

    // The second kind of element accepted is a face made into a feature, which carries an inverse
    // mode of its own and is offered once that mode is Inverted.
    const ZOLIMfBRep_var face =
        ZOLIFeaturize_var(ZOLCreateBRepAccess(plane, plane->GetBody()->GetFirstCell()))->Featurize();
    EXPECT_FALSE(made.Offered({face}));
    face->SetInverseMode(ZOLMfBRepInverseMode::Inverted);
    EXPECT_TRUE(made.Offered({face}));
    EXPECT_EQ(made.Icon(), "I_Inverse");
    // The request carries the face itself, not the plane it was taken from.
    EXPECT_TRUE(made.Request().GetFeature() == face);
}

} // namespace
