/*
 * Wraps one `ZOLHUXUISelector` as a panel field and turns its notifications into panel events. A
 * click in the list restores the focus mark and then calls `OnClick`; a menu pick calls
 * `OnMenuPick` and then passes the item's notification to the father widget. The direction field
 * overrides these two hooks to dispatch its own events, and works out what to show from a
 * direction. Both classes are also entered in the dictionary through builders that create their
 * metaclasses.
 */
#include "platform/shapedesign/immersive/ZOLBvkVidSelector.h"

#include "platform/core/ZOLDictionary.h"
#include "platform/core/ZOLMsgCatalog.h"
#include "platform/immersive/ZOLSYPMetaClassBuilder.h"
#include "platform/shapedesign/features/ZOLIHUXDirection.h"
#include "platform/shapedesign/selection/ZOLHUXUISelector.h"

#include <utility>

ZOL_IMPLEMENT_CLASS(ZOLBvkVidSelector, ZOLVidCtl);
ZOL_IMPLEMENT_CLASS(ZOLBvkVidDirectionSelector, ZOLBvkVidSelector);

namespace {

// Takes the base's name from the class's own meta object, so the direction field's metaclass is
// based on `ZOLBvkVidSelector` without naming it here.
template <class Selector>
ZOLBaseUnknown* NewBuilder()
{
    auto* builder = new ZOLSYPMetaClassBuilder(Selector::ClassName());
    builder->CreateMetaClass(Selector::CreateItself, Selector::MetaObject()->GetBase()->IsA());
    return builder;
}

const ZOLFillDictionary selectorRow("ZOLBvkVidSelectorSYPMetaClassBuilder", NewBuilder<ZOLBvkVidSelector>);
const ZOLFillDictionary directionRow("ZOLBvkVidDirectionSelectorSYPMetaClassBuilder",
                                     NewBuilder<ZOLBvkVidDirectionSelector>);

} // namespace

ZOLBvkVidSelector::ZOLBvkVidSelector() : _Field(new ZOLHUXUISelector(this, "Selector"))
{
    AddAnalyseNotificationCB(_Field->GetEditor(), ZOLDlgSelectorList::GetListSelectNotification(),
                             [this](ZOLCommand*, ZOLNotification*) {
                                 // The list has marked itself as selected, which is not for it to decide.
                                 SetHasFocus(_HasFocus);
                                 OnClick();
                             });
    // The father is read at the time of the pick, so a later `SetFatherWidget` takes effect.
    // `OnMenuPick` must stay first: its event announces the notification that follows.
    AddAnalyseNotificationCB(_Field, ZOLNotification::ClassName(), [this](ZOLCommand*, ZOLNotification* ofItem) {
        OnMenuPick();
        SendNotification(GetFather(), ofItem);
    });
}

// The event is created on the first call and is the same object from then on, so a subscriber and
// `OnClick` refer to one event.
ZOLSYPEvent* ZOLBvkVidSelector::ZOLBvkClickOnSelectorEditor()
{
    static ZOLSYPEvent* const event = NewControlEvent("ZOLBvkClickOnSelectorEditor", MetaObject());
    return event;
}

void ZOLBvkVidSelector::OnClick()
{
    DispatchEvent(ZOLBvkClickOnSelectorEditor());
}

void ZOLBvkVidSelector::AddElement(const ZOLISpecObject_var& element)
{
    _Field->SetFeature(element);
}

ZOLISpecObject_var ZOLBvkVidSelector::GetFeatureInSelector() const
{
    return _Field->GetFeature();
}

void ZOLBvkVidSelector::SetContextualMenu(ZOLGuiContextualMenuData menu)
{
    _Field->SetContextualMenu(std::move(menu));
}

void ZOLBvkVidSelector::SetFlagLabel(const ZOLUnicodeString& label)
{
    _Field->Set3DLabelText(label);
}

void ZOLBvkVidSelector::SetNoSelectionText(const ZOLUnicodeString& text)
{
    _Field->SetNoSelectionText(text);
}

// Keeps the command's decision in `_HasFocus`, apart from the list's own mark. When the user
// clicks a field without focus, the list marks itself, and the click callback calls this with the
// stored false to clear it.
void ZOLBvkVidSelector::SetHasFocus(bool focus)
{
    _HasFocus = focus;
    if (focus)
        _Field->SetSelect();
    else
        _Field->ClearSelect();
}

ZOLDialog* ZOLBvkVidSelector::GetActionTarget()
{
    return _Field->GetActionTarget();
}

ZOLSYPEvent* ZOLBvkVidDirectionSelector::ZOLSurfDirEditorClickEvent()
{
    static ZOLSYPEvent* const event = NewControlEvent("ZOLSurfDirEditorClickEvent", MetaObject());
    return event;
}

ZOLSYPEvent* ZOLBvkVidDirectionSelector::ZOLSurfDirContextualMenuClickEvent()
{
    static ZOLSYPEvent* const event = NewControlEvent("ZOLSurfDirContextualMenuClickEvent", MetaObject());
    return event;
}

void ZOLBvkVidDirectionSelector::OnClick()
{
    DispatchEvent(ZOLSurfDirEditorClickEvent());
}

void ZOLBvkVidDirectionSelector::OnMenuPick()
{
    DispatchEvent(ZOLSurfDirContextualMenuClickEvent());
}

// A direction is passed on as such with a null element; anything else goes as the element. Null
// converts to no direction, so it empties the field.
void ZOLBvkVidDirectionSelector::AddElement(const ZOLISpecObject_var& element)
{
    const ZOLIHUXDirection_var direction = element;
    SetDirectionFeatureAndElement(direction ? nullptr : element, direction);
}

void ZOLBvkVidDirectionSelector::SetDirectionFeatureAndElement(const ZOLISpecObject_var& element,
                                                               const ZOLIHUXDirection_var& direction)
{
    // The element wins over the direction, and two nulls also end here and empty the field. Below,
    // a direction given by an element shows that element, and one of another type shows itself
    // under the "Components" text.
    if (element || !direction)
        GetField().SetFeature(element);
    else if (direction->GetDirectionType() == ZOLHUXDirectionType::ByElement)
        GetField().SetFeature(direction->GetDirectionElement());
    else
        GetField().SetFeature(direction, ZOLMsgCatalog::BuildMessage("ZOLHUXUISelector", "Components"));
}
