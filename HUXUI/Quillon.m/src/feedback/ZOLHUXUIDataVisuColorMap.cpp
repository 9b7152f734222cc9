/*
 * Turns presses, drags and releases on the legend and its colour chooser into changes of colours,
 * count and position, and has the two drawings redone after them. A press stores the pick id, and
 * the drag, release and double-click handlers that follow act on that stored id. Requests for
 * another count go up to the father and come back through `SetNbDomains`, which resizes the
 * colours. A corner is held both in pixels and in model units, and the model half is worked out
 * again whenever the view changes.
 */
#include "ZOLHUXUIDataVisuColorMap.h"

#include "ZOLHUXUIDataVisuDrawings.h"

#include "platform/command/ZOLApplication.h"
#include "platform/command/ZOLCleaner.h"
#include "platform/dialog/ZOLDlgMenu.h"
#include "platform/editor/viewer/ZOLManipulator.h"
#include "platform/editor/viewer/ZOLViewer.h"
#include "platform/scene/ZOLRepPath.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

ZOL_IMPLEMENT_CLASS(ZOLHUXUIDataVisuColorMap, ZOLCommand);

namespace {

constexpr int kRepeatDelay = 400; // milliseconds

// How near, in pixels, a corner may come to the sides of the viewer.
constexpr float kMargin = 5;
constexpr float kBottomMargin = 10;

void EmptyMenu(ZOLNotification* notification)
{
    // A notification of another kind, or a context without a menu, leaves nothing to empty.
    const auto* context = ZOLSysDynamicCast<ZOLContext>(notification);
    if (!context || !context->GetContextualMenu())
        return;
    // The loop walks a copy of the children, so it does not depend on the menu's own list staying
    // unchanged while its entries are asked to go.
    for (ZOLDialog* entry : std::vector(context->GetContextualMenu()->GetChildren()))
        entry->RequestDelayedDestruction();
}

} // namespace

ZOLHUXUIDataVisuColorMap::ZOLHUXUIDataVisuColorMap(ZOLCommand* father)
    : ZOLCommand(father), _AddNotification(MakeComponent<ZOLHUXUIDataVisuAddDomainNotification>()),
      _RemoveNotification(MakeComponent<ZOLHUXUIDataVisuRemDomainNotification>()),
      _ColourNotification(MakeComponent<ZOLHUXUIDataVisuChgColorNotification>())
{}

ZOLHUXUIDataVisuColorMap::~ZOLHUXUIDataVisuColorMap()
{
    LeaveViewpoint();
    // A pending repeat has captured `this` and would run on a destroyed object.
    ZOLApplication::RemoveTimeOut(kRepeatDelay, this);
    // The notifications are handed over rather than destroyed here, so they can outlive this
    // object if it goes while one of them is still being sent.
    ZOLCleaner::DeleteOnTransactionEnd(std::move(_AddNotification));
    ZOLCleaner::DeleteOnTransactionEnd(std::move(_RemoveNotification));
    ZOLCleaner::DeleteOnTransactionEnd(std::move(_ColourNotification));
}

// Leaves the redraw to the caller unless a chooser is open. The labels no longer match the new
// count until `SetLabels` follows, and the legend stays blank until then.
void ZOLHUXUIDataVisuColorMap::SetNbDomains(int count)
{
    if (count < 1 || count == GetNbDomains())
        return;
    // The colours are resized before the chooser is confirmed, so the notification that
    // `ConfirmChooser` sends already carries the new count, and the selected index is dropped
    // before it can point past the end.
    _Colours = _AutomaticColours ? RespreadColours(_Colours, count) : ExtendColours(_Colours, count);
    if (_SelectedDomain)
        ConfirmChooser();
}

void ZOLHUXUIDataVisuColorMap::SetTitle(const ZOLUnicodeString& title)
{
    _Title = title;
    Redraw(Drawings::Legend);
}

void ZOLHUXUIDataVisuColorMap::SetLabels(const ZOLListValZOLUnicodeString& labels, bool redraw)
{
    _Labels = labels;
    if (redraw)
        Redraw(Drawings::Legend);
}

