#pragma once

#include "platform/model/ZOLFeature.h"
#include "platform/model/ZOLTransactions.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class ZOLFeatCont;

inline constexpr const char* kLiteralType = "Literal";
inline constexpr const char* kAliasProperty = "Alias";
/// Followed by the name of an attribute whose input has been lost: the flag that keeps the feature from building.
inline constexpr std::string_view kMissingPrefix = "Missing ";

inline std::string MissingMarkOf(std::string_view attribute)
{
    return std::string(kMissingPrefix).append(attribute);
}

/// The state of a feature. Each `Swap` exchanges one piece of it with its argument and keeps the indexes in step; it
/// is both how a change is made and how it is undone.
struct ZOLFeature::Data
{
    using Values = std::map<std::string, ZOLAttributeValue, std::less<>>;

    struct Result
    {
        bool upToDate = false;
        ZOLBody_var body;
        ZOLMfErrUpdate_var error;
        ZOLListValZOLUnicodeString warnings;
    };

    struct Place
    {
        ZOLFeature_var father;
        ZOLFeature_var before;
        std::string role;
    };

    /// What a father holds, linked through `previous` and `next`.
    struct Chain
    {
        Data* first = nullptr;
        Data* last = nullptr;
        int count = 0;
    };

    struct Use
    {
        Data* user;
        int references;
    };

    ZOLFeature& self;
    const ZOLFeatureType& type;
    /// Grows with the time of creation, so that what is listed by it is listed the same way in every run.
    const std::uint64_t serial;
    ZOLFeatCont* container = nullptr;
    std::size_t slotInContainer = 0;

    Values attributes;
    Values properties;
    Result result;
    ZOLListValZOLUnicodeString pendingWarnings;

    /// A feature that has a father holds one reference to itself on the father's behalf.
    Data* father = nullptr;
    std::string role;
    Data* previous = nullptr;
    Data* next = nullptr;
    Chain children;
    Chain internals;
    /// The first children, as far as positions have been asked for since they last moved.
    std::vector<Data*> numbered;
    int position = 0;

    bool removed = false;
    /// Removed, or inside something that is; such a feature is not among the users of its inputs.
    bool dormant = false;
    std::map<std::uint64_t, Use> users;
    std::map<std::uint64_t, Data*> staleChildren;

    static Data* Of(const ZOLISpecObject_var& spec) { return spec ? &ZOLFeature::Of(spec)->GetData() : nullptr; }

    bool IsChild() const;
    Data* NumberOneMore();
    void Join(ZOLFeatCont& newContainer);
    /// Lets go of everything, without a word to anyone.
    void Empty();

    void SwapAttribute(std::string_view name, ZOLAttributeValue& value);
    void SwapProperty(std::string_view name, ZOLAttributeValue& value);
    /// Takes the last input off a list into a null handle, or else moves the handle's onto the list.
    void SwapLastInput(std::string_view name, ZOLISpecObject_var& input);
    void SwapResult(Result& other);
    void SwapPlace(Place& place);
    void SwapRemoved(bool& other);

    /// Makes a change, enters it in the history and tells the views; a change that no view can show, such as that of
    /// whether a result is up to date, is only counted.
    void Change(std::function<void(Data&)> swap, bool shows = true);
    void SetResult(Result other);
    void MoveTo(Place place);
    /// A group without a result of its own is up to date as soon as its children are.
    void SettleGroups();

    template <class Visitor>
    static void ForEachReference(const ZOLAttributeValue& value, Visitor visit)
    {
        if (const auto* input = std::get_if<ZOLISpecObject_var>(&value))
            visit(*Of(*input));
        else if (const auto* inputs = std::get_if<ZOLListValZOLISpecObject_var>(&value))
            for (const ZOLISpecObject_var& each : *inputs)
                if (each)
                    visit(*Of(each));
    }

private:
    void CountUse(Data& input, int references);
    void CountUses(const ZOLAttributeValue& value, int references);
    void RefreshDormant();
    void Unlink();
    void Link(Data& newFather, Data* before, std::string newRole);
    void ForgetPositionsFrom(const Data& child);
};

/// Publishes the event of that name on a parameter.
void PublishParameterEvent(ZOLFeature& parameter, const char* event);
inline constexpr const char* kValueChanged = "ParmValueChanged";
inline constexpr const char* kStateChanged = "ParmStateChanged";

/// The stored value of a parameter, through its formula.
double StoredValueOf(const ZOLFeature& parameter);

/// Puts something else in work when what is in work is about to be removed with this feature.
void LeaveFeatureInWork(ZOLFeature& feature);
