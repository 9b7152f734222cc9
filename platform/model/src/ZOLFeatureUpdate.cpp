/*
 * Brings features up to date and keeps the body, error and warnings that come out of it.
 * Invalidate spreads from a changed feature to its users and to the fathers of children; Update
 * later walks the other way, through inputs and stale children, and builds a feature after what it
 * needs. A build function fetches its inputs with the Require methods, whose exceptions Build
 * turns into an error result. The rule that ties both walks together is that nothing up to date
 * depends on something out of date.
 */
#include "platform/core/ZOLMsgCatalog.h"
#include "platform/geometry/ZOLShapes.h"
#include "platform/model/src/FeatureData.h"

#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

ZOL_IMPLEMENT_CLASS(ZOLMfErrUpdate, ZOLError);

using Data = ZOLFeature::Data;

namespace {

constexpr const char* kCatalogue = "ZOLMfErrUpdate";

ZOLMfErrUpdate_var ErrorOf(ZOLMfErrUpdate::Code code, const char* key, const ZOLUnicodeString& name)
{
    return MakeComponent<ZOLMfErrUpdate>(code, ZOLMsgCatalog::BuildMessage(kCatalogue, key, {name}));
}

/// The first attribute whose input the feature has lost, and not been given again.
std::optional<ZOLUnicodeString> LostAttributeOf(const Data& feature)
{
    // Finds the first property at or after the prefix in name order, which need not be a missing
    // mark, so the prefix is tested as well. The rest of its name is the attribute. An inactive
    // feature computes nothing and so misses nothing.
    const auto mark = feature.properties.lower_bound(kMissingPrefix);
    if (!feature.self.IsActive() || mark == feature.properties.end() || !mark->first.starts_with(kMissingPrefix))
        return std::nullopt;
    return ZOLUnicodeString(mark->first.substr(kMissingPrefix.size()));
}

Data::Result Build(Data& feature)
{
    const auto build = feature.type.GetDefinition().build;
    // Counts as up to date at once, with no body.
    if (!build || !feature.self.IsActive())
        return {.upToDate = true};
    // A build that threw may have left warnings behind; they must not show up in this one.
    feature.pendingWarnings.RemoveAll();
    try {
        ZOLBody_var body = build(feature.self);
        if (body && feature.self.GetInteger("Inverted") != 0)
            body = ZOLShapes::Reversed(*body);
        return {.upToDate = true, .body = body, .warnings = std::exchange(feature.pendingWarnings, {})};
    } catch (const ZOLMfErrUpdate& error) {
        // Copies the error, since the caught object ends with the handler. This handler must stand
        // before the one for ZOLError, its base, or the specific code would be replaced by
        // Impossible.
        return {.error = MakeComponent<ZOLMfErrUpdate>(error)};
    } catch (const ZOLError& error) {
        // Other platform errors keep their text but get the code Impossible. Exceptions that are
        // not a ZOLError pass through to the caller of Update.
        return {.error = MakeComponent<ZOLMfErrUpdate>(ZOLMfErrUpdate::Impossible, error.GetNLSDiagnostic())};
    }
}

/// One update: a walk, depth first, over what is out of date. It keeps its own stack, since a chain of dependencies
/// may be as long as the part is large.
class Updater
{
public:
    explicit Updater(ZOLListValZOLISpecObject_var& failures) : _Failures(failures) {}

    void Run(Data& root)
    {
        Enter(root);
        while (!_Stack.empty()) {
            Visit& visit = _Stack.back();
            // Needs are counted from 1: with two of them, next takes 1 and 2, and the feature is
            // finished once it reaches 3.
            if (visit.next > visit.needs.Size()) {
                Finish(visit);
                _Stack.pop_back();
            } else {
                // Enter may grow the stack and move its visits, so next is advanced before the
                // call and visit must not be touched after it.
                Enter(*Data::Of(visit.needs[visit.next++]));
            }
        }
    }

private:
    struct Visit
    {
        ZOLFeature_var feature;
        /// Its inputs, and then its children that are out of date.
        ZOLListValZOLISpecObject_var needs;
        int next = 1;
    };
    enum class Progress { Entered, Finished };

