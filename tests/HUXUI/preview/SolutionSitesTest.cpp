/*
 * Tests how a preview command shows the solutions of a feature and lets the user step through or
 * click them, and how an object agent reports pointer events. The feature made here supplies its
 * solutions as bodies with orientations; the command keeps the current index and passes it to
 * AdjustData, where the tests read it. Other effects are read back from the viewer's texts and
 * shapes, the log and a census of temporary bodies.
 */
#include "tests/support/WorkbenchTest.h"
#include "workbench/user/Scene.h"

#include "preview/ZOLHUXUIObjectAgent.h"
#include "preview/ZOLHUXUIPreviewCommand.h"

#include "platform/dialog/ZOLDlgMenu.h"
#include "platform/editor/host/ZOLEditorHost.h"
#include "platform/editor/viewer/host/ZOLViewerInput.h"
#include "platform/geometry/ZOLShapes.h"
#include "platform/model/ZOLFeature.h"
#include "platform/model/ZOLIContainer.h"
#include "platform/scene/ZOL3DReps.h"
#include "platform/shapedesign/features/ZOLIHUXPreviewMultiple.h"

namespace {

using Texts = std::vector<std::string>;

static_assert(!std::is_copy_constructible_v<ZOLHUXUIObjectAgent>, "both copies would destroy the manipulator");

/// Has as many solutions as its attribute says, at x = 20, 40, ...: upright lines, but the third is a sheet. With none
/// it fails after making one.
const ZOLFeatureType postsType({.name = "TestPosts"});

class Posts : public ZOLExtension<ZOLIHUXPreviewMultiple, ZOLFeature>
{
    int GetSolutions(ZOLListPtrZOLBody& bodies, std::vector<int>& orientations) override
    {
        const int count = Self().GetInteger("Count");
        // One body is made even for a count of 0, so the failure below leaves a body behind for
        // the command to remove. Orientations alternate: 1, -1, 1 for three solutions.
        for (int i = 1; i <= std::max(count, 1); ++i) {
            ZOLBody_var post = ZOLShapes::Segment({20.0 * i, -60, 0}, {20.0 * i, -60, 30});
            if (i == 3)
                post = ZOLShapes::Extrusion(*post, ZOLMathI, 0, 10);
            bodies.Append(Self().GetFeatContainer()->GetGeoFactory()->Add(post));
            orientations.push_back(i % 2 ? 1 : -1);
        }
        if (count == 0)
            ZOLError::Raise("No solution.");
        return count;
    }
};
const ZOLExtensionRow<Posts> postsRow{"TestPosts"};

class PostsCommand : public ZOLHUXUIPreviewCommand
{
public:
    PostsCommand() : ZOLHUXUIPreviewCommand(nullptr, "Posts", 0, ZOLCommandMode::Normal) {}

    ZOLISpecObject_var GiveMyFeature() override { return feature; }
    ZOLDlgDialog* GiveMyPanel() override { return nullptr; }
    ZOLStatus CreationJournal(const ZOLISpecObject_var&, const ZOLISpecObject_var&) override { return kOk; }
    // Records the solution index, which counts from 0; -1 means that no call has come yet.
    void AdjustData(int solution) override { chosen = solution; }

    void BuildGraph() override
    {
        feature = postsType.Create(ZOLIContainer::GetCurrent());
        feature->Set("Count", 3);
        // The state leads back to itself, so one click on a solution can follow another.
        ZOLDialogState* state = GetInitialState("Choose");
        state->AddDialogAgent(_ActivateAgent);
        AddTransition(state, state, IsOutputSetCondition(_ActivateAgent), Action(&PostsCommand::SelPreviewBody));
    }

    ZOLFeature_var feature;
    int chosen = -1;
};

class SolutionSites : public WorkbenchTest
{
protected:
    void SetUp() override
    {
        user.Do("start", [&] { command = new PostsCommand; });
    }

    void Run(void (ZOLHUXUIPreviewCommand::*operation)())
    {
        user.Do("step", [&] { std::invoke(operation, command); });
    }

