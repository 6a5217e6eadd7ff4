#include "topics.h"

#include <QVariant>
#include <QWidget>
#include <array>

namespace topic {
namespace {

constexpr std::array<TopicEntry, 4> kTopics{{
    {Topic::solid, "solid", u"实心屏蔽体的屏效计算", u"Frmsub2"},
    // A hole array goes back to its shape choice, not to the hole-array window.
    {Topic::holeArray, "hole-array", u"非实心型屏蔽体的屏效计算", u"Frmsub8"},
    {Topic::doubleLayer, "double-layer", u"双层屏蔽体的屏效计算", u"Frmsub5"},
    {Topic::enclosure, "enclosure", u"长方体导体壳体屏效计算", u"Frmsub7"},
}};

constexpr const char* kProperty = "topicKey";

}  // namespace

const TopicEntry& entry(Topic topic) { return kTopics[static_cast<size_t>(topic)]; }

void setTopic(QWidget* window, Topic topic) {
    const TopicEntry& e = entry(topic);
    window->setWindowTitle(e.caption.toString());
    window->setProperty(kProperty, QString::fromLatin1(e.key.data(), qsizetype(e.key.size())));
}

std::optional<Topic> topicOf(const QWidget* window) {
    const QString key = window->property(kProperty).toString();
    for (const TopicEntry& e : kTopics)
        if (key == QLatin1StringView(e.key.data(), qsizetype(e.key.size()))) return e.topic;
    return std::nullopt;
}

}  // namespace topic
