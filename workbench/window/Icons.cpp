/*
 * Turns icon names into icons that are drawn by code rather than loaded from images. A request
 * looks in a cache of finished icons first; on a miss, a table leads from the name to a drawing
 * function, which is run once for each of three pixel sizes. The drawing functions share one
 * contract: a painter already scaled, with pen and brush set, which they may leave changed because
 * every picture gets a painter of its own. The cache holds pixmaps, so it is emptied as the
 * application object goes. A separate function paints a mouse pointer straight onto a caller's
 * painter.
 */
#include "workbench/window/Theme.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include <map>

namespace {

using Theme::kBlue;
using Theme::kInk;
constexpr QColor kPaleBlue{190, 212, 244};
constexpr QColor kSand{240, 200, 120};
constexpr QColor kOrange{232, 116, 16};

// Icons are drawn on a square of 16 units, with a dark pen and a pale blue brush at hand.

void DrawSymbol(QPainter& painter, QColor colour, const char* sign)
{
    // The disc has no outline, so the pen is off here; text is drawn with the pen, so a white one
    // must be set again before the sign.
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    QFont font = painter.font();
    // Counted in the units of the scaled painter, so the sign grows with the icon: at a scale of 2
    // it is 22 pixels high.
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, sign);
}

// Leaves the brush blue, so a drawing that builds on this one calls it last.
void DrawPoint(QPainter& painter)
{
    painter.setBrush(kBlue);
    painter.drawEllipse(QPointF(8, 8), 2.6, 2.6);
}

void DrawLine(QPainter& painter)
{
    painter.drawLine(QPointF(3, 13), QPointF(13, 3));
    painter.drawEllipse(QPointF(3, 13), 1.5, 1.5);
    painter.drawEllipse(QPointF(13, 3), 1.5, 1.5);
}

void DrawCurve(QPainter& painter)
{
    QPainterPath curve({2, 13});
    curve.cubicTo(10, 14, 5, 2, 14, 3);
    // Stroked rather than drawn with drawPath, which would also fill the open curve with the pale
    // blue brush.
    painter.strokePath(curve, painter.pen());
}

void DrawPlane(QPainter& painter)
{
    painter.drawPolygon(QPolygonF({{1, 12}, {5, 4}, {15, 4}, {11, 12}}));
}

void DrawSurface(QPainter& painter)
{
    // The lower edge is the upper one moved down by 9 and walked backwards: (2, 4), (6, 0), (10,
    // 7), (14, 3) become (2, 13), (6, 9), (10, 16), (14, 12). Change both together, or the sheet
    // no longer has an even height.
    QPainterPath sheet({2, 4});
    sheet.cubicTo(6, 0, 10, 7, 14, 3);
    sheet.lineTo(14, 12);
    sheet.cubicTo(10, 16, 6, 9, 2, 13);
    sheet.closeSubpath();
    painter.drawPath(sheet);
}

void DrawCylinder(QPainter& painter)
{
    QPainterPath side({3, 4});
    // Angles run counter-clockwise from three o'clock, so the arc goes from the left end (3,
    // 12.25) through the bottom to the right end (13, 12.25). arcTo itself adds the straight left
    // side that leads to its start.
    side.arcTo(3, 10, 10, 4.5, 180, 180);
    side.lineTo(13, 4);
    painter.drawPath(side);
    // Drawn after the body, because the lid covers the body's open top edge.
    painter.drawEllipse(QRectF(3, 1.7, 10, 4.5));
}

void DrawOffset(QPainter& painter)
{
    painter.drawPolygon(QPolygonF({{1, 7}, {5, 2}, {15, 2}, {11, 7}}));
    // With the brush off, only the first shape stays filled, which tells the two apart. The
    // translate, mirror and split drawings do the same, so the filled shape has to come first.
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(QPolygonF({{1, 14}, {5, 9.5}, {15, 9.5}, {11, 14}}));
}