void ZOLHUXUIDataVisuColorMap::SetButtonsEnabled(bool enabled)
{
    _ButtonsEnabled = enabled;
    Redraw(Drawings::Legend);
}

void ZOLHUXUIDataVisuColorMap::ShowLegend()
{
    // The flag goes up first because both `Rebuild` and `Redraw` return at once while it is down.
    if (std::exchange(_Shown, true))
        return;
    Rebuild();
    Redraw();
}

void ZOLHUXUIDataVisuColorMap::HideLegend()
{
    if (!_Shown)
        return;
    // Hiding counts as accepting: the colours chosen so far are kept and sent to the father.
    if (_SelectedDomain)
        ConfirmChooser();
    _Bag->Empty();
    _LegendRep = nullptr;
    _ChooserRep = nullptr;
    // This last draw takes the emptied legend off the screen, so it has to come before `_Shown` is
    // lowered.
    Redraw();
    _Shown = false;
}

// Brings the bag's contents in line with the state: the legend's drawing is kept once made, while
// the chooser's exists just as long as a domain is selected.
void ZOLHUXUIDataVisuColorMap::Rebuild()
{
    if (!_Shown)
        return;
    // The bag is made once and then emptied and refilled, because the manipulator is attached to
    // this very object.
    if (!_Bag) {
        _Bag = ZOL2DBagRep::CreateRep();
        PlugManipulator();
    }
    _Bag->Empty();
    if (!_Viewpoint)
        return;
    _Viewpoint->AddRep(_Bag);
    if (!_LegendRep)
        _LegendRep = MakeComponent<ZOLHUXUIDataVisuColorMapRep>(*this);
    if (!_SelectedDomain)
        _ChooserRep = nullptr;
    else if (!_ChooserRep)
        _ChooserRep = MakeComponent<ZOLHUXUIDataVisuColorChooserRep>(*this);
    _Bag->AddChild(_LegendRep);
    _Bag->AddChild(_ChooserRep);
}

void ZOLHUXUIDataVisuColorMap::Redraw(Drawings drawings)
{
    ZOLViewer* viewer = GetViewer();
    if (!_Shown || !viewer)
        return;
    ZOLRepPath path(*_Viewpoint.Get(), _Bag);
    if (drawings != Drawings::Chooser) {
        // The legend is built right here, not at draw time, since its size is needed to place it.
        KeepLegendInside();
        path.AddRep(_LegendRep.Get());
    }
    if (drawings != Drawings::Legend) {
        // An empty drawing builds itself when it is next drawn, so clearing is enough to bring the
        // chooser up to date.
        if (_ChooserRep)
            _ChooserRep->ClearPrimitives();
        path.AddRep(_ChooserRep.Get());
    }

    if (!viewer->IsNewRenderEngine())
        return viewer->Draw(path);
    // The wrapper of the previous redraw is taken out first, otherwise one would be added on top
    // of another at each call.
    _Viewpoint->RemoveRep(_OnTopRep);
    _OnTopRep = ZOLVisDrawPath::CreateDrawPath2DRep(path);
    _Viewpoint->AddRepOnTop(_OnTopRep);
    viewer->Draw();
}

std::optional<ZOLHUXUIDataVisuColorMap::DrawContext> ZOLHUXUIDataVisuColorMap::GetDrawContext() const
{
    const ZOLViewer* viewer = GetViewer();
    if (!viewer)
        return {};
    const auto scale = static_cast<float>(_Viewpoint->GetScale());
    const float aspect = viewer->GetSupport().GetRatioWH();
    // Margins come off both sides: a viewer of 800 by 600 pixels leaves 790 by 585, which at a
    // scale of 0.5 and an aspect of 1 is 395 by 292.5 model units.
    const ZOLMathPoint2Df room = GetViewerSize() - ZOLMathPoint2Df{2 * kMargin, kMargin + kBottomMargin};
    return DrawContext{viewer->GetSupport().GetFont(),
                       viewer->GetZOLColormap(),
                       scale,
                       aspect,
                       {room.x * scale, room.y * scale / aspect}};
}

