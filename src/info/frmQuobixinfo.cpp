#include "info/frmQuobixinfo.h"

#include "info/calc/PageLinks.h"
#include "info/frmCredits.h"
#include "shell/ShellHost.h"

#include <QKeyEvent>
#include <QLabel>

namespace quobix::info {
namespace {

const PageDesign kDesign{.className = "frmQuobixinfo", .background = kCream, .showsListBarOnUnload = true};

}  // namespace

void ShowCredits() {
    if (auto* host = shell::ShellHost::current()) {
        host->showCredits();
        return;
    }
    static QPointer<QWidget> own;
    if (!own) own = new frmCredits;
    own->show();
    own->raise();
    own->activateWindow();
}

frmQuobixinfo::frmQuobixinfo(QWidget* parent) : InfoPage(kDesign, parent) {
    const std::string host(kFeedbackHostName);
    const std::string mail(kFeedbackMail);
    const std::string quobixPage = std::string(kMainSite.substr(kMainSite.find("//") + 2)) + "/view/quobix";
    std::string label3, fennick, label9;
    label3 = quobixPage;
    fennick = host;
    label9 = mail;
    // clang-format off
    const std::vector<Placement> table = {
        {"lblTitle", Ctl::Label, 585, 525, 4050, 480, "Tolvane"},
        {"Label2", Ctl::Label, 4545, 540, 1815, 465, "Quobix"},
        {"Image2", Ctl::Picture, 8325, 227, 1485, 570, ":/pictures/tolvane-logo.svg"},
        {"Image1", Ctl::Picture, 720, 1635, 1905, 1170, ":/pictures/quobix-program.svg"},
        {"Label1", Ctl::Label, 3060, 2820, 5895, 480,
         "Quobix is provided free of charge by Tolvane as a service for our RF and microwave customers."},
        {"lblFennick", Ctl::Label, 3060, 3705, 6030, 720,
         "Quobix is updated as new features are added. For the latest version information or to download the most "
         "recent upgrade, refer to the Quobix page on the Tolvane web site at:  "},
        {"Label3", Ctl::Label, 3060, 4485, 2715, 240, label3.c_str()},
        {"Label4", Ctl::Label, 3060, 5040, 6030, 240, "An alternate Quobix download site is available at :  "},
        {"lblFennickUrl", Ctl::Label, 3060, 5295, 2025, 240, fennick.c_str()},
        {"Label8", Ctl::Label, 3060, 5910, 6030, 480,
         "For feedback, comments, and suggestions about Quobix, e-mail: "},
        {"Label9", Ctl::Label, 4470, 6165, 2490, 240, label9.c_str()},
    };
    // clang-format on
    const std::vector<Look> looks = {
        {"lblTitle", 20.25},
        {"Label2", 20.25, Italic},
        // The wrapped texts one step smaller: the designer's font is narrower
        // than ours, and the links below them keep their places.
        {"Label1", 8.25, Wrap},
        {"lblFennick", 8.25, Wrap},
        {"Label3", 9.75},
        {"Label4", 9.75},
        {"lblFennickUrl", 9.75},
        {"Label8", 8.25, Wrap},
        {"Label9", 9.75, 0, qRgb(255, 0, 0)},
    };
    PlacedControls c = place(table, looks);
    for (const char* name : {"Label3", "Label9", "lblFennickUrl"}) c.get<QLabel>(name)->adjustSize();
    auto* envelope = pictureLabel("Image3", QStringLiteral(":/pictures/envelope.svg"), QRect(3945, 6045, 480, 480));
    // The link cursor in the order the page sets it up.
    makeLink(c.get("Label3"));
    makeLink(c.get("Label9"));
    makeLink(c.get("lblFennickUrl"));
    makeLink(envelope);
}

bool frmQuobixinfo::pageKey(QKeyEvent* event) {
    // Exactly Shift, Ctrl and Alt held, whatever the key: the press of the last
    // of the three already carries all three.
    Qt::KeyboardModifiers held = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier |
                                                       Qt::MetaModifier);
    switch (event->key()) {
    case Qt::Key_Shift: held |= Qt::ShiftModifier; break;
    case Qt::Key_Control: held |= Qt::ControlModifier; break;
    case Qt::Key_Alt: held |= Qt::AltModifier; break;
    default: break;
    }
    if (held == (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) {
        ShowCredits();
        return true;
    }
    return false;
}

}  // namespace quobix::info
