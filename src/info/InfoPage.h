#pragma once
// The frame every information page shares: background colour, link labels
// that hand their address to the document opener, the "Menu [F8]" return
// button, the previous/next arrows of a page chain, the semiconductor-care
// pages' own File and Options menus, and the closing step that shows the list
// bar again. Pages declare their controls as placement tables and only add
// their content.
#include "core/ui/Placement.h"
#include "info/calc/PageChain.h"

#include <QColor>
#include <QCursor>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

class QLabel;
class QMenuBar;
class QPushButton;

namespace quobix::info {

// The look a placement row cannot carry: font size and shape, colour, wrap.
enum LookBits : unsigned {
    Italic = 1u << 0,
    Underline = 1u << 1,
    Wrap = 1u << 2,
    BoldFont = 1u << 3,
};

struct Look {
    const char* name;
    double pointSize;
    unsigned bits = 0;
    QRgb colour = 0;  // 0: the window's text colour
};

// Page colours.
inline constexpr QRgb kCream = qRgb(255, 255, 230);
inline constexpr QRgb kParchment = qRgb(244, 244, 229);
inline constexpr QRgb kLinkBlue = qRgb(0, 0, 255);

struct PageDesign {
    const char* className;         // objectName: "frmSPCS2"
    QRgb background = kCream;
    bool returnButton = false;     // "Menu [F8]"
    QRect returnRect = {};         // twips
    bool f8Returns = false;        // key preview: F8 returns even from the button
    bool ownMenus = false;         // the File and Options menus of the chain pages
    bool showsListBarOnUnload = false;
    const Chain* chain = nullptr;  // previous/next arrows when set
    int chainIndex = 0;
    const char* previousName = "Image2";
    const char* nextName = "Image5";
    QPoint previousAt = {};        // twips
    QPoint nextAt = {};
    bool hiddenNextOnLast = false;  // the last page carries a hidden next arrow
};

class InfoPage : public QWidget {
    Q_OBJECT
public:
    explicit InfoPage(const PageDesign& design, QWidget* parent = nullptr);
    ~InfoPage() override;

    // The return of the button and F8: this page goes, the list bar and the
    // main menu come; the chain's other pages keep their state.
    void ReturnToMainMenu();
    // The File menu's return: the chain's other pages go first, then this one.
    void chainReturn();
    // Previous or next arrow: the neighbour is shown, the others hidden in
    // order; the neighbour shown, or nullptr when there is none.
    QWidget* goTo(Direction direction);

    // The cursor the link controls carry; the ordinary pointer when the
    // picture cannot be read. Tests point it at a missing resource.
    static QCursor linkCursor();
    static void setLinkCursorResource(const QString& resource);  // empty: ours

protected:
    PlacedControls place(const std::vector<Placement>& table, const std::vector<Look>& looks = {});
    // Makes a placed label (or picture label) a link to its address in the
    // link table; blue and underlined unless its look names another colour.
    void makeLink(QWidget* control, bool underline = true);
    // A label showing a picture resource at a fixed size in twips, clickable
    // when it is a link.
    QLabel* pictureLabel(const char* name, const QString& resource, const QRect& twipsRect);

    // Hooks for pages that react to keys (key preview) and link clicks.
    virtual bool pageKey(QKeyEvent* event);
    virtual void linkClicked(const QString& control);

    bool eventFilter(QObject* watched, QEvent* event) override;
    // Page Up and Page Down turn the page of a chain, as the arrows do.
    bool chainKey(const QKeyEvent* event);
    void closeEvent(QCloseEvent* event) override;

    const PageDesign& design() const { return design_; }

private:
    void buildMenus();
    void buildArrows();
    // An arrow pressed by key or click turns the page and the keyboard stays
    // on that arrow of the page shown, so that the next Enter turns on.
    void arrowPressed(Direction direction);

    PageDesign design_;
    QPushButton* cmdReturnMainMenu_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    std::vector<QWidget*> links_;
};

// Opens a link of the table through the document opener, after checking that
// it is a well-formed http, https or mailto address; keeps True (-1) or False
// (0) in WebLinkResult. A bad address opens nothing.
bool openTableLink(const std::string& address);

}  // namespace quobix::info
