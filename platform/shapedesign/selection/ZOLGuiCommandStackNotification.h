#pragma once

// The requests that the items of a field's menu make of the command stack.

#include "platform/core/ZOLNotification.h"
#include "platform/core/ZOLString.h"

#include <memory>
#include <optional>
#include <utility>

ZOL_HANDLE(ZOLISpecObject);
using ZOLListValZOLISpecObject_var = ZOLList<ZOLISpecObject_var>;

/// Which command to start over the waiting one: the creation of a feature type, or the edition of a feature.
class ZOL_API ZOLGuiCommandStackInfo
{
public:
    enum class Mode { Creation = 0, Edition = 1 };

    ZOLGuiCommandStackInfo(Mode mode, ZOLISpecObject_var feature, ZOLUnicodeString featureType, ZOLUnicodeString itemId)
        : _Mode(mode), _Feature(std::move(feature)), _FeatureType(std::move(featureType)), _ItemId(std::move(itemId))
    {}

    Mode GetCreationMode() const { return _Mode; }
    void SetCreationMode(Mode mode) { _Mode = mode; }
    const ZOLISpecObject_var& GetFeature() const { return _Feature; }
    void SetFeature(ZOLISpecObject_var feature) { _Feature = std::move(feature); }
    const ZOLUnicodeString& GetFeatureType() const { return _FeatureType; }
    const ZOLUnicodeString& GetItemId() const { return _ItemId; }

    /// Tells apart the variants of one feature type, such as the volume from the surface. The stand-in's stack
    /// does not pass it on: the command that it starts can tell by the item's id.
    std::optional<int> GetFeatureId() const { return _FeatureId; }
    void SetFeatureId(int id) { _FeatureId = id; }

private:
    Mode _Mode;
    ZOLISpecObject_var _Feature;
    ZOLUnicodeString _FeatureType;
    ZOLUnicodeString _ItemId;
    std::optional<int> _FeatureId;
};

/// Asks the command stack to start a command. It is answered by the first command with a stack that it climbs to.
class ZOL_API ZOLGuiCommandStackNotification : public ZOLNotification
{
    ZOL_INLINE_CLASS_OF("ZOLPlatform", ZOLGuiCommandStackNotification, ZOLNotification);

    /// The stand-in has no use for the second argument.
    explicit ZOLGuiCommandStackNotification(std::unique_ptr<ZOLGuiCommandStackInfo> info, int = 0)
        : _Info(std::move(info))
    {}

    ZOLGuiCommandStackInfo* GetInfo() const { return _Info.get(); }

private:
    std::unique_ptr<ZOLGuiCommandStackInfo> _Info;
};

/// Asks that the command of a header be run on some features.
class ZOL_API ZOLGuiCommandStackDefaultVisuNotification : public ZOLNotification
{
    ZOL_INLINE_CLASS_OF("ZOLPlatform", ZOLGuiCommandStackDefaultVisuNotification, ZOLNotification);

    explicit ZOLGuiCommandStackDefaultVisuNotification(ZOLString header) : _Header(std::move(header)) {}

    const ZOLString& GetHeaderName() const { return _Header; }
    const ZOLListValZOLISpecObject_var& GetListOfFeatures() const { return _Features; }
    void SetListOfFeatures(const ZOLListValZOLISpecObject_var& features) { _Features = features; }

private:
    ZOLString _Header;
    ZOLListValZOLISpecObject_var _Features;
};

/// Asks that the flags of all fields be collapsed or expanded.
class ZOL_API ZOLGuiCommandStackFlagsExpansionNotification : public ZOLNotification
{
    ZOL_INLINE_CLASS_OF("ZOLPlatform", ZOLGuiCommandStackFlagsExpansionNotification, ZOLNotification);

    enum class FlagsExpansionMode { CollapseAll = 0, ExpandAll = 1 };

    explicit ZOLGuiCommandStackFlagsExpansionNotification(FlagsExpansionMode mode) : _Mode(mode) {}
    FlagsExpansionMode GetMode() const { return _Mode; }

private:
    FlagsExpansionMode _Mode;
};

ZOL_NOTIFICATION(ZOLGuiCommandStackCheckerNotification);
ZOL_NOTIFICATION(ZOLGuiCommandStackGoToProfileNotification);
/// Asks that the removal of unused contextual features be switched on or off.
ZOL_NOTIFICATION(ZOLGuiCommandStackRemoveUnusedCtxFeatsNotification);