void ZOLHUXUIDataVisuColorMap::SetViewpoint(ZOL2DViewpoint* viewpoint)
{
    if (!viewpoint || viewpoint == _Viewpoint.Get())
        return;
    // Must run while `_Viewpoint` is still the old one, as that is where the drawings and
    // callbacks are removed from.
    LeaveViewpoint();
    _Viewpoint = viewpoint;
    AddCallback(viewpoint, ZOLViewpoint::VIEWPOINT_MODIFIED(), &ZOLSelf::OnViewChanged);
    if (const ZOLViewer* viewer = GetViewer())
        AddCallback(&viewer->GetSupport(), ZOLGraphicWindow::GRAPHICWINDOW_RESIZE(), &ZOLSelf::OnViewChanged);

    // Each new viewpoint resets both corners; with 800 by 600 pixels the legend starts at (520,
    // 300). The chooser's corner here counts only if it has been opened before, since its first
    // opening places it beside the legend.
    const ZOLMathPoint2Df size = GetViewerSize();
    MoveToPixel(_LegendPlace, {0.65F * size.x, 0.5F * size.y});
    MoveToPixel(_ChooserPlace, {0.75F * size.x, 0.6F * size.y});
    // A legend that was shown before it had a viewpoint has no drawing yet.
    Rebuild();
}

void ZOLHUXUIDataVisuColorMap::LeaveViewpoint()
{
    // The reference is weak, so the viewpoint may already be gone, and its callbacks with it.
    if (!_Viewpoint)
        return;
    _Viewpoint->RemoveRep(_Bag);
    _Viewpoint->RemoveRep(std::exchange(_OnTopRep, nullptr));
    RemoveCallbacksOn(_Viewpoint.Get());
    if (ZOLViewer* viewer = GetViewer()) {
        RemoveCallbacksOn(&viewer->GetSupport());
        viewer->Draw();
    }
}

void ZOLHUXUIDataVisuColorMap::OnViewChanged(ZOLNotification*)
{
    // The clamped pixel is stored back: when a viewer shrinks from 800 to 400 pixels, a corner at
    // 520 moves to 395 and does not return when the viewer grows again.
    MoveToPixel(_LegendPlace, _LegendPlace.pixel);
    MoveToPixel(_ChooserPlace, _ChooserPlace.pixel);
    Redraw();
}

ZOLMathPoint2Df ZOLHUXUIDataVisuColorMap::GetViewerSize() const
{
    ZOLMathPoint2Df size;
    if (const ZOLViewer* viewer = GetViewer())
        viewer->GetGraphicSize(size.x, size.y);
    return size;
}

void ZOLHUXUIDataVisuColorMap::MoveToPixel(Place& place, ZOLMathPoint2Df pixel, const ZOLMathPoint2Df& frame) const
{
    if (!GetViewer())
        return;
    const ZOLMathPoint2Df size = GetViewerSize();
    // The outer maximum wins. In a viewer 800 wide, a frame of 200 asked to start at 700 is moved
    // to 600, but one wider than the viewer starts at the left margin and runs over the right
    // side.
    pixel.x = std::max(kMargin, std::min(pixel.x, size.x - std::max(kMargin, frame.x)));
    pixel.y = std::max(kMargin, std::min(pixel.y, size.y - std::max(kBottomMargin, frame.y)));
    place = {pixel, _Viewpoint->ComputeModelFromPixel(pixel)};
}

void ZOLHUXUIDataVisuColorMap::KeepLegendInside()
{
    if (!_LegendRep)
        return;
    _LegendRep->Build();
    // Dereferencing needs a viewer; `Redraw`, which calls this, has returned before if there is
    // none.
    const DrawContext context = *GetDrawContext();
    const ZOLMathPoint2Df frame = _LegendRep->GetSize();
    const ZOLMathPoint2Df corner = _LegendPlace.pixel;
    // Its frame stands out of the corner by as much as the margin kept from the viewer's sides.
    MoveToPixel(_LegendPlace, corner, {frame.x / context.scale, frame.y * context.aspect / context.scale});
    // The primitives hold absolute positions, so a moved corner calls for a second build.
    if (_LegendPlace.pixel != corner)
        _LegendRep->Build();
}