void DrawTranslate(QPainter& painter)
{
    painter.drawRect(QRectF(8, 2, 6, 6));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(2, 8, 6, 6));
}

void DrawMirror(QPainter& painter)
{
    painter.drawPolygon(QPolygonF({{6, 3}, {6, 13}, {1.5, 13}}));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(QPolygonF({{10, 3}, {10, 13}, {14.5, 13}}));
    painter.setPen(QPen(kInk, 1, Qt::DashLine));
    painter.drawLine(QPointF(8, 1), QPointF(8, 15));
}

void DrawAxes(QPainter& painter)
{
    for (const QPointF end : {QPointF(7, 1), QPointF(15, 11), QPointF(1, 15)})
        painter.drawLine(QPointF(7, 10), end);
}

void DrawSet(QPainter& painter)
{
    painter.setBrush(kSand);
    painter.drawPolygon(QPolygonF({{1.5, 3}, {6, 3}, {7.5, 5}, {14.5, 5}, {14.5, 13}, {1.5, 13}}));
}

void DrawPart(QPainter& painter)
{
    painter.drawPolygon(QPolygonF({{8, 1}, {14, 4.5}, {14, 11.5}, {8, 15}, {2, 11.5}, {2, 4.5}}));
    for (const QPointF corner : {QPointF(2, 4.5), QPointF(14, 4.5), QPointF(8, 15)})
        painter.drawLine(QPointF(8, 8), corner);
}

void DrawValue(QPainter& painter)
{
    painter.drawRoundedRect(QRectF(2, 4, 12, 8), 2, 2);
    painter.drawLine(QPointF(5.5, 7), QPointF(10.5, 7));
    painter.drawLine(QPointF(5.5, 9.3), QPointF(10.5, 9.3));
}

void DrawUndo(QPainter& painter)
{
    QPainterPath turn({3, 6});
    // The negative sweep runs clockwise, from the top of the ellipse (10, 6) round the right side
    // to its bottom (10, 13.5).
    turn.arcTo(6, 6, 8, 7.5, 90, -180);
    turn.lineTo(6, 13.5);
    painter.strokePath(turn, painter.pen());
    painter.drawPolyline(QPolygonF({{6, 2.5}, {2.5, 6}, {6, 9.5}}));
}

void DrawRedo(QPainter& painter)
{
    // Together these map x to 16 - x, so the arrow's tip at 2.5 lands at 13.5. The order matters:
    // scaling first would turn the shift round as well and put the picture outside the square.
    painter.translate(16, 0);
    painter.scale(-1, 1);
    DrawUndo(painter);
}

void DrawFit(QPainter& painter)
{
    painter.translate(8, 8);
    painter.drawRect(QRectF(-2.5, -2.5, 5, 5));
    // The origin is now the middle of the icon, so one corner bracket, turned by a quarter after
    // each pass, gives all four.
    for (int corner = 0; corner < 4; ++corner, painter.rotate(90))
        painter.drawPolyline(QPolygonF({{3, -6}, {6, -6}, {6, -3}}));
}

void DrawExtrudedVolume(QPainter& painter)
{
    painter.drawPolygon(QPolygonF({{2, 5.5}, {5.5, 2}, {14, 2}, {14, 10.5}, {10.5, 14}, {2, 14}}));
    painter.drawPolyline(QPolygonF({{2, 5.5}, {10.5, 5.5}, {10.5, 14}}));
    painter.drawLine(QPointF(10.5, 5.5), QPointF(14, 2));
}

void DrawGrid(QPainter& painter)
{
    painter.drawRect(QRectF(2, 2, 12, 12));
    for (const double line : {6, 10}) {
        painter.drawLine(QPointF(line, 2), QPointF(line, 14));
        painter.drawLine(QPointF(2, line), QPointF(14, line));
    }
}

