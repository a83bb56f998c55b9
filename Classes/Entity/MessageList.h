// The texts of the game by message id, in English and Chinese.
#pragma once

#include <string>
#include <vector>

#include <rapidjson/document.h>

// One text of the message table. The other records of the tables name their texts by these ids
// (ConfigRecords.h reaches the list, never the other way round).
struct Message {
    int id = 0;
    std::string nameEn, nameCn;
    static Message from(const rapidjson::Value& entry);
    [[nodiscard]] const std::string& getMessageText() const;
};

class MessageList {
public:
    static constexpr int kHighestId = 179;
    static MessageList* getInstance();
    // Null for unknown ids and for any id above the highest one the game uses.
    [[nodiscard]] const Message* getMessageByID(int id) const;
    // The message's text in the device's language; "" for an id the table does not have.
    [[nodiscard]] static std::string textOf(int id);
    [[nodiscard]] const std::vector<Message>& all() const { return messages_; }

    // Built from a parsed table (tests pass their own).
    explicit MessageList(const rapidjson::Value* table);

private:
    std::vector<Message> messages_;
};
