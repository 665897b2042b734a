/*
 * Checks JvMessage, which turns a JV-Link operation name and a return code into the matching text
 * followed by the code in parentheses, and JvMessageText, the numbered table of those texts.
 * AllRows lists, for each operation, which code maps to which numbered text. ParseRows turns each
 * list into a map, so the tests can cover every listed code, every unlisted code in a range, exact
 * texts and exact name matching.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "jvlink/JvMessage.h"

namespace {

using namespace KeibaFunc;

// The (code, message number) rows of each JV-Link operation, written
// as "code Mnn" pairs; operations sharing a list are listed together.
struct OperationRows {
  // Operations that share exactly the same code list.
  std::vector<std::string> names;
  // Pairs of a code and 'M' plus a message number, separated by semicolons.
  std::string rows;
  // When non-empty, a positive code is shown as this text followed by the number, before the code
  // in parentheses.
  std::string positiveText;  // what a positive code that is not a row means
};

const std::vector<OperationRows>& AllRows() {
  // Built once, on the first call. One code can map to different numbers per operation: -201 is
  // M29 for JVStatus but M14 for JVOpen.
  static const std::vector<OperationRows> rows = {
      {{"JVInit"}, "0 M01; -101 M02; -102 M03; -103 M04", ""},
      {{"JVSetUIProperties", "JVSet", "JVSetServiceKey", "JVSetSaveFlag", "JVSetSavePath"},
       "0 M01; -100 M05; -101 M06", ""},
      {{"JVOpen", "JVRTOpen"},
       "0 M01; -1 M07; -2 M08; -111 M09; -112 M10; -114 M11; -115 M12; -116 M13; -201 M14; "
       "-202 M15; -211 M16; -301 M17; -302 M18; -303 M19; -305 M20; -401 M21; -411 M22; "
       "-412 M23; -413 M24; -421 M25; -431 M26; -501 M27; -504 M28",
       ""},
      {{"JVStatus"}, "0 M01; -201 M29; -203 M30; -502 M31", "ダウンロード済みファイル数"},
      {{"JVRead", "JVGets"},
       "0 M32; -1 M33; -3 M34; -201 M29; -202 M15; -203 M30; -402 M35; -403 M36; -502 M37; "
       "-503 M38",
       "バッファにセットしたデータのサイズ"},
      {{"JVFileDelete"}, "0 M01; -201 M29; -503 M38", ""},
      {{"JVFukuFile"},
       "0 M01; -1 M39; -118 M40; -201 M14; -211 M16; -301 M17; -302 M18; -303 M19; -401 M41; "
       "-411 M22; -412 M23; -413 M24; -421 M25; -431 M26; -504 M28",
       ""},
      {{"JVFuku"},
       "0 M01; -1 M39; -201 M14; -211 M16; -301 M17; -302 M18; -303 M19; -401 M41; -411 M22; "
       "-412 M23; -413 M24; -421 M25; -431 M26; -504 M28",
       ""},
      {{"JVMVCheck"},
       "1 M42; 0 M43; -1 M39; -114 M11; -201 M14; -202 M15; -211 M16; -301 M17; -302 M18; "
       "-303 M19; -401 M41; -411 M22; -412 M23; -413 M24; -421 M25; -431 M26; -504 M28",
       ""},
      {{"JVMVPlay", "JVMVPlayWithType"},
       "0 M01; -1 M39; -100 M44; -111 M45; -114 M46; -201 M47; -202 M15; -211 M48; -301 M17; "
       "-302 M49; -303 M50; -304 M51; -401 M52; -411 M53; -412 M54; -413 M55; -421 M56; "
       "-431 M57; -504 M58",
       ""},
      {{"JVMVOpen"},
       "0 M01; -1 M39; -111 M45; -114 M59; -201 M47; -202 M15; -211 M48; -301 M17; -302 M49; "
       "-303 M50; -304 M51; -401 M52; -411 M53; -412 M54; -413 M55; -421 M56; -431 M57; "
       "-504 M58",
       ""},
      {{"JVMVRead"},
       "0 M32; -3 M60; -201 M29; -203 M61; -402 M35; -403 M36; -502 M37; -503 M62",
       "バッファにセットしたデータのサイズ"},
      {{"JVCourseFile"},
       "0 M01; -1 M39; -114 M46; -201 M47; -202 M15; -211 M48; -301 M17; -302 M49; -303 M50; "
       "-401 M52; -411 M53; -412 M54; -413 M55; -421 M56; -431 M57; -502 M37; -504 M58",
       ""},
      {{"JVCourseFile2"},
       "0 M01; -1 M39; -114 M46; -118 M63; -201 M47; -202 M15; -211 M48; -301 M17; -302 M49; "
       "-303 M50; -401 M52; -411 M53; -412 M54; -413 M55; -421 M56; -431 M57; -502 M37; "
       "-504 M58",
       ""},
      {{"JVClose"}, "0 M01", ""},
  };
  return rows;
}

// Reads tokens two at a time. For example, "-101 M02;" yields -101 mapped to 2 once the trailing
// semicolon and the leading M are dropped. The last pair has no semicolon, which is why the last
// character is checked first. A code listed twice keeps its later number.
std::map<int, int> ParseRows(const std::string& rows) {
  std::map<int, int> parsed;
  std::istringstream in(rows);
  std::string code, key;
  while (in >> code >> key) {
    if (key.back() == ';') key.pop_back();
    parsed[std::stoi(code)] = std::stoi(key.substr(1));
  }
  return parsed;
}

std::string InParens(int code) { return "(" + std::to_string(code) + ")"; }

// Every name that shares a list must give the listed text with the code appended, for every code
// in that list.
TEST(JvMessage, EveryListedCodeGivesItsMessage) {
  for (const auto& op : AllRows()) {
    const auto rows = ParseRows(op.rows);
    for (const auto& name : op.names) {
      for (const auto& [code, key] : rows) {
        EXPECT_EQ(JvMessage(name, code), std::string(JvMessageText(key)) + InParens(code))
            << name << " " << code << " M" << key;
      }
    }
  }
}

// For codes from -600 to 3 that a list lacks, only the code in parentheses comes back. Positive
// codes are skipped for operations whose positive codes carry a count or size text.
TEST(JvMessage, UnlistedCodesGiveOnlyTheCode) {
  for (const auto& op : AllRows()) {
    const auto rows = ParseRows(op.rows);
    for (const auto& name : op.names) {
      for (int code = -600; code <= 3; ++code) {
        if (rows.count(code) != 0 || (code > 0 && !op.positiveText.empty())) continue;
        ASSERT_EQ(JvMessage(name, code), InParens(code)) << name << " " << code;
      }
    }
  }
}

// The count or size is printed as a plain integer, up to INT_MAX. JVMVCheck lists only 1, so 2
// comes back bare, and JVOpen has no positive text, so 5 is bare as well.
TEST(JvMessage, PositiveCodesOfStatusAndReadsAreCountsAndSizes) {
  EXPECT_EQ(JvMessage("JVStatus", 5), "ダウンロード済みファイル数5(5)");
  EXPECT_EQ(JvMessage("JVRead", 1272), "バッファにセットしたデータのサイズ1272(1272)");
  EXPECT_EQ(JvMessage("JVGets", 1), "バッファにセットしたデータのサイズ1(1)");
  EXPECT_EQ(JvMessage("JVMVRead", INT_MAX),
            "バッファにセットしたデータのサイズ2147483647(2147483647)");
  EXPECT_EQ(JvMessage("JVMVCheck", 1), "正常(公開動画あり)に実行されました。(1)");
  EXPECT_EQ(JvMessage("JVMVCheck", 2), "(2)");
  EXPECT_EQ(JvMessage("JVOpen", 5), "(5)");
}

// Texts keep their blanks and full-width characters exactly. The same code can read differently
// per operation, as -502 does for JVStatus and JVRead, and a code missing from a list, such as
// -201 for JVClose, stays bare.
TEST(JvMessage, ExactTextsAndNames) {
  EXPECT_EQ(JvMessage("JVOpen", -1), " 取得済みデータより最新のデータがありません。(-1)");
  EXPECT_EQ(JvMessage("JVRTOpen", -999), "(-999)");
  EXPECT_EQ(JvMessage("JVClose", 0), "正常に実行されました。(0)");
  EXPECT_EQ(JvMessage("JVClose", -201), "(-201)");
  EXPECT_EQ(JvMessage("JVSetUIProperties", -101), "すでにサービスキーが登録されています。(-101)");
  EXPECT_EQ(JvMessage("JVOpen", -411),
            "サーバーエラー（HTTP ステータス404 NotFount ）が発生しました。(-411)");
  EXPECT_EQ(JvMessage("JVOpen", -501), "セットアップ処理においてＣＤ －ＲＯＭ が無効です。(-501)");
  EXPECT_EQ(JvMessage("JVRead", 0), "全ファイルの読み込みが終了しました。（ＥＯＦ ）(0)");
  EXPECT_EQ(JvMessage("JVStatus", -502),
            "ダウンロードに失敗しました。（通信エラーやディスクエラーなど）(-502)");
  EXPECT_EQ(JvMessage("JVRead", -502),
            "ダウンロードに失敗しました。(通信エラーやディスクエラー)(-502)");
  EXPECT_EQ(JvMessage("JVFuku", -401), "JV- Link 内部エラーが発生しました。(-401)");
  EXPECT_EQ(JvMessage("JVCourseFile2", -118), "filepathパラメータが不正です。(-118)");

  // Names are matched exactly: case, blanks and longer names do not match.
  for (const char* name : {"", "jvopen", "JVOPEN", " JVOpen", "JVOpen ", "JVOpenX", "JVCloseAll",
                           "JVMV", "jvSetUIProperties", "JVSe"}) {
    EXPECT_EQ(JvMessage(name, 0), "(0)") << name;
  }
  // INT_MIN is printed with all its digits.
  EXPECT_EQ(JvMessage("JVInit", INT_MIN), "(-2147483648)");
}

// Message numbers run from 1 to 63, each with its own non-empty text; 0 and 64 give empty text.
TEST(JvMessage, MessageTableHoldsSixtyThreeDistinctTexts) {
  std::set<std::string> texts;
  for (int n = 1; n <= 63; ++n) {
    ASSERT_FALSE(JvMessageText(n).empty()) << n;
    texts.emplace(JvMessageText(n));
  }
  EXPECT_EQ(texts.size(), 63u);
  EXPECT_TRUE(JvMessageText(0).empty());
  EXPECT_TRUE(JvMessageText(64).empty());
}

}  // namespace
