// Racecourse and country names. The two-character style also names the
// horse-entry files of a race day, so its values must never change.
#include <array>

#include "keiba/CodeTableRows.h"
#include "keiba/CodeTables.h"

namespace KeibaFunc {

namespace {

using codetable::FindRow;
using codetable::PadWithFullWidthSpaces;
using codetable::StyleColumn;

// Chooses what CourseRegionName returns for a code: the course's own style-0 name for kOrganiser,
// a fixed local label for kLocal, a fixed overseas label for kOverseas, and six blanks for kNone,
// which also stands for any code missing from kCourses.
enum class Region { kOrganiser, kLocal, kOverseas, kNone };

// Names in styles 0, 1, 2, 3 and, last, the full name before its padding.
// Style 0 writes katakana half-width and never separates a sound mark from its
// kana; style 3 cuts the name to three characters. Local codes 58-61 are the
// organiser's courses used by local racing and keep the organiser's names.
struct CourseRow {
  // Two-character key compared with the caller's code by FindRow in both CourseName and
  // CourseRegionName.
  std::string_view code;
  Region region;
  // Kept in the order of the style list {0, 1, 2, 3, 9} that CourseName hands to StyleColumn,
  // whose result indexes this array. Styles 0 and 3 fill six CP932 bytes each, as with "札幌  " or
  // "ｲｷﾞﾘｽ ", and style 1 is a single character.
  std::array<std::string_view, 5> names;
};

// Width handed to PadWithFullWidthSpaces for each style-9 result, so shorter full names are filled
// out to a common width.
constexpr int kFullNameWidth = 20;

// Listed codes without a name, and the value of every unlisted code.
constexpr std::array<std::string_view, 5> kBlankNames = {"      ", "  ", "    ", "      ", ""};
// Returned as is, without padding, for a code kCourses lacks in style 9. A listed kBlankNames row
// instead pads its empty full name, so CourseName("C4", 9) and CourseName("ZZ", 9) give different
// text.
constexpr std::string_view kUnlistedFullName = "      ";

// Style-1 names repeat across codes, as 福 for 03 and 53 or 独 for C2, H0 and N0, so a name cannot
// be mapped back to a single code. Codes 58 to 61 repeat the names of 01, 02, 04 and 07 and differ
// from them only in Region.
constexpr CourseRow kCourses[] = {
    {"01", Region::kOrganiser, {"札幌  ", "札", "札幌", "札幌  ", "札幌競馬場"}},
    {"02", Region::kOrganiser, {"函館  ", "函", "函館", "函館  ", "函館競馬場"}},
    {"03", Region::kOrganiser, {"福島  ", "福", "福島", "福島  ", "福島競馬場"}},
    {"04", Region::kOrganiser, {"新潟  ", "新", "新潟", "新潟  ", "新潟競馬場"}},
    {"05", Region::kOrganiser, {"東京  ", "東", "東京", "東京  ", "東京競馬場"}},
    {"06", Region::kOrganiser, {"中山  ", "中", "中山", "中山  ", "中山競馬場"}},
    {"07", Region::kOrganiser, {"中京  ", "名", "中京", "中京  ", "中京競馬場"}},
    {"08", Region::kOrganiser, {"京都  ", "京", "京都", "京都  ", "京都競馬場"}},
    {"09", Region::kOrganiser, {"阪神  ", "阪", "阪神", "阪神  ", "阪神競馬場"}},
    {"10", Region::kOrganiser, {"小倉  ", "小", "小倉", "小倉  ", "小倉競馬場"}},
    {"30", Region::kLocal, {"門別  ", "門", "門別", "門別  ", "門別競馬場"}},
    {"31", Region::kLocal, {"北見  ", "北", "北見", "北見  ", "北見競馬場"}},
    {"32", Region::kLocal, {"岩見沢", "岩", "岩見", "岩見沢", "岩見沢競馬場"}},
    {"33", Region::kLocal, {"帯広  ", "帯", "帯広", "帯広  ", "帯広競馬場"}},
    {"34", Region::kLocal, {"旭川  ", "旭", "旭川", "旭川  ", "旭川競馬場"}},
    {"35", Region::kLocal, {"盛岡  ", "盛", "盛岡", "盛岡  ", "盛岡競馬場"}},
    {"36", Region::kLocal, {"水沢  ", "水", "水沢", "水沢  ", "水沢競馬場"}},
    {"37", Region::kLocal, {"上山  ", "上", "上山", "上山  ", "上山競馬場"}},
    {"38", Region::kLocal, {"三条  ", "三", "三条", "三条  ", "三条競馬場"}},
    {"39", Region::kLocal, {"足利  ", "足", "足利", "足利  ", "足利競馬場"}},
    {"40", Region::kLocal, {"宇都宮", "宇", "宇都", "宇都宮", "宇都宮競馬場"}},
    {"41", Region::kLocal, {"高崎  ", "高", "高崎", "高崎  ", "高崎競馬場"}},
    {"42", Region::kLocal, {"浦和  ", "浦", "浦和", "浦和  ", "浦和競馬場"}},
    {"43", Region::kLocal, {"船橋  ", "船", "船橋", "船橋  ", "船橋競馬場"}},
    {"44", Region::kLocal, {"大井  ", "大", "大井", "大井  ", "大井競馬場"}},
    {"45", Region::kLocal, {"川崎  ", "川", "川崎", "川崎  ", "川崎競馬場"}},
    {"46", Region::kLocal, {"金沢  ", "金", "金沢", "金沢  ", "金沢競馬場"}},
    {"47", Region::kLocal, {"笠松  ", "笠", "笠松", "笠松  ", "笠松競馬場"}},
    {"48", Region::kLocal, {"名古屋", "古", "名古", "名古屋", "名古屋競馬場"}},
    {"49", Region::kLocal, {"紀三井", "紀", "紀三", "紀三井", "紀三井寺競馬場"}},
    {"50", Region::kLocal, {"園田  ", "園", "園田", "園田  ", "園田競馬場"}},
    {"51", Region::kLocal, {"姫路  ", "姫", "姫路", "姫路  ", "姫路競馬場"}},
    {"52", Region::kLocal, {"益田  ", "益", "益田", "益田  ", "益田競馬場"}},
    {"53", Region::kLocal, {"福山  ", "福", "福山", "福山  ", "福山競馬場"}},
    {"54", Region::kLocal, {"高知  ", "知", "高知", "高知  ", "高知競馬場"}},
    {"55", Region::kLocal, {"佐賀  ", "佐", "佐賀", "佐賀  ", "佐賀競馬場"}},
    {"56", Region::kLocal, {"荒尾  ", "荒", "荒尾", "荒尾  ", "荒尾競馬場"}},
    {"57", Region::kLocal, {"中津  ", "津", "中津", "中津  ", "中津競馬場"}},
    {"58", Region::kLocal, {"札幌  ", "札", "札幌", "札幌  ", "札幌競馬場"}},
    {"59", Region::kLocal, {"函館  ", "函", "函館", "函館  ", "函館競馬場"}},
    {"60", Region::kLocal, {"新潟  ", "新", "新潟", "新潟  ", "新潟競馬場"}},
    {"61", Region::kLocal, {"中京  ", "名", "中京", "中京  ", "中京競馬場"}},
    {"A0", Region::kOverseas, {"その他", "他", "他外", "その他", "その他の外国"}},
    {"A2", Region::kOverseas, {"日本  ", "日", "日本", "日本  ", "日本"}},
    {"A4", Region::kOverseas, {"ｱﾒﾘｶ  ", "米", "アメ", "アメリ", "アメリカ"}},
    {"A6", Region::kOverseas, {"ｲｷﾞﾘｽ ", "英", "イギ", "イギリ", "イギリス"}},
    {"A8", Region::kOverseas, {"ﾌﾗﾝｽ  ", "仏", "フラ", "フラン", "フランス"}},
    {"B0", Region::kOverseas, {"ｲﾝﾄﾞ  ", "印", "イン", "インド", "インド"}},
    {"B2", Region::kOverseas, {"ｱｲﾙﾗﾝ ", "愛", "アイ", "アイル", "アイルランド"}},
    {"B4", Region::kOverseas, {"ﾆｭｰｼﾞｰ", "新", "ニュ", "ニュー", "ニュージーランド"}},
    {"B6", Region::kOverseas, {"ｵｰｽﾄﾗﾘ", "豪", "オー", "オース", "オーストラリア"}},
    {"B8", Region::kOverseas, {"ｶﾅﾀﾞ  ", "加", "カナ", "カナダ", "カナダ"}},
    {"C0", Region::kOverseas, {"ｲﾀﾘｱ  ", "伊", "イタ", "イタリ", "イタリア"}},
    {"C2", Region::kOverseas, {"ﾄﾞｲﾂ  ", "独", "ドイ", "ドイツ", "ドイツ"}},
    {"C4", Region::kOverseas, kBlankNames},
    // Not an overseas region in the race title: its title shows six blanks.
    {"C5", Region::kNone, {"ｵﾏｰﾝ  ", "オ", "オマ", "オマー", "オマーン"}},
    {"C6", Region::kOverseas, {"ｲﾗﾝ   ", "イ", "イラ", "イラン", "イラン"}},
    {"C7", Region::kOverseas, {"ｱﾗﾌﾞ首", "首", "ア首", "アラブ", "アラブ首長国連邦"}},
    {"C8", Region::kOverseas, {"ｼﾘｱ   ", "シ", "シリ", "シリア", "シリア"}},
    {"D0", Region::kOverseas, {"ｽｳｪｰﾃﾞ", "典", "スウ", "スウェ", "スウェーデン"}},
    {"D2", Region::kOverseas, {"ﾊﾝｶﾞﾘｰ", "洪", "ハン", "ハンガ", "ハンガリー"}},
    {"D4", Region::kOverseas, {"ﾎﾟﾙﾄｶﾞ", "葡", "ポル", "ポルト", "ポルトガル"}},
    {"D6", Region::kOverseas, {"ﾛｼｱ   ", "露", "ロシ", "ロシア", "ロシア"}},
    {"D8", Region::kOverseas, {"ｳﾙｸﾞｱｲ", "ウ", "ウル", "ウルグ", "ウルグアイ"}},
    {"E0", Region::kOverseas, {"ﾍﾟﾙｰ  ", "ペ", "ペル", "ペルー", "ペルー"}},
    {"E2", Region::kOverseas, {"ｱﾙｾﾞﾝﾁ", "亜", "アル", "アルゼ", "アルゼンチン"}},
    {"E4", Region::kOverseas, {"ﾌﾞﾗｼﾞﾙ", "伯", "ブラ", "ブラジ", "ブラジル"}},
    {"E6", Region::kOverseas, {"ﾍﾞﾙｷﾞｰ", "白", "ベル", "ベルギ", "ベルギー"}},
    {"E8", Region::kOverseas, {"ﾄﾙｺ   ", "土", "トル", "トルコ", "トルコ"}},
    {"F0", Region::kOverseas, {"韓国  ", "韓", "韓国", "韓国  ", "韓国"}},
    {"F1", Region::kOverseas, {"中国  ", "中", "中国", "中国  ", "中国"}},
    {"F2", Region::kOverseas, {"ﾁﾘ    ", "智", "チリ", "チリ  ", "チリ"}},
    {"F4", Region::kOverseas, kBlankNames},
    {"F6", Region::kOverseas, kBlankNames},
    {"F8", Region::kOverseas, {"ﾊﾟﾅﾏ  ", "パ", "パナ", "パナマ", "パナマ"}},
    {"G0", Region::kOverseas, {"香港  ", "香", "香港", "香港  ", "香港"}},
    {"G2", Region::kOverseas, {"ｽﾍﾟｲﾝ ", "西", "スペ", "スペイ", "スペイン"}},
    {"G4", Region::kOverseas, kBlankNames},
    {"G6", Region::kOverseas, kBlankNames},
    {"G8", Region::kOverseas, kBlankNames},
    {"H0", Region::kOverseas, {"西ﾄﾞｲﾂ", "独", "西独", "西ドイ", "西ドイツ"}},
    {"H2", Region::kOverseas, {"南ｱﾌﾘｶ", "南", "南ア", "南アフ", "南アフリカ"}},
    {"H4", Region::kOverseas, {"ｽｲｽ   ", "瑞", "スイ", "スイス", "スイス"}},
    {"H6", Region::kOverseas, {"ﾓﾅｺ   ", "モ", "モナ", "モナコ", "モナコ"}},
    {"H8", Region::kOverseas, {"ﾌｨﾘﾋﾟﾝ", "比", "フィ", "フィリ", "フィリピン"}},
    {"I0", Region::kOverseas, {"ﾌﾟｴﾙﾄﾘ", "プ", "プエ", "プエル", "プエルトリコ"}},
    {"I2", Region::kOverseas, {"ｺﾛﾝﾋﾞｱ", "コ", "コロ", "コロン", "コロンビア"}},
    {"I4", Region::kOverseas, {"ﾁｪｺｽﾛ ", "チ", "チェ", "チェコ", "チェコスロバキア"}},
    {"I6", Region::kOverseas, {"ﾁｪｺ   ", "チ", "チェ", "チェコ", "チェコ"}},
    {"I8", Region::kOverseas, {"ｽﾛﾊﾞｷｱ", "ス", "スロ", "スロバ", "スロバキア"}},
    {"J0", Region::kOverseas, {"ｴｸｱﾄﾞﾙ", "エ", "エク", "エクア", "エクアドル"}},
    {"J2", Region::kOverseas, {"ｷﾞﾘｼｬ ", "希", "ギリ", "ギリシ", "ギリシャ"}},
    {"J4", Region::kOverseas, {"ﾏﾚｰｼｱ ", "マ", "マレ", "マレー", "マレーシア"}},
    {"J6", Region::kOverseas, {"ﾒｷｼｺ  ", "墨", "メキ", "メキシ", "メキシコ"}},
    {"J8", Region::kOverseas, {"ﾓﾛｯｺ  ", "モ", "モロ", "モロッ", "モロッコ"}},
    {"K0", Region::kOverseas, {"ﾊﾟｷｽﾀﾝ", "パ", "パキ", "パキス", "パキスタン"}},
    {"K2", Region::kOverseas, {"ﾎﾟｰﾗﾝ ", "波", "ポー", "ポーラ", "ポーランド"}},
    {"K4", Region::kOverseas, {"ﾊﾟﾗｸﾞｱ", "パ", "パラ", "パラグ", "パラグアイ"}},
    {"K6", Region::kOverseas, {"ｻｳｼﾞｱﾗ", "サ", "サウ", "サウジ", "サウジアラビア"}},
    {"K8", Region::kOverseas, {"ｷﾌﾟﾛｽ ", "キ", "キプ", "キプロ", "キプロス"}},
    {"L0", Region::kOverseas, {"ﾀｲ    ", "泰", "タイ", "タイ  ", "タイ"}},
    {"L2", Region::kOverseas, {"ｳｸﾗｲﾅ ", "ウ", "ウク", "ウクラ", "ウクライナ"}},
    {"L4", Region::kOverseas, {"ﾍﾞﾈｽﾞｴ", "ベ", "ベネ", "ベネズ", "ベネズエラ"}},
    {"L6", Region::kOverseas, {"ﾕｰｺﾞｽﾗ", "ユ", "ユー", "ユーゴ", "ユーゴスラビア"}},
    {"L8", Region::kOverseas, {"ﾃﾞﾝﾏｰｸ", "丁", "デン", "デンマ", "デンマーク"}},
    {"M0", Region::kOverseas, {"ｼﾝｶﾞﾎﾟ", "星", "シン", "シンガ", "シンガポール"}},
    {"M2", Region::kOverseas, {"ﾏｶｵ   ", "澳", "澳門", "マカオ", "マカオ"}},
    {"M4", Region::kOverseas, {"ｵｰｽﾄﾘｱ", "墺", "墺国", "オース", "オーストリア"}},
    {"M6", Region::kOverseas, {"ﾖﾙﾀﾞﾝ ", "約", "約  ", "ヨルダ", "ヨルダン"}},
    {"M8", Region::kOverseas, {"台湾  ", "華", "華  ", "台湾  ", "台湾"}},
    {"N0", Region::kOverseas, {"東ﾄﾞｲﾂ", "独", "東ド", "東ドイ", "東ドイツ"}},
    {"N2", Region::kOverseas, {"ﾊﾞｰﾚｰﾝ", "バ", "バレ", "バーレ", "バーレーン"}},
};

}  // namespace

// Maps style to a column with StyleColumn, finds the row for code and returns that column's name,
// and only style 9 goes through padding. For example CourseName("05", 2) gives "東京" and
// CourseName("05", 9) gives "東京競馬場" padded to kFullNameWidth.
std::string CourseName(std::string_view code, int style) {
  const int column = StyleColumn(style, {0, 1, 2, 3, 9});
  // A style StyleColumn rejects gives an empty string before the table is read, for listed and
  // unlisted codes alike.
  if (column < 0) return {};
  const CourseRow* row = FindRow(kCourses, code);
  // An unlisted code gives six blanks in the full-name style too, as the
  // table has always given it.
  if (!row && style == 9) return std::string(kUnlistedFullName);
  // With no row the blank names stand in, so an unlisted code in style 0, 1, 2 or 3 gives 6, 2, 4
  // or 6 ASCII blanks, the same widths as listed names.
  const std::string_view name = (row ? row->names : kBlankNames)[column];
  // The full name is the only style padded with full-width spaces.
  if (style == 9) return PadWithFullWidthSpaces(name, kFullNameWidth);
  // Styles 0 to 3 are stored already padded, so they are returned unchanged.
  return std::string(name);
}

// Builds the region label for the race title. The code's Region picks the label, and organiser
// courses reuse CourseName so the label is the course's own style-0 name.
std::string CourseRegionName(std::string_view code) {
  const CourseRow* row = FindRow(kCourses, code);
  // A code kCourses lacks is treated like C5 and ends at the six-blank result.
  const Region region = row ? row->region : Region::kNone;
  switch (region) {
    case Region::kOrganiser:
      // Gives the course's style-0 name, e.g. "05" gives "東京  ". Codes 58 to 61, though named
      // alike, are kLocal and take the local label instead.
      return CourseName(code, 0);
    case Region::kLocal:
      // Two full-width characters and two spaces make six CP932 bytes, as wide as the style-0
      // names and the blank result.
      return "地方  ";
    case Region::kOverseas:
      return "海外  ";
    case Region::kNone:
      // kNone leaves the switch and gets the six blanks below; C5 is the only listed code with
      // this region.
      break;
  }
  return "      ";
}

}  // namespace KeibaFunc
