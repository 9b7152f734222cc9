/*
 * Checks the services behind the split, trim and extract commands, and a few small helpers. The
 * split tests store picks or diagnoses through one service object, then ask it about points or
 * count the coloured lines in the viewer. The extraction tests call static functions, whose
 * answers depend on preferences, environment variables, a filter header and the settings. Error
 * windows have to be taken with TakeErrorKeys, which also closes them. The factory's object count
 * shows whether a stored pick left geometry behind.
 */
#include "FeedbackTest.h"

#include "feedback/ZOLGuiExtractUtilities.h"
#include "feedback/ZOLGuiFeatureServices.h"
#include "feedback/ZOLGuiSplitTrim.h"

#include "platform/editor/ZOLCommandHeader.h"
#include "platform/editor/ZOLGraphicPathElement.h"
#include "platform/editor/host/ZOLEditorHost.h"
#include "platform/model/ZOLFeature.h"
#include "platform/model/ZOLIMfResults.h"
#include "platform/shapedesign/features/ZOLIHUXFactory.h"
#include "platform/shapedesign/multiselection/ZOLIHUXMultiSel.h"
#include "platform/shapedesign/services/ZOLPreferences.h"
#include "platform/shapedesign/split/ZOLIHUXSplit.h"

namespace {

// The container is asked for on each call and converted to the factory interface, so the result
// follows the current container.
ZOLIHUXFactory_var Features()
{
    return ZOLIContainer::GetCurrent();
}

class SplitTrim : public FeedbackTest
{
protected:
    void TearDown() override
    {
        // The services must end before the base class checks that nothing temporary is left. As a
        // plain member they would live until the fixture is destroyed, which is after that check.
        user.Do("End the command", [this] { services.reset(); });
        FeedbackTest::TearDown();
    }

    /// Nothing when the question cannot be answered.
    std::optional<bool> WasPickedAt(const ZOLISpecObject_var& element, const ZOLMathPoint& point)
    {
        // Starts as true so that a failing call which leaves it untouched is noticed: on failure
        // the service has to write false.
        bool under = true;
        const ZOLStatus status = services->IsSpecUnderPickingSpec(workbench.AddPoint(point), element, under);
        EXPECT_FALSE(Failed(status) && under);
        return Succeeded(status) ? std::optional(under) : std::nullopt;
    }

    // The split is returned without being updated, so each test decides when it is built and sees
    // the status itself.
    ZOLISpecObject_var Split(const char* element, const char* cutter)
    {
        const ZOLIHUXSplit_var split = ZOLCreateSplit(ZOLIContainer::GetCurrent());
        split->SetElementToCut(Feature(element));
        split->SetCuttingElement(Feature(cutter));
        return split;
    }

    int LinesIn(unsigned colour) const { return static_cast<int>(ShapesIn(user, colour, Kind::Line).size()); }

