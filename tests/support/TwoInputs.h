#pragma once

#include "platform/model/ZOLFeature.h"
#include "platform/shapedesign/multiselection/ZOLIHUXMultiSel.h"

/// Lets a feature type be the result of a multi-selection. The derived extension names the attributes that hold the
/// inputs of the two lists, and the parameter that the results share.
class TwoInputs : public ZOLExtension<ZOLIHUXMultiSelAccess, ZOLFeature>
{
protected:
    TwoInputs(const char* first, const char* second, const char* shared)
        : _First(first), _Second(second), _Shared(shared)
    {}

private:
    const char* AttributeOf(int list) const { return list == kFirstList ? _First : _Second; }

    ZOLStatus SetInput(const ZOLISpecObject_var& input, int list) override
    {
        Self().Set(AttributeOf(list), input);
        return kOk;
    }

    ZOLStatus GetInput(ZOLISpecObject_var& input, int list) override
    {
        input = Self().GetInput(AttributeOf(list));
        return kOk;
    }

    ZOLStatus GetInternalElements(ZOLListValZOLISpecObject_var& elements) override
    {
        elements = {Self().GetInput(_Shared)};
        return kOk;
    }

    const char* _First;
    const char* _Second;
    const char* _Shared;
};
