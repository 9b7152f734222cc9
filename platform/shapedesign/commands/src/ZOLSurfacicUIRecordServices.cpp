#include "platform/shapedesign/commands/ZOLSurfacicUIRecordServices.h"

#include "platform/core/ZOLError.h"
#include "platform/shapedesign/commands/host/ZOLRecording.h"

#include <functional>
#include <map>
#include <string>
#include <utility>

namespace {

ZOLRecordReplay* replay = nullptr;
std::map<std::string, int, std::less<>> declaredLevels;

} // namespace

ZOLRecordReplay::ZOLRecordReplay(std::string name, int level) : name(std::move(name)), level(level)
{
    ZOL_ASSERT(!replay);
    replay = this;
}

ZOLRecordReplay::~ZOLRecordReplay()
{
    replay = nullptr;
}

void ZOLSurfacicUIRecordServices::SetRecordLevel(std::string_view name, int level)
{
    declaredLevels[std::string(name)] = level;
}

bool ZOLSurfacicUIRecordServices::GetRecordLevel(std::string_view name, int defaultLevel, int& level)
{
    if (replay && replay->name == name) {
        level = replay->level;
        return true;
    }
    const auto declared = declaredLevels.find(name);
    level = declared == declaredLevels.end() ? defaultLevel : declared->second;
    return declared != declaredLevels.end();
}

void ZOLSurfacicUIRecordServices::SetRecordWarning(std::string_view name, int level, std::string_view warning)
{
    if (replay && replay->name == name && replay->level < level)
        replay->warnings.emplace_back(warning);
}
