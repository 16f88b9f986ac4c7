#include "info/frmBrowser.h"

#include "core/ui/Twips.h"

#include <QLabel>

namespace quobix::info {
namespace {

constexpr int kMargin = 915;        // headings and texts
constexpr int kLeftColumn = 1440;   // list links
constexpr int kTextWidth = 8400;    // to the logo's right edge
constexpr int kRowStep = 330;
constexpr QRgb kLightBlue = qRgb(128, 128, 255);

PageDesign guideDesign(const char* className, int index) {
    PageDesign d;
    d.className = className;
    d.background = kCream;
    d.returnButton = true;
    d.returnRect = QRect(7845, 6735, 870, 330);
    d.f8Returns = true;  // the button reads "Menu [F8]": the key does what the button does
    d.chain = &webGuideChain();
    d.chainIndex = index;
    d.previousName = "Image2";
    d.nextName = "Image5";
    d.previousAt = QPoint(8895, 6705);
    d.nextAt = QPoint(index == 0 ? 8895 : 9255, 6705);
    d.hiddenNextOnLast = true;
    return d;
}

QLabel* makeLabel(QWidget* page, const char* name, const char* text, double pt, bool bold, bool underline,
                  QRgb colour) {
    auto* l = new QLabel(QString::fromUtf8(text), page);
    l->setObjectName(QString::fromUtf8(name));
    QFont f = l->font();
    if (pt > 0) f.setPointSizeF(pt);
    f.setBold(bold);
    f.setUnderline(underline);
    l->setFont(f);
    if (colour) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, QColor(colour));
        l->setPalette(p);
    }
    return l;
}

}  // namespace

GuidePage::GuidePage(const char* className, int chainIndex, const char* title, const std::vector<GuideItem>& content,
                     QWidget* parent)
    : InfoPage(guideDesign(className, chainIndex), parent) {
    setWindowTitle(QStringLiteral("Tolvane on the Web"));
    auto* heading = makeLabel(this, "Label15", title, 13.5, false, false, 0);
    heading->move(twips(915), twips(360));
    heading->adjustSize();
    auto* logo = pictureLabel("Image1", QStringLiteral(":/pictures/tolvane-logo.svg"), QRect(8010, 225, 1485, 570));
    (void)logo;

    // The content flows down the page: each entry starts below the one before.
    int y = twips(915);
    const int gap = 4;
    const int rightColumn = chainIndex == 0 ? 5220 : 5250;
    for (const auto& item : content) {
        switch (item.kind) {
        case GuideKind::Heading:
        case GuideKind::HeadingLink:
        case GuideKind::HeadingLinkBlue: {
            const bool link = item.kind != GuideKind::Heading;
            const QRgb colour = item.kind == GuideKind::HeadingLink ? kLightBlue
                                : item.kind == GuideKind::HeadingLinkBlue ? kLinkBlue
                                                                           : qRgb(0, 0, 0);
            auto* l = makeLabel(this, item.left.name, item.left.text, 9.75, true, link, colour);
            l->move(twips(kMargin), y + gap);
            l->adjustSize();
            if (link) makeLink(l);
            y = l->geometry().bottom() + 1;
            break;
        }
        case GuideKind::Text: {
            auto* l = makeLabel(this, item.left.name, item.left.text, 0, false, false, 0);
            l->setWordWrap(true);
            const int w = twips(kTextWidth);
            l->setGeometry(twips(kMargin), y + 1, w, l->heightForWidth(w));
            y = l->geometry().bottom() + 1;
            break;
        }
        case GuideKind::FixedText: {
            auto* l = makeLabel(this, item.left.name, item.left.text, 0, false, false, 0);
            l->setWordWrap(true);
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            l->setGeometry(twips(kMargin), y + 1, twips(7245), twips(735));
            y = l->geometry().bottom() + 1;
            break;
        }
        case GuideKind::Row: {
            int bottom = y;
            const GuideLink* sides[2] = {&item.left, &item.right};
            for (int s = 0; s < 2; ++s) {
                const GuideLink& g = *sides[s];
                if (!g.name) continue;
                auto* l = makeLabel(this, g.name, g.text, 9.75, false, true, kLinkBlue);
                l->move(twips(s == 0 ? kLeftColumn : rightColumn), y + gap);
                l->adjustSize();
                bottom = std::max(bottom, l->geometry().bottom());
                if (g.hidden) {
                    // Carried in list style with the link cursor but no address.
                    l->setCursor(linkCursor());
                    l->hide();
                } else {
                    makeLink(l);
                }
                if (g.noteName) {
                    auto* note = makeLabel(this, g.noteName, "(home page)", 0, false, false, 0);
                    note->adjustSize();
                    note->move(l->geometry().right() + 6,
                               l->geometry().top() + (l->height() - note->height()) / 2);
                }
            }
            y = std::max(bottom + 1, y + twips(kRowStep) - gap);
            break;
        }
        }
    }
}

