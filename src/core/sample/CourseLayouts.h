#pragma once
// What each of the ten racecourses offers: its turf, dirt and jumps courses
// with their distances and track codes, and the largest field they take.
#include <string>

#include "sample/Random.h"

namespace sample {

enum class Surface;

struct TrackChoice {
  int distance = 1600;
  std::string trackCode;  // "11" turf left .. "59" jumps
};

// A distance and track of the course for a race on that surface.
TrackChoice ChooseTrack(const std::string& course, Surface surface, Rng& rng);

bool HasJumps(const std::string& course);
// The summer and smaller courses beside the main ones.
bool IsLocalCourse(const std::string& course);
// Largest field of the course for a race of that surface and distance.
int MaxRunners(const std::string& course, Surface surface, int distance);

}  // namespace sample
