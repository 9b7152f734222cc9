#pragma once

#include "platform/math/ZOL4x4Matrix.h"
#include "platform/scene/ZOLViewpoint.h"

#include <cstddef>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

class ZOLDrawing;
struct ZOLShape;

/// What representations and primitives draw with. It applies placements, modes and inherited attributes, and turns
/// each operation into a shape on the screen; both the picture and the picks are taken from those shapes.
class ZOL_API ZOLRender
{
public:
    ZOLRender(ZOLDrawing& drawing, const ZOLViewpoint& viewpoint) : _Drawing(drawing), _Viewpoint(viewpoint) {}
    ZOLRender(const ZOLRender&) = delete;
    ZOLRender& operator=(const ZOLRender&) = delete;

    /// What lets shapes be shown from another viewpoint without being drawn again: where in the model their points
    /// lie, in the order of the shapes and of their points. A shape whose pixels are more than those points projected
    /// (a text, or whatever was drawn after asking for the scale or the camera) makes it depend on the view.
    struct Record
    {
        std::vector<ZOLMathPoint> places;
        ZOLMathBox bounds;
        bool dependsOnView = false;
        bool hasTexts = false;
    };
    /// Shapes and nodes of a drawing, from the first to before the end.
    struct Range
    {
        std::size_t first = 0;
        std::size_t end = 0;
    };

    /// Records what is drawn from now on there, until it is given null.
    void KeepRecord(Record* record) { _Record = record; }
    /// Moves shapes of another drawing of the same scene to the end of this one, with the nodes that drew them, which
    /// only those shapes and nodes refer to, and the bounds of what drew them. Given the places of the shapes that a
    /// record kept, it projects them again from this viewpoint.
    void Carry(ZOLDrawing& from, Range shapes, Range nodes, const ZOLMathBox& bounds,
               const ZOLMathPoint* places = nullptr);

    /// `model` is the object that a pick on the representation designates.
    void DrawRep(ZOLRep& rep, ZOLBaseUnknown* model = nullptr);
    /// Places what is drawn from now to the end of the current representation.
    void Place(const ZOL4x4Matrix& matrix);

    /// How the next operations are drawn and picked. False when they would not be seen and may be left out.
    bool SetAttributes(const ZOLGraphicAttributeSet& attributes, int pickId = 0);
    /// Until the next `SetAttributes`: the lines are the edges of a face.
    void MarkAsEdge() { _Role = Role::Edge; }
    /// Until the next `SetAttributes`: a colour other than the foreground is not overridden.
    void MarkAsAnnotation() { _Role = Role::Annotation; }

    /// Model units per millimetre on the screen. The view is parallel, so it is the same at every point.
    double GetMMFromModelRatio(const ZOLMathPointf& point = {}) const;
    /// Where the viewpoint stands, in the coordinates of what is being drawn.
    ZOLViewpoint::Camera GetLocalCamera() const;
    const ZOLViewpoint& GetViewpoint() const
    {
        NoteViewAsked();
        return _Viewpoint;
    }
    /// What has been drawn so far.
    const ZOLDrawing& GetDrawing() const { return _Drawing; }
    bool IsPlaced() const { return _Scope.placed; }

    void Draw3DMarker(const ZOLMathPoint& point, ZOLSymbolType symbol);
    void Draw3DPolyline(std::span<const ZOLMathPoint> points);
    /// A flat piece of a face: shaded, and covered by nearer ones.
    void Draw3DFacet(std::span<const ZOLMathPoint> corners);
    /// The inside of a flat symbol, such as the square of a plane: a see-through facet, painted and picked as one.
    void Draw3DPane(std::span<const ZOLMathPoint> corners);
    /// A filled part of a symbol: not shaded, and drawn over the faces.
    void Draw3DPolygon(std::span<const ZOLMathPoint> corners);
    void Draw3DText(const ZOLMathPoint& point, std::string_view text, ZOLAnchorPoint anchor);

    void Draw2DMarker(const ZOLMathPoint2Df& point, ZOLSymbolType symbol);
    void Draw2DPolyline(std::span<const ZOLMathPoint2Df> points);
    void Draw2DPolygon(std::span<const ZOLMathPoint2Df> corners);
    /// The height is in model units; 0 gives the font's own.
    void Draw2DText(const ZOLMathPoint2Df& point, std::string_view text, ZOLAnchorPoint anchor, float height = 0);
    /// Draws something that keeps its size on the screen: only its point counts for the bounds of the scene.
    void Draw2DSymbol(const ZOLMathPoint2Df& point, const std::function<void()>& draw);

private:
    enum class Role { Plain, Edge, Annotation };

    /// What the enclosing representations decide. Each pointer is the set that imposes an attribute, or null.
    struct Scope
    {
        ZOLMathTransformation placement;
        bool placed = false;
        bool highlighted = false;
        bool pickable = true;
        int node = -1;
        const ZOLGraphicAttributeSet* colour = nullptr;
        const ZOLGraphicAttributeSet* edgeColour = nullptr;
        const ZOLGraphicAttributeSet* thickness = nullptr;
        const ZOLGraphicAttributeSet* lineType = nullptr;
    };

    void Enter(ZOLRep& rep, ZOLBaseUnknown* model);
    void NoteViewAsked() const
    {
        if (_Record)
            _Record->dependsOnView = true;
    }
    /// What cannot be placed on the screen is left out.
    void AddShape(ZOLShape&& shape);
    ZOLGraphicAttributeSet EffectiveAttributes() const;
    ZOLPixel Project(const ZOLMathPoint& point);
    ZOLShape NewShape(std::span<const ZOLMathPoint> points);
    void AddText(const ZOLMathPoint& point, std::string_view text, ZOLAnchorPoint anchor, double pixelHeight);
    /// Of a text at that pixel, when the line drawn last leads to it.
    void FindLeader(ZOLShape& text, const ZOLPixel& pixel) const;

    ZOLDrawing& _Drawing;
    const ZOLViewpoint& _Viewpoint;
    Scope _Scope;
    ZOLGraphicAttributeSet _Attributes;
    Role _Role = Role::Plain;
    int _PickId = 0;
    int _LastLine = -1; ///< the line drawn last, which may lead to the next text
    Record* _Record = nullptr;
    std::vector<ZOLMathPoint> _Places; ///< of the shape being made, while there is a record
};
