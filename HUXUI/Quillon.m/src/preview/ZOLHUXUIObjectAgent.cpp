#include "preview/ZOLHUXUIObjectAgent.h"

#include "Traces.h"

#include "platform/command/ZOLCleaner.h"
#include "platform/core/ZOLTrace.h"
#include "platform/editor/ZOLFrmEditor.h"

#include <utility>

ZOL_IMPLEMENT_CLASS(ZOLHUXUIObjectAgent, ZOLDialogAgent);

namespace {

struct PointerEvent
{
    const char* (*notification)();
    void (ZOLHUXUIObjectAgent::*method)(ZOLCommand*, ZOLNotification*, void*);
};

constexpr PointerEvent kPointerEvents[] = {
    {ZOLManipulator::GetZOLPreactivate, &ZOLHUXUIObjectAgent::Preactivate},
    {ZOLManipulator::GetZOLEndPreactivate, &ZOLHUXUIObjectAgent::EndPreactivate},
    {ZOLManipulator::GetZOLActivate, &ZOLHUXUIObjectAgent::ActivateMan},
    {ZOLManipulator::GetZOLEndActivate, &ZOLHUXUIObjectAgent::EndActivate},
    {ZOLManipulator::GetZOLBeginManipulate, &ZOLHUXUIObjectAgent::BeginManipulate},
    {ZOLManipulator::GetZOLManipulate, &ZOLHUXUIObjectAgent::Manipulate},
    {ZOLManipulator::GetZOLEndManipulate, &ZOLHUXUIObjectAgent::EndManipulate},
    {ZOLManipulator::GetZOLContext, &ZOLHUXUIObjectAgent::Context},
    {ZOLManipulator::GetZOLEndContext, &ZOLHUXUIObjectAgent::EndContext},
    {ZOLManipulator::GetZOLEdit, &ZOLHUXUIObjectAgent::Edit},
    {ZOLManipulator::GetZOLEndEdit, &ZOLHUXUIObjectAgent::EndEdit},
    {ZOLManipulator::GetZOLMove, &ZOLHUXUIObjectAgent::Move},
};

void Trace(const char* line)
{
    if (const ZOLTrace* trace = ZOLTrace::Find(kObjectAgentTrace))
        trace->TraPutLN(line);
}

} // namespace

ZOLHUXUIObjectAgent::ZOLHUXUIObjectAgent()
    : ZOLHUXUIObjectAgent(ZOLManipulator::DirectionTranslation, ZOLManipulator::NoManipulation, "ZOLHUXUIObjectAgent")
{}

ZOLHUXUIObjectAgent::ZOLHUXUIObjectAgent(ManipulationStyle first, ManipulationStyle second, const ZOLString& name)
    : ZOLDialogAgent(name), _Manipulator(new ZOL3DManipulator(this, "Manip", nullptr, first, second))
{}

ZOLHUXUIObjectAgent::~ZOLHUXUIObjectAgent()
{
    _Manipulator->Destroy();
}

void ZOLHUXUIObjectAgent::Send(ZOLNotification* notification)
{
    if (!GetFather())
        return;
    ZOLCleaner::DeleteOnTransactionEnd(notification);
    SendNotification(GetFather(), notification);
}

void ZOLHUXUIObjectAgent::AddManip(ZOL3DRep* rep)
{
    if (!std::exchange(_ManipulatorFree, false))
        return;
    _Manipulator->AssociateToRep(rep);
    for (const PointerEvent& event : kPointerEvents)
        AddAnalyseNotificationCB(_Manipulator, event.notification(), event.method);
}

ZOL3DBagRep_var ZOLHUXUIObjectAgent::BuildSpec3DBagRep()
{
    const ZOL3DBagRep_var bag = ZOL3DBagRep::CreateRep();
    _BagRep = bag.Get();
    bag->AddChild(BuildSpec3DRep());
    bag->AddChild(BuildSpec3DOrnamentRep());
    if (const ZOLFrmEditor* editor = ZOLFrmEditor::GetCurrentEditor())
        bag->SetMatrix(ZOL4x4Matrix(editor->GetModelMatrix()));
    AddManip(bag.Get());
    return bag;
}

#define TRACED(Method)                                                                                                 \
    void ZOLHUXUIObjectAgent::Method(ZOLCommand*, ZOLNotification*, void*)                                             \
    {                                                                                                                  \
        Trace("ZOLHUXUIObjectAgent::" #Method);                                                                        \
    }

TRACED(Preactivate)
TRACED(EndPreactivate)
TRACED(ActivateMan)
TRACED(EndActivate)
TRACED(BeginManipulate)
TRACED(Manipulate)
TRACED(EndManipulate)
TRACED(Context)
TRACED(EndContext)
TRACED(Edit)
TRACED(EndEdit)
TRACED(Move)
