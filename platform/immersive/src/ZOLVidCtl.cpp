/*
 * Fills controls with the content of a template and carries events from a widget to the handlers
 * registered for them. The template name and the style file may come in either order: each setter
 * tries to apply the template, which takes effect once both are set. Dispatching walks up the
 * parents unless the event is direct. InitializeVidFrameParameter gives a control a parameter
 * editor instead, and both it and GetActionTarget look for that editor at child 0.
 */
#include "platform/immersive/ZOLVidCtl.h"

#include "TemplateBuilder.h"

#include "platform/dialog/ZOLCkeParamFrame.h"
#include "platform/immersive/host/ZOLImmersiveHost.h"

#include <string_view>
#include <vector>

ZOL_IMPLEMENT_CLASS(ZOLVidWidget, ZOLDialog);
ZOL_IMPLEMENT_CLASS(ZOLVidCtl, ZOLVidWidget);

namespace {

// A count and not a flag, so that withdrawals may overlap: with two alive, destroying one leaves 1
// and GetEventFactory still returns null.
int factoryWithdrawals = 0;

ZOLSYPEventFactory& EventFactory()
{
    static ZOLSYPEventFactory factory;
    return factory;
}

void FillWith(ZOLDialog& holder, ZOLDialog& content)
{
    content.SetGridConstraints({});
    holder.SetGridColumnResizable(0);
}

} // namespace

ZOLEventFactoryWithdrawal::ZOLEventFactoryWithdrawal()
{
    ++factoryWithdrawals;
}

ZOLEventFactoryWithdrawal::~ZOLEventFactoryWithdrawal()
{
    --factoryWithdrawals;
}

ZOLSYPEventFactory* ZOLVidWidget::GetEventFactory()
{
    return factoryWithdrawals == 0 ? &EventFactory() : nullptr;
}

ZOLSYPEvent* ZOLVidWidget::NewControlEvent(const char* name, const ZOLMetaClass* ownerClass)
{
    // Uses the factory directly, so control events can be created even while GetEventFactory
    // returns null.
    return EventFactory().NewEvent(name, ZOLSYPPropagation::Direct, ZOLSYPEventArgs::MetaObject(), ownerClass);
}

void ZOLVidWidget::AddHandler(const ZOLSYPEvent* event, ZOLSYPEventHandler* handler, int)
{
    if (event && handler)
        _Handlers.emplace_back(event, handler);
}

void ZOLVidWidget::Dispatch(ZOLSYPEventArgs* arguments)
{
    const ZOLSYPEvent* event = arguments ? arguments->GetEvent() : nullptr;
    if (!event)
        return;

    // The route is fixed first, because a handler may change the tree or add handlers.
    std::vector<ZOLSYPEventHandler_var> route;
    // Parents that are not ZOLVidWidget add no handlers, but the walk continues past them. A
    // direct event stops after the first node, the sender itself.
    for (ZOLDialog* node = this; node; node = node->GetParent()) {
        if (const auto* widget = ZOLSysDynamicCast<ZOLVidWidget>(node)) {
            for (const auto& [heard, handler] : widget->_Handlers) {
                if (heard == event)
                    route.push_back(handler);
            }
        }
        if (event->propagation == ZOLSYPPropagation::Direct)
            break;
    }

    // Keeps a reference to the widget until the last handler has returned, as a handler may let go
    // of it.
    const ZOLVar<ZOLVidWidget> sender = this;
    for (const ZOLSYPEventHandler_var& handler : route)
        handler->Invoke(this, arguments);
}

void ZOLVidWidget::DispatchEvent(const ZOLSYPEvent* event)
{
    Dispatch(MakeComponent<ZOLSYPEventArgs>(event).Get());
}

void ZOLVidCtl::SetTemplateName(const ZOLString& name)
{
    _TemplateName = name;
    ApplyTemplate();
}

void ZOLVidCtl::SetCustomStyle(const ZOLString& file, const ZOLString&, const ZOLString&)
{
    _StyleFile = file;
    ApplyTemplate();
}

void ZOLVidCtl::ApplyTemplate()
{
    if (_TemplateName.IsEmpty() || _StyleFile.IsEmpty())
        return;

    // The loop runs over a copy of the list, so it stays valid whatever the request does to the
    // children.
    for (ZOLDialog* earlier : std::vector(GetChildren()))
        earlier->RequestDelayedDestruction();
    _Parts = BuildTemplate(*this, _StyleFile.Std(), _TemplateName);
    for (ZOLDialog* root : GetChildren())
        FillWith(*this, *root);
    // Comes last, when _Parts already holds the new controls.
    TemplateDataUpdated();
}

ZOLBaseUnknown* ZOLVidCtl::RetrieveSypNamedObject(std::string_view name) const
{
    // The result is null for a name that the template did not define, and before a template is
    // applied.
    const auto found = _Parts.find(name);
    return found == _Parts.end() ? nullptr : found->second;
}

ZOLDialog* ZOLVidCtl::GetActionTarget()
{
    auto* editor = ZOLSysDynamicCast<ZOLCkeParamFrame>(GetChildFromChildNumber(0));
    return editor ? editor->GetActionTarget() : this;
}

ZOLStatus InitializeVidFrameParameter(ZOLCommand* father, const ZOLICkeParm_var& parameter, ZOLVidCtl** control,
                                      const ZOLString& name)
{
    if (!control || !*control)
        return kFail;

    constexpr ZOLDlgStyle style = ZOLCkeNoLabel | ZOLCkeWithSpinner;
    auto* editor = ZOLSysDynamicCast<ZOLCkeParamFrame>((*control)->GetChildFromChildNumber(0));
    // An editor already at child 0 is renamed and attached to the new parameter, so a second call
    // does not stack another editor in the control.
    if (editor) {
        editor->SetName(name);
        editor->Attach(parameter, style);
    } else {
        editor = new ZOLCkeParamFrame(*control, name, parameter, style);
        FillWith(**control, *editor);
    }
    // Needed in both cases, since a reused editor may have had another father.
    editor->SetFather(father);
    return kOk;
}
