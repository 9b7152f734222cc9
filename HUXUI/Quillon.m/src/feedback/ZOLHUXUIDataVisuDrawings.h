#pragma once

#include "ZOLHUXUIDataVisuColorMap.h"

#include "platform/scene/ZOLGraphicPrimitive.h"

#include <vector>

/// What the drawings of the legend and of the chooser share. Each builds its primitives from its owner's state when it
/// is next drawn, and draws every one of them under a pick id. Sizes are in the overlay's model units, y upward.
class ZOLHUXUIDataVisuDrawing : public ZOL2DRep
{
public:
    void ClearPrimitives() { _Items.clear(); }
    /// Builds the primitives now from the owner's state, rather than when they are next drawn.
    void Build();
    void DrawShading(ZOLRender& render) override;

protected:
    using Point = ZOLMathPoint2Df;

    /// How the next primitives look, and what a click on them means.
    struct Brush
    {
        ZOLGraphicAttributeSet attributes;
        int pickId = LegendPick::Nothing;
    };

    struct RoundedBox
    {
        Point topLeft;
        float width;
        float height;
        float radius;
    };

    explicit ZOLHUXUIDataVisuDrawing(const ZOLHUXUIDataVisuColorMap& owner) : _Owner(owner) {}

    virtual void BuildPrimitives() = 0;

    void Add(ZOLGraphicPrimitive_var primitive, const Brush& brush);
    void AddSegments(std::vector<Point> ends, const Brush& brush);
    void AddPolygon(std::vector<Point> corners, const Brush& brush);
    void AddText(const Point& point, const ZOLUnicodeString& text, ZOLAnchorPoint anchor, float height,
                 const Brush& brush);
    /// Adds nothing when the corners do not fit into the box.
    void AddRoundedBox(const RoundedBox& box, bool filled, const Brush& brush);
    /// The same, filled, under all that was added before.
    void AddBackground(const RoundedBox& box, const Brush& brush);

    Point Measure(const ZOLUnicodeString& text, ZOLCharacterFont::Style style = ZOLCharacterFont::Style::Plain) const;
    /// The size of the box of one domain, which is the unit of both layouts.
    float BoxWidth() const { return 37.5F * _Context.scale; }
    float BoxHeight() const { return 25 * _Context.scale / _Context.aspect; }

    const ZOLHUXUIDataVisuColorMap& _Owner;
    ZOLHUXUIDataVisuColorMap::DrawContext _Context{}; ///< of the build in progress

private:
    struct Item
    {
        ZOLGraphicPrimitive_var primitive;
        Brush brush;
    };
    std::vector<Item> _Items;
};

/// The legend: title, close button, plus and minus buttons, and a box for each domain between its bounds.
class ZOLHUXUIDataVisuColorMapRep : public ZOLHUXUIDataVisuDrawing
{
    ZOL_INLINE_CLASS(ZOLHUXUIDataVisuColorMapRep, ZOL2DRep);

    explicit ZOLHUXUIDataVisuColorMapRep(const ZOLHUXUIDataVisuColorMap& owner) : ZOLHUXUIDataVisuDrawing(owner) {}

    /// Of its frame, at the last build.
    Point GetSize() const { return _Size; }

private:
    /// All that the size of the legend depends on, but its place.
    struct FitInputs
    {
        int count = 0;
        ZOLListValZOLUnicodeString labels;
        ZOLUnicodeString title;
        bool buttons = false;
        float scale = 0;
        float aspect = 0;
        Point room;

        bool operator==(const FitInputs&) const = default;
    };

    /// How the legend fits into the room that it has in the viewer.
    struct Fit
    {
        float shrink = 1; ///< of every length
        int rows = 0;     ///< of domains in a column
    };

    void BuildPrimitives() override;
    /// Tries layouts, from the largest down, until one fits.
    void FindFit();
    /// The domains go down in columns of `rows`.
    void Lay(int rows);
    bool Fits() const { return _Size.x <= _Context.room.x && _Size.y <= _Context.room.y; }
    /// Each row starts at `y` and lowers it; those that may be the widest return their width.
    float AddTitleRow(float& y);
    void AddButtonRow(float& y);
    /// The bounds of a column, from that of index `topBound` down; returns the column's width.
    float AddLabels(float left, float& y, int topBound, int count);
    /// The boxes of a column, from the domain `highest` down.
    void AddDomainBoxes(float left, float y, int highest, int count);

    bool IsChooserOpen() const { return _Owner.GetSelectedDomain().has_value(); }
    float Left() const { return _Owner.GetLegendPosition().x; }
    ZOLGraphicAttributeSet Dimmed() const;
    ZOLGraphicAttributeSet Ink() const { return IsChooserOpen() ? Dimmed() : ZOLGraphicAttributeSet(); }

    Point _Size{20, 20};
    FitInputs _FitFor;
    Fit _Fit;
};

/// The colour chooser: a wheel of the palette, over the buttons Swap hide/show, OK and Cancel.
class ZOLHUXUIDataVisuColorChooserRep : public ZOLHUXUIDataVisuDrawing
{
    ZOL_INLINE_CLASS(ZOLHUXUIDataVisuColorChooserRep, ZOL2DRep);

    explicit ZOLHUXUIDataVisuColorChooserRep(const ZOLHUXUIDataVisuColorMap& owner);

private:
    void BuildPrimitives() override;
    void AddWheel(const Point& centre, float radius);
    void AddButton(const ZOLUnicodeString& text, const Point& textTop, float boxTop, int pickId);

    ZOLUnicodeString _SwapText;
    ZOLUnicodeString _OkText;
    ZOLUnicodeString _CancelText;
};