    Texts Labels() const
    {
        // Texts without a digit are no solution labels and are dropped. Sorting makes the result
        // independent of the drawing order and puts "(" before digits: with the second of three
        // solutions current it gives (1), (3), 2.
        Texts texts = user.ViewerTexts();
        std::erase_if(texts, [](const std::string& text) { return text.find_first_of("0123456789") == text.npos; });
        std::ranges::sort(texts);
        return texts;
    }

    unsigned ColourOf(const char* label) const
    {
        // The label has to be on screen, which is why the caller asserts the labels first.
        return ZOLViewerInput::Draw(workbench.Viewer()).FindText(label)->attributes.GetColour();
    }

    static long TemporaryBodies() { return ZOLCensus::Take().Count("temporary bodies"); }

    PostsCommand* command = nullptr;
};

} // namespace

TEST_F(SolutionSites, SteppingGoesRoundAndKeepsTheIndexInRange)
{
    Run(&PostsCommand::PreviewSolutions);
    // Stepping back from index 0 goes round to 2. Labels count from 1 and put the solutions that
    // are not current in parentheses, hence the bare 3.
    Run(&PostsCommand::PreviousSol);
    EXPECT_EQ(command->chosen, 2);
    EXPECT_EQ(Labels(), (Texts{"(1)", "(2)", "3"}));
    Run(&PostsCommand::NextSol);
    EXPECT_EQ(command->chosen, 0);

    // An index beyond the end is brought back to the last one: 7 becomes 2 with three solutions.
    command->SetCurrentSol(7);
    Run(&PostsCommand::PreviewSolutions);
    EXPECT_EQ(command->chosen, 2);
    EXPECT_EQ(TemporaryBodies(), 3);

    // The solutions now fail after one body was made. The index falls to 0, the labels go, and
    // that body must not stay behind.
    command->feature->Set("Count", 0);
    Run(&PostsCommand::NextSol);
    EXPECT_EQ(command->chosen, 0);
    EXPECT_EQ(Labels(), Texts{});
    EXPECT_EQ(TemporaryBodies(), 0);
}

TEST_F(SolutionSites, ClickOnASolutionMakesItCurrent)
{
    Run(&PostsCommand::PreviewSolutions);
    command->ShowSolutions(true);
    // The second post stands at x = 40 from z = 0 to 30, so this point hits it. The pointer then
    // moves away, so the colours checked below are not those of a site under the pointer.
    user.ClickAt({40, -60, 5});
    user.MoveTo(Pixel{1, 1});

    EXPECT_EQ(command->chosen, 1);
    ASSERT_EQ(Labels(), (Texts{"(1)", "(3)", "2"}));
    EXPECT_EQ(ColourOf("2"), 251U);
    EXPECT_EQ(ColourOf("(1)"), 245U);
}

TEST_F(SolutionSites, CurveIsDrawnThickerThanTheEdgesOfASheet)
{
    // Solution 0 is a lone segment, drawn with thickness 2; solution 2 is the sheet, whose edges
    // get 1.
    for (const auto& [solution, thickness] : {std::pair{0, 2U}, {2, 1U}}) {
        command->SetCurrentSol(solution);
        Run(&PostsCommand::PreviewSolutions);
        const auto lines = ShapesIn(user, ZOLColour::Highlight, ZOLShape::Kind::Line);
        EXPECT_EQ(lines.at(0).attributes.GetThickness(), thickness);
    }
}

TEST_F(SolutionSites, MenuOfASiteOnlyReframes)
{
    Run(&PostsCommand::PreviewSolutions);
    ZOLDlgContextualMenu* menu = workbench.Viewer().GetContextualMenu();
    user.MoveTo({40, -60, 5});
    user.OpenMenuAtPointer();
    Texts names;
    for (const ZOLDialog* entry : menu->GetChildren())
        names.push_back(entry->GetName().Std());
    EXPECT_EQ(names, (Texts{"ZOLAfrReframeOnPSOHdr", "ReframeOnHSO"}));
}

TEST_F(SolutionSites, SolutionsThatWereNeverShownAreRemovedToo)
{
    const int* orientations = nullptr;
    // Asking for the orientations computes the solutions without a preview, and Escape still has
    // to clear their bodies.
    user.Do("ask", [&] { command->GetCurrentOrientations(orientations); });
    EXPECT_EQ(std::vector(orientations, orientations + command->GetNbSol()), (std::vector{1, -1, 1}));
    user.Escape();
    EXPECT_EQ(TemporaryBodies(), 0);
}

