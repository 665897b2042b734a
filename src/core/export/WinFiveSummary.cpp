/*
 * Builds the WIN5 text summary from an already filled WinFiveDisplay rather than from the record.
 * It saves the summary as a CP932 file under the program's folder. WinFiveSummaryLines reads the
 * display's labels and grid cells, so FillWinFiveDisplay must run first. WriteWinFiveSummary joins
 * the lines with CR LF for the clipboard. It then writes a file named after the race day of the
 * first slot.
 */
#include "export/WinFiveSummary.h"

#include <algorithm>
#include <string_view>
#include <system_error>

#include "export/WinFiveDisplay.h"
#include "export/WinFiveRecord.h"
#include "export/WinFiveTables.h"
#include "io/FileIo.h"
#include "keiba/Cp932.h"
#include "keiba/NumberFormat.h"
#include "keiba/RecordField.h"
#include "race/DayCatalogue.h"
#include "race/RecordLayout.h"

namespace exporting {

namespace {

namespace fs = std::filesystem;
using KeibaFunc::GroupedNumber;

constexpr char kFolderName[] = "HPupload";

// An empty text is not digits, so an empty race-day field is rejected too.
bool IsDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::vector<std::string> WinFiveSummaryLines(const WinFiveDisplay& display) {
  const analysis::Grid& races = display.races.grid;
  std::vector<std::string> lines = {
      "　キャリーオーバー　" + GroupedNumber(display.carryOverStart, 15) + "円",
      "　キャリーオーバー残高　" + GroupedNumber(display.carryOverLeft, 15) + "円",
      "　総票数　" + GroupedNumber(display.ticketsSold, 15),
      "",
      "　レース　　有効票数　人気　単配当",
  };
  for (int leg = 1; leg <= winfive::kLegs; ++leg) {
    // Only the first winner's popularity and payout are shown; the dead-heat winners held in the
    // other grid columns are left out.
    lines.push_back("　" + races.Cell(leg, kCourseCol) + races.Cell(leg, kRaceCol) + "R " +
                    GroupedNumber(races.Cell(leg, kValidTicketsCol), 10) + "　" +
                    races.Cell(leg, WinnerPopularityCol(1)) + " " +
                    races.Cell(leg, WinnerPayoutCol(1)));
  }
  lines.push_back("");
  // Cell (1, 1) is the payout of the first paid combination. When nothing was paid it is the empty
  // body row that the payout grid always keeps.
  lines.push_back("　配当：" + GroupedNumber(display.payouts.grid.Cell(1, 1), 10) + "円");
  return lines;
}

WinFiveSummary WriteWinFiveSummary(const fs::path& appDirectory,
                                   const race::DayCatalogue& catalogue,
                                   const WinFiveDisplay& display) {
  WinFiveSummary summary;
  // The clipboard text is built before the date check, so it is handed back even when no file can
  // be written.
  summary.clipboardText = io::JoinLinesCrLf(WinFiveSummaryLines(display));

  // The date names a file, so it must be the eight digits of a real record.
  const std::string_view raceDay = KeibaFunc::FieldAt(
      catalogue.slots[0].ra, race::layout::kRaceDay.pos, race::layout::kRaceDay.width);
  if (raceDay.size() != 8 || !IsDigits(raceDay)) {
    summary.status = io::Status::InvalidArgument(
        "WIN5のテキストを保存できません: レースの日付が読み込まれていません。");
    return summary;
  }

  const fs::path folder = appDirectory / kFolderName;
  std::error_code ec;
  // If the check itself fails, the folder is treated as missing. Only an error from creating the
  // folder stops the save.
  if (!fs::is_directory(folder, ec)) {
    fs::create_directories(folder, ec);
    if (ec) {
      summary.status =
          io::Status::IoError(io::PathText(folder) + " を作成できません: " + ec.message());
      return summary;
    }
  }
  summary.file = folder / ("WIN5" + std::string(raceDay) + ".txt");
  summary.status = io::WriteFileAtomic(summary.file, cp932::FromUtf8(summary.clipboardText));
  // On a failed write the path is cleared, so the caller is never handed a file that was not
  // written.
  if (!summary.status.ok()) summary.file.clear();
  return summary;
}

}  // namespace exporting
