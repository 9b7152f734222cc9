#pragma once

#include "platform/math/ZOLMathPointf.h"
#include "platform/math/ZOLMathTransformation.h"

/// The placement of a representation in the scene: a value, the identity by default.
class ZOL4x4Matrix
{
public:
    ZOL4x4Matrix() = default;
    /// The images of the X, Y and Z directions, then the translation.
    ZOL4x4Matrix(const ZOLMathVectorf& x, const ZOLMathVectorf& y, const ZOLMathVectorf& z,
                 const ZOLMathVectorf& translation)
        : _Transformation({x.ToDouble(), y.ToDouble(), z.ToDouble()}, translation.ToDouble())
    {}
    /// The columns and the translation, rounded to single precision.
    explicit ZOL4x4Matrix(const ZOLMathTransformation& t)
        : ZOL4x4Matrix(t.GetMatrix().GetFirstColumn(), t.GetMatrix().GetSecondColumn(), t.GetMatrix().GetThirdColumn(),
                       t.GetVector())
    {}

    const ZOLMathTransformation& GetTransformation() const { return _Transformation; }
    ZOL4x4Matrix Inverse() const { return ZOL4x4Matrix(_Transformation.Inverse()); }

    ZOLMathPointf operator*(const ZOLMathPointf& point) const { return _Transformation * point.ToDouble(); }
    ZOLMathVectorf operator*(const ZOLMathVectorf& vector) const { return _Transformation * vector.ToDouble(); }
    bool operator==(const ZOL4x4Matrix&) const = default;

private:
    ZOLMathTransformation _Transformation;
};
