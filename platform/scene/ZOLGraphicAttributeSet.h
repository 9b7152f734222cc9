#pragma once

#include "platform/core/ZOLPlatform.h"

#include <cstdint>

struct ZOLRgba
{
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 255;

    bool operator==(const ZOLRgba&) const = default;
};

/// Entries of the colour map.
namespace ZOLColour {
inline constexpr unsigned Pink = 241;
inline constexpr unsigned Cyan = 242;
inline constexpr unsigned Grey = 243;
inline constexpr unsigned Yellow = 244;
inline constexpr unsigned Blue = 245;
inline constexpr unsigned Green = 246;
inline constexpr unsigned Red = 247;
inline constexpr unsigned Magenta = 248;
/// A highlighted point: not the highlight's own colour, so that it stands out on a highlighted face that it lies on.
inline constexpr unsigned HighlightedPoint = 249;
inline constexpr unsigned Preselection = 250;
inline constexpr unsigned Highlight = 251;
inline constexpr unsigned Handle = 252;
inline constexpr unsigned Foreground = 253;
inline constexpr unsigned Background = 254;
inline constexpr unsigned TrueColour = 255; ///< no entry: the set's own red, green and blue apply
} // namespace ZOLColour

namespace ZOLLineType {
inline constexpr unsigned Solid = 1;
inline constexpr unsigned Dotted = 2;
inline constexpr unsigned Dashed = 3;
inline constexpr unsigned DotDashed = 4;
inline constexpr unsigned Phantom = 5;
inline constexpr unsigned FinelyDotted = 6;
} // namespace ZOLLineType

class ZOL_API ZOLColormap
{
public:
    /// An index without an entry gives the foreground.
    ZOLRgba GetColour(unsigned index) const;
};

/// How something is drawn, packed into two words. Setters chain:
///
///     ZOLGraphicAttributeSet().SetColour(ZOLColour::Green).SetThickness(2)
class ZOLGraphicAttributeSet
{
public:
    enum class Kind { Unspecified = 0, Line = 1, Face = 2 };

    /// Thicknesses from this one on stand for the standard pens 0 to 8, which are as many pixels wide.
    static constexpr unsigned kFirstPen = 55;
    static constexpr unsigned kTopPriority = 15;

    /// An index above 255 gives the foreground.
    ZOLGraphicAttributeSet& SetColour(unsigned index) { return Set(kColour, index, ZOLColour::Foreground); }
    unsigned GetColour() const { return Get(kColour); }

    /// Makes the colour `ZOLColour::TrueColour`. A component above 255 gives 0, an opacity above 255 gives 255.
    ZOLGraphicAttributeSet& SetRgba(unsigned red, unsigned green, unsigned blue, unsigned opacity = 255)
    {
        const auto component = [](unsigned value) { return value < 256 ? value : 0; };
        _Second = component(red) << 24 | component(green) << 16 | component(blue) << 8;
        return SetOpacity(opacity).SetColour(ZOLColour::TrueColour);
    }
    ZOLGraphicAttributeSet& SetOpacity(unsigned opacity)
    {
        _Second = (_Second & ~0xFFu) | (opacity < 256 ? opacity : 255);
        return *this;
    }
    ZOLRgba GetRgba() const
    {
        return {std::uint8_t(_Second >> 24), std::uint8_t(_Second >> 16), std::uint8_t(_Second >> 8),
                std::uint8_t(_Second)};
    }

    /// In pixels, 0 being the finest line. A thickness or a line type above 63 gives 1.
    ZOLGraphicAttributeSet& SetThickness(unsigned thickness) { return Set(kThickness, thickness, 1); }
    unsigned GetThickness() const { return Get(kThickness); }
    ZOLGraphicAttributeSet& SetLineType(unsigned type) { return Set(kLineType, type, ZOLLineType::Solid); }
    unsigned GetLineType() const { return Get(kLineType); }

    /// In a 3D view, what has the higher priority is drawn over the rest. It saturates at `kTopPriority`.
    ZOLGraphicAttributeSet& SetPriority(unsigned priority) { return Set(kPriority, priority, kTopPriority); }
    ZOLGraphicAttributeSet& RaisePriority(unsigned step) { return SetPriority(GetPriority() + step); }
    unsigned GetPriority() const { return Get(kPriority); }

    ZOLGraphicAttributeSet& SetKind(Kind kind) { return Set(kKind, static_cast<unsigned>(kind), 0); }
    Kind GetKind() const { return static_cast<Kind>(Get(kKind)); }

    /// The opacity always applies to a true colour, and to an entry of the colour map only when this is on.
    ZOLGraphicAttributeSet& SetTransparent(bool on) { return Set(kTransparent, on, 0); }
    bool IsTransparent() const { return Get(kTransparent); }

    ZOLGraphicAttributeSet& SetNoPick(bool on) { return Set(kNoPick, on, 0); }
    bool IsNoPick() const { return Get(kNoPick); }

    std::uint32_t GetFirstWord() const { return _First; }
    std::uint32_t GetSecondWord() const { return _Second; }
    bool operator==(const ZOLGraphicAttributeSet&) const = default;

private:
    struct Field
    {
        unsigned shift;
        unsigned highest;
    };
    static constexpr Field kNoPick{0, 1}, kKind{4, 3}, kTransparent{7, 1}, kPriority{8, 15}, kThickness{12, 63},
        kLineType{18, 63}, kColour{24, 255};

    unsigned Get(Field field) const { return _First >> field.shift & field.highest; }
    ZOLGraphicAttributeSet& Set(Field field, unsigned value, unsigned whenTooHigh)
    {
        _First &= ~(field.highest << field.shift);
        _First |= (value <= field.highest ? value : whenTooHigh) << field.shift;
        return *this;
    }

    std::uint32_t _First = 0xFD040400;
    std::uint32_t _Second = 0xFF;
};

/// The symbol of a marker.
enum class ZOLSymbolType : std::uint8_t {
    Cross = 1,
    Plus = 2,
    Concentric = 3,
    Coincident = 4,
    FullCircle = 5,
    FullSquare = 6,
    Star = 7,
    Dot = 8,
    SmallDot = 9,
    Diamond = 12,
    OpenArrow = 17,
};

/// The place of a text's box that stands at its point.
enum class ZOLAnchorPoint : std::uint8_t {
    BaseLeft = 0,
    BaseCentre = 1,
    BaseRight = 2,
    HalfLeft = 3,
    HalfCentre = 4,
    HalfRight = 5,
    TopLeft = 6,
    TopCentre = 7,
    TopRight = 8,
};
