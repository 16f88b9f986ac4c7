#pragma once
// The program's table of help topics: which window opens which page of the
// help, and whether the window's load step sets the topic or only one of its
// help items does. A calculator whose frame is given no topic takes its
// load-step topic from here by its class name.
#include <QString>

#include <vector>

namespace quobix::shell {

struct HelpTopicEntry {
    int topic;
    const char* window;  // class name (objectName) of the window
    bool loadStep;       // set by the window's load step (and its help item)
    const char* item;    // the help item that sets the topic, or "" for none
};

const std::vector<HelpTopicEntry>& helpTopicTable();

// The topic the window's load step sets; 0 for a window that sets none.
int loadStepTopic(const QString& window);
// The topic the window's help item (a menu item or tool, by objectName) opens;
// 0 for an item the table does not name.
int itemTopic(const QString& window, const QString& item);

}  // namespace quobix::shell
