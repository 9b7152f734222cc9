#pragma once

/// Names of the library's traces. The registration table makes them; `ZOLTrace::Find` reaches them.
inline constexpr const char* kFeatureAgentTrace = "HUXFEAT_ACQ";
inline constexpr const char* kObjectAgentTrace = "HUXOBJAGENT";
inline constexpr const char* kModuleTrace = "HUX_Quillonx";
