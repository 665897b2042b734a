/*
 * Builds the race header strip by slicing fixed-offset fields out of an RA record with FieldAt and
 * passing each through a code-table lookup or number formatting. The course and race number go
 * into their own members. The four title lines are joined from the fields with fixed separators,
 * and the panel colour comes from the track code.
 */
#include "analysis/RaceHeaderStrip.h"

#include <cstdio>

#include "analysis/GridColours.h"
#include "keiba/CodeTables.h"
#include "keiba/NumberFormat.h"
#include "keiba/RecordField.h"
#include "keiba/TextUtil.h"

namespace analysis {
namespace {

using KeibaFunc::FieldAt;
using KeibaFunc::RightAlignNumber;

// snprintf cuts anything past the 32-byte buffer; Printed("%2d", 8) gives " 8", which keeps the
// head count two columns wide.
std::string Printed(const char* format, int value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// Race type (4 bytes) followed directly by the condition of the youngest age group.
std::string RaceConditions(std::string_view ra) {
  // Shared by the third and fourth title lines.
  return KeibaFunc::RaceTypeName(FieldAt(ra, 617, 2), 4) +
         KeibaFunc::RaceClassName(FieldAt(ra, 635, 3));
}

}  // namespace

RaceHeaderStrip BuildRaceHeaderStrip(std::string_view ra, int runners) {
  RaceHeaderStrip strip;
  const std::string_view course = FieldAt(ra, 20, 2);
  strip.course = KeibaFunc::CourseName(course, 2);
  // Blanks are trimmed after right-aligning, so the race number has none.
  strip.raceNumber = KeibaFunc::TrimBlanks(RightAlignNumber(FieldAt(ra, 26, 2)));

  strip.titles[0] =
      KeibaFunc::TextFieldAt(ra, 12, 4) + "年" + RightAlignNumber(FieldAt(ra, 16, 2)) + "月" +
      RightAlignNumber(FieldAt(ra, 18, 2)) + "日(" + KeibaFunc::WeekdayName(FieldAt(ra, 28, 1), 1) +
      ")" + KeibaFunc::CourseRegionName(course) + RightAlignNumber(FieldAt(ra, 22, 2)) + "回" +
      RightAlignNumber(FieldAt(ra, 24, 2)) + "日" + RightAlignNumber(FieldAt(ra, 26, 2)) + "R   " +
      KeibaFunc::TextFieldAt(ra, 874, 2) + "." + KeibaFunc::TextFieldAt(ra, 876, 2) + "発走  ";

  // An edition under 1 drops the prefix; 60 gives "第60回 " before the race name.
  const int edition = KeibaFunc::LeadingInteger(FieldAt(ra, 612, 3));
  strip.titles[1] = (edition >= 1 ? "第" + std::to_string(edition) + "回 " : std::string()) +
                    KeibaFunc::TextFieldAt(ra, 33, 60);

  strip.titles[2] = Printed("%2d", runners) + "頭  " +
                    Printed("%4d", KeibaFunc::LeadingInteger(FieldAt(ra, 698, 4))) + "ﾒｰﾄﾙ " +
                    KeibaFunc::TrackName(FieldAt(ra, 706, 2)) + " " +
                    KeibaFunc::GradeName(FieldAt(ra, 615, 1), 1) + " " + RaceConditions(ra) + " " +
                    KeibaFunc::RaceSymbolName(FieldAt(ra, 619, 3));
  strip.titles[3] = KeibaFunc::WeightTypeName(FieldAt(ra, 622, 1)) + " " + RaceConditions(ra);

  const std::string_view track = FieldAt(ra, 706, 2);
  // Track codes "23" and "24" get the maroon panel, and every other code gets green.
  strip.panel = track == "23" || track == "24" ? colours::kMaroon : colours::kGreen;
  return strip;
}

}  // namespace analysis
