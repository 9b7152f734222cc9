#pragma once

#include "platform/core/ZOLBaseUnknown.h"
#include "platform/math/ZOLMathPoint.h"
#include "platform/math/ZOLTolerance.h"

#include <concepts>
#include <unordered_map>

ZOL_HANDLE(ZOLGeoFactory);
class ZOLPoint;

/// Root of what a geometry factory can hold: bodies, cells, points, curves, surfaces, laws.
class ZOL_API ZOLGeoObject : public ZOLBaseUnknown
{
    ZOL_DECLARE_CLASS(ZOLGeoObject);

    ZOLGeoObject() = default;
    ZOLGeoObject(const ZOLGeoObject&) = delete;
    ZOLGeoObject& operator=(const ZOLGeoObject&) = delete;

    /// The factory that holds the object; null for one that only handles keep alive, such as a feature's result.
    ZOLGeoFactory* GetContainer() const { return _Container; }

private:
    friend class ZOLGeoFactory;
    ZOLGeoFactory* _Container = nullptr;
};
ZOL_HANDLE(ZOLGeoObject);

/// Whether removing a body also removes the points of the factory that it was built on.
enum class RemovalMode { KeepDependencies = 0, RemoveDependencies = 1 };

/// A document's store of temporary geometry. What is added stays alive until it is removed or the factory dies, and
/// is counted by the census as "temporary bodies".
class ZOL_API ZOLGeoFactory : public ZOLBaseUnknown
{
    ZOL_DECLARE_CLASS(ZOLGeoFactory);

    /// `scale` is the length of the factory's unit, in millimetres.
    explicit ZOLGeoFactory(double scale = 1.0) : _Scale(scale) {}
    ZOLGeoFactory(const ZOLGeoFactory&) = delete;
    ZOLGeoFactory& operator=(const ZOLGeoFactory&) = delete;
    ~ZOLGeoFactory() override;

    double GetScale() const { return _Scale; }
    const ZOLTolerance& GetToleranceObject() const { return ZOLGetDefaultTolerance(); }

    /// Takes in a new object, as in `factory->Add(ZOLShapes::Segment(a, b))`.
    template <std::derived_from<ZOLGeoObject> T>
    T* Add(const ZOLVar<T>& object)
    {
        Hold(*object);
        return object.Get();
    }

    ZOLPoint* CreatePoint(const ZOLMathPoint& position);

    /// Does nothing for null, or for an object that this factory does not hold.
    void Remove(const ZOLGeoObject* object, RemovalMode mode = RemovalMode::RemoveDependencies);
    int GetObjectCount() const { return static_cast<int>(_Objects.size()); }

private:
    void Hold(ZOLGeoObject& object);

    double _Scale;
    std::unordered_map<const ZOLGeoObject*, ZOLGeoObject_var> _Objects;
};
