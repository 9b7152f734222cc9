#pragma once

#include "platform/math/ZOLMathPoint.h"

// The single-precision values that the scene stores. Computations are made on their double-precision forms.

struct ZOLMathPointf
{
    constexpr ZOLMathPointf() = default;
    constexpr ZOLMathPointf(float px, float py, float pz) : x(px), y(py), z(pz) {}
    constexpr ZOLMathPointf(const ZOLMathPoint& p)
        : x(static_cast<float>(p.GetX())), y(static_cast<float>(p.GetY())), z(static_cast<float>(p.GetZ()))
    {}

    constexpr ZOLMathPoint ToDouble() const { return {x, y, z}; }
    // Compares exactly, without a tolerance, so values that differ by rounding are unequal.
    constexpr bool operator==(const ZOLMathPointf&) const = default;

    float x = 0.0F;
    float y = 0.0F;
    float z = 0.0F;
};

struct ZOLMathVectorf
{
    constexpr ZOLMathVectorf() = default;
    constexpr ZOLMathVectorf(float vx, float vy, float vz) : x(vx), y(vy), z(vz) {}
    constexpr ZOLMathVectorf(const ZOLMathVector& v)
        : x(static_cast<float>(v.GetX())), y(static_cast<float>(v.GetY())), z(static_cast<float>(v.GetZ()))
    {}

    constexpr ZOLMathVector ToDouble() const { return {x, y, z}; }
    constexpr bool operator==(const ZOLMathVectorf&) const = default;

    float x = 0.0F;
    float y = 0.0F;
    float z = 0.0F;
};
