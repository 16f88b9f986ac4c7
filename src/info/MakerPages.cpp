#include "info/MakerPages.h"

#include "core/Globals.h"
#include "core/platform/MessageBox.h"
#include "core/platform/Services.h"
#include "core/ui/SvgPicture.h"
#include "core/ui/Twips.h"
#include "info/calc/PageLinks.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>
#include <QUrl>

#include <algorithm>

namespace quobix::info {
namespace {

QString& dataFolderOverride() {
    static QString f;
    return f;
}

std::string hostOf(std::string_view site) { return std::string(site.substr(site.find("//") + 2)); }

// The product-families artwork behind the whole page, drawn to the page's
// size whatever it is, so that neither a larger page shows a bare edge nor a
// smaller one cuts the drawing. The rule under the introduction belongs to the
// text, not the drawing: it keeps its place as the artwork grows.
class ProductBackdrop : public QWidget {
public:
    explicit ProductBackdrop(QWidget* page) : QWidget(page) {
        setObjectName(QStringLiteral("Picture1"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        page->installEventFilter(this);
        setGeometry(page->rect());
        lower();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
        return false;
    }
    void paintEvent(QPaintEvent*) override {
        static QSvgRenderer artwork(QStringLiteral(":/pictures/product-families.svg"));
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), Qt::white);
        if (artwork.isValid()) artwork.render(&p, QRectF(rect()));
        // The rule ends short of the tower, which stands at seven tenths of the width.
        const int ruleWidth = std::min(twips(7800), width() * 7 / 10 - twips(570));
        p.fillRect(twips(570), twips(2730), ruleWidth, 2, QColor(0x9d, 0xb4, 0xdc));
    }
};
}  // namespace

QString programDataFolder() {
    return dataFolderOverride().isEmpty() ? QCoreApplication::applicationDirPath() : dataFolderOverride();
}

void setProgramDataFolder(const QString& folder) { dataFolderOverride() = folder; }

// ---------------------------------------------------------------------------

frmOstrandvale::frmOstrandvale(QWidget* parent)
    : InfoPage(PageDesign{.className = "frmOstrandvale", .background = qRgb(255, 255, 255),
                          .showsListBarOnUnload = true},
               parent) {
    new ProductBackdrop(this);

    // clang-format off
    const std::vector<Placement> table = {
        {"Image1", Ctl::Picture, 300, 180, 1485, 570, ":/pictures/tolvane-logo.svg", "", {}, 0, ""},
        {"lblTitle", Ctl::Label, 990, 795, 7530, 465, "Tolvane RF semiconductors"},
        {"Label1", Ctl::Label, 1035, 1380, 7425, 1200,
         "Tolvane RF and microwave semiconductor components serve wireless communications with current "
         "technologies and packaging, from handsets to base stations and links. The product offering includes "
         "these families:"},
        {"Image2", Ctl::Picture, 645, 2925, 420, 360, ":/pictures/family-amplifier.svg"},
        {"Label5(1)", Ctl::Label, 1365, 2925, 6000, 240, "Handset Power Amplifiers"},
        {"Image3", Ctl::Picture, 645, 3377, 420, 360, ":/pictures/family-filter.svg"},
        {"Label5(2)", Ctl::Label, 1365, 3377, 6000, 240, "Duplexers and Filters"},
        {"Image4", Ctl::Picture, 645, 3829, 420, 360, ":/pictures/family-transistor.svg"},
        {"Label5(3)", Ctl::Label, 1365, 3829, 6000, 240, "Transistors"},
        {"Image5", Ctl::Picture, 645, 4281, 420, 360, ":/pictures/family-amplifier.svg"},
        {"Label3", Ctl::Label, 1365, 4281, 6000, 240, "Low-Noise and Multi-Purpose RFIC Amplifiers"},
        {"Image6", Ctl::Picture, 645, 4733, 420, 360, ":/pictures/family-diode.svg"},
        {"Label6", Ctl::Label, 1365, 4733, 6000, 240, "Diodes"},
        {"Image7", Ctl::Picture, 645, 5185, 420, 360, ":/pictures/family-mixer.svg"},
        {"Label7", Ctl::Label, 1365, 5185, 6000, 240, "Mixers"},
        {"Image9", Ctl::Picture, 645, 5637, 420, 360, ":/pictures/family-vco.svg"},
        {"Label8", Ctl::Label, 1365, 5637, 6000, 240, "VCOs"},
        {"Image10", Ctl::Picture, 645, 6090, 420, 360, ":/pictures/family-mmic.svg"},
        {"Label10", Ctl::Label, 1365, 6090, 6000, 240, "Millimetre-Wave Integrated Circuits"},
        {"Label4", Ctl::Label, 1530, 6360, 6000, 240,
         "Amplifiers, mixers, attenuators, prescalers and switches"},
    };
    // clang-format on
    std::vector<Look> looks = {{"lblTitle", 20.25}, {"Label1", 12, Wrap}, {"Label4", 8.25}};
    for (const char* n : {"Label5(1)", "Label5(2)", "Label5(3)", "Label3", "Label6", "Label7", "Label8", "Label10"})
        looks.push_back({n, 9.75, BoldFont});
    place(table, looks);
}

// ---------------------------------------------------------------------------

frmKXcontacts::frmKXcontacts(QWidget* parent)
    : InfoPage(PageDesign{.className = "frmKXcontacts", .background = kCream, .showsListBarOnUnload = true}, parent) {
    const std::string rfPage = hostOf(kMainSite) + "/view/rf";
    const QRgb navy = qRgb(0, 0, 192);
    // clang-format off
    const std::vector<Placement> table = {
        {"lblTitle", Ctl::Label, 510, 495, 6015, 435, "Contacting Tolvane"},
        {"Image2", Ctl::Picture, 8325, 227, 1485, 570, ":/pictures/tolvane-logo.svg"},
        {"Image3", Ctl::Picture, 840, 1545, 720, 1035, ":/icons/phone2.svg"},
        {"Label1", Ctl::Label, 2235, 1830, 6675, 600,
         "For technical assistance or the location of your nearest Tolvane sales office, distributor or "
         "representative call:"},
        {"Label7", Ctl::Label, 2235, 2865, 2355, 300, "Americas / Canada:"},
        {"Label2", Ctl::Label, 5400, 2880, 4305, 300, "(800) 555-0142   or   (408) 555-0187"},
        {"Label4", Ctl::Label, 5400, 3210, 4050, 480,
         "Hotline:   Monday - Friday  6:00 am - 5:00 pm Pacific Coast Time"},
        {"Label8", Ctl::Label, 2235, 3870, 2700, 300, "Far East / Australasia:"},
        {"Label5", Ctl::Label, 5400, 3870, 4050, 300, "Call your local Tolvane sales office."},
        {"Label9", Ctl::Label, 2235, 4470, 825, 300, "Japan:"},
        {"Label3", Ctl::Label, 5400, 4470, 2205, 300, "(81) 555-0163"},
        {"Label10", Ctl::Label, 2235, 4920, 960, 300, "Europe:"},
        {"Label6", Ctl::Label, 5400, 4920, 4170, 300, "Call your local Tolvane sales office."},
        {"Label11", Ctl::Label, 2235, 5775, 5865, 900,
         "Details of local sales offices and distributors are listed under \"Contact Us\" on the Tolvane web "
         "site at:"},
        {"Label12", Ctl::Label, 4995, 6405, 2115, 240, rfPage.c_str()},
    };
    // clang-format on
    const std::vector<Look> looks = {
        {"lblTitle", 18},          {"Label1", 12, Wrap},      {"Label7", 12, BoldFont, navy},
        {"Label2", 12},            {"Label4", 9.75, Wrap},    {"Label8", 12, BoldFont, navy},
        {"Label5", 12},            {"Label9", 12, BoldFont, navy}, {"Label3", 12},
        {"Label10", 12, BoldFont, navy}, {"Label6", 12},      {"Label11", 12, Wrap},
        {"Label12", 9.75},
    };
    PlacedControls c = place(table, looks);
    c.get<QLabel>("Label12")->adjustSize();
    makeLink(c.get("Label12"));
}

// ---------------------------------------------------------------------------

frmCorvish::frmCorvish(QWidget* parent)
    : InfoPage(PageDesign{.className = "frmCorvish", .background = kCream}, parent) {
    setWindowTitle(QStringLiteral("Tolvane Corvish Guide"));
    // clang-format off
    const std::vector<Placement> table = {
        {"Label15", Ctl::Label, 765, 525, 4935, 435, "Corvish Quick Guide ..."},
        {"Image1", Ctl::Picture, 8010, 225, 1485, 570, ":/pictures/tolvane-logo.svg"},
        {"Label6", Ctl::Label, 765, 1035, 8010, 435, "Signals you can count on."},
        {"Label13", Ctl::Label, 765, 1620, 7980, 960,
         "The Corvish Quick Guide helps design engineers choose Tolvane RF products for their wireless designs. "
         "At its core is a set of generic block diagrams of the wireless markets, each showing where our parts "
         "fit."},
        {"Label2", Ctl::Label, 765, 2895, 7980, 1920,
         "After each block diagram the guide lists the functions and the products we suggest for them. It "
         "covers the markets at 2.4 GHz, 3 to 4 GHz and 5 to 6 GHz (802.11 included), satellite and digital "
         "audio radio, handsets, base stations, microwave links and GPS. A table of contents, selection guides "
         "for every product listed, a list of the market abbreviations and a reference of package styles "
         "complete it."},
        {"Label1", Ctl::Label, 2865, 5295, 4440, 300, "Corvish Quick Guide"},
        {"Label4", Ctl::Label, 1800, 5670, 6030, 195,
         "(Click to open the Corvish Quick Guide [PDF file] in a separate window)"},
        {"Label5", Ctl::Label, 1860, 6615, 5520, 390,
         "Note: a PDF viewer must be installed on your computer to view PDF files. "
         "Click here to download one (free) : "},
        {"Label3", Ctl::Label, 6045, 6810, 1380, 195, "PDF viewer web site"},
    };
    // clang-format on
    const std::vector<Look> looks = {
        {"Label15", 18, Italic},   {"Label6", 18},          {"Label13", 9.75, Wrap}, {"Label2", 9.75, Wrap},
        {"Label1", 12, BoldFont},  {"Label4", 8.25},        {"Label5", 8.25, Wrap},  {"Label3", 8.25},
    };
    PlacedControls c = place(table, looks);
    c.get<QLabel>("Label1")->adjustSize();
    auto* reader = c.get<QLabel>("Label3");
    reader->adjustSize();
    // Where the note needs more lines than designed, its link goes below it.
    if (const QRect note = c.get<QLabel>("Label5")->geometry(); note.intersects(reader->geometry()))
        reader->move(note.left(), note.bottom() + 2);
    makeLink(c.get("Label1"));
    makeLink(c.get("Label3"));
}

void frmCorvish::linkClicked(const QString& control) {
    if (control == QLatin1String("Label1")) {
        openGuide();
        return;
    }
    InfoPage::linkClicked(control);
}

void frmCorvish::openGuide() {
    // Only the guide in the program's own folder, and only when it is a
    // regular file there; never a path taken from the working folder.
    const QFileInfo guide(QDir(programDataFolder()).filePath(QString::fromUtf8(kGuideFileName.data(),
                                                                                 int(kGuideFileName.size()))));
    const bool present = guide.exists() && guide.isFile() && !guide.isSymLink();
    bool opened = false;
    if (present) {
        const QUrl url = QUrl::fromLocalFile(guide.absoluteFilePath());
        opened = platform::documentOpener().open(url.toString(QUrl::FullyEncoded).toStdString()) > 32;
    }
    WebLinkResult = opened ? -1 : 0;
    if (opened) return;
    // Say which of the two went wrong: the file, or the desktop's viewer.
    const std::string text =
        present ? std::string("No application to open PDF files was found. Install a PDF viewer to read the ") +
                      "Corvish Quick Guide."
                : std::string(platform::kProgramTitle) + " cannot find the Corvish Quick Guide (" +
                      std::string(kGuideFileName) + ") in its folder.";
    platform::MsgBox(text, platform::MsgButtons::OK, platform::MsgIcon::Information, "Error");
}

}  // namespace quobix::info