void DrawIntersection(QPainter& painter)
{
    // Halfway along, the curve passes about (7.6, 8), and the straight line passes (8, 8), so the
    // dot at the centre covers the crossing. Moving either line means moving the dot too.
    DrawCurve(painter);
    painter.drawLine(QPointF(2, 4), QPointF(14, 12));
    DrawPoint(painter);
}

void DrawSplit(QPainter& painter)
{
    painter.drawPolygon(QPolygonF({{1.5, 3}, {8.5, 3}, {4.5, 13}, {1.5, 13}}));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(QPolygonF({{11.5, 3}, {14.5, 3}, {14.5, 13}, {7.5, 13}}));
}

void DrawFlag(QPainter& painter)
{
    painter.setBrush(kSand);
    painter.drawPolygon(QPolygonF({{4, 2}, {13.5, 2}, {11, 5.2}, {13.5, 8.5}, {4, 8.5}}));
    painter.drawLine(QPointF(4, 2), QPointF(4, 14.5));
}

void DrawCloud(QPainter& painter)
{
    painter.setPen(Qt::NoPen);
    for (int dot = 0; dot < 9; ++dot) {
        // Dots are numbered from the bottom left, three to a row, and the hue falls with column
        // plus row. Dot 5 is in column 2 of row 1: hue 220 - 55 * 3 = 55, centre (12.5, 8). The
        // largest sum is 4, which gives hue 0; a larger grid would need a smaller step to keep the
        // hue from going negative.
        painter.setBrush(QColor::fromHsv(220 - 55 * (dot % 3 + dot / 3), 190, 205));
        painter.drawEllipse(QPointF(3.5 + 4.5 * (dot % 3), 12.5 - 4.5 * (dot / 3)), 1.8, 1.8);
    }
}

void DrawArrow(QPainter& painter)
{
    painter.drawLine(QPointF(2.5, 13.5), QPointF(10, 6));
    painter.drawPolygon(QPolygonF({{14, 2}, {7, 4.5}, {11.5, 9}}));
}

void DrawCoupling(QPainter& painter)
{
    painter.drawLine(QPointF(1.5, 3.5), QPointF(14.5, 3.5));
    painter.drawLine(QPointF(1.5, 12.5), QPointF(14.5, 12.5));
    painter.drawLine(QPointF(10, 3.5), QPointF(6, 12.5));
    painter.drawEllipse(QPointF(10, 3.5), 1.8, 1.8);
    painter.drawEllipse(QPointF(6, 12.5), 1.8, 1.8);
}

void DrawChoice(QPainter& painter)
{
    painter.drawPolygon(QPolygonF({{1.5, 8}, {6.5, 3.5}, {6.5, 12.5}}));
    painter.drawPolygon(QPolygonF({{14.5, 8}, {9.5, 3.5}, {9.5, 12.5}}));
}

void DrawPosition(QPainter& painter)
{
    painter.drawRect(QRectF(6.5, 3, 7, 6.5));
    painter.drawPolyline(QPolygonF({{2.5, 1.5}, {2.5, 13.5}, {14.5, 13.5}}));
}

// The left edge of the shackle decides whether the lock looks shut. The body spans 2.5 to 11.5:
// from 4 the shackle ends at 10 and both ends meet the body, while from 9 it ends at 15 and its
// right end hangs free.
void DrawLock(QPainter& painter, double shackleLeft)
{
    // Qt counts arc angles in sixteenths of a degree. The upper half of this ellipse ends at
    // height 7, where the body begins.
    painter.drawArc(QRectF(shackleLeft, 2, 6, 10), 0, 180 * 16);
    painter.setBrush(kSand);
    painter.drawRect(QRectF(2.5, 7, 9, 7));
}

// The ways to construct a line or a point: what is given is drawn in ink, and the result in orange.

void DrawResultLine(QPainter& painter, QPointF from, QPointF to)
{
    QPainterPath line(from);
    line.lineTo(to);
    // The pen is passed along for this one stroke, so the painter keeps its ink pen for what is
    // drawn next.
    painter.strokePath(line, QPen(kOrange, 1.5));
}

