/*
 * A fixed table of ten racecourse layouts, looked up by two-digit code, gives races a distance, a
 * track code and a field size. ChooseTrack draws from the layout's distance lists with the
 * caller's Rng. An unknown code falls back to the layout of course "05".
 */
#include "sample/CourseLayouts.h"

#include <vector>

#include "sample/RaceProgram.h"

namespace sample {

namespace {

struct Layout {
  const char* code;
  bool leftHanded;
  std::vector<int> turf;
  std::vector<int> turfOuter;  // distances run on the outer turf course
  std::vector<int> dirt;
  std::vector<int> jump;
  const char* jumpTrack;
};

const std::vector<Layout>& Layouts() {
  // Built once on first use; the order matters only for the fallback at index 4.
  static const std::vector<Layout> layouts = {
      {"01", false, {1200, 1500, 1800, 2000, 2600}, {}, {1000, 1700, 2400}, {}, ""},
      {"02", false, {1200, 1800, 2000, 2600}, {}, {1000, 1700, 2400}, {}, ""},
      {"03", false, {1200, 1800, 2000, 2600}, {}, {1150, 1700, 2400}, {2750, 2770}, "54"},
      {"04",
       true,
       {1000, 1200, 1400, 2000, 2200},
       {1600, 1800, 2000},
       {1200, 1800, 2500},
       {2850, 3250},
       "54"},
      {"05",
       true,
       {1400, 1600, 1800, 2000, 2300, 2400},
       {},
       {1300, 1400, 1600, 2100},
       {3000, 3110},
       "53"},
      {"06",
       false,
       {1800, 2000, 2500},
       {1200, 1600, 2200},
       {1200, 1800, 2400},
       {2880, 3200, 3570},
       "51"},
      {"07",
       true,
       {1200, 1400, 1600, 2000, 2200},
       {},
       {1200, 1400, 1800, 1900},
       {3000, 3300},
       "54"},
      {"08",
       false,
       {1200, 1400, 2000, 3000},
       {1600, 1800, 2200, 2400},
       {1200, 1400, 1800, 1900},
       {2910, 3170},
       "55"},
      {"09",
       false,
       {1200, 1400, 2000, 2200, 3000},
       {1600, 1800, 2400},
       {1200, 1400, 1800, 2000},
       {2970, 3140},
       "56"},
      {"10", false, {1200, 1700, 1800, 2000, 2600}, {}, {1000, 1700, 2400}, {2860, 3390}, "54"},
  };
  return layouts;
}

const Layout& LayoutOf(const std::string& course) {
  for (const Layout& layout : Layouts()) {
    if (course == layout.code) return layout;
  }
  return Layouts()[4];
}

}  // namespace

TrackChoice ChooseTrack(const std::string& course, Surface surface, Rng& rng) {
  const Layout& layout = LayoutOf(course);
  // A jump race at a course without jumps falls through to the turf choice below.
  if (surface == Surface::Jump && !layout.jump.empty()) {
    return {layout.jump[static_cast<size_t>(rng.Below(static_cast<int>(layout.jump.size())))],
            layout.jumpTrack};
  }
  if (surface == Surface::Dirt) {
    return {layout.dirt[static_cast<size_t>(rng.Below(static_cast<int>(layout.dirt.size())))],
            layout.leftHanded ? "23" : "24"};
  }
  const int inner = static_cast<int>(layout.turf.size());
  const int outer = static_cast<int>(layout.turfOuter.size());
  // Inner and outer turf distances form one pool: at "06" there are 3 inner and 3 outer, so a pick
  // of 4 means turfOuter[1], 1600, on track "18".
  const int pick = rng.Below(inner + outer);
  if (pick >= inner) {
    return {layout.turfOuter[static_cast<size_t>(pick - inner)], layout.leftHanded ? "12" : "18"};
  }
  const int distance = layout.turf[static_cast<size_t>(pick)];
  // Only course 04's 1000 turf uses track "10"; other inner turf gets "11" or "17" by direction.
  if (course == "04" && distance == 1000) return {1000, "10"};  // the straight course
  return {distance, layout.leftHanded ? "11" : "17"};
}

bool HasJumps(const std::string& course) { return !LayoutOf(course).jump.empty(); }

bool IsLocalCourse(const std::string& course) {
  return course == "01" || course == "02" || course == "03" || course == "04" || course == "10";
}

int MaxRunners(const std::string& course, Surface surface, int distance) {
  // Checks run in order: jumps and courses 01 and 02 cap at 14, dirt up to 1200 at 16, courses 03
  // and 10 at 16, the rest at 18; so "07" dirt 1200 gives 16 and "05" dirt 1300 gives 18.
  if (surface == Surface::Jump) return 14;
  if (course == "01" || course == "02") return 14;
  if (distance <= 1200 && surface == Surface::Dirt) return 16;
  if (course == "03" || course == "10") return 16;
  return 18;
}

}  // namespace sample
