#include "core/ui/TabOrder.h"

#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QTextEdit>

#include <algorithm>

namespace quobix {

namespace {

// A stop, or a frame holding stops and the siblings that lie inside it.
struct Node {
    QRect rect;  // in the coordinates of the container being ordered
    QWidget* stop = nullptr;
    bool frame = false;         // may take in siblings lying inside it
    std::vector<Node> members;  // a frame's own stops, then siblings it took in
};

// A panel or group box drawn behind controls that are its siblings.
bool isBackdrop(const QWidget* w) {
    return qobject_cast<const QGroupBox*>(w) || w->metaObject() == &QFrame::staticMetaObject;
}

long long area(const QRect& r) { return static_cast<long long>(r.width()) * r.height(); }

std::vector<Node> nodesOf(QWidget* container);

// Each node lying inside a larger frame among its siblings goes into the
// smallest such frame.
std::vector<Node> nestInFrames(std::vector<Node> nodes) {
    const std::size_t n = nodes.size();
    std::vector<int> parent(n, -1);
    for (std::size_t i = 0; i < n; ++i) {
        const QPoint centre = nodes[i].rect.center();
        for (std::size_t j = 0; j < n; ++j) {
            if (i == j || !nodes[j].frame || area(nodes[j].rect) <= area(nodes[i].rect)) continue;
            if (!nodes[j].rect.contains(centre)) continue;
            if (parent[i] < 0 || area(nodes[j].rect) < area(nodes[std::size_t(parent[i])].rect)) parent[i] = int(j);
        }
    }
    // Children are moved into their frames from the smallest frames outwards,
    // so a frame carries what it took in when it moves itself.
    std::vector<std::size_t> bySize(n);
    for (std::size_t i = 0; i < n; ++i) bySize[i] = i;
    std::stable_sort(bySize.begin(), bySize.end(),
                     [&](std::size_t a, std::size_t b) { return area(nodes[a].rect) < area(nodes[b].rect); });
    std::vector<bool> moved(n, false);
    for (std::size_t i : bySize) {
        if (parent[i] < 0) continue;
        nodes[std::size_t(parent[i])].members.push_back(std::move(nodes[i]));
        moved[i] = true;
    }
    std::vector<Node> top;
    for (std::size_t i = 0; i < n; ++i)
        if (!moved[i]) top.push_back(std::move(nodes[i]));
    return top;
}

std::vector<Node> nodesOf(QWidget* container) {
    std::vector<Node> nodes;
    for (QObject* o : container->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow()) continue;
        if (takesTabStop(w)) {
            nodes.push_back({w->geometry(), w, false, {}});
            continue;
        }
        std::vector<Node> inner = nodesOf(w);
        const bool backdrop = isBackdrop(w) && !w->isHidden();
        if (inner.empty() && !backdrop) continue;
        for (Node& m : inner) m.rect.translate(w->pos());
        nodes.push_back({w->geometry(), nullptr, true, std::move(inner)});
    }
    return nestInFrames(std::move(nodes));
}

void flatten(std::vector<Node>& nodes, int tolerance, std::vector<QWidget*>& out) {
    // Rows: tops within the tolerance of the row's first top, or frames side
    // by side (a frame starting beside another frame); left to right in a row.
    std::stable_sort(nodes.begin(), nodes.end(),
                     [](const Node& a, const Node& b) { return a.rect.top() < b.rect.top(); });
    auto sameRow = [&](const Node& first, const Node& n) {
        if (n.rect.top() - first.rect.top() <= tolerance) return true;
        return first.frame && n.frame && n.rect.top() < first.rect.bottom() - tolerance;
    };
    std::size_t rowStart = 0;
    for (std::size_t i = 1; i <= nodes.size(); ++i) {
        if (i < nodes.size() && sameRow(nodes[rowStart], nodes[i])) continue;
        std::stable_sort(nodes.begin() + std::ptrdiff_t(rowStart), nodes.begin() + std::ptrdiff_t(i),
                         [](const Node& a, const Node& b) { return a.rect.left() < b.rect.left(); });
        rowStart = i;
    }
    for (Node& node : nodes) {
        if (node.stop)
            out.push_back(node.stop);
        else
            flatten(node.members, tolerance, out);
    }
}

bool canTakeFocusNow(const QWidget* w) { return w->isVisible() && w->isEnabled(); }

}  // namespace

