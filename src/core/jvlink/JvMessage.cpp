/*
 * Builds the Japanese explanation of a JV-Link return code. kMessages holds each text once; each
 * operation has a table mapping its codes to 1-based message numbers, and kOperations binds
 * operation names to those tables together with a rule for positive codes the table does not list.
 * JvMessage finds the operation with FindOperation, Explanation scans its table or applies the
 * positive rule, and the code in parentheses is appended in every case. The same code can mean
 * different things for different operations: -201 is message 14 for JVOpen but 29 for JVRead.
 */
#include "jvlink/JvMessage.h"

#include <span>

namespace KeibaFunc {

namespace {

// Texts exactly as JV-Link words them, quirks included (the
// leading blank of 7, "NotFount" in 22, the mixed full- and half-width forms).
constexpr std::string_view kMessages[] = {
    "正常に実行されました。",                                                      // 1
    "sid が設定されていません。",                                                  // 2
    "sid が64byte 以上あります。",                                                 // 3
    "sid が不正（sid の１桁目がスペース）です。",                                  // 4
    "パラメータが不正あるいはレジストリへの保存に失敗しました。",                  // 5
    "すでにサービスキーが登録されています。",                                      // 6
    " 取得済みデータより最新のデータがありません。",                               // 7
    "セットアップダイアログでキャンセルが押されました。",                          // 8
    "dataspec パラメータが不正です。",                                             // 9
    "fromdate パラメータが不正です。",                                             // 10
    "key パラメータが不正です。",                                                  // 11
    "option パラメータが不正です。",                                               // 12
    "dataspec とoption の組み合わせが不正です。",                                  // 13
    "JVInit が行なわれていません。",                                               // 14
    "前回のJVOpen/JVRTOpen/JVMVOpen に対してJVClose が呼ばれていません。（オープン中）",  // 15
    "レジストリ内容が不正（レジストリ内容が不正に変更された）です。",              // 16
    "認証エラーが発生しました。",                                                  // 17
    "サービスキーの有効期限切れです。",                                            // 18
    "サービスキーが設定されていません。（サービスキーが空値）",                    // 19
    "JV-Link 利用規約への同意が必要です。",                                        // 20
    "JV-Link 内部エラーが発生しました。",                                          // 21
    "サーバーエラー（HTTP ステータス404 NotFount ）が発生しました。",              // 22
    "サーバーエラー（HTTP ステータス403 Forbidden ）が発生しました。",             // 23
    "サーバーエラー（HTTP ステータス200,403,404 以外）が発生しました。",           // 24
    "サーバーエラー（サーバーの応答が不正）が発生しました。",                      // 25
    "サーバーエラー（サーバーアプリケーション内部エラー）が発生しました。",        // 26
    "セットアップ処理においてＣＤ －ＲＯＭ が無効です。",                          // 27
    "サーバーがメンテナンス中です。",                                              // 28
    "JVInitが行なわれていません。",                                                // 29
    "JVOpenが行なわれていません。",                                                // 30
    "ダウンロードに失敗しました。（通信エラーやディスクエラーなど）",              // 31
    "全ファイルの読み込みが終了しました。（ＥＯＦ ）",                             // 32
    "ファイルが切り替わりました。",                                                // 33
    "ファイルダウンロード中",                                                      // 34
    "ダウンロードしたファイルサイズが異常です。",                                  // 35
    "ダウンロードしたファイル内容が異常です。",                                    // 36
    "ダウンロードに失敗しました。(通信エラーやディスクエラー)",                    // 37
    "ファイルが見つかりません。",                                                  // 38
    "該当データがありません。",                                                    // 39
    "filepath パラメータが不正です。",                                             // 40
    "JV- Link 内部エラーが発生しました。",                                         // 41
    "正常(公開動画あり)に実行されました。",                                        // 42
    "正常(公開動画なし)に実行されました。",                                        // 43
    "パラメータが不正またはレジストリへの保存に失敗しました。",                    // 44
    "movietypeパラメータが不正です。",                                             // 45
    "keyパラメータが不正です。",                                                   // 46
    "JVInitが行われていません。",                                                  // 47
    "レジストリ内容が不正です。",                                                  // 48
    "サービスキーの期限切れです。",                                                // 49
    "サービスキーが設定されていません。",                                          // 50
    "JRAレーシングビュアー連携機能認証エラーが発生しました。",                     // 51
    "JV-Link内部エラーが発生しました。",                                           // 52
    "サーバーエラー(HTTPステータス404NotFound)が発生しました。",                   // 53
    "サーバーエラー(HTTPステータス403Forbidden)が発生しました。",                  // 54
    "サーバーエラー(HTTPステータス200,403,404以外)が発生しました。",               // 55
    "サーバーエラー(サーバーの応答が不正)が発生しました。",                        // 56
    "サーバーエラー(サーバーアプリケーション内部エラー)が発生しました。",          // 57
    "サーバーメンテナンス中です。",                                                // 58
    "searchkeyパラメータが不正です。",                                             // 59
    "データダウンロード中",                                                        // 60
    "JVMVOpenが行なわれていません。",                                              // 61
    "一時ファイルが見つかりません。",                                              // 62
    "filepathパラメータが不正です。",                                              // 63
};
// Upper bound for JvMessageText's range check; every message number in the code tables lies
// between 1 and this count.
constexpr int kMessageCount = static_cast<int>(std::size(kMessages));

// One row of an operation's table: a code the operation can return and the 1-based number of the
// kMessages text that explains it.
struct CodeText {
  int32_t code;
  int message;  // number in kMessages, 1-based
};

// Each table is scanned in order and the first row with a matching code wins; a code absent from
// the table falls to the operation's positive-code rule or to an empty text.
constexpr CodeText kInit[] = {{0, 1}, {-101, 2}, {-102, 3}, {-103, 4}};
constexpr CodeText kSet[] = {{0, 1}, {-100, 5}, {-101, 6}};
// Shared by JVOpen and JVRTOpen.
constexpr CodeText kOpen[] = {
    {0, 1},     {-1, 7},    {-2, 8},    {-111, 9},  {-112, 10}, {-114, 11},
    {-115, 12}, {-116, 13}, {-201, 14}, {-202, 15}, {-211, 16}, {-301, 17},
    {-302, 18}, {-303, 19}, {-305, 20}, {-401, 21}, {-411, 22}, {-412, 23},
    {-413, 24}, {-421, 25}, {-431, 26}, {-501, 27}, {-504, 28}};
constexpr CodeText kStatus[] = {{0, 1}, {-201, 29}, {-203, 30}, {-502, 31}};
// Also the table of JVGets. Here 0 is explained as end of data (message 32) rather than success,
// because JVRead returns 0 once every record has been read.
constexpr CodeText kRead[] = {{0, 32},    {-1, 33},   {-3, 34},   {-201, 29},
                              {-202, 15}, {-203, 30}, {-402, 35}, {-403, 36},
                              {-502, 37}, {-503, 38}};
constexpr CodeText kFileDelete[] = {{0, 1}, {-201, 29}, {-503, 38}};
constexpr CodeText kFukuFile[] = {
    {0, 1},     {-1, 39},   {-118, 40}, {-201, 14}, {-211, 16}, {-301, 17},
    {-302, 18}, {-303, 19}, {-401, 41}, {-411, 22}, {-412, 23}, {-413, 24},
    {-421, 25}, {-431, 26}, {-504, 28}};
constexpr CodeText kFuku[] = {
    {0, 1},     {-1, 39},   {-201, 14}, {-211, 16}, {-301, 17}, {-302, 18},
    {-303, 19}, {-401, 41}, {-411, 22}, {-412, 23}, {-413, 24}, {-421, 25},
    {-431, 26}, {-504, 28}};
// The only table with a positive entry: 1 and 0 are both successes, with and without a published
// video, so a 1 from JVMVCheck is explained from this list.
constexpr CodeText kMvCheck[] = {
    {1, 42},    {0, 43},    {-1, 39},   {-114, 11}, {-201, 14}, {-202, 15},
    {-211, 16}, {-301, 17}, {-302, 18}, {-303, 19}, {-401, 41}, {-411, 22},
    {-412, 23}, {-413, 24}, {-421, 25}, {-431, 26}, {-504, 28}};
constexpr CodeText kMvPlay[] = {
    {0, 1},     {-1, 39},   {-100, 44}, {-111, 45}, {-114, 46}, {-201, 47}, {-202, 15},
    {-211, 48}, {-301, 17}, {-302, 49}, {-303, 50}, {-304, 51}, {-401, 52}, {-411, 53},
    {-412, 54}, {-413, 55}, {-421, 56}, {-431, 57}, {-504, 58}};
constexpr CodeText kMvOpen[] = {
    {0, 1},     {-1, 39},   {-111, 45}, {-114, 59}, {-201, 47}, {-202, 15},
    {-211, 48}, {-301, 17}, {-302, 49}, {-303, 50}, {-304, 51}, {-401, 52},
    {-411, 53}, {-412, 54}, {-413, 55}, {-421, 56}, {-431, 57}, {-504, 58}};
constexpr CodeText kMvRead[] = {{0, 32},   {-3, 60},   {-201, 29}, {-203, 61},
                                {-402, 35}, {-403, 36}, {-502, 37}, {-503, 62}};
constexpr CodeText kCourseFile[] = {
    {0, 1},     {-1, 39},   {-114, 46}, {-201, 47}, {-202, 15}, {-211, 48},
    {-301, 17}, {-302, 49}, {-303, 50}, {-401, 52}, {-411, 53}, {-412, 54},
    {-413, 55}, {-421, 56}, {-431, 57}, {-502, 37}, {-504, 58}};
constexpr CodeText kCourseFile2[] = {
    {0, 1},     {-1, 39},   {-114, 46}, {-118, 63}, {-201, 47}, {-202, 15},
    {-211, 48}, {-301, 17}, {-302, 49}, {-303, 50}, {-401, 52}, {-411, 53},
    {-412, 54}, {-413, 55}, {-421, 56}, {-431, 57}, {-502, 37}, {-504, 58}};
// Only 0 is listed, and JVClose has no positive rule, so any other code gives just the
// parenthesised number.
constexpr CodeText kClose[] = {{0, 1}};

// What a positive code means when the operation's list does not name it.
enum class PositiveCode { kUnlisted, kFileCount, kBufferSize };

// name is compared exactly with the caller's name; positive decides how a code above zero that is
// missing from codes is worded.
struct Operation {
  std::string_view name;
  std::span<const CodeText> codes;
  PositiveCode positive = PositiveCode::kUnlisted;
};

// Several names share a table: JVOpen and JVRTOpen, JVRead and JVGets, JVMVPlay and
// JVMVPlayWithType.
constexpr Operation kOperations[] = {
    {"JVInit", kInit},
    {"JVOpen", kOpen},
    {"JVRTOpen", kOpen},
    {"JVStatus", kStatus, PositiveCode::kFileCount},
    {"JVRead", kRead, PositiveCode::kBufferSize},
    {"JVGets", kRead, PositiveCode::kBufferSize},
    {"JVFileDelete", kFileDelete},
    {"JVFukuFile", kFukuFile},
    {"JVFuku", kFuku},
    {"JVMVCheck", kMvCheck},
    {"JVMVPlay", kMvPlay},
    {"JVMVPlayWithType", kMvPlay},
    {"JVMVOpen", kMvOpen},
    {"JVMVRead", kMvRead, PositiveCode::kBufferSize},
    {"JVCourseFile", kCourseFile},
    {"JVCourseFile2", kCourseFile2},
    {"JVClose", kClose},
};

// Kept out of kOperations because FindOperation matches it by prefix rather than by exact name.
constexpr Operation kSetOperation = {"JVSet", kSet};

const Operation* FindOperation(std::string_view name) {
  // JVSetUIProperties and any other JVSet... call share one list.
  if (name.starts_with(kSetOperation.name)) return &kSetOperation;
  for (const Operation& op : kOperations) {
    if (op.name == name) return &op;
  }
  // For an unknown name JvMessage skips Explanation and produces only "(code)".
  return nullptr;
}

std::string Explanation(const Operation& op, int32_t code) {
  // A listed code wins before any positive rule is considered, so a listed positive code is never
  // reworded as a count or size.
  for (const CodeText& row : op.codes) {
    if (row.code == code) return std::string(JvMessageText(row.message));
  }
  // Example: JvMessage("JVStatus", 3) finds no row for 3 in kStatus, so it gives
  // "ダウンロード済みファイル数3(3)".
  if (code > 0 && op.positive == PositiveCode::kFileCount) {
    return "ダウンロード済みファイル数" + std::to_string(code);
  }
  if (code > 0 && op.positive == PositiveCode::kBufferSize) {
    return "バッファにセットしたデータのサイズ" + std::to_string(code);
  }
  // Empty for an unlisted negative code, or for a positive code when the operation has no rule,
  // such as JVOpen returning 5.
  return {};
}

}  // namespace

std::string_view JvMessageText(int number) {
  // Numbers outside 1..kMessageCount, including 0 and negatives, give an empty view instead of
  // indexing past the table; the views point at string literals, so they stay valid after the
  // call.
  if (number < 1 || number > kMessageCount) return {};
  return kMessages[number - 1];
}

std::string JvMessage(std::string_view operation, int32_t code) {
  const Operation* op = FindOperation(operation);
  // Example: JvMessage("JVRead", -1) gives message 33 followed by "(-1)", while JvMessage("JVFoo",
  // -1) gives only "(-1)".
  std::string text = op != nullptr ? Explanation(*op, code) : std::string();
  return text + "(" + std::to_string(code) + ")";
}

}  // namespace KeibaFunc
