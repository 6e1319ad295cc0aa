// The smoking window's advertising buttons and its web-site button.
#include <QtTest>

#include <QDesktopServices>

#include "ShellFixture.h"
#include "sins/smoking/MakerSite.h"

using namespace Platform;

// Stands in for the browser: notes every address it is asked to open.
class FakeBrowser : public QObject {
    Q_OBJECT
public:
    // Addresses received, in the order asked and with repeats kept.
    QList<QUrl> Opened;
public slots:
    // Its name matches the "Open" given to setUrlHandler, so QDesktopServices calls it with each
    // https address instead of starting a browser.
    void Open(const QUrl &url) { Opened << url; }
};

class TestShellAdvertising : public QObject {
    Q_OBJECT
private slots:
    void init() { w = ShellFixture::StartProgram(); }
    void cleanup() { ShellFixture::EndProgram(); }
    void hidingAnAdvertisement_data();
    void hidingAnAdvertisement();
    void webSiteButtonOpensTheMakersSite();

private:
    SmokingWindow *w = nullptr;
};

void TestShellAdvertising::hidingAnAdvertisement_data()
{
    QTest::addColumn<bool>("pastTab");
    QTest::addColumn<bool>("webSiteStays");
    // A click on the PAST tab also hides the web-site button; a click on the FUTURE tab leaves it
    // shown.
    QTest::newRow("PAST tab") << true << false;
    QTest::newRow("FUTURE tab") << false << true;
}

void TestShellAdvertising::hidingAnAdvertisement()
{
    QFETCH(bool, pastTab);
    QFETCH(bool, webSiteStays);
    QVERIFY(w->windowTitle().contains(MakerWebAddress));
    QVERIFY(w->cmdHideAdvertisingPast->text().contains(MakerWebAddress));
    QVERIFY(Visible(w->cmdHideAdvertisingPast));
    QVERIFY(Visible(w->cmdHideAdvertisingFut));
    // Tab 1 is the FUTURE tab, whose own hide button is clicked.
    if (!pastTab)
        w->SSTab_PastFutureSwitch->SetTab(1);
    QTest::mouseClick(pastTab ? w->cmdHideAdvertisingPast : w->cmdHideAdvertisingFut, Qt::LeftButton);
    QCOMPARE(w->windowTitle(), QStringLiteral("The \"Quillane\" Financial Calculator"));
    QVERIFY(!Visible(w->cmdHideAdvertisingPast));
    QVERIFY(!Visible(w->cmdHideAdvertisingFut));
    QCOMPARE(Visible(w->cmdKelvorWebsite), webSiteStays);
}

void TestShellAdvertising::webSiteButtonOpensTheMakersSite()
{
    FakeBrowser browser;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "Open");
    QTest::mouseClick(w->cmdKelvorWebsite, Qt::LeftButton);
    // Two clicks check that the second click opens the address again, giving two entries.
    QTest::mouseClick(w->cmdKelvorWebsite, Qt::LeftButton);
    // The handler is removed before the fake browser goes out of scope.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QCOMPARE(browser.Opened, (QList<QUrl>{QUrl(MakerWebUrl), QUrl(MakerWebUrl)}));
}

QTEST_MAIN(TestShellAdvertising)
#include "tst_shell_advertising.moc"