void DrawDot(QPainter& painter, QPointF centre, QColor colour, double radius)
{
    QPainterPath dot;
    dot.addEllipse(centre, radius, radius);
    // Filled without an outline, and without touching the painter's own pen and brush.
    painter.fillPath(dot, colour);
}

void DrawGivenPoint(QPainter& painter, QPointF position)
{
    DrawDot(painter, position, kInk, 1.5);
}

void DrawResultPoint(QPainter& painter, QPointF position)
{
    DrawDot(painter, position, kOrange, 2.1);
}

/// The upper half of a circle, whose top is at (8, top).
void DrawArch(QPainter& painter, double top)
{
    painter.drawArc(QRectF(2, top, 12, 12), 0, 180 * 16);
}

// The line comes first so that the dots lie over its ends.
void DrawLinePointPoint(QPainter& painter)
{
    DrawResultLine(painter, {3, 13}, {13, 3});
    DrawGivenPoint(painter, {3, 13});
    DrawGivenPoint(painter, {13, 3});
}

void DrawLinePointDirection(QPainter& painter)
{
    DrawResultLine(painter, {4.5, 13.5}, {14.5, 5});
    DrawGivenPoint(painter, {4.5, 13.5});
    painter.drawLine(QPointF(2, 8.5), QPointF(9, 2.5));
    painter.drawPolyline(QPolygonF({{5.7, 2.7}, {9, 2.5}, {8.3, 5.7}}));
}

void DrawLineAngle(QPainter& painter)
{
    painter.drawLine(QPointF(1, 13), QPointF(15, 13));
    // The arc is centred on the given point (4, 13) with a radius of 6.5. The result line rises
    // 10.7 over a run of 7.5, about 55 degrees, so the arc ends on it; the angle and the line's
    // end must change together.
    painter.drawArc(QRectF(-2.5, 6.5, 13, 13), 0, 55 * 16);
    DrawResultLine(painter, {4, 13}, {11.5, 2.3});
    DrawGivenPoint(painter, {4, 13});
}

void DrawLineTangent(QPainter& painter)
{
    DrawArch(painter, 6);
    DrawResultLine(painter, {1, 5.3}, {15, 5.3});
    DrawGivenPoint(painter, {8, 5.5});
}

void DrawLineNormal(QPainter& painter)
{
    painter.drawPolygon(QPolygonF({{1, 14.5}, {4.5, 8.5}, {15, 8.5}, {11.5, 14.5}}));
    DrawResultLine(painter, {8, 11.5}, {8, 1.5});
    DrawGivenPoint(painter, {8, 11.5});
}

void DrawLineBisecting(QPainter& painter)
{
    painter.drawPolyline(QPolygonF({{13, 1.8}, {2, 8}, {13, 14.2}}));
    DrawResultLine(painter, {3, 8}, {14.5, 8});
}

void DrawPointCoordinates(QPainter& painter)
{
    DrawAxes(painter);
    DrawResultPoint(painter, {12, 4.5});
}

void DrawPointOnCurve(QPainter& painter)
{
    DrawCurve(painter);
    // About the middle of the curve, so this point has to follow if the curve is reshaped.
    DrawResultPoint(painter, {7.7, 8});
}

void DrawPointOnPlane(QPainter& painter)
{
    DrawPlane(painter);
    DrawResultPoint(painter, {8, 8});
}

void DrawPointOnSurface(QPainter& painter)
{
    DrawSurface(painter);
    DrawResultPoint(painter, {8, 8});
}

void DrawPointCenter(QPainter& painter)
{
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(8, 8), 6, 6);
    DrawResultPoint(painter, {8, 8});
}

void DrawPointTangent(QPainter& painter)
{
    DrawArch(painter, 6);
    painter.drawLine(QPointF(1, 5.6), QPointF(15, 5.6));
    DrawResultPoint(painter, {8, 5.6});
}

