#pragma once

#include "platform/core/ZOLBaseUnknown.h"

#include <memory>
#include <tuple>
#include <utility>

ZOL_HANDLE(ZOLISpecObject);

/// The values last used in the line and point panels of one part. They last as long as the part is open, but are no
/// part of the model: undo leaves them alone. Values are as their parameters store them.
class ZOL_API ZOLHUXUIDefaultValues
{
public:
    /// Without a part, the values are the initial ones and last as long as this object.
    explicit ZOLHUXUIDefaultValues(const ZOLISpecObject_var& part);

    /// Whether a panel keeps its type whatever the user selects.
    bool GetLockState() const { return _Values->locked; }
    void SetLockState(bool locked) { _Values->locked = locked; }

    int GetLineType() const { return _Values->lineType; }
    void SetLineType(int type) { _Values->lineType = type; }
    int GetLineLengthType() const { return _Values->lineLengthType; }
    void SetLineLengthType(int type) { _Values->lineLengthType = type; }
    /// How far a point-point line runs past its two points.
    void GetLinePtPtLengths(double& start, double& end) const { std::tie(start, end) = _Values->pointPointLengths; }
    void SetLinePtPtLengths(double start, double end) { _Values->pointPointLengths = {start, end}; }
    /// Where the lines of the other types start and end.
    void GetLineLengthes(double& start, double& end) const { std::tie(start, end) = _Values->lineLengths; }
    void SetLineLengthes(double start, double end) { _Values->lineLengths = {start, end}; }
    double GetLineAngle() const { return _Values->lineAngle; }
    void SetLineAngle(double angle) { _Values->lineAngle = angle; }

    int GetPointType() const { return _Values->pointType; }
    void SetPointType(int type) { _Values->pointType = type; }
    void GetPointCoordValues(double& x, double& y, double& z) const { std::tie(x, y, z) = _Values->coordinates; }
    void SetPointCoordValues(double x, double y, double z) { _Values->coordinates = {x, y, z}; }
    double GetPointOnCurveValue() const { return _Values->onCurve; }
    void SetPointOnCurveValue(double value) { _Values->onCurve = value; }
    int GetPointOnCurveDistanceType() const { return _Values->onCurveDistanceType; }
    void SetPointOnCurveDistanceType(int type) { _Values->onCurveDistanceType = type; }
    int GetPointOnCurveMeasureType() const { return _Values->onCurveMeasureType; }
    void SetPointOnCurveMeasureType(int type) { _Values->onCurveMeasureType = type; }
    void GetPointOnPlaneValues(double& h, double& v) const { std::tie(h, v) = _Values->onPlane; }
    void SetPointOnPlaneValues(double h, double v) { _Values->onPlane = {h, v}; }
    double GetPointOnSurfaceValue() const { return _Values->onSurface; }
    void SetPointOnSurfaceValue(double distance) { _Values->onSurface = distance; }
    double GetPointBetweenValue() const { return _Values->betweenRatio; }
    void SetPointBetweenValue(double ratio) { _Values->betweenRatio = ratio; }

private:
    struct Values
    {
        bool locked = false;
        int lineType = 0;
        int lineLengthType = 0;
        std::pair<double, double> pointPointLengths{0.0, 0.0};
        std::pair<double, double> lineLengths{0.0, 20.0};
        double lineAngle = 0.0;
        int pointType = 0;
        std::tuple<double, double, double> coordinates{0.0, 0.0, 0.0};
        double onCurve = 0.0;
        int onCurveDistanceType = 0;
        int onCurveMeasureType = 0;
        std::pair<double, double> onPlane{0.0, 0.0};
        double onSurface = 0.0;
        double betweenRatio = 0.5;
    };

    std::shared_ptr<Values> _Values;
};
