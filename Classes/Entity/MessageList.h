// The texts of the game by message id, in English and Chinese.
#pragma once

#include <vector>

#include "Entity/ConfigRecords.h"

class MessageList {
public:
    static constexpr int kHighestId = 179;
    static MessageList* getInstance();
    // Null for unknown ids and for any id above the highest one the game uses.
    [[nodiscard]] const Message* getMessageByID(int id) const;
    [[nodiscard]] const std::vector<Message>& all() const { return messages_; }

    // Built from a parsed table (tests pass their own).
    explicit MessageList(const rapidjson::Value* table);

private:
    std::vector<Message> messages_;
};
