/*
 * Provides a bare state command and the fixture that runs it, so that tests can watch the base
 * class at work without a real feature's panel logic in the way. The fixture's Create and Edit
 * start the command inside a user action; the base class then has BuildGraph set up the panel and
 * the single waiting state, and asks GiveMyFeature what it works on. That is either the feature
 * the test supplied or, once TakeMany has run, the group of the multi-selection manager.
 */
#pragma once

#include "command/ZOLHUXUIDialog.h"
#include "command/ZOLHUXUIStateCommand.h"
#include "multiselection/ZOLHUXMSManager.h"

#include "platform/dialog/ZOLApplicationFrame.h"
#include "platform/model/ZOLFeature.h"
#include "platform/model/ZOLIDescendants.h"
#include "platform/model/ZOLIModelEvents.h"
#include "platform/model/ZOLIPrtPart.h"
#include "platform/shapedesign/features/ZOLIHUXFactory.h"
#include "platform/shapedesign/features/ZOLIHUXSurfaces.h"
#include "platform/shapedesign/selection/ZOLGuiCommandStackNotification.h"
#include "platform/shapedesign/selection/ZOLHUXUIFeatureAgent.h"
#include "platform/shapedesign/services/QuillonServices.h"
#include "tests/support/WorkbenchTest.h"

/// The least that a state command can be. A test gives it its feature, and calls its services.
class ProbeCommand : public ZOLHUXUIStateCommand
{
    ZOL_DECLARE_RESOURCE(ProbeCommand, ZOLHUXUIStateCommand);

    ProbeCommand(ZOLHUXUIStateCmdInfo* info, ZOLCommandMode mode) : ZOLHUXUIStateCommand(info, "Probe", 0, mode) {}
    ProbeCommand(ZOLISpecObject_var edited, bool keepShown)
        : ZOLHUXUIStateCommand("Probe", 0, ZOLCommandMode::Normal, keepShown), feature(std::move(edited))
    {}

    void BuildGraph() override
    {
        _Panel = new ZOLHUXUIDialog(ZOLApplicationFrame::FindMainWindow(), "ProbePanel", 0);
        _Panel->BuildElements(_Panel);
        // The conversion gives null unless the feature is a group, so a creation or the edition of
        // a single feature skips this. For a group, a duplicate of its first child serves as the
        // pattern, which means that the group must have at least one.
        if (ZOLIHUXMultiSel_var(feature))
            TakeMany(ZOLFeature::Of(ZOLIDescendants_var(feature)->GetChildAtPosition(1))->Duplicate(true), feature);
        agent->SetOrderedPointAcq();
        GetInitialPanelState("Only")->AddDialogAgent(agent);
    }

    bool UpdateOKAction(void* data) override
    {
        // Validation comes before the base class handles OK. Its status is not used, so the base
        // class alone decides whether the command ends.
        ValidateResult(nullptr, true);
        return ZOLHUXUIStateCommand::UpdateOKAction(data);
    }

    // Switches the command to many results; initMultiSelMode hands the manager back through its
    // first argument. A null group means a creation, while BuildGraph passes the group under
    // edition.
    ZOLHUXMSManager& TakeMany(const ZOLISpecObject_var& matrix, const ZOLISpecObject_var& group = nullptr)
    {
        ZOLHUXMSManager* manager = nullptr;
        initMultiSelMode(manager, matrix, group);
        return *manager;
    }

    // The manager takes precedence, so a creation that calls TakeMany needs no value in feature.
    ZOLISpecObject_var GiveMyFeature() override { return GetManager() ? GetManager()->GetMultiSel() : feature; }
    ZOLDlgDialog* GiveMyPanel() override { return _Panel; }
    ZOLStatus CreationJournal(const ZOLISpecObject_var&, const ZOLISpecObject_var&) override { return kOk; }
    // Only counts the calls, which lets a test see that the command resumed after another one had
    // run over it.
    void RefreshMultiList() override { ++resumptions; }

    using ZOLHUXUIStateCommand::_JournalData;
    using ZOLHUXUIStateCommand::_NoDimensions;
    using ZOLHUXUIStateCommand::_UpdateReportMode;
    using ZOLHUXUIStateCommand::InitializeCurrentShapeFeature;
    using ZOLHUXUIStateCommand::RestoreCurrentShapeFeature;

    // Null in a creation until a test sets it.
    ZOLISpecObject_var feature;
    /// It waits for a point, on which nothing follows.
    ZOLHUXUIFeatureAgent_var agent = MakeComponent<ZOLHUXUIFeatureAgent>("Point");
    int resumptions = 0;

private:
    ZOLHUXUIDialog* _Panel = nullptr;
};

class ProbeTest : public WorkbenchTest
{
protected:
    // The command information has to outlive the commands.
    ~ProbeTest() override { workbench.Close(); }

    // The fixture never deletes the command, which goes away through its own ending, so the
    // reference must not be used after that.
    ProbeCommand& Create(ZOLCommandMode mode = ZOLCommandMode::Normal)
    {
        ProbeCommand* command = nullptr;
        user.Do("start a creation", [&] { command = new ProbeCommand(&info, mode); });
        return *command;
    }

    ProbeCommand& Edit(const ZOLISpecObject_var& feature, bool keepShown = true)
    {
        ProbeCommand* command = nullptr;
        user.Do("start an edition", [&] { command = new ProbeCommand(feature, keepShown); });
        return *command;
    }

    /// Starts the creation of a feature type over the active command, as an item of a field's menu does.
    void StartFromMenu(const char* type)
    {
        ZOLGuiCommandStackNotification request(
            std::make_unique<ZOLGuiCommandStackInfo>(ZOLGuiCommandStackInfo::Mode::Creation, nullptr, type, ""));
        // The request goes to the command that is active now, which then lies under the one it
        // starts. The request itself is a local object, so it has to be handled before the action
        // returns.
        ZOLCommand* waiting = ZOLCommand::GetActiveCommand();
        user.Do("choose from a menu", [&] { waiting->SendNotification(waiting, &request); });
    }

    ZOLISpecObject_var WorkInShapeBody()
    {
        const ZOLISpecObject_var body = ZOLCreateTool(workbench.Part(), ZOLToolKind::ShapeBody);
        // Features added from here on go into the body instead of its former place in the part.
        ZOLIPrtPart_var(workbench.Part())->SetCurrentFeature(body);
        return body;
    }

    /// Neither inserted nor updated.
    ZOLISpecObject_var NewOffset(std::string_view element, double length = 10)
    {
        return QuillonServices::GetCurrentHUXFactory()->CreateOffset(Feature(element), length);
    }

    /// The same, as a modification that stands in for its element.
    ZOLISpecObject_var NewAbsorbingOffset(std::string_view element)
    {
        const ZOLISpecObject_var offset = NewOffset(element);
        // Naming Surface as the main input is the only difference from a plain offset.
        ZOLFeature::Of(offset)->SetProperty("MainInput", ZOLUnicodeString("Surface"));
        return offset;
    }

    // The return converts the handle to the display interface, so that a test can read or set the
    // state in one expression.
    static ZOLIVisProperties_var Look(const ZOLISpecObject_var& feature) { return feature; }

    // Used by Create alone. A test that wants another mode assigns it before the command starts.
    ZOLHUXUIStateCmdInfo info;
};
