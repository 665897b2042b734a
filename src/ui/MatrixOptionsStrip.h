#pragma once
// The two option groups above the quinella matrix: "配列基準" (RadioGroup4)
// and "表示内容" (RadioGroup5). They open at the stored choices; a click
// stores the new one at once and tells the window, which rebuilds the matrix.
#include <QWidget>

class QButtonGroup;

namespace app {
class IniFile;
class UserFeedback;
}  // namespace app

class MatrixOptionsStrip : public QWidget {
  Q_OBJECT
 public:
  MatrixOptionsStrip(app::IniFile& settings, app::UserFeedback& feedback,
                     QWidget* parent = nullptr);

  // Item indexes of the checked buttons.
  int basis() const;
  int content() const;

 signals:
  void basisChanged(int itemIndex);
  void contentChanged(int itemIndex);

 private:
  void BasisClicked(int itemIndex);
  void ContentClicked(int itemIndex);

  app::IniFile& settings_;
  app::UserFeedback& feedback_;
  QButtonGroup* basis_;
  QButtonGroup* content_;
};