bool takesTabStop(const QWidget* w) {
    // A widget handing its focus to a part of it (a spin box to its text) is
    // reached through that part; a plain scroll area only holds controls.
    if (w->focusProxy() || qobject_cast<const QScrollArea*>(w)) return false;
    return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

std::vector<QWidget*> readingOrder(QWidget* root, int rowTolerance) {
    std::vector<Node> nodes = nodesOf(root);
    std::vector<QWidget*> out;
    flatten(nodes, rowTolerance, out);
    return out;
}

namespace {
constexpr const char* kNamedTabOrder = "namedTabOrder";
constexpr const char* kNamedFirstFocus = "namedFirstFocus";
}  // namespace

void nameTabOrder(QWidget* window, const QStringList& names) { window->setProperty(kNamedTabOrder, names); }

void applyNamedTabOrder(const QWidget* window, std::vector<QWidget*>& stops) {
    const QStringList names = window->property(kNamedTabOrder).toStringList();
    std::vector<QWidget*> run;
    for (const QString& name : names) {
        const auto it = std::find_if(stops.begin(), stops.end(), [&](QWidget* w) { return w->objectName() == name; });
        if (it != stops.end()) run.push_back(*it);
    }
    if (run.empty()) return;
    const auto first = std::find_if(stops.begin(), stops.end(),
                                    [&](QWidget* w) { return std::find(run.begin(), run.end(), w) != run.end(); });
    const auto at = first - stops.begin();
    std::erase_if(stops, [&](QWidget* w) { return std::find(run.begin(), run.end(), w) != run.end(); });
    stops.insert(stops.begin() + at, run.begin(), run.end());
}

void chainTabOrder(const std::vector<QWidget*>& stops) {
    for (std::size_t i = 1; i < stops.size(); ++i) QWidget::setTabOrder(stops[i - 1], stops[i]);
    // A note box passes Tab on instead of typing a tab character into the note.
    for (QWidget* w : stops) {
        if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) plain->setTabChangesFocus(true);
        if (auto* rich = qobject_cast<QTextEdit*>(w)) rich->setTabChangesFocus(true);
    }
}

QWidget* firstInput(const std::vector<QWidget*>& stops) {
    for (QWidget* w : stops) {
        auto* box = qobject_cast<QLineEdit*>(w);
        if (box && !box->isReadOnly() && canTakeFocusNow(w)) return w;
    }
    for (QWidget* w : stops)
        if (canTakeFocusNow(w)) return w;
    return nullptr;
}

namespace {

constexpr const char* kOptionStop = "optionGroupStop";

std::vector<QRadioButton*> optionGroupOf(QRadioButton* option) {
    std::vector<QRadioButton*> members;
    if (QButtonGroup* group = option->group()) {
        for (QAbstractButton* b : group->buttons())
            if (auto* r = qobject_cast<QRadioButton*>(b)) members.push_back(r);
    } else if (option->autoExclusive() && option->parentWidget()) {
        for (QRadioButton* r : option->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
            if (r->autoExclusive() && !r->group()) members.push_back(r);
    }
    return members;
}

void updateOptionStops(QRadioButton* option) {
    std::vector<QRadioButton*> members = optionGroupOf(option);
    std::erase_if(members, [](QRadioButton* r) { return !r->property(kOptionStop).toBool(); });
    const bool anyChecked = std::any_of(members.begin(), members.end(), [](QRadioButton* r) { return r->isChecked(); });
    for (QRadioButton* r : members) r->setFocusPolicy(!anyChecked || r->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

}  // namespace

void oneTabStopPerOptionGroup(QWidget* root) {
    for (QRadioButton* option : root->findChildren<QRadioButton*>()) {
        // Options that took no Tab stop of their own stay so.
        if (option->property(kOptionStop).isValid() || !takesTabStop(option)) continue;
        option->setProperty(kOptionStop, true);
        QObject::connect(option, &QAbstractButton::toggled, option, [option] { updateOptionStops(option); });
    }
    for (QRadioButton* option : root->findChildren<QRadioButton*>())
        if (option->property(kOptionStop).toBool()) updateOptionStops(option);
}

void nameFirstFocus(QWidget* window, const QString& name) { window->setProperty(kNamedFirstFocus, name); }

QWidget* focusFirstInput(const QWidget* window, const std::vector<QWidget*>& stops) {
    const QString named = window->property(kNamedFirstFocus).toString();
    const auto it = std::find_if(stops.begin(), stops.end(), [&](QWidget* w) {
        return !named.isEmpty() && w->objectName() == named && canTakeFocusNow(w);
    });
    QWidget* first = it != stops.end() ? *it : firstInput(stops);
    if (!first) return nullptr;
    first->setFocus(Qt::TabFocusReason);
    // The focus may arrive only when the window becomes active, and then not as Tab's.
    if (auto* box = qobject_cast<QLineEdit*>(first)) box->selectAll();
    return first;
}

}  // namespace quobix