    // Held in an optional so that TearDown can end it early; it is made together with the fixture.
    std::optional<ZOLGuiSplitTrim> services{std::in_place};
    const ZOLMathDirection alongX = ZOLMathI;
};

TEST_F(SplitTrim, TheLastPickOfEachElementIsKeptOnIt)
{
    const ZOLISpecObject_var line = Feature("Line.1");
    const ZOLISpecObject_var plane = Feature("Plane.1");
    // From (0, 0, 40), ten steps of (1, 0, 1) lead to (10, 0, 50), where the plane's pick is
    // found. The line ignores the direction: its pick (20, 0, 5) is found at (20, 0, 0), not at
    // (15, 0, 0) where the slant would lead.
    const ZOLMathDirection slanted(1, 0, 1);
    EXPECT_EQ(WasPickedAt(line, ZOLMathO), std::nullopt);

    services->StorePickingInformation(line, {10, 3, 0}, nullptr);
    services->StorePickingInformation(line, {20, 0, 5}, &slanted);
    services->StorePickingInformation(plane, {0, 0, 40}, &slanted);

    EXPECT_EQ(WasPickedAt(line, {10, 0, 0}), false);
    EXPECT_EQ(WasPickedAt(line, {20, 0, 0}), true);
    EXPECT_EQ(WasPickedAt(plane, {10, 0, 50}), true);
    // Three picks leave two objects, one for each element, because the line's second pick replaced
    // its first.
    EXPECT_EQ(Factory().GetObjectCount(), 2);

    bool under = false;
    // A picking point that was never built has no place to compare, so the question itself fails.
    EXPECT_EQ(services->IsSpecUnderPickingSpec(Features()->CreatePoint(ZOLMathO), line, under), kFail);
    EXPECT_TRUE(services->IsValidPointToRemoveKeep(Feature("Point.1")));
    EXPECT_FALSE(services->IsValidPointToRemoveKeep(line));
}

TEST_F(SplitTrim, APickThatIsNotOnePointLeavesNothing)
{
    // A plain path element has no point or direction, unlike the graphic one that a pick in the
    // viewer gives.
    const ZOLPathElement fromTheTree(Feature("Line.1").Get());
    services->StorePickingInformation(Feature("Cylinder.1"), {-60, 60, 20}, &alongX);
    services->StorePickingInformation(Feature("Plane.1"), ZOLMathO, &alongX);
    services->StorePickingInformation(Feature("Line.1"), {1e30, 0, 0}, nullptr);
    services->StorePickingInformation(Features()->CreatePoint(ZOLMathO), ZOLMathO, nullptr);
    services->StorePickingInformation(Feature("Line.1"), &fromTheTree);
    // Besides storing no pick, the five calls must not leave construction geometry in the factory.
    EXPECT_EQ(Factory().GetObjectCount(), 0);
}

TEST_F(SplitTrim, APickInTheViewerIsBroughtIntoThePart)
{
    ZOLEditorHost::SetModelMatrix(ZOLMathTransformation::Translation({30, 0, 0}));
    // The pick is at x = 45 in the viewer and the part is moved by 30, so in the part it lies at
    // 45 - 30 = 15.
    const ZOLGraphicPathElement pick(ZOLPathElement(), {45, 0, 0}, ZOLMathK);
    services->StorePickingInformation(Feature("Line.1"), &pick);
    EXPECT_EQ(WasPickedAt(Feature("Line.1"), {15, 0, 0}), true);
}

TEST_F(SplitTrim, ADiagnosisReplacesTheLastOneUntilItIsCleaned)
{
    const ZOLIHUXTrim_var trim = ZOLCreateTrim(ZOLIContainer::GetCurrent());
    trim->SetElements(Feature("Line.1"), Feature("Line.3"));
    for (const ZOLISpecObject_var& feature : {ZOLISpecObject_var(trim), Split("Line.1", "Line.2")}) {
        const ZOLStatus status = feature->Update();
        services->SetFeature(feature);
        // Called twice on purpose: the second call has to replace the lines of the first. After
        // four calls for two features only 1 yellow and 3 red lines are left.
        services->VisualizeBuildDiagnosisData(status);
        services->VisualizeBuildDiagnosisData(status);
    }
    EXPECT_EQ(LinesIn(ZOLColour::Yellow), 1);
    EXPECT_EQ(LinesIn(ZOLColour::Red), 1 + 2);
    EXPECT_EQ(TakeErrorKeys(), (Texts{"SplitAtAnEnd", "SplitAtAnEnd"}));

    services->SetFeature(trim);
    services->VisualizeBuildDiagnosisData(kOk);
    EXPECT_EQ(Count(Kind::Line), 4);

    // Cleaning removes the diagnosis as well as its lines, so asking again, even with a failed
    // status, draws nothing.
    services->CleanBuildDiagnosis();
    services->VisualizeBuildDiagnosisData(kFail);
    EXPECT_EQ(Count(Kind::Line), 0);
}

TEST_F(SplitTrim, ABuildThatHasNothingToSayShowsNothing)
{
    const ZOLIHUXTrim_var trim = ZOLCreateTrim(ZOLIContainer::GetCurrent());
    trim->SetElements(Feature("Line.1"), Feature("Line.2"));
    const ZOLISpecObject_var ofAnArc = Split("Arc.1", "Line.1");
    // Silence has two causes here: the trim succeeds, and the split of an arc fails without a
    // diagnosis that could be drawn. The update status is checked first, to be sure that each case
    // is the one meant.
    for (const auto& [feature, status] : {std::pair(ZOLISpecObject_var(trim), kOk), std::pair(ofAnArc, kFail)}) {
        EXPECT_EQ(feature->Update(), status);
        services->SetFeature(feature);
        services->VisualizeBuildDiagnosisData(status);
        EXPECT_EQ(Count(Kind::Line), 0);
    }
    // The trim did its work: its body has two edges.
    EXPECT_EQ(ZOLISpecObject_var(trim)->GetBody()->GetAllCells(1).Size(), 2);
}

TEST_F(SplitTrim, OfAMultiSelectionTheFirstDiagnosisIsShownAndAllAreCleared)
{
    const ZOLISpecObject_var earlier = workbench.Add(Split("Line.1", "Line.2"));
    const ZOLIHUXMultiSel_var group = ZOLIHUXMultiSelFactory_var(ZOLIContainer::GetCurrent())->CreateMultiSel();
    const ZOLISpecObject_var splits[] = {Split("Split.1", "Plane.1"), Split("Line.3", "Line.2"), earlier};
    // Only the first two splits are added and updated here, and both must fail, so that there are
    // two diagnoses to choose from.
    for (int i = 0; i < 2; ++i) {
        group->AddRealFeature(splits[i]);
        ASSERT_EQ(splits[i]->Update(), kFail);
    }
    group->Complete();
    services->SetFeature(group);

    services->VisualizeBuildDiagnosisData(kFail);
    // The yellow line starts at the origin, which tells the first split's diagnosis from the
    // second's.
    EXPECT_NEAR(ShapesIn(user, ZOLColour::Yellow, Kind::Line).at(0).points[0].x, user.PixelOf(ZOLMathO).x, 1e-6);
    services->CleanBuildDiagnosis();
    // Each split is converted to the diagnosis interface. All three must be empty, including those
    // whose diagnosis was not the one shown.
    for (const ZOLIHUXBuildDiagnosis_var split : splits)
        EXPECT_EQ(split->GetDiagnosis(), nullptr);
}

class Extraction : public FeedbackTest
{
protected:
    using Services = ZOLGuiExtractUtilities;
    using Preference = ZOLIMmiPartInfrastructurePreferencesAtt::Preference;