    void Enter(Data& feature)
    {
        // A removed feature is skipped as a need but may be the root of an update. A feature
        // already entered in this run is not entered again, which ends the walk on a cycle;
        // FindObstacle reports it later.
        if (feature.result.upToDate || (feature.dormant && !_Stack.empty()) ||
            !_Progress.emplace(&feature, Progress::Entered).second)
            return;
        Visit visit{&feature.self};
        // An inactive feature gets no needs, so the state of its inputs cannot hold it up.
        if (feature.self.IsActive()) {
            visit.needs = feature.self.ListInputs();
            for (const auto& [serial, child] : feature.staleChildren)
                visit.needs.Append(&child->self);
        }
        _Stack.push_back(std::move(visit));
    }

    /// Why the feature cannot even try to build, if there is a reason.
    ZOLMfErrUpdate_var FindObstacle(const Visit& visit) const
    {
        const Data& feature = visit.feature->GetData();
        // A lost input is reported before any trouble with the inputs that are left.
        if (const auto lost = LostAttributeOf(feature))
            return ErrorOf(ZOLMfErrUpdate::MissingInput, "MissingInput", *lost);
        for (const ZOLISpecObject_var& each : visit.needs) {
            const Data& need = *Data::Of(each);
            if (need.dormant)
                return ErrorOf(ZOLMfErrUpdate::MissingInput, "DeletedInput", each->GetDisplayName());
            // A child in error does not stop a father that has no build function, but it does stop
            // one that builds.
            if (need.result.upToDate ||
                (need.father == &feature && need.IsChild() && !feature.type.GetDefinition().build))
                continue;
            // A need that is still merely entered lies further down the stack. If A needs B and B
            // needs A, B finishes first, finds A unfinished and gets the Cycle error; A then fails
            // because of B.
            const auto progress = _Progress.find(&need);
            if (progress != _Progress.end() && progress->second == Progress::Entered)
                return ErrorOf(ZOLMfErrUpdate::Cycle, "Cycle", visit.feature->GetDisplayName());
            // To the user, the trouble of a direction or a sub-element is that of the feature which has it.
            if (need.type.GetDefinition().internal && need.result.error)
                return need.result.error;
            return ErrorOf(ZOLMfErrUpdate::InputInError, "InputInError", each->GetDisplayName());
        }
        return nullptr;
    }

    void Finish(const Visit& visit)
    {
        Data& feature = visit.feature->GetData();
        if (const ZOLMfErrUpdate_var obstacle = FindObstacle(visit))
            feature.SetResult({.error = obstacle});
        else if (feature.staleChildren.empty() || !feature.self.IsActive())
            feature.SetResult(Build(feature));
        _Progress[&feature] = Progress::Finished;

        const ZOLMfErrUpdate_var& error = feature.result.error;
        // The visit is still on the stack here, so a size of 1 means the feature the update was
        // asked for. Only then is an internal element reported itself; otherwise the feature that
        // uses it carries the error.
        const bool isReported = !feature.type.GetDefinition().internal || _Stack.size() == 1;
        // InputInError is left out, because it only passes on a trouble found further down.
        if (error && error->GetId() != ZOLMfErrUpdate::InputInError && isReported)
            _Failures.Append(&feature.self);
        if (feature.result.upToDate && feature.IsChild())
            feature.father->SettleGroups();
    }

    ZOLListValZOLISpecObject_var& _Failures;
    std::vector<Visit> _Stack;
    // Lives as long as the updater, so a feature that failed is not tried again within the same
    // update.
    std::unordered_map<const Data*, Progress> _Progress;
};

} // namespace

ZOLMfErrUpdate::ZOLMfErrUpdate(Code code, const ZOLUnicodeString& diagnostic) : ZOLError(code, "Update", kCatalogue)
{
    SetDiagnosticText(diagnostic);
}

