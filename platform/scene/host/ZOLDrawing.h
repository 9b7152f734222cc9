#pragma once

#include "platform/scene/host/ZOLCanvas.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// One thing on the screen.
struct ZOL_API ZOLShape
{
    enum class Kind { Facet, Polygon, Text, Line, Marker };

    /// The middle of the shape's box.
    ZOLPixel GetCentre() const;
    /// The nearest point of the shape, when it is within that many pixels.
    std::optional<ZOLPixel> Hit(const ZOLPixel& pixel, double tolerance) const;

    Kind kind = Kind::Line;
    std::vector<ZOLPixel> points;      ///< of a text, the top left and bottom right corners
    ZOLGraphicAttributeSet attributes; ///< after inheritance and highlighting
    ZOLRgba colour;                    ///< as painted
    ZOLSymbolType symbol = ZOLSymbolType::Cross;
    std::string text;
    ZOLMathVector normal; ///< of a facet
    bool pickable = true;
    bool flat = false; ///< seen through a 2D viewpoint: painted over the 3D shapes, strictly in order
    int pickId = 0;
    int node = -1; ///< the representation that drew it

    /// Of a text, how much of its box is blank on the left and on the right: its backdrop leaves that out.
    double blankBefore = 0;
    double blankAfter = 0;
    /// Of a text, how it gives way to another: the direction, in pixels, in which it moves away from what it names;
    /// and the line that leads to it, if any, with the point of that line that holds the text. That point and those
    /// after it follow the text.
    struct Leader
    {
        double dx = 0;
        double dy = -1;
        int line = -1;
        std::size_t joint = 0;
    } leader;
};

/// What a viewer shows at one moment, as shapes in the order they were drawn. It keeps the representations that drew
/// them alive, so it is not for keeping: only the viewer keeps the one it shows, until what it shows changes.
class ZOL_API ZOLDrawing
{
public:
    struct Node
    {
        ZOLRep_var rep;
        ZOLBaseUnknown* model = nullptr;
        int parent = -1;
    };

    /// Each text stands on a backdrop of the background's colour, which keeps it legible over lines and faces.
    void Paint(ZOLCanvas& canvas) const;
    /// Paints only the shapes for which `reaches` holds, given their index in `shapes`, in the order in which the whole
    /// drawing paints them. A host that repaints part of its screen and knows how far each shape reaches skips the
    /// others: over that part, the pixels are those of a whole paint.
    void Paint(ZOLCanvas& canvas, const std::function<bool(std::size_t index)>& reaches) const;
    /// Moves the texts of the scene that would overlap apart, each along its leader and with it. Those drawn first
    /// stay, and so do those of an overlay.
    void SpreadTexts();

    std::vector<std::string> GetTexts() const;
    /// The last shape that shows exactly this text, or null.
    const ZOLShape* FindText(std::string_view text) const;
    std::vector<ZOLShape> Select(const std::function<bool(const ZOLShape&)>& wanted) const;
    std::vector<ZOLShape> Select(ZOLShape::Kind kind) const;
    /// The object that the shape stands for, or null.
    ZOLBaseUnknown* GetModel(const ZOLShape& shape) const;

    std::vector<ZOLShape> shapes;
    std::vector<Node> nodes;
    ZOLMathBox bounds; ///< in model coordinates; of a text, only its point
};