TEST_F(WorkbenchTest, EditedFeatureWithoutSolutionsGetsNoSites)
{
    struct Edition : ZOLHUXUIPreviewCommand
    {
        explicit Edition(ZOLISpecObject_var edited)
            : ZOLHUXUIPreviewCommand("Edition", 0, ZOLCommandMode::Normal), feature(std::move(edited))
        {}
        ZOLISpecObject_var GiveMyFeature() override { return feature; }
        ZOLDlgDialog* GiveMyPanel() override { return nullptr; }
        ZOLStatus CreationJournal(const ZOLISpecObject_var&, const ZOLISpecObject_var&) override { return kOk; }
        void BuildGraph() override { GetInitialState("Choose"); }
        void AdjustData(int solution) override { chosen = solution; }

        ZOLISpecObject_var feature;
        int chosen = -1;
    };
    Edition* command = nullptr;
    user.Do("edit", [&] { command = new Edition(Feature("Point.2")); });
    // With 0 solutions there is no last index to go round to, so stepping back settles on 0. As
    // chosen starts at -1, the 0 also shows that AdjustData was called.
    user.Do("step back", [&] { command->PreviousSol(); });
    EXPECT_EQ(command->GetNbSol(), 0);
    EXPECT_EQ(command->chosen, 0);
}

TEST_F(WorkbenchTest, ObjectAgentHearsThePointerOnItsFirstBagOnly)
{
    struct Knob : ZOLHUXUIObjectAgent
    {
        ZOL3DRep_var BuildSpec3DRep() override { return ZOL3DPointRep::CreateRep({90, 0, 30}, ZOLSymbolType::Star); }
        ZOL3DRep_var BuildSpec3DOrnamentRep() override { return ZOL3DLineRep::CreateRep({90, 0, 30}, {90, 0, 70}); }
    };
    // Reduces each log line to what follows its last colon and takes the lines out of the log, so
    // a later call reports what has happened since.
    const auto heard = [&] {
        std::string methods;
        for (const std::string& line : TakeLog())
            methods += line.substr(line.rfind(':') + 1) + ' ';
        return methods;
    };
    SetEnvironment("HUXOBJAGENT", "1");
    ZOLEditorHost::SetModelMatrix(ZOLMathTransformation::Translation({0, 25, 0}));
    const auto knob = MakeComponent<Knob>();
    knob->SetVisibility(true);
    user.ClickAt({90, 0, 30});
    user.MoveTo(Pixel{1, 1});
    EXPECT_EQ(heard(), "Preactivate Move ActivateMan BeginManipulate EndManipulate EndActivate EndPreactivate ");

    // The ornament line runs from z = 30 to 70, so z = 60 meets it well away from the star at 30.
    const Pixel ornament = user.PixelOf({90, 0, 60});
    user.MoveTo(ornament);
    user.OpenMenuAtPointer();
    user.DismissMenu();
    user.Point(workbench.Viewer(), ZOLPointerAction::DoubleClick, ornament);
    user.Drag(ornament, user.PixelOf({90, 0, 65}));
    user.MoveTo(Pixel{1, 1});
    const std::string methods = heard();
    // These checks look for runs of calls within the text, so other calls may come before or after
    // them.
    EXPECT_PRED2(Contains, methods, "Context EndContext Edit EndEdit ");
    EXPECT_PRED2(Contains, methods, "BeginManipulate Manipulate ");

    // After a second call to show the knob, the click that was heard before leaves nothing in the
    // log.
    knob->SetVisibility(true);
    user.ClickAt({90, 0, 30});
    EXPECT_TRUE(TakeLog().empty());

    // Once the workbench is closed, the translation by 25 set above no longer reaches a newly
    // built bag, which keeps the default matrix.
    workbench.Close();
    const ZOL3DBagRep_var bag = knob->BuildSpec3DBagRep();
    EXPECT_EQ(knob->GetBagRep(), bag.Get());
    EXPECT_TRUE(bag->GetMatrix() == ZOL4x4Matrix()) << "there is no editor to place it";
}