void ZOLHUXUIDataVisuColorMap::MoveToModel(Place& place, const ZOLMathPoint2Df& point) const
{
    // The detour through pixels applies the same limits to a point in model units, so a drag
    // cannot take the corner out of the viewer.
    if (_Viewpoint)
        MoveToPixel(place, _Viewpoint->ComputePixelFromModel(point));
}

void ZOLHUXUIDataVisuColorMap::PlugManipulator()
{
    _Manipulator = MakeComponent<ZOL2DManipulator>(this, "MainManip", _Bag, ZOLManipulator::PlaneTranslation);
    const auto on = [this](const char* notification, std::function<void(ZOLNotification*)> handler) {
        AddAnalyseNotificationCB(_Manipulator.Get(), notification,
                                 [handler](ZOLCommand*, ZOLNotification* sent) { handler(sent); });
    };
    on(ZOLManipulator::GetZOLActivate(), [this](auto* sent) { OnPress(sent); });
    // The drag starts from the corner of whichever drawing was pressed, so it relies on `OnPress`
    // having stored the pick id.
    on(ZOLManipulator::GetZOLBeginManipulate(),
       [this](auto*) { _DragPosition = (IsChooserPicked() ? _ChooserPlace : _LegendPlace).model; });
    on(ZOLManipulator::GetZOLManipulate(), [this](auto* sent) { OnDrag(sent); });
    on(ZOLManipulator::GetZOLEndManipulate(), [this](auto*) { OnRelease(); });
    on(ZOLManipulator::GetZOLEdit(), [this](auto*) { OnDoubleClick(); });
    on(ZOLManipulator::GetZOLContext(), EmptyMenu);
}

bool ZOLHUXUIDataVisuColorMap::IsSectorPicked() const
{
    return _PickId >= LegendPick::FirstSector && _PickId < LegendPick::FirstSector + kPaletteSize;
}

bool ZOLHUXUIDataVisuColorMap::IsChooserPicked() const
{
    // The chooser's negative ids run without a gap from -16 to -13. Close (-17) and the plus and
    // minus buttons (-12, -11) lie just outside and so move the legend; a new id must respect this
    // split.
    return IsSectorPicked() || (_PickId >= LegendPick::ChooserBackground && _PickId <= LegendPick::Swap);
}

void ZOLHUXUIDataVisuColorMap::OnPress(ZOLNotification* notification)
{
    const auto* press = ZOLSysDynamicCast<ZOLVueNotification>(notification);
    _PickId = press && press->GetPickPath() ? press->GetPickPath()->GetCurrentSubElement() : LegendPick::Nothing;
    // These two act on the press, so that holding the button down repeats them; the other buttons
    // wait for the release.
    if (_PickId == LegendPick::Plus || _PickId == LegendPick::Minus)
        return ChangeCountAndRepeat(_PickId);
    if (!_SelectedDomain)
        return;

    // Edits go straight into `_Colours` to show in the legend at once; `CancelChooser` takes them
    // back from `_SavedColours`.
    DomainColour& selected = _Colours[*_SelectedDomain];
    if (_PickId == LegendPick::Swap)
        selected.shown = !selected.shown;
    else if (IsSectorPicked())
        selected.colour = GetPaletteColor(_PickId - LegendPick::FirstSector);
    Redraw(Drawings::Legend);
}

void ZOLHUXUIDataVisuColorMap::ChangeCountAndRepeat(int button)
{
    const bool adds = button == LegendPick::Plus;
    // At either limit it returns without arming another timeout, which ends the repetition.
    if (adds ? GetNbDomains() >= kMostDomains : GetNbDomains() <= 1)
        return;
    // Armed before the father is told, so that if his answer destroys this object, the destructor
    // still finds the timeout to remove.
    ZOLApplication::AddTimeOut(kRepeatDelay, this, [this, button] { ChangeCountAndRepeat(button); });
    if (adds)
        SendNotification(GetFather(), _AddNotification.Get());
    else
        SendNotification(GetFather(), _RemoveNotification.Get());
}

