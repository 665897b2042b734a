#include <QLabel>
#include <QtTest>

#include "MainWindow.h"

class MainWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void showsTitleAndVersion() {
    TMainForm form;
    form.show();
    QCOMPARE(form.windowTitle(), QString::fromUtf8("Palisandro２"));
    auto* version = form.findChild<QLabel*>("VersionLabel");
    QVERIFY(version != nullptr);
    QCOMPARE(version->text(), QString("Ver.2.80"));
  }
};

QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