void DrawPointBetween(QPainter& painter)
{
    painter.drawLine(QPointF(2.5, 13.5), QPointF(13.5, 2.5));
    DrawGivenPoint(painter, {2.5, 13.5});
    DrawGivenPoint(painter, {13.5, 2.5});
    DrawResultPoint(painter, {8, 8});
}

/// A pin: what is explicit stays where it is.
void DrawExplicit(QPainter& painter)
{
    painter.drawLine(QPointF(4, 12), QPointF(9, 7));
    painter.drawEllipse(QPointF(10.8, 5.2), 3, 3);
    DrawResultPoint(painter, {3.8, 12.2});
}

struct Picture
{
    // A plain function pointer, so a lambda in the table may capture nothing; those that need a
    // colour or an offset write it in their body.
    void (*draw)(QPainter&);
    std::vector<std::string_view> names;
};

// The search takes the first picture that lists a name, so a name repeated further down would have
// no effect. Names count in full, spaces and case included.
const Picture kPictures[] = {
    {[](QPainter& painter) { DrawSymbol(painter, kBlue, "i"); }, {"I_Information"}},
    {[](QPainter& painter) {
         DrawSymbol(painter, {226, 146, 20}, "!");
     },
     {"I_Warning"}},
    {[](QPainter& painter) {
         DrawSymbol(painter, {200, 50, 45}, "✕");
     },
     {"I_Error"}},
    {[](QPainter& painter) { DrawLock(painter, 4); }, {"I_VidLocked"}},
    {[](QPainter& painter) { DrawLock(painter, 9); }, {"I_VidUnLocked"}},
    {DrawPoint, {"I_Point", "I_Endpoint", "I_Midpoint"}},
    {DrawLine, {"I_Line", "I_LineXAxis", "I_LineYAxis", "I_LineZAxis", "I_Axis"}},
    {DrawCurve, {"I_Curve", "I_Spline", "I_Law"}},
    {DrawPlane, {"I_Plane"}},
    {DrawSurface, {"I_Surface", "I_Extrude", "I_ExtrudeSurfaceFromCurve"}},
    {DrawCylinder, {"I_Cylinder", "I_CylinderFromCenterRad"}},
    {DrawExtrudedVolume, {"I_Volume", "I_VolumeExtrude"}},
    {DrawOffset, {"I_Offset", "I_OffsetGeometry"}},
    {DrawTranslate, {"I_Translate"}},
    {DrawMirror, {"I_Mirror"}},
    {DrawIntersection, {"I_Intersect", "I_Intersection"}},
    {DrawSplit, {"I_Split", "I_SplitSurfaces", "I_TrimSurfaces"}},
    {DrawAxes, {"I_AxisSystem", "I_3DAxisSystem", "I_Local", "I_Coordinates"}},
    {DrawGrid, {"I_Grid", "I_Work", "I_Working"}},
    {DrawPosition, {"I_Position", "I_Positioning"}},
    {DrawCoupling, {"I_Couplings"}},
    {DrawChoice, {"I_Solutions"}},
    {DrawFlag, {"I_Flags"}},
    {DrawCloud, {"I_Value Cloud"}},
    {DrawArrow, {"I_Symbols", "I_Direction", "I_CompassDir"}},
    {DrawLinePointPoint, {"I_LinePointPoint"}},
    {DrawLinePointDirection, {"I_LinePointDirection"}},
    {DrawLineAngle, {"I_LineAngle"}},
    {DrawLineTangent, {"I_LineTangent"}},
    {DrawLineNormal, {"I_LineNormal"}},
    {DrawLineBisecting, {"I_LineBisecting"}},
    {DrawExplicit, {"I_Explicit"}},
    {DrawPointCoordinates, {"I_PointCoordinates"}},
    {DrawPointOnCurve, {"I_PointOnCurve"}},
    {DrawPointOnPlane, {"I_PointOnPlane"}},
    {DrawPointOnSurface, {"I_PointOnSurface"}},
    {DrawPointCenter, {"I_PointCenter"}},
    {DrawPointTangent, {"I_PointTangent"}},
    {DrawPointBetween, {"I_PointBetween"}},
    {DrawSet, {"I_Set"}},
    {DrawPart, {"I_Part"}},
    {DrawValue, {"I_Value", "I_Formula"}},
    {DrawUndo, {"I_Undo"}},
    {DrawRedo, {"I_Redo"}},
    {DrawFit, {"I_Fit All"}},
};

