#pragma once
// The four shielding calculations. Each is named by a typed topic; the menu entry's caption
// is its display text, which the source window and the result window carry as their
// caption. A window's topic is kept beside its caption and read without looking at it.
#include <QString>
#include <QStringView>
#include <optional>
#include <string_view>

class QWidget;

namespace topic {

enum class Topic { solid, holeArray, doubleLayer, enclosure };

struct TopicEntry {
    Topic topic;
    std::string_view key;    // ASCII and stable
    const char* caption;     // the menu entry, and the caption it lends the windows, in Chinese
    QStringView calculator;  // where the result window's "返 回" goes back to
};

const TopicEntry& entry(Topic topic);

// The caption in the language installed.
QString caption(Topic topic);

// The window takes the topic, and its caption as its own.
void setTopic(QWidget* window, Topic topic);
// The topic a window was given; none before it was given one.
std::optional<Topic> topicOf(const QWidget* window);

}  // namespace topic
