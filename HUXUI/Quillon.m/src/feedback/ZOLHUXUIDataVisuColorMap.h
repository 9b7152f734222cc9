#pragma once

#include "DomainColours.h"
#include "Quillon.h"

#include "platform/command/ZOLCommand.h"
#include "platform/scene/ZOLBagRep.h"
#include "platform/scene/ZOLCharacterFont.h"
#include "platform/scene/ZOLViewpoint.h"

#include <optional>
#include <utility>

ZOL_HANDLE(ZOL2DManipulator);
ZOL_HANDLE(ZOLHUXUIDataVisuColorChooserRep);
ZOL_HANDLE(ZOLHUXUIDataVisuColorMapRep);

class ZOLHUXUIDataVisuAddDomainNotification : public ZOLNotification
{
    ZOL_INLINE_CLASS(ZOLHUXUIDataVisuAddDomainNotification, ZOLNotification);
};

class ZOLHUXUIDataVisuRemDomainNotification : public ZOLNotification
{
    ZOL_INLINE_CLASS(ZOLHUXUIDataVisuRemDomainNotification, ZOLNotification);
};

/// The user has confirmed the colour chooser.
class ZOLHUXUIDataVisuChgColorNotification : public ZOLNotification
{
    ZOL_INLINE_CLASS(ZOLHUXUIDataVisuChgColorNotification, ZOLNotification);

    void SetColors(DomainColours colours) { _Colours = std::move(colours); }
    const DomainColours& GetColors() const { return _Colours; }
    void ClearColors() { _Colours.clear(); }

private:
    DomainColours _Colours;
};

/// The ids under which the parts of the legend and of the chooser are picked.
namespace LegendPick {
inline constexpr int Nothing = 0;
inline constexpr int FirstDomain = 1;
inline constexpr int FirstSector = 101;
inline constexpr int Minus = -11;
inline constexpr int Plus = -12;
inline constexpr int Swap = -13;
inline constexpr int Ok = -14;
inline constexpr int Cancel = -15;
inline constexpr int ChooserBackground = -16;
inline constexpr int Close = -17;

/// Domains take the ids from 1 up to the sectors', and those after the hundredth go on above them.
constexpr int OfDomain(int domain)
{
    constexpr int kBelowSectors = FirstSector - FirstDomain;
    return FirstDomain + domain + (domain < kBelowSectors ? 0 : kPaletteSize);
}
/// The domain of a pick id, or -1.
constexpr int DomainOf(int pickId)
{
    if (pickId < FirstDomain || (pickId >= FirstSector && pickId < FirstSector + kPaletteSize))
        return -1;
    return pickId - FirstDomain - (pickId < FirstSector ? 0 : kPaletteSize);
}
} // namespace LegendPick

/// The legend of a value cloud, and the colour chooser that opens beside it, in the overlay of a viewer.
///
/// It keeps the colours of the domains. Its father decides on their count: the plus and minus buttons only ask, and
/// the father answers with `SetNbDomains` and `SetLabels`.
class ZOLHUXUIDataVisuColorMap : public ZOLCommand
{
    ZOL_DECLARE_CLASS(ZOLHUXUIDataVisuColorMap);

    enum class Drawings { Both = 0, Legend = 1, Chooser = 2 };

    /// What the drawings lay themselves out with.
    struct DrawContext
    {
        ZOLCharacterFont font;
        ZOLColormap colourMap;
        float scale;  ///< model units per pixel, across
        float aspect; ///< `scale` divided by this is the same upwards
        /// The size in model units that a drawing may take, which keeps it inside the viewer.
        ZOLMathPoint2Df room;
    };

    explicit ZOLHUXUIDataVisuColorMap(ZOLCommand* father);
    ~ZOLHUXUIDataVisuColorMap() override;

    void SetViewpoint(ZOL2DViewpoint* viewpoint);
    void ShowLegend();
    void HideLegend();
    void Redraw(Drawings drawings = Drawings::Both);

    void SetNbDomains(int count);
    int GetNbDomains() const { return static_cast<int>(_Colours.size()); }
    const DomainColours& GetColours() const { return _Colours; }

    void SetTitle(const ZOLUnicodeString& title);
    const ZOLUnicodeString& GetTitle() const { return _Title; }
    /// The bounds of the domains, from the minimum up. Unless there is one more than domains, nothing is drawn.
    void SetLabels(const ZOLListValZOLUnicodeString& labels, bool redraw);
    const ZOLListValZOLUnicodeString& GetLabels() const { return _Labels; }
    void SetButtonsEnabled(bool enabled);
    bool AreButtonsEnabled() const { return _ButtonsEnabled; }

    /// The domain that the chooser is open on.
    std::optional<int> GetSelectedDomain() const { return _SelectedDomain; }
    /// The top left corners, in model units.
    ZOLMathPoint2Df GetLegendPosition() const { return _LegendPlace.model; }
    ZOLMathPoint2Df GetChooserPosition() const { return _ChooserPlace.model; }
    /// Nothing without a viewer.
    std::optional<DrawContext> GetDrawContext() const;

private:
    /// The pixel is what stays when the view changes.
    struct Place
    {
        ZOLMathPoint2Df pixel;
        ZOLMathPoint2Df model;
    };

    void PlugManipulator();
    void OnPress(ZOLNotification* notification);
    void OnDrag(ZOLNotification* notification);
    void OnRelease();
    void OnDoubleClick();
    void OnViewChanged(ZOLNotification*);
    void ChangeCountAndRepeat(int button);

    void OpenChooser(int domain);
    void PlaceChooserBesideLegend();
    void ConfirmChooser();
    void CancelChooser();

    bool IsSectorPicked() const;
    bool IsChooserPicked() const;
    /// Keeps the corner in the viewer, and a frame of that size in pixels that hangs from it.
    void MoveToPixel(Place& place, ZOLMathPoint2Df pixel, const ZOLMathPoint2Df& frame = {}) const;
    /// Builds the legend, and moves it so that all of it is in the viewer.
    void KeepLegendInside();
    void MoveToModel(Place& place, const ZOLMathPoint2Df& point) const;
    ZOLViewer* GetViewer() const { return _Viewpoint ? _Viewpoint->GetViewer() : nullptr; }
    ZOLMathPoint2Df GetViewerSize() const;

    void Rebuild();
    void LeaveViewpoint();

    ZOL2DBagRep_var _Bag;
    ZOLHUXUIDataVisuColorMapRep_var _LegendRep;
    ZOLHUXUIDataVisuColorChooserRep_var _ChooserRep;
    ZOL2DRep_var _OnTopRep;
    ZOLSysWeakRef<ZOL2DViewpoint> _Viewpoint;
    ZOL2DManipulator_var _Manipulator;

    DomainColours _Colours;
    DomainColours _SavedColours; ///< as they were when the chooser opened
    bool _AutomaticColours = true;
    ZOLUnicodeString _Title;
    ZOLListValZOLUnicodeString _Labels;
    bool _ButtonsEnabled = true;
    bool _Shown = false;

    Place _LegendPlace;
    Place _ChooserPlace;
    bool _ChooserPlaced = false;
    ZOLMathPoint2Df _DragPosition; ///< where the pointer has taken the corner, even outside the viewer
    std::optional<int> _SelectedDomain;
    int _PickId = LegendPick::Nothing; ///< of the last press

    ZOLVar<ZOLHUXUIDataVisuAddDomainNotification> _AddNotification;
    ZOLVar<ZOLHUXUIDataVisuRemDomainNotification> _RemoveNotification;
    ZOLVar<ZOLHUXUIDataVisuChgColorNotification> _ColourNotification;
};