// Compares whole names, one picture after another, and gives null if none matches. The linear
// search is run only for names not yet in the cache.
const Picture* FindPicture(std::string_view name)
{
    const auto found = std::ranges::find_if(
        kPictures, [&](const Picture& picture) { return std::ranges::count(picture.names, name) != 0; });
    return found == std::end(kPictures) ? nullptr : found;
}

QPixmap Render(void (*draw)(QPainter&), int size)
{
    // One unit is one pixel at kIconSize, and two at twice that size. Pen widths scale too, so
    // lines keep their weight relative to the picture.
    const double scale = static_cast<double>(size) / Theme::kIconSize;
    QPixmap picture(size, size);
    // A new pixmap has undefined contents, so it must be cleared before anything is painted with
    // transparency around it.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    painter.setPen(QPen(kInk, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(kPaleBlue);
    draw(painter);
    return picture;
}

QIcon MakeIcon(std::string_view name)
{
    const Picture* picture = FindPicture(name);
    // The full name goes first because some names contain a space: "I_Value Cloud" has its own
    // picture and would otherwise be cut to "I_Value". Only an unlisted name is cut at its first
    // space or dot, so "I_Plane.x" would get the picture of "I_Plane". Without either sign the
    // same name is searched again and fails again.
    if (!picture)
        picture = FindPicture(name.substr(0, name.find_first_of(" .")));
    if (!picture)
        return {};
    QIcon icon;
    // Each size is drawn afresh rather than stretched, and QIcon picks among the pixmaps by the
    // size it is asked for.
    for (const int size : {Theme::kIconSize, Theme::kLargeIconSize, 2 * Theme::kIconSize})
        icon.addPixmap(Render(picture->draw, size));
    return icon;
}

/// The icons made so far, by the name asked for. Pixmaps belong to the application, so they go with it.
std::map<std::string, QIcon, std::less<>>& MadeIcons()
{
    static std::map<std::string, QIcon, std::less<>> made;
    static bool forgetting = false;
    // Registers the clean-up once for each application object. The routine runs while that object
    // is being destroyed, and resets the flag so that a later application in the same process
    // registers again. It can use both variables without capturing them because they are static,
    // and it must not capture, since Qt takes a plain function pointer.
    if (!forgetting) {
        forgetting = true;
        qAddPostRoutine([] {
            made.clear();
            forgetting = false;
        });
    }
    return made;
}

} // namespace

// The key is the name as asked for, not the shortened one, so two names that share a picture have
// separate entries. An unknown name is stored too, with a null icon, and is not searched for
// again. The map has no lock, so calls must come from one thread, the one where pixmaps may be
// made.
QIcon Theme::Icon(std::string_view name)
{
    std::map<std::string, QIcon, std::less<>>& made = MadeIcons();
    if (const auto found = made.find(name); found != made.end())
        return found->second;
    return made.emplace(name, MakeIcon(name)).first->second;
}

// Works in the caller's coordinates and leaves the pen, brush and antialiasing changed, so a
// caller that paints on must set or restore them. The arrow's point is drawn 1.5 to the right of
// and below the tip: a tip of (100, 50) puts it at (101.5, 51.5).
void Theme::PaintPointer(QPainter& painter, QPoint tip)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawPolygon(QPolygonF({{0, 0}, {0, 15}, {3.6, 11.8}, {6.2, 17.5}, {8.6, 16.4}, {6.1, 10.9}, {11, 10.9}})
                            .translated(tip + QPointF(1.5, 1.5)));
}
