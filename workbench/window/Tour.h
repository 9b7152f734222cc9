#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// Plays the journeys through the window, saves a picture of each step under `folder`, and prints a line for each
/// journey. Tells whether all succeeded. Throws when a picture cannot be saved.
bool PlayTour(const std::vector<std::string>& journeys, const std::filesystem::path& folder);