void ZOLHUXUIDataVisuColorMap::OnDrag(ZOLNotification* notification)
{
    const auto* step = ZOLSysDynamicCast<ZOLTransformation2DNotification>(notification);
    if (!step)
        return;
    // Steps add up on the unlimited position. When the pointer overshoots a side, the corner waits
    // there until the pointer has come back as far.
    _DragPosition = _DragPosition + step->GetTranslation();
    MoveToModel(IsChooserPicked() ? _ChooserPlace : _LegendPlace, _DragPosition);
    Redraw(IsChooserPicked() ? Drawings::Chooser : Drawings::Legend);
}

void ZOLHUXUIDataVisuColorMap::OnRelease()
{
    ZOLApplication::RemoveTimeOut(kRepeatDelay, this);
    const int domain = LegendPick::DomainOf(_PickId);
    if (_PickId == LegendPick::Ok)
        ConfirmChooser();
    else if (_PickId == LegendPick::Cancel)
        CancelChooser();
    else if (_PickId == LegendPick::Close)
        HideLegend();
    else if (domain >= 0 && domain < GetNbDomains())
        OpenChooser(domain);
}

void ZOLHUXUIDataVisuColorMap::OnDoubleClick()
{
    if (_PickId == LegendPick::Swap || IsSectorPicked())
        ConfirmChooser();
}

void ZOLHUXUIDataVisuColorMap::OpenChooser(int domain)
{
    // The legend may have been hidden while the button was down.
    if (!_LegendRep || !GetViewer())
        return;
    // With the chooser already open, a click on another box just changes the selection.
    // `_SavedColours` stays as it was at the first opening, so cancelling undoes the edits of all
    // domains visited since.
    if (!std::exchange(_SelectedDomain, domain)) {
        _SavedColours = _Colours;
        if (std::exchange(_ChooserPlaced, true))
            MoveToPixel(_ChooserPlace, _ChooserPlace.pixel);
        else
            PlaceChooserBesideLegend();
        Rebuild();
    }
    Redraw();
}

void ZOLHUXUIDataVisuColorMap::PlaceChooserBesideLegend()
{
    const DrawContext context = *GetDrawContext();
    const ZOLMathPoint2Df legend = _LegendRep->GetSize();
    const ZOLMathPoint2Df viewer = GetViewerSize();
    ZOLMathPoint2Df corner = _LegendPlace.model;
    // Room is judged as if the chooser were as large as the legend. In 800 pixels, a legend 200
    // wide at 300 needs 700, so the chooser goes to its right; at 520 it would need 920, so the
    // space below is tried, and failing that it opens over the legend.
    if (_LegendPlace.pixel.x + 2 * legend.x / context.scale < viewer.x)
        corner.x += legend.x;
    else if (_LegendPlace.pixel.y + 2 * legend.y * context.aspect / context.scale < viewer.y)
        corner.y -= legend.y;
    MoveToModel(_ChooserPlace, corner);
}

void ZOLHUXUIDataVisuColorMap::ConfirmChooser()
{
    // The selection is cleared before the father hears of it, so a `SetNbDomains` in his answer
    // does not confirm a second time.
    if (std::exchange(_SelectedDomain, std::nullopt)) {
        // Nothing sets this back to true: from now on a new count extends the user's colours
        // instead of spreading them afresh.
        _AutomaticColours = false;
        _ColourNotification->SetColors(_Colours);
        Rebuild();
        SendNotification(GetFather(), _ColourNotification.Get());
    }
    Redraw();
}

void ZOLHUXUIDataVisuColorMap::CancelChooser()
{
    // The count cannot have changed: that would have confirmed the chooser.
    if (std::exchange(_SelectedDomain, std::nullopt)) {
        // The father is not told, and colours that were still automatic stay so.
        _Colours = _SavedColours;
        Rebuild();
    }
    Redraw();
}
