#pragma once
// Layout as data: a window declares its controls in a table and one call
// builds them, each with its objectName, place (twips, from the top left of
// its parent), text and tool tip.
//
//   static const std::vector<Placement> kControls = {
//       {"fraInputs", Ctl::Frame, 180, 870, 5460, 3300},
//       {"", Ctl::Caption, 300, 1020, 1560, 300, "Frequency:"},
//       {"txtFreq", Ctl::Edit, 1950, 1020, 1140, 300, "", "Enter frequency"},
//       {"txtWidth", Ctl::Edit, 1950, 1425, 1140, 300, "", "Strip width", {"txtHeight"}},
//       {"lblZ0", Ctl::Result, 7920, 3300, 1500, 300, "", "", {}, Bold},
//       {"optLoss(0)", Ctl::Option, 120, 240, 1200, 255, "0.1 dB", "", {}, 0, "fraLoss"},
//   };
//   PlacedControls c = placeControls(client(), kControls);
//   auto* txtFreq = c.get<QLineEdit>("txtFreq");
//
// Windows derived from the calculator frame call CalculatorWindow::place,
// which also makes every edit box turn white again when edited, together with
// the partners named in its row (the other box of a ratio check).
#include <QHash>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quobix {

enum class Ctl {
    Caption,   // a label of fixed text, right-aligned unless styled otherwise
    Label,     // a plain label whose text the program writes
    Result,    // a sunken white result label
    Edit,      // QLineEdit, its text left-aligned unless styled otherwise
    Button,    // QPushButton
    Check,     // QCheckBox
    Option,    // QRadioButton; options sharing a parent form one group
    Frame,     // a raised panel drawn behind other controls
    Group,     // QGroupBox titled with the text
    Combo,     // MultiColumnCombo
    Picture,   // SvgPicture of the resource given as text
    List,      // QListWidget
    Tree,      // QTreeWidget
};

// Style bits of a row. The alignment bits apply to labels and edit boxes.
enum PlacementStyle : unsigned {
    Bold = 1u << 0,
    AlignLeft = 1u << 1,
    AlignRight = 1u << 2,
    AlignCenter = 1u << 3,
    RichText = 1u << 4,  // the text is HTML (subscripts, Greek letters)
    Hidden = 1u << 5,
    Disabled = 1u << 6,
};

// A row owns its strings, so a table may be built at run time (names with an
// index, texts formed from numbers) and freed with the window.
struct Placement {
    std::string name;           // objectName ("" for an anonymous caption)
    Ctl kind;
    int left, top, width, height;  // twips
    std::string text = "";      // UTF-8; for Picture the resource path
    std::string toolTip = "";
    std::vector<std::string> partners = {};  // boxes that turn white with this one
    unsigned style = 0;         // PlacementStyle bits
    std::string parent = "";    // a Frame or Group of an earlier row ("" = the client area)
};

class PlacedControls {
public:
    // The control of a row by objectName; throws std::out_of_range when the
    // table has no such row or it is of another type.
    template <class T = QWidget>
    T* get(std::string_view name) const {
        auto* w = qobject_cast<T*>(widgets_.value(QString::fromUtf8(name.data(), qsizetype(name.size()))));
        if (!w) throw std::out_of_range("no placed control " + std::string(name));
        return w;
    }
    bool contains(std::string_view name) const {
        return widgets_.contains(QString::fromUtf8(name.data(), qsizetype(name.size())));
    }

    struct Whitening {
        QWidget* box;
        std::vector<QWidget*> partners;
    };
    // Every edit box with its partners, in table order.
    const std::vector<Whitening>& whitening() const { return whitening_; }

private:
    friend PlacedControls placeControls(QWidget*, const std::vector<Placement>&);
    QHash<QString, QWidget*> widgets_;
    std::vector<Whitening> whitening_;
};

// A sunken white label for a result, as the Result rows of a table make it.
QLabel* makeResultLabel(QWidget* parent, const char* objectName = "");

// Builds the table's controls on parent, in order (later rows lie above earlier
// ones; frames are lowered behind their siblings).
PlacedControls placeControls(QWidget* parent, const std::vector<Placement>& table);

// A caption wider than its button is set in smaller type (down to 6 points)
// rather than clipped; placeControls does this for every button it makes, a
// window that changes a button's type afterwards calls it again.
void fitButtonCaption(QPushButton* button);

}  // namespace quobix
