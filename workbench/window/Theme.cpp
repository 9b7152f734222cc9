#include "workbench/window/Theme.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QWidget>

namespace {

constexpr QColor kInk{44, 54, 70};
constexpr QColor kBlue{47, 111, 208};
constexpr QColor kPaleBlue{190, 212, 244};
constexpr QColor kSand{240, 200, 120};

constexpr const char* kStyleSheet = R"(
QToolBar { background: #f7f8fa; border: none; border-bottom: 1px solid #cfd5de; padding: 4px 6px; spacing: 1px; }
QToolBar QToolButton { border: 1px solid transparent; border-radius: 4px; padding: 3px 6px; }
QToolBar QToolButton:hover { background: #e3ecfa; border-color: #b9cdee; }
QToolBar QToolButton:pressed { background: #cddcf6; }
QLabel[role="group"] { color: #7b8594; font-size: 10px; }
QStatusBar { background: #f7f8fa; border-top: 1px solid #cfd5de; }
QStatusBar::item { border: none; }
QStatusBar QLabel { padding: 3px 8px; }
QLabel[role="prompt"] { color: #1d4f9c; font-weight: bold; }
QLabel[role="refusal"] { color: #b3261e; font-weight: bold; }
QLabel[role="hint"] { color: #7b8594; }
QLabel[role="heading"] { color: #1d4f9c; font-weight: bold; }
QLabel[role="heading"]:disabled { color: #969eaa; }
QMenu { background: white; border: 1px solid #7f8da3; padding: 3px; }
QMenu::item { padding: 4px 22px 4px 10px; }
QMenu::item:selected { background: #d6e2f6; color: #2c3646; }
QMenu::icon { padding-left: 8px; }
QMenu::separator { height: 1px; background: #cfd5de; margin: 3px 6px; }
QSplitter::handle { background: #cfd5de; }
QTreeView { outline: none; }
QTreeView::item { height: 22px; }
QTreeView[role="part"] { border: none; background: #fcfcfd; padding-top: 6px; }

QFrame[role="card"] { background: #f4f6f9; border: 1px solid #7f8da3; border-radius: 5px; }
QFrame[role="cardTitle"] { background: #2f6fd0; border-top-left-radius: 4px; border-top-right-radius: 4px; }
QFrame[role="cardTitle"]:disabled { background: #8b98ad; }
QFrame[role="cardTitle"] QLabel { color: white; font-weight: bold; }
QFrame[role="cardTitle"] QToolButton { color: white; border: none; border-radius: 3px; padding: 3px; }
QFrame[role="cardTitle"] QToolButton:hover { background: #5a8fe0; }
QFrame[role="rule"] { background: #cfd5de; }

QGroupBox { border: none; margin: 0; padding: 0; }
QTabWidget QGroupBox[role="page"] { padding: 8px; }
QGroupBox[role="box"], QGroupBox[role="titledBox"] { border: 1px solid #cfd5de; border-radius: 4px; padding: 8px; }
QGroupBox[role="titledBox"] { margin-top: 8px; padding-top: 12px; }
QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 4px; color: #1d4f9c; }
QGroupBox::title:disabled { color: #969eaa; }

QLineEdit[role="selector"], QLineEdit[role="activeSelector"] {
    border: 1px solid #b4bcc8; border-radius: 2px; padding: 2px; background: white; }
QLineEdit[role="activeSelector"] { background: #2f6fd0; border-color: #1d4f9c; color: white; }
QLineEdit[role="selector"]:disabled, QLineEdit[role="activeSelector"]:disabled {
    background: #eceef2; border-color: #cfd5de; color: #969eaa; }

QPushButton { background: white; border: 1px solid #b4bcc8; border-radius: 4px; padding: 4px 10px; }
QPushButton:hover, QPushButton:focus { border-color: #2f6fd0; outline: none; }
QPushButton:pressed { background: #cddcf6; }
QPushButton[role="answer"], QPushButton[role="default"] { min-width: 52px; }
QPushButton[role="default"] { background: #2f6fd0; border-color: #1d4f9c; color: white; }
QPushButton[role="default"]:pressed { background: #1d4f9c; }
QPushButton:disabled, QPushButton[role="default"]:disabled { background: #eceef2; border-color: #cfd5de; color: #969eaa; }
)";

// Icons are drawn on a square of 16 units, with a dark pen and a pale blue brush at hand.

void DrawSymbol(QPainter& painter, QColor colour, const char* sign)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    QFont font = painter.font();
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, sign);
}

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
    painter.strokePath(curve, painter.pen());
}

void DrawPlane(QPainter& painter)
{
    painter.drawPolygon(QPolygonF({{1, 12}, {5, 4}, {15, 4}, {11, 12}}));
}

void DrawSurface(QPainter& painter)
{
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
    side.arcTo(3, 10, 10, 4.5, 180, 180);
    side.lineTo(13, 4);
    painter.drawPath(side);
    painter.drawEllipse(QRectF(3, 1.7, 10, 4.5));
}

void DrawOffset(QPainter& painter)
{
    painter.drawPolygon(QPolygonF({{1, 7}, {5, 2}, {15, 2}, {11, 7}}));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(QPolygonF({{1, 14}, {5, 9.5}, {15, 9.5}, {11, 14}}));
}

void DrawTranslate(QPainter& painter)
{
    painter.drawRect(QRectF(8, 2, 6, 6));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(2, 8, 6, 6));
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
    turn.arcTo(6, 6, 8, 7.5, 90, -180);
    turn.lineTo(6, 13.5);
    painter.strokePath(turn, painter.pen());
    painter.drawPolyline(QPolygonF({{6, 2.5}, {2.5, 6}, {6, 9.5}}));
}

void DrawRedo(QPainter& painter)
{
    painter.translate(16, 0);
    painter.scale(-1, 1);
    DrawUndo(painter);
}

void DrawFit(QPainter& painter)
{
    painter.translate(8, 8);
    painter.drawRect(QRectF(-2.5, -2.5, 5, 5));
    for (int corner = 0; corner < 4; ++corner, painter.rotate(90))
        painter.drawPolyline(QPolygonF({{3, -6}, {6, -6}, {6, -3}}));
}

const std::map<std::string_view, void (*)(QPainter&)> kPictures = {
    {"I_Information", [](QPainter& painter) { DrawSymbol(painter, kBlue, "i"); }},
    {"I_Warning",
     [](QPainter& painter) {
         DrawSymbol(painter, {226, 146, 20}, "!");
     }},
    {"I_Error",
     [](QPainter& painter) {
         DrawSymbol(painter, {200, 50, 45}, "✕");
     }},
    {"I_Point", DrawPoint},
    {"I_Line", DrawLine},
    {"I_Curve", DrawCurve},
    {"I_Law", DrawCurve},
    {"I_Plane", DrawPlane},
    {"I_Surface", DrawSurface},
    {"I_Extrude", DrawSurface},
    {"I_Cylinder", DrawCylinder},
    {"I_Offset", DrawOffset},
    {"I_Translate", DrawTranslate},
    {"I_AxisSystem", DrawAxes},
    {"I_Set", DrawSet},
    {"I_Part", DrawPart},
    {"I_Value", DrawValue},
    {"I_Undo", DrawUndo},
    {"I_Redo", DrawRedo},
    {"I_FitAll", DrawFit},
};

QPixmap Render(void (*draw)(QPainter&), int scale)
{
    QPixmap picture(Theme::kIconSize * scale, Theme::kIconSize * scale);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    painter.setPen(QPen(kInk, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(kPaleBlue);
    draw(painter);
    return picture;
}

} // namespace

void Theme::Apply(QApplication& application)
{
    QApplication::setStyle("Fusion");
    QFont font("DejaVu Sans");
    font.setPixelSize(12);
    QApplication::setFont(font);

    QPalette palette(QColor(250, 251, 252), QColor(244, 246, 249));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, kInk);
        palette.setColor(QPalette::Disabled, role, kMuted);
    }
    palette.setColor(QPalette::Highlight, kBlue);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(236, 238, 242));
    QApplication::setPalette(palette);
    application.setStyleSheet(kStyleSheet);
}

void Theme::SetRole(QWidget& widget, const char* role)
{
    if (widget.property("role").toString() == role)
        return;
    widget.setProperty("role", role);
    widget.style()->unpolish(&widget);
    widget.style()->polish(&widget);
    widget.update();
}

QIcon Theme::Icon(std::string_view name)
{
    const auto picture = kPictures.find(name.substr(0, name.find('.')));
    if (picture == kPictures.end())
        return {};
    QIcon icon;
    for (const int scale : {1, 2})
        icon.addPixmap(Render(picture->second, scale));
    return icon;
}

void Theme::PaintPointer(QPainter& painter, QPoint tip)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawPolygon(QPolygonF({{0, 0}, {0, 15}, {3.6, 11.8}, {6.2, 17.5}, {8.6, 16.4}, {6.1, 10.9}, {11, 10.9}})
                            .translated(tip + QPointF(1.5, 1.5)));
}