void ZOLMfErrUpdate::Raise(Code code, const char* key, const ZOLListValZOLUnicodeString& parameters)
{
    throw ZOLMfErrUpdate(code, ZOLMsgCatalog::BuildMessage(kCatalogue, key, parameters));
}

bool ZOLFeature::IsUpToDate() const
{
    return _Data->result.upToDate;
}

// Ignores its argument and drops the list of failures; the status and GetError remain.
ZOLStatus ZOLFeature::Update(const ZOLBaseUnknown_var&)
{
    ZOLListValZOLISpecObject_var failures;
    return Update(failures);
}

ZOLStatus ZOLFeature::Update(ZOLListValZOLISpecObject_var& failures)
{
    // Appends to the caller's list without emptying it first. The status speaks only for this
    // feature.
    Updater(failures).Run(*_Data);
    return IsUpToDate() ? kOk : kFail;
}

void ZOLFeature::Invalidate()
{
    // What depends on a feature that is out of date is out of date already, so the walk stops there.
    std::vector<Data*> open{_Data.get()};
    while (!open.empty()) {
        Data& feature = *open.back();
        open.pop_back();
        if (!feature.result.upToDate)
            continue;
        // Only the mark changes: the last body, error and warnings stay readable until the next
        // update replaces them.
        Data::Result stale = feature.result;
        stale.upToDate = false;
        feature.SetResult(std::move(stale));
        for (const auto& [serial, use] : feature.users)
            open.push_back(use.user);
        // Children put their father out of date as well; an internal element reaches the feature
        // that holds it through its users.
        if (feature.IsChild())
            open.push_back(feature.father);
    }
}

ZOLBody* ZOLFeature::GetBody() const
{
    // The result keeps the body, so the pointer is good only until the result is replaced. It is
    // null when the last update gave no body.
    return _Data->result.body.Get();
}

ZOLMfErrUpdate_var ZOLFeature::GetError() const
{
    return _Data->result.error;
}

void ZOLFeature::SetError(const ZOLMfErrUpdate_var& error)
{
    if (error == GetError())
        return;
    // Replaces the error alone and leaves body, warnings and the up-to-date mark as they were.
    Data::Result result = _Data->result;
    result.error = error;
    _Data->SetResult(std::move(result));
}

ZOLListValZOLUnicodeString ZOLFeature::GetWarnings() const
{
    return _Data->result.warnings;
}

void ZOLFeature::AddWarning(const ZOLUnicodeString& warning)
{
    // Gathered apart from the result; Build moves them there only if the build function returns
    // normally.
    _Data->pendingWarnings.Append(warning);
}

ZOLFeature& ZOLFeature::RequireInput(std::string_view name) const
{
    ZOLFeature* input = Of(GetInput(name));
    if (!input)
        ZOLMfErrUpdate::Raise(ZOLMfErrUpdate::MissingInput, "MissingInput", {ZOLUnicodeString(name)});
    return *input;
}

ZOLBody& ZOLFeature::RequireBody(std::string_view name) const
{
    const ZOLFeature& input = RequireInput(name);
    // Tells an input that is there but has no body from one that was not given at all, which
    // RequireInput has already refused.
    if (!input.GetBody())
        ZOLMfErrUpdate::Raise(ZOLMfErrUpdate::MissingInput, "InputWithoutResult", {input.GetDisplayName()});
    return *input.GetBody();
}

double ZOLFeature::RequireValue(std::string_view name) const
{
    return StoredValueOf(RequireInput(name));
}

ZOLBody_var ZOLBuildFrozenBody(ZOLFeature& feature)
{
    // Nothing is computed: the body stored in the attribute is handed out as it is. Only an absent
    // attribute raises; a null body is passed on.
    const auto* frozen = std::get_if<ZOLFrozenBody>(&feature.Get("Body"));
    if (!frozen)
        ZOLMfErrUpdate::Raise(ZOLMfErrUpdate::MissingInput, "MissingInput", {"Body"});
    return frozen->body;
}
