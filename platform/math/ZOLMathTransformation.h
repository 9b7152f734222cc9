#pragma once

#include "platform/math/ZOLMathAxis.h"

#include <array>
#include <cmath>

/// A 3x3 matrix, given by its columns; the identity by default.
class ZOL_API ZOLMath3x3Matrix
{
public:
    ZOLMath3x3Matrix() = default;
    ZOLMath3x3Matrix(const ZOLMathVector& first, const ZOLMathVector& second, const ZOLMathVector& third)
        : _First(first), _Second(second), _Third(third)
    {}

    const ZOLMathVector& GetFirstColumn() const { return _First; }
    const ZOLMathVector& GetSecondColumn() const { return _Second; }
    const ZOLMathVector& GetThirdColumn() const { return _Third; }

    double Determinant() const { return _First.Dot(_Second.Cross(_Third)); }
    /// Raises the platform's error for a matrix that has none.
    ZOLMath3x3Matrix Inverse() const;

    ZOLMathVector operator*(const ZOLMathVector& v) const
    {
        return v.GetX() * _First + v.GetY() * _Second + v.GetZ() * _Third;
    }
    ZOLMath3x3Matrix operator*(const ZOLMath3x3Matrix& m) const
    {
        return {*this * m._First, *this * m._Second, *this * m._Third};
    }
    bool operator==(const ZOLMath3x3Matrix&) const = default;

private:
    ZOLMathVector _First = ZOLMathI;
    ZOLMathVector _Second = ZOLMathJ;
    ZOLMathVector _Third = ZOLMathK;
};

/// An affine transformation: a matrix, then a translation. The identity by default.
class ZOL_API ZOLMathTransformation
{
public:
    ZOLMathTransformation() = default;
    ZOLMathTransformation(const ZOLMath3x3Matrix& matrix, const ZOLMathVector& vector)
        : _Matrix(matrix), _Vector(vector)
    {}

    static ZOLMathTransformation Translation(const ZOLMathVector& vector) { return {{}, vector}; }
    static ZOLMathTransformation Rotation(const ZOLMathLine& axis, double angle);
    static ZOLMathTransformation Scaling(const ZOLMathPoint& centre, double ratio);
    static ZOLMathTransformation Reflection(const ZOLMathPlane& mirror);
    /// Takes the absolute axis system onto `axis`.
    static ZOLMathTransformation Placement(const ZOLMathAxis& axis);

    const ZOLMath3x3Matrix& GetMatrix() const { return _Matrix; }
    const ZOLMathVector& GetVector() const { return _Vector; }
    /// The three columns of the matrix, then the translation.
    std::array<double, 12> GetCoef() const;

    bool IsIdentity() const { return *this == ZOLMathTransformation(); }
    /// Whether shapes keep their proportions: a move, a mirror or a uniform scaling.
    bool IsSimilitude() const;
    /// Whether it turns shapes inside out, as a mirror does: its matrix has a negative determinant.
    bool ReversesOrientation() const { return _Matrix.Determinant() < 0.0; }
    /// By how much a similitude multiplies lengths.
    double GetScale() const { return std::cbrt(std::abs(_Matrix.Determinant())); }

    /// Raises the platform's error for a transformation that flattens space.
    ZOLMathTransformation Inverse() const;

    ZOLMathVector operator*(const ZOLMathVector& vector) const { return _Matrix * vector; }
    ZOLMathPoint operator*(const ZOLMathPoint& point) const
    {
        return ZOLMathO + _Matrix * (point - ZOLMathO) + _Vector;
    }
    ZOLMathLine operator*(const ZOLMathLine& line) const;
    ZOLMathPlane operator*(const ZOLMathPlane& plane) const;
    ZOLMathAxis operator*(const ZOLMathAxis& axis) const;
    /// `first` is applied first.
    ZOLMathTransformation operator*(const ZOLMathTransformation& first) const;
    bool operator==(const ZOLMathTransformation&) const = default;

private:
    ZOLMath3x3Matrix _Matrix;
    ZOLMathVector _Vector;
};
