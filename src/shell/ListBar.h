#pragma once
// The navigation list bar: captioned groups of picture items, one group open at
// a time. It reports header clicks as group changes (also when the open group's
// header is clicked again) and item clicks by the item's key.
//
// From the keyboard the bar is one Tab stop: Up and Down move a marked place
// through the group headers and the open group's items, Enter or Space acts on
// it as a click does. The headers and items themselves take no focus.
#include <QColor>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <vector>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace quobix::shell {

class ListBarItem : public QWidget {
    Q_OBJECT
public:
    ListBarItem(const QString& key, const QString& text, QWidget* parent);
    QString key() const { return objectName(); }
    QString text() const;
    QString pictureKey() const { return pictureKey_; }
    void setPictureKey(const QString& key);

signals:
    void clicked(const QString& key);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* picture_;
    QLabel* text_;
    QString pictureKey_;
};

class ListBarGroup : public QWidget {
    Q_OBJECT
public:
    ListBarGroup(const QString& key, const QString& caption, QWidget* parent);
    QString key() const { return key_; }
    QString caption() const;
    void setCaption(const QString& caption);
    void setKey(const QString& key);
    QPushButton* header() const { return header_; }
    QWidget* page() const { return page_; }
    // Inserts at position (1-based; beyond the end appends).
    ListBarItem* insertItem(int position, const QString& key, const QString& text);
    const std::vector<ListBarItem*>& items() const { return items_; }
    void setBackgroundPicture(const QPixmap& picture);

signals:
    void itemClicked(const QString& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString key_;
    QPushButton* header_;
    QWidget* page_;     // the scroll area that opens and closes with the group
    QWidget* content_;  // the items' column inside it
    QVBoxLayout* itemColumn_;
    std::vector<ListBarItem*> items_;
    QPixmap background_;
};

class ListBar : public QWidget {
    Q_OBJECT
public:
    explicit ListBar(QWidget* parent = nullptr);

    // Group 1 exists from the start, without key or caption.
    int groupCount() const { return static_cast<int>(groups_.size()); }
    ListBarGroup* group(int index) const;        // 1-based; nullptr beyond
    ListBarGroup* addGroup(int index, const QString& key, const QString& caption);
    ListBarItem* item(const QString& key) const; // any group
    int currentGroup() const { return current_; }
    // Opens a group; reports a group change when it differs from the open one.
    void setCurrentGroup(int index);
    void setBackColour(const QColor& colour);
    // The header or item the keyboard stands on; nullptr when none.
    QWidget* markedStop() const { return marked_; }
    // Marks the open group's header, from which Down reaches the group's
    // first item: where the keyboard starts in the bar.
    void markOpenGroup();

signals:
    void groupChanged();
    void itemClicked(const QString& key);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void showCurrent();
    void headerClicked(ListBarGroup* group);
    // The keyboard's places in order: each header, the open group's shown items after its own.
    std::vector<QWidget*> keyStops() const;
    void moveMark(int step);
    void setMark(QWidget* stop);
    void actOnMark();

    QVBoxLayout* column_;
    std::vector<ListBarGroup*> groups_;
    int current_ = 1;
    QPointer<QWidget> marked_;
    QPointer<QWidget> mark_;  // the frame drawn over the marked place while the bar has the focus
};

}  // namespace quobix::shell