// ---------------------------------------------------------------------------

QWidget* makeBrowser() {
    using K = GuideKind;
    static const std::vector<GuideItem> content = {
        {K::Text,
         {"Label10",
          "These targeted web links are provided to assist designers in locating technical data and product "
          "information for Tolvane RF Semiconductors quickly and easily. Clicking on the links will open your "
          "browser to the specific data. "}},
        {K::HeadingLink, {"Label3", "Quobix Updates"}},
        {K::FixedText,
         {"Label2",
          "The latest version of Quobix can be downloaded here. On occasion, there may also be standalone programs "
          "available for download. These are beta versions of Quobix calculation modules that are made available "
          "between Quobix upgrades."}},
        {K::HeadingLink, {"Label8", "Selection Guides"}},
        {K::Text,
         {"Label9",
          "Selection Guides are available by product category to provide side-by-side specification and feature "
          "comparisons."}},
        {K::Heading, {"Label6", "Product Information and Design Literature"}},
        {K::Text,
         {"Label5",
          "This is the best choice for obtaining design information for a specific part number. Product "
          "information is listed by function, then by part number. Under each part number, links to all relevant "
          "design information are listed, including: Application Notes (Note: many ANs are integrated into the "
          "data sheets), downloadable S-parameters and noise parameters, models, evaluation circuit boards, "
          "reliability data sheets, and other useful information."}},
        {K::Row, {"Label7", "RFIC Amplifiers", "Label20"}, {"Label18", "CDMA Chipsets"}},
        {K::Row, {"Label16", "Mixers, Modulators, other ICs"}, {"Label17", "FBAR Duplexers and Filters", "Label19"}},
        {K::Row, {"Label13", "PHEMTs and E-PHEMTs"}, {"Label14", "Handset Power Amplifiers", "Label21"}},
        {K::Row, {"Label12", "Schottky Diodes"}, {"Label11", "Bipolar Transistors"}},
        {K::Row, {"Label1", "PIN Diodes"}, {"Label4", "VCOs"}},
    };
    return new GuidePage("frmBrowser", 0, "Guide to Design Data on the Web", content);
}

QWidget* makeBrowser1() {
    using K = GuideKind;
    static const std::vector<GuideItem> content = {
        {K::Heading, {"Label2", "Device Models"}},
        {K::Text,
         {"Label3",
          "CAD models are available for linear and non-linear simulation of many products. These models are in "
          "different formats (equivalent circuit, behavioral, Kelmora, Dunrike, SPICE, APLAC, etc) depending on the "
          "particular product. Models for most products (where available) are found under the specific part "
          "number. These links lead directly to a listing of the models. "}},
        {K::Row, {"Label16", "Kelmora Models"}, {"Label18", "Dunrike Models"}},
        {K::Row, {"Label6", "Spice Models"}, {"Label5", "Equivalent Circuits"}},
        {K::HeadingLinkBlue, {"Label1", "S-Parameters"}},
        {K::Text,
         {"Label7",
          "Listing of S-Parameters with noise parameters, where applicable; downloadable in electronic format."}},
        {K::HeadingLink, {"Label9", "Demonstration (Evaluation) Circuit Boards "}},
        {K::Text,
         {"Label8",
          "Demo boards are available for many products to assist designers in evaluating Tolvane products. These "
          "demo boards may be available either as unpopulated printed circuit boards or as assembled and tested "
          "circuits, depending on the specific product. To obtain demo boards, contact your local Tolvane sales "
          "office. "}},
        {K::Heading, {"Label4", "Sample parts and online ordering."}},
        {K::Text,
         {"Label10",
          "For samples of products, contact your nearest Tolvane sales representative or use the convenient "
          "on-line \"Pellisto.\""}},
        {K::Row, {"Label13", "Pellisto"}},
    };
    return new GuidePage("frmBrowser1", 1, "Guide to Design Data on the Web  (2 of 4)", content);
}