    // The handle is dropped at once, so the setting has to outlast it for the services to find it
    // later.
    static void Prefer(Preference preference)
    {
        ZOLIMmiPartInfrastructurePreferencesAtt_var(ZOLInstantiateComponent(kPartInfrastructurePreferences))
            ->SetPreference(preference, true);
    }

    // An optional, so that a test can take the header away and see what the services do without
    // it.
    std::optional<ZOLAfrSelectionModeHeader> filter{"USMHGeometry"};
};

TEST_F(Extraction, TheFilterIsOnForTheTimeOfTheCommandIfAPreferenceSaysSo)
{
    // No preference is set yet, so both calls refuse and the filter stays off.
    EXPECT_EQ(Services::CheckGeometricalElementFilterInitialization(), kFail);
    EXPECT_EQ(Services::CheckGeometricalElementFilterEnd(), kFail);
    EXPECT_FALSE(filter->IsChecked());

    Prefer(Preference::FilterOnExtract);
    for (const bool wasOn : {true, false}) {
        // The header is made available only while its state is set. The services therefore meet an
        // unavailable header, must still switch it on, and must leave it unavailable with its
        // former state.
        filter->BecomeAvailable();
        filter->SetChecked(wasOn);
        filter->BecomeUnavailable();
        EXPECT_EQ(Services::CheckGeometricalElementFilterInitialization(), kOk);
        EXPECT_TRUE(filter->IsChecked());
        EXPECT_EQ(Services::CheckGeometricalElementFilterEnd(), kOk);
        EXPECT_EQ(filter->IsChecked(), wasOn);
        EXPECT_FALSE(filter->IsAvailable());
    }

    // With this variable at "1" the call reports success but does not touch the filter, which the
    // last pass of the loop left off.
    SetEnvironment("QWN_EXTRACT_DEACTIVATE_FILTERS_MNGT", "1");
    EXPECT_EQ(Services::CheckGeometricalElementFilterInitialization(), kOk);
    EXPECT_FALSE(filter->IsChecked());

    // "0" turns the management on again, so the failure that follows comes from the missing
    // header.
    SetEnvironment("QWN_EXTRACT_DEACTIVATE_FILTERS_MNGT", "0");
    filter.reset();
    EXPECT_EQ(Services::CheckGeometricalElementFilterInitialization(), kFail);
}

TEST_F(Extraction, AnOptionSwitchesTheFilterOnlyWithTheSwitchAndThePreference)
{
    // Passing false asks for the filter to be on. The variable is set anew on each call, so the
    // calls differ only in its value and in the preference.
    const auto switchesOn = [this](const char* value) {
        SetEnvironment("QWN_EXTRACT_FILTERS_MNGT", value);
        EXPECT_EQ(Services::CheckGeometricalElementFilter(false), kOk);
        return filter->IsChecked();
    };
    EXPECT_FALSE(switchesOn("1"));
    Prefer(Preference::FilterFollowsCommand);
    // The preference alone is not enough: the variable has to be "1", and "2" does not count.
    EXPECT_FALSE(switchesOn("2"));
    EXPECT_TRUE(switchesOn("1"));
    Services::CheckGeometricalElementFilter(true);
    EXPECT_FALSE(filter->IsChecked());
}

TEST_F(Extraction, AMissingBodyIsExplainedByTheOwnersError)
{
    const ZOLISpecObject_var unbuilt = Features()->CreatePoint(ZOLMathO);
    const ZOLISpecObject_var withoutInputs = workbench.Add(ZOLCreateSplit(ZOLIContainer::GetCurrent()));
    // A line from a point to itself has no length, so it cannot be built even though both inputs
    // are there.
    const ZOLISpecObject_var impossible = workbench.Add(Features()->CreateLine(Feature("Point.1"), Feature("Point.1")));
    ZOLBody_var body;
    EXPECT_EQ(Services::GetFirstBodyForExtract(Feature("Line.1"), nullptr, body), kOk);
    EXPECT_EQ(body, Feature("Line.1")->GetBody());

    // The feature without a body is the same each time; only the owner changes, and with it the
    // key of the window. The body still holds the line's result from the call above, so each
    // failure has to clear it.
    for (const ZOLISpecObject_var& owner : {unbuilt, withoutInputs, impossible})
        EXPECT_EQ(Services::GetFirstBodyForExtract(unbuilt, owner, body), kFail);
    EXPECT_FALSE(body);
    EXPECT_EQ(TakeErrorKeys(), (Texts{"HUXUIINPUT_ERR_2222", "HUXUIINPUT_ERR_2223", "HUXUIINPUT_ERR_2224"}));
}

TEST_F(Extraction, TheMergingDistanceFollowsTheScaleOfThePart)
{
    ZOLHUXSettings::GetHUXSettings()->SetTMMergingDistance(0.05);
    ZOLGlobalFunctions2::GetScalesServices()->SetScale(workbench.Part(), ModelScale::Large);
    double distance = 0;
    EXPECT_EQ(Services::GetMergingDistance(distance), kOk);
    EXPECT_EQ(distance, ZOLHUXSettings::GetHUXSettings()->GetTMMergingDistanceValue(ModelScale::Large));

    // Without settings the call fails but still writes a distance, 0.001, in place of the value
    // from before.
    ZOLWithdrawSettings();
    EXPECT_EQ(Services::GetMergingDistance(distance), kFail);
    EXPECT_EQ(distance, 0.001);
}

TEST_F(Extraction, OnlyAnEdgeBetweenTwoFacesIsInternal)
{
    const ZOLISpecObject_var sheet = workbench.Add(Features()->CreateDatum(*FoldedSheet()));
    int internal = 0;
    // Each edge is made into a feature first, because the service takes features and not cells.
    // Adding up the answers over the seven edges gives 1, the edge where the two faces meet.
    for (ZOLCell* edge : sheet->GetBody()->GetAllCells(1))
        internal += Services::IsItAnInternalEdge(ZOLIFeaturize_var(ZOLCreateBRepAccess(sheet, edge))->Featurize());
    EXPECT_EQ(internal, 1);
    EXPECT_FALSE(Services::IsItAnInternalEdge(Feature("Line.1")));
}

using SmallServices = FeedbackTest;

// Registers the extension for the container's type before any test runs. Only this interface is
// registered, so the private factory is still not found.
const ZOLExtensionRow<ZOLExtension<ZOLITRVFactory>> optimizerRow{"ZOLFeatCont"};

TEST_F(SmallServices, TheOptimizersFactoriesAreThoseThatTheContainerOffers)
{
    EXPECT_EQ(ZOLTrvUtilitiesServices::GetCurrentTRVFactory(), ZOLIContainer::GetCurrent());
    EXPECT_FALSE(ZOLTrvUtilitiesServices::GetCurrentTRVPrivateFactory());
    workbench.Close();
    EXPECT_FALSE(ZOLTrvUtilitiesServices::GetCurrentTRVFactory());
}

TEST_F(SmallServices, OnlyAFeatureThatCanBeApproximatedTakesTheModes)
{
    // The whole printed part is compared, so a change made anywhere by the refused call would
    // show.
    const std::string before = workbench.Print();
    ZOLGuiApproxUtilities::SetApproxModes(Feature("Line.1"), ZOLHUXApproxMode::Curvature, true);
    EXPECT_EQ(workbench.Print(), before);

    const ZOLIHUXApprox_var offset = Features()->CreateOffset(Feature("Plane.1"), 5);
    ZOLGuiApproxUtilities::SetApproxModes(offset, ZOLHUXApproxMode::Curvature, true);
    EXPECT_TRUE(offset->GetMode() == ZOLHUXApproxMode::Curvature && offset->Is3DSmoothing());
}

TEST_F(SmallServices, AnAxisLineIsDrawnThroughTheLibrarysExtension)
{
    workbench.Add(Features()->CreateAxisLine(ZOLMathO, {0, 0, 40}));
    const auto isAxis = [](const ZOLShape& shape) { return shape.attributes.GetLineType() == ZOLLineType::DotDashed; };
    // Count would leave out shapes that belong to a feature. The axis does, so the whole drawing
    // is searched by line type.
    EXPECT_EQ(ZOLViewerInput::Draw(user.Viewer()).Select(isAxis).size(), 1u);
    EXPECT_TRUE(ZOLGuiAxisLine3DGeoVisuExt().IsAKindOf("ZOLExtIVisu"));
}

} // namespace
