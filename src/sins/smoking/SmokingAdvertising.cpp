// Advertising bar, web-site button and the credit-screen buttons of the smoking window.
#include "sins/smoking/SmokingWindow.h"

#include <QDesktopServices>
#include <QUrl>

#include "platform/Controls.h"
#include "sins/pattern/ShellServices.h"
#include "sins/smoking/MakerSite.h"

using namespace Platform;

// Builds the advertising and web-site buttons, captioned from the maker's addresses, wires their
// clicks, and lets the shell wire the credit buttons.
void SmokingWindow::BuildAdvertising()
{
    const QString hide = QStringLiteral("Click to Hide This AD");
    // The PAST advertisement and the web-site button share the PAST panel's background colour,
    // index 0, and sit side by side.
    cmdHideAdvertisingPast = Named(new QPushButton(QStringLiteral("(%1)\n%2").arg(MakerWebAddress, hide),
                                                   SSPanel_BackColor[0]),
                                   QStringLiteral("cmdHideAdvertisingPast"));
    SetGeometry(cmdHideAdvertisingPast, 4770, 7200, 3300, 690);
    cmdKelvorWebsite = Named(new QPushButton(QStringLiteral("Go To %1\nWebsite").arg(MakerWebAddress),
                                             SSPanel_BackColor[0]),
                             QStringLiteral("cmdKelvorWebsite"));
    SetGeometry(cmdKelvorWebsite, 8130, 7200, 3300, 690);
    cmdHideAdvertisingFut = Named(new QPushButton(QStringLiteral("(%1)\n%2").arg(MakerSecondWebAddress, hide),
                                                  SSPanel_BackColor[1]),
                                  QStringLiteral("cmdHideAdvertisingFut"));
    // Same top-left point as the PAST advertisement but 6660 wide: 4770 + 6660 ends at 11430,
    // where the web-site button, 8130 + 3300, ends.
    SetGeometry(cmdHideAdvertisingFut, 4770, 7200, 6660, 690);

    // The PAST tab's advertisement takes the web-site button with it; the
    // FUTURE tab's leaves it.
    connect(cmdHideAdvertisingPast, &QPushButton::clicked, this, [this] {
        // Either advertisement's click hides both advertisements, so hiding on one tab hides the
        // other tab's too.
        SetCaption(QStringLiteral("The \"Quillane\" Financial Calculator"));
        cmdHideAdvertisingPast->setVisible(false);
        cmdHideAdvertisingFut->setVisible(false);
        cmdKelvorWebsite->setVisible(false);
    });
    connect(cmdHideAdvertisingFut, &QPushButton::clicked, this, [this] {
        SetCaption(QStringLiteral("The \"Quillane\" Financial Calculator"));
        cmdHideAdvertisingPast->setVisible(false);
        cmdHideAdvertisingFut->setVisible(false);
    });
    connect(cmdKelvorWebsite, &QPushButton::clicked, this, [this] {
        // openUrl returns false when no browser could take the address; only then is the message
        // shown.
        if (!QDesktopServices::openUrl(QUrl(MakerWebUrl)))
            MsgBox(QStringLiteral("The web site %1 could not be opened in a browser.").arg(MakerWebUrl),
                   QString(), this);
    });

    // Without a shell the credit buttons stay unwired.
    if (ShellServices *shell = Shell())
        shell->WireCreditButtons(this);
}