QWidget* makeBrowser2() {
    using K = GuideKind;
    static const std::vector<GuideItem> content = {
        {K::HeadingLinkBlue, {"Label4", "Design Tips"}},
        {K::Text,
         {"Label10",
          "Design Tips are similar to application notes, but address either specific design solutions or "
          "solutions that may be applicable to multiple products."}},
        {K::Heading, {"Label6", "Statistical Data"}},
        {K::Text,
         {"Label5",
          "Mean and standard deviation data for key device specifications are available for many products. These "
          "data are supplied for the purposes of demonstrating product consistency and for Monte Carlo analysis of "
          "systems, subsystem cascades, or stages. Most statistical distribution data is included in individual "
          "product data sheets. Schottky diodes are an exception and this data is found at the following link."}},
        {K::Row, {"Label7", "Schottky Diode Statistical Data"}},
        {K::Heading, {"Label2", "Reliability Data"}},
        {K::Text,
         {"Label3",
          "Reliability data is available by product family. These data include reliability prediction models. "}},
        {K::Row, {"Label22", "RFIC Amplifiers"}, {"Label19", "Bipolar Transistors"}},
        {K::Row, {"Label11", "Mixers, Modulators, other ICs"}, {"Label13", "PHEMTs and E-PHEMTs"}},
        {K::Row, {"Label21", "PIN Diodes"}, {"Label20", "CDMA Chipsets"}},
        {K::Row, {}, {"Label12", "Schottky Diodes", nullptr, true}},
    };
    return new GuidePage("frmBrowser2", 2, "Guide to Design Data on the Web  (3 of 4)", content);
}

QWidget* makeBrowser3() {
    using K = GuideKind;
    static const std::vector<GuideItem> content = {
        {K::Heading, {"Label23", "Application Notes"}},
        {K::Text,
         {"Label24",
          "Listing by product function of all Application Notes that are available as separate documents. Note:  "
          "Many Application Notes, especially for some recent products, are integrated into product data sheets. "
          "Please refer to the data sheet for the specific part number of interest to check for applications "
          "information."}},
        {K::Row, {"Label22", "RFIC Amplifiers"}, {"Label19", "Bipolar Transistors"}},
        {K::Row, {"Label11", "Mixers, Modulators, other ICs"}, {"Label13", "PHEMTs and E-PHEMTs"}},
        {K::Row, {"Label12", "Schottky Diodes"}, {"Label20", "VCOs"}},
        {K::Row, {"Label21", "PIN Diodes"}},
        {K::Heading, {"Label6", "Design Folders"}},
        {K::Text,
         {"Label5",
          "Block diagrams, product recommendations, design and application information relevant to specific "
          "wireless applications."}},
        {K::Row, {"Label3", "CDMA RF Chipset Products: RFICs, Power Modules and Duplexers "}},
        {K::Row, {"Label7", "Base Station Applications"}, {"Label4", "GSM Handset Applications"}},
        {K::HeadingLink, {"Label9", "What's new?"}},
        {K::Text, {"Label8", "Link to the New Products Section of RF semiconductors home page."}},
        {K::Heading, {"Label2", "Other Tolvane Web Sites of Interest"}},
        {K::Row, {"Label16", "RF and Microwave Test and Measurement Instruments and Systems "}},
        {K::Row, {"Label18", "Electronic Design Automation Software (Kelmora, Farrowen)"}},
    };
    return new GuidePage("frmBrowser3", 3, "Guide to Design Data on the Web  (4 of 4)", content);
}

}  // namespace quobix::info
