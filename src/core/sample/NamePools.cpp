/*
 * Makes up names for the sample from fixed word lists, drawing with the caller's Rng. Horse names
 * join one or two katakana words, short person names take a surname and sometimes a given-name
 * initial, and race names join a word with a suffix. BuildRosters uses its own stream, derived
 * from the seed, and rejects names already taken in either roster. The length limits are checked
 * with CharacterCount, which counts UTF-8 code points rather than bytes.
 */
#include "sample/NamePools.h"

#include <set>

namespace sample {

namespace {

// Katakana words that horse names are put together from.
const std::vector<std::string> kWords = {
    "ブライト",       "スター",       "ムーン",       "ウインド",   "ストーム",     "ゴールド",
    "シルバー",       "ローズ",       "ハート",       "キング",     "クイーン",     "ドリーム",
    "フラッシュ",     "サンダー",     "ミラクル",     "ブルー",     "レッド",       "ライト",
    "ナイト",         "スカイ",       "オーシャン",   "ファイア",   "グローリー",   "ハーモニー",
    "メロディ",       "ルージュ",     "ジェム",       "ダイヤ",     "エース",       "クロス",
    "アロー",         "フォース",     "ロード",       "ヴェルデ",   "エスポワール", "アミーゴ",
    "レガシー",       "ソレイユ",     "ノヴァ",       "セレーノ",   "アルテ",       "ミスト",
    "シエル",         "リュンヌ",     "ステラ",       "アステル",   "ルーチェ",     "フィオーレ",
    "カノン",         "ソナタ",       "ワルツ",       "ボレロ",     "タンゴ",       "サンバ",
    "マーチ",         "ラプソディ",   "ベル",         "リーフ",     "フォレスト",   "リバー",
    "レイク",         "マウンテン",   "バレー",       "メドウ",     "ウェーブ",     "タイド",
    "ブリーズ",       "ゲイル",       "レイン",       "スノー",     "フロスト",     "サニー",
    "ルビー",         "サファイア",   "エメラルド",   "トパーズ",   "パール",       "オパール",
    "アンバー",       "ジェイド",     "ヒカリ",       "カゼ",       "ソラ",         "ミライ",
    "ツバサ",         "ハヤテ",       "イカズチ",     "ホマレ",     "アオバ",       "ミヤビ",
    "サクラ",         "モミジ",       "カエデ",       "ツバキ",     "スズラン",     "ヒマワリ",
    "タイガー",       "イーグル",     "ファルコン",   "ホーク",     "ウルフ",       "ライオン",
    "ドラゴン",       "フェニックス", "ペガサス",     "ユニコーン", "グリフォン",   "スフィンクス",
    "ティアラ",       "クラウン",     "シャトー",     "パレス",     "ボヌール",     "プランタン",
    "エテ",           "オトンヌ",     "イヴェール",   "アムール",   "エトワール",   "リアン",
    "ヴィクトワール", "マジック",     "ミステリー",   "ロマン",     "ロマンス",     "ファンタジー",
    "レジェンド",     "サーガ",       "ジャスティス", "オーラ",     "ビート",       "リズム",
    "グルーヴ",       "スピリット",   "ソウル",       "パッション",
};

// Surnames and the first characters of given names for people's short names.
const std::vector<std::string> kSurnames = {
    "佐川", "鈴森", "高梨",   "田島",   "伊東", "渡部", "山崎", "中原", "小松", "加賀",
    "吉岡", "山路", "佐久間", "柳田",   "松岡", "井口", "木下", "林田", "清原", "杉山",
    "森本", "池上", "橋口",   "阿久津", "石原", "山下", "中沢", "石田", "小野", "前川",
    "岡部", "長尾", "藤村",   "後藤",   "近江", "村井", "遠山", "青山", "坂口", "斎藤",
    "福永", "太田", "西田",   "藤本",   "金沢", "岡野", "藤川", "中谷", "三上", "原口",
    "松尾", "竹中", "上野",   "和泉",   "森下", "柴崎", "酒井", "工藤", "横井", "宮内",
    "菅原", "大野", "内田",   "丸山",   "今村", "水野", "野村", "永井", "荒木", "浜田",
};
// Initials are only added to surnames of at most two characters, so with these lists a short name
// never exceeds three characters.
const std::vector<std::string> kGivenInitials = {
    "一", "健", "誠", "翔", "亮", "大", "裕", "隆", "博", "勇", "和", "正",
    "雄", "光", "真", "達", "拓", "直", "修", "智", "慎", "秀", "浩", "悠",
};

const std::vector<std::string> kRaceWords = {
    "春風", "若草", "青葉", "白菊", "銀杏", "秋桜", "朝霧", "夕月", "潮騒",   "月光",
    "星河", "白雲", "清流", "山吹", "桔梗", "竜胆", "水仙", "紅梅", "雪見",   "早苗",
    "若鮎", "夏椿", "稲穂", "初霜", "冬青", "睦月", "弥生", "葉月", "神無月", "霜月",
    "白鳥", "鶺鴒", "翡翠", "琥珀", "瑠璃", "蒼穹", "飛鳥", "千鳥", "朱鷺",   "雲雀",
};
// 特別 appears twice, so it is drawn twice as often as each other suffix.
const std::vector<std::string> kSpecialSuffixes = {"特別", "特別",   "ステークス",
                                                   "賞",   "カップ", "ハンデキャップ"};
const std::vector<std::string> kGradedSuffixes = {"記念", "ステークス", "賞", "カップ", "杯"};

const std::string& Pick(const std::vector<std::string>& list, Rng& rng) {
  // The index comes from rng.Below(size), so every list passed in must be non-empty, as all of
  // these are.
  return list[static_cast<size_t>(rng.Below(static_cast<int>(list.size())))];
}

}  // namespace

int CharacterCount(const std::string& utf8) {
  int count = 0;
  for (unsigned char c : utf8) {
    // Counts each byte that is not a UTF-8 continuation byte (10xxxxxx), so a code point counts
    // once whatever its length: スター is 9 bytes but counts 3.
    if ((c & 0xC0) != 0x80) ++count;
  }
  return count;
}

std::string HorseName(Rng& rng) {
  for (;;) {
    std::string name = Pick(kWords, rng);
    if (rng.Chance(0.75)) name += Pick(kWords, rng);
    const int n = CharacterCount(name);
    // Names outside 2..9 characters are drawn again. For example, ヴィクトワール (7) plus ファンタジー (6)
    // gives 13 and is rejected.
    if (n >= 2 && n <= 9) return name;
  }
}

std::string PersonShortName(Rng& rng) {
  std::string name = Pick(kSurnames, rng);
  if (CharacterCount(name) <= 2 && rng.Chance(0.35)) name += Pick(kGivenInitials, rng);
  return name;
}

Rosters BuildRosters(uint64_t seed) {
  // The stream depends only on the seed and the tag, so the same seed always gives the same
  // rosters, whatever else has been drawn.
  Rng rng(MixSeed(seed, {Tag("rosters")}));
  Rosters rosters;
  std::set<std::string> used;
  const auto fill = [&](std::vector<Person>& list, int count, int codeBase) {
    while (static_cast<int>(list.size()) < count) {
      std::string name = PersonShortName(rng);
      // The single used set makes names distinct across jockeys and trainers together; a duplicate
      // is simply redrawn without growing the list.
      if (!used.insert(name).second) continue;
      // Each entry's code lies in its own block of 7, so codes rise strictly with list position:
      // the third jockey (index 2) gets 1014 to 1020.
      const int code = codeBase + static_cast<int>(list.size()) * 7 + rng.Below(7);
      list.push_back({name, std::to_string(code), rng.Chance(0.5) ? '1' : '2'});
    }
  };
  fill(rosters.jockeys, 60, 1000);
  fill(rosters.trainers, 120, 10000);
  return rosters;
}

std::string SpecialRaceName(Rng& rng, bool graded) {
  return Pick(kRaceWords, rng) + Pick(graded ? kGradedSuffixes : kSpecialSuffixes, rng);
}

}  // namespace sample
