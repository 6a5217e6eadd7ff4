/*
 * Ties each calculation to a stable key, a translatable caption and the window to go back to.
 * setTopic writes the caption and, as a dynamic property, the key; topicOf reads only the key, so
 * a window is still recognised when its title is in another language.
 */
#include "topics.h"

#include <QCoreApplication>
#include <QVariant>
#include <QWidget>
#include <array>

namespace topic {
namespace {

// The rows must stand in the order of the Topic enum, because entry() uses the enum value as the
// index: doubleLayer is 2 and finds the third row.
constexpr std::array<TopicEntry, 4> kTopics{{
    {Topic::solid, "solid", QT_TRANSLATE_NOOP("topic", "实心屏蔽体的屏效计算"), u"Frmsub2"},
    // A hole array goes back to its shape choice, not to the hole-array window.
    {Topic::holeArray, "hole-array", QT_TRANSLATE_NOOP("topic", "非实心型屏蔽体的屏效计算"), u"Frmsub8"},
    {Topic::doubleLayer, "double-layer", QT_TRANSLATE_NOOP("topic", "双层屏蔽体的屏效计算"), u"Frmsub5"},
    {Topic::enclosure, "enclosure", QT_TRANSLATE_NOOP("topic", "长方体导体壳体屏效计算"), u"Frmsub7"},
}};

constexpr const char* kProperty = "topicKey";

}  // namespace

const TopicEntry& entry(Topic topic) { return kTopics[static_cast<size_t>(topic)]; }

QString caption(Topic topic) { return QCoreApplication::translate("topic", entry(topic).caption); }

void setTopic(QWidget* window, Topic topic) {
    const TopicEntry& e = entry(topic);
    window->setWindowTitle(caption(topic));
    window->setProperty(kProperty, QString::fromLatin1(e.key.data(), qsizetype(e.key.size())));
}

std::optional<Topic> topicOf(const QWidget* window) {
    // A window that was given no topic has no such property, which reads as an empty string and
    // matches none of the keys.
    const QString key = window->property(kProperty).toString();
    for (const TopicEntry& e : kTopics)
        if (key == QLatin1StringView(e.key.data(), qsizetype(e.key.size()))) return e.topic;
    return std::nullopt;
}

}  // namespace topic
