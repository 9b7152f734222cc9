#pragma once

#include "platform/core/ZOLPlatform.h"

#include <string>
#include <vector>

/// While one lives the journal is active, and its lines come here. There is one at a time.
class ZOL_API ZOLJournalRecorder
{
public:
    ZOLJournalRecorder();
    ~ZOLJournalRecorder();
    ZOLJournalRecorder(const ZOLJournalRecorder&) = delete;
    ZOLJournalRecorder& operator=(const ZOLJournalRecorder&) = delete;

    std::vector<std::string> lines;
};

/// While one lives the host replays a record made at that level. There is one at a time.
class ZOL_API ZOLRecordReplay
{
public:
    ZOLRecordReplay(std::string name, int level);
    ~ZOLRecordReplay();
    ZOLRecordReplay(const ZOLRecordReplay&) = delete;
    ZOLRecordReplay& operator=(const ZOLRecordReplay&) = delete;

    const std::string name;
    const int level;
    std::vector<std::string> warnings;
};
