#include "Entity/MessageList.h"

#include "Entity/ConfigDataCenter.h"
#include "Entity/JsonFields.h"
#include "frame/GTools.h"

Message Message::from(const rapidjson::Value& e) {
    return {config::intField(e, "ID"), config::textField(e, "Name_EN"),
            config::textField(e, "Name_CN")};
}

const std::string& Message::getMessageText() const {
    return GTools::isChineseLanguage() ? nameCn : nameEn;
}

MessageList* MessageList::getInstance() {
    static MessageList* list = new MessageList(ConfigDataCenter::instance()->message());
    return list;
}

MessageList::MessageList(const rapidjson::Value* table) {
    config::forEachObject(table, [&](const auto& e) { messages_.push_back(Message::from(e)); });
}

const Message* MessageList::getMessageByID(int id) const {
    // An entry with id 180 would be loaded and listed by all(), but never returned here.
    if (id > kHighestId) return nullptr;
    for (const Message& m : messages_) {
        if (m.id == id) return &m;
    }
    return nullptr;
}

std::string MessageList::textOf(int id) {
    const Message* message = getInstance()->getMessageByID(id);
    return message ? message->getMessageText() : std::string();
}
