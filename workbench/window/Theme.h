#pragma once

#include <QIcon>

class QApplication;

/// The look of the window: one style sheet, and icons that are drawn rather than loaded.
namespace Theme {

inline constexpr int kIconSize = 16;
inline constexpr int kLargeIconSize = 24;
inline constexpr int kLineHeight = 22;
inline constexpr QColor kInk{44, 54, 70};
inline constexpr QColor kBlue{47, 111, 208};
inline constexpr QColor kMenuTint{47, 111, 208, 50};
inline constexpr QColor kHighlight{255, 226, 178};
inline constexpr QColor kMuted{150, 158, 170};

void Apply(QApplication& application);

/// Tells the style sheet what the widget is used as.
void SetRole(QWidget& widget, const char* role);

/// The picture of that name, or else of its first word; a null icon when there is neither. Each name is drawn once,
/// and its icon then shared.
QIcon Icon(std::string_view name);

/// The mouse pointer, for pictures of the window.
void PaintPointer(QPainter& painter, QPoint tip);

} // namespace Theme
